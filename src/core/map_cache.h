// The map cache: one WorldMap record per file Maps/map<N>.ztc, little-endian, fields back to back
// in declaration order. Fixed texts take their width in bytes (space-padded); other texts a 2-byte
// length and that many bytes. The cell grid is preceded by its descriptor: 2 bytes holding the
// number of dimensions (2), then per dimension its element count and lower bound, 4 bytes each, in
// the order kGridDescriptorOrder gives; the cells follow with x varying fastest. Downloaded map
// files and the editor's backups share the layout.
//
// A file is taken only whole and only with the grid shape in force (0..MaxMapX by 0..MaxMapY): any
// other file is no cache at all, so the server is asked for the map. Writes replace the file whole
// through a temporary file, so a reader never sees half a record.
#pragma once

#include "core/world_map.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace client {

// Which grid dimension the descriptor names first. The y dimension (the one declared last) comes
// first, as the grid's own array descriptor keeps its bounds.
enum class GridDescriptorOrder { YFirst, XFirst };
inline constexpr GridDescriptorOrder kGridDescriptorOrder = GridDescriptorOrder::YFirst;

// "Maps/map<N>.ztc".
std::string MapCacheFileName(int32_t map);

// The bytes of one record. Fixed texts are fitted to their widths; a longer variable text than a
// 2-byte length can say is cut to 65535 bytes.
std::vector<uint8_t> EncodeMapRecord(const WorldMap& map);

// One record from the first byte of `bytes` (bytes after the record are ignored), or nullopt when
// the bytes do not hold a whole record whose grid is 0..maxX by 0..maxY.
std::optional<WorldMap> DecodeMapRecord(std::span<const uint8_t> bytes, int32_t maxX, int32_t maxY);

// Replaces map record `map` by its cache file. Without a file, nothing happens. A file that is not a
// valid record for the limits in force is removed, and the record stays as it was. True when the
// record was replaced. A map number outside WorldMaps with a valid file raises error 9.
bool ReadMapCache(int32_t map);

// Writes map record `map` to its cache file (error 9 outside WorldMaps). False when the file could
// not be written; the earlier file is then untouched.
bool WriteMapCache(int32_t map);

} // namespace client
