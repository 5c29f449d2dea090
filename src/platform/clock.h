// The system tick count and sleep. Every time of the client is milliseconds of this one clock;
// tests replace it with a clock they advance by hand.
#pragma once

#include <cstdint>
#include <functional>

namespace client {

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
uint32_t GetTickCount();

// Sleeps the calling thread; with a test clock installed, advances that clock instead.
void Sleep(uint32_t milliseconds);

// A clock under a test's control. While one exists it replaces the system clock.
class FakeClock {
public:
    explicit FakeClock(uint32_t start = 1000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Advance(uint32_t milliseconds) { now_ += milliseconds; }
    void Set(uint32_t now) { now_ = now; }
    uint32_t Now() const { return now_; }

private:
    uint32_t now_;
};

} // namespace client
