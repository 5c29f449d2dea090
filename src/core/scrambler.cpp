/*
 * Undoes the byte swap of scrambled picture files on a copy in memory. ReadUnscrambled loads the
 * file, takes the key from CurrentScramblerKey and passes both to ScrambleBytes, which swaps in
 * place. The key is asked for at each load and no copy is kept here, and it must match the key the
 * file was written with.
 */
#include "core/scrambler.h"

#include "platform/numbers.h"
#include "platform/error.h"
#include "platform/ini.h"
#include "platform/paths.h"

#include <cmath>
#include <utility>

namespace client {

ScramblerKey CurrentScramblerKey() {
    constexpr std::string_view file = "Config/Scrambler.ini";
    ScramblerKey key;
    auto read = [&](std::string_view name, double fallback) {
        std::string text = GetIniValue("SCRAMBLER", name, file);
        return IsNumericText(text) ? Val(text) : fallback;
    };
    double tail = read("Tail", static_cast<double>(kDefaultScramblerKey.tail));
    double threshold = read("Threshold", static_cast<double>(kDefaultScramblerKey.threshold));
    double share = read("Share", kDefaultScramblerKey.share);
    double block = read("Block", static_cast<double>(kDefaultScramblerKey.block));
    if (tail >= 0 && tail < 1e9) key.tail = static_cast<size_t>(tail);
    if (threshold >= 2 && threshold < 1e12) key.threshold = static_cast<size_t>(threshold);
    if (share >= 0 && share < 0.5) key.share = share;
    // Settled last because its limit depends on the threshold just chosen: with Threshold 1000 and
    // no Block, the default 1000 is not below 500, so the block becomes 0.
    if (block >= 0 && block < static_cast<double>(key.threshold) / 2) key.block = static_cast<size_t>(block);
    else key.block = kDefaultScramblerKey.block < key.threshold / 2 ? kDefaultScramblerKey.block : 0;
    return key;
}

void ScrambleBytes(std::vector<uint8_t>& bytes, const ScramblerKey& key) {
    if (bytes.size() < key.tail) RaiseError(ErrInputPastEnd, "zprotec");
    size_t body = bytes.size() - key.tail;
    if (body < 2) return; // nothing to swap
    size_t u = body - 1;
    // u is the last index of the body and n the last index swapped from the front. With the
    // default key, 2012 bytes give u = 1999 and n = 500, so 0..500 trade places with 1999..1499.
    size_t n = u < key.threshold ? static_cast<size_t>(std::nearbyint(key.share * static_cast<double>(u)))
                                 : key.block;
    // The two ranges must not meet; a key within its limits guarantees it.
    if (n >= (u + 1) / 2) n = (u + 1) / 2 - 1;
    for (size_t i = 0; i <= n; ++i) std::swap(bytes[i], bytes[u - i]);
}

std::optional<std::vector<uint8_t>> ReadUnscrambled(std::string_view relativePath) {
    auto bytes = ReadAppFile(relativePath);
    if (!bytes) return std::nullopt;
    // Shorter than the tail: a damaged file, no picture, like one that cannot be read.
    ScramblerKey key = CurrentScramblerKey();
    if (bytes->size() < key.tail) return std::nullopt;
    ScrambleBytes(*bytes, key);
    return bytes;
}

} // namespace client
