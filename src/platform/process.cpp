/*
 * Ends the process through one function whose outcome hangs on two globals: a registered guard
 * makes it throw, otherwise the process ends at once.
 */
#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace client {
namespace {
TestExitGuard* g_guard = nullptr;
bool g_failUnexpected = false;
} // namespace

void FailUnexpectedExits() { g_failUnexpected = true; }

TestExitGuard::TestExitGuard() { g_guard = this; }
TestExitGuard::~TestExitGuard() {
    if (g_guard == this) g_guard = nullptr;
}

void ExitProcess(int code) {
    if (g_guard) {
        ++g_guard->exits_;
        g_guard->lastCode_ = code;
        throw ProcessExit{code};
    }
    if (g_failUnexpected) {
        std::fprintf(stderr, "The program ended (code %d) with no test expecting it.\n", code);
        code = 1;
    }
    // _Exit flushes no stdio buffers, so pending output would be lost without this.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace client
