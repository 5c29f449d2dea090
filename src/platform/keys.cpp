/*
 * Keeps one held flag for each code in a static table of 256. Reads and writes check the range
 * first, so a code outside it reads as up and setting it does nothing.
 */
#include "platform/keys.h"

#include <array>
#include <cstddef>

namespace client {
namespace {
std::array<bool, 256>& Held() {
    static std::array<bool, 256> held{};
    return held;
}
} // namespace

bool KeyHeld(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && Held()[static_cast<size_t>(virtualKey)];
}

void SetKeyHeld(int virtualKey, bool held) {
    if (virtualKey >= 0 && virtualKey < 256) Held()[static_cast<size_t>(virtualKey)] = held;
}

void ReleaseAllKeys() { Held().fill(false); }

} // namespace client
