#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace client {
namespace {
FakeClock* g_fake = nullptr;
}

FakeClock::FakeClock(uint32_t start) : now_(start) { g_fake = this; }
FakeClock::~FakeClock() {
    if (g_fake == this) g_fake = nullptr;
}

uint32_t GetTickCount() {
    if (g_fake) return g_fake->Reported();
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    auto ms = duration_cast<milliseconds>(steady_clock::now() - start).count();
    // Starts at 1000 (a step boundary) so that no time of the client is ever 0.
    return CoarseTick(static_cast<uint64_t>(ms)) + 1000;
}

void Sleep(uint32_t milliseconds) {
    if (g_fake) {
        g_fake->Advance(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace client
