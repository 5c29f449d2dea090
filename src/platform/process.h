// Ending the process. The program ends at once (no window's unload handler, no static destructor);
// tests install a handler that records the end and throws ProcessExit instead, so the end is
// observable and the test goes on.
#pragma once

#include <functional>

namespace client {

struct ProcessExit {
    int code;
};

[[noreturn]] void ExitProcess(int code);

// Test programs call this once: an end of the process that no TestExitGuard expects then reports
// itself and ends with a failure code, so a test cannot pass by ending the program early.
void FailUnexpectedExits();

// While a TestExitGuard lives, ExitProcess records the code and throws ProcessExit.
class TestExitGuard {
public:
    TestExitGuard();
    ~TestExitGuard();
    TestExitGuard(const TestExitGuard&) = delete;
    TestExitGuard& operator=(const TestExitGuard&) = delete;
    int exits() const { return exits_; }
    int lastCode() const { return lastCode_; }

private:
    friend void ExitProcess(int);
    int exits_ = 0;
    int lastCode_ = -1;
};

} // namespace client
