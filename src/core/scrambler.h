// The scrambled graphic-file format (.yrk): a plain image file whose body (all but the last `tail`
// bytes) has its first N+1 bytes swapped with the mirrored last N+1 bytes of the body. The swap is
// its own inverse. Scrambled files are only ever unscrambled in memory: assets are never rewritten.
//
// The four values act as a key shared by the client and its data files. They are a setting,
// Config/Scrambler.ini [SCRAMBLER] Tail, Threshold, Share, Block; a missing key takes the value
// below, which the sample data is written with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace client {

struct ScramblerKey {
    size_t tail = 12;        // last bytes never touched
    size_t threshold = 4096; // bodies shorter than this use a proportional block
    double share = 0.25;     // the proportional block's share of the body (below one half)
    size_t block = 1000;     // block length for larger bodies (below threshold / 2)
};

inline constexpr ScramblerKey kDefaultScramblerKey{};

// The key in force: the setting, each missing or invalid value replaced by its default.
ScramblerKey CurrentScramblerKey();

// Swaps in place; scrambling and unscrambling are the same operation. A buffer shorter than the
// tail cannot be processed: error 62 (input past end of file).
void ScrambleBytes(std::vector<uint8_t>& bytes, const ScramblerKey& key);

// The unscrambled content of a scrambled file of the program folder; nullopt when the file cannot
// be read or is shorter than the tail (a damaged file holds no picture).
std::optional<std::vector<uint8_t>> ReadUnscrambled(std::string_view relativePath);

} // namespace client
