// The system tick count and sleep. Every time of the client is milliseconds of this one clock;
// tests replace it with a clock they advance by hand.
//
// The tick count advances in steps of 1/64 s (15 or 16 ms), the granularity of the system tick the
// client's timing was tuned against: a play-loop pass that waits for 12 ms then always ends on the
// next step, so every pass runs a game tick (64 a second). A millisecond clock would let only every
// other pass tick and halve the speed of every moving character.
#pragma once

#include <cstdint>
#include <functional>

namespace client {

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick count, in 1/64 s steps.
uint32_t GetTickCount();

// Sleeps the calling thread; with a test clock installed, advances that clock instead.
void Sleep(uint32_t milliseconds);

// The tick count shown for `milliseconds` of fine time: the start of its 1/64 s step.
constexpr uint32_t CoarseTick(uint64_t milliseconds) {
    return static_cast<uint32_t>((milliseconds * 64 / 1000) * 1000 / 64);
}

// A clock under a test's control. While one exists it replaces the system clock. By default
// GetTickCount returns exactly what the test set; SetCoarse(true) makes it report the 1/64 s steps
// of that time, as the system clock does.
class FakeClock {
public:
    explicit FakeClock(uint32_t start = 1000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Advance(uint32_t milliseconds) { now_ += milliseconds; }
    void Set(uint32_t now) { now_ = now; }
    uint32_t Now() const { return now_; }
    void SetCoarse(bool coarse) { coarse_ = coarse; }
    // What GetTickCount reports.
    uint32_t Reported() const { return coarse_ ? CoarseTick(now_) : now_; }

private:
    uint32_t now_;
    bool coarse_ = false;
};

} // namespace client
