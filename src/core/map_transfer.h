// The map transfer: the server names a map and its revision, the client answers whether its cached
// copy will do ("needmap"), then receives the header, the cells and the NPC list (written to the
// map cache) or nothing of the map itself; the ground items and the live NPC slots follow into the
// incoming tables, and "mapdone" makes them live at once, so a picture never shows half a
// transfer. Besides: a cache file fetched from a web address the server names, the end of a
// refused map change, door states and single ground items.
//
// Every index and size the server sends is checked against its table: a bad one raises the error
// that the dispatcher turns into the reception box.
#pragma once

#include "core/play_state.h" // PreviousMap, the map whose music was started last

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

class Message;

// Map whose header came last; "maptiles" and "mapnpcs" write into it (0: none yet).
inline int32_t ReceivingMap = 0;

// Fields of one cell in "maptiles".
inline constexpr size_t kCellWireFields = 34;
// Fields of one NPC slot in "mapnpcs".
inline constexpr size_t kNpcWireFields = 11;

void HandleCheckForMap(const Message& m); // "checkformap"
void HandleMapData(const Message& m);     // "mapdatas"
void HandleMapTiles(const Message& m);    // "maptiles"
void HandleMapNpcs(const Message& m);     // "mapnpcs"
void HandleMapItemData(const Message& m); // "mapitemdata"
void HandleMapNpcData(const Message& m);  // "mapnpcdata"
void HandleMapDone(const Message& m);     // "mapdone"
void HandleMapDown(const Message& m);     // "mapdown"
void HandleNotWarp(const Message& m);     // "notwarp"
void HandleMapKey(const Message& m);      // "mapkey"
void HandleSpawnItem(const Message& m);   // "spawnitem"

// The address of map `map`'s cache file below `base` and `folder`: base and folder joined by
// exactly one "/", the folder followed by exactly one "/" (a folder of "/" or "" adds nothing),
// then "map<n>.ztc".
std::string MapDownloadAddress(std::string_view base, std::string_view folder, int32_t map);

// Fetches map `map`'s cache file from `address` and puts it in place of the cached one, but only
// when the answer is a complete 200 whose body is a valid map record for the limits in force;
// anything else leaves the cached file as it was. True when the file was replaced.
bool DownloadMapFile(int32_t map, std::string_view address);

// The largest body a map download may have.
inline constexpr int64_t kMaxMapDownloadBytes = 64LL * 1024 * 1024;

} // namespace client
