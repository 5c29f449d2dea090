// Any bytes as a map cache file: decoding either refuses them or gives a record with the grid in
// force, and a decoded record encodes back to the same leading bytes.
#include "core/map_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace client;
    constexpr int32_t maxX = 3, maxY = 2;
    std::optional<WorldMap> m = DecodeMapRecord(std::span(data, size), maxX, maxY);
    if (!m) return 0;
    if (m->Cells.maxX() != maxX || m->Cells.maxY() != maxY) std::abort();
    std::vector<uint8_t> again = EncodeMapRecord(*m);
    if (again.size() > size || std::memcmp(again.data(), data, again.size()) != 0) std::abort();
    return 0;
}
