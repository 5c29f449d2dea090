// Handlers of the map transfer messages: "checkformap", "mapdown", "notwarp", "mapdatas", "maptiles",
// "mapitemdata", "mapdone", "spawnitem", "mapkey", "mapnpcdata", "mapnpcs" (core/map_transfer.cpp).
#include "net/dispatch.h"
#include "core/game_handlers.h"
#include "core/map_transfer.h"

namespace client {

void RegisterMapTransferHandlers() {
    SetMessageHandler("checkformap", HandleCheckForMap);
    SetMessageHandler("mapdown", HandleMapDown);
    SetMessageHandler("notwarp", HandleNotWarp);
    SetMessageHandler("mapdatas", HandleMapData);
    SetMessageHandler("maptiles", HandleMapTiles);
    SetMessageHandler("mapitemdata", HandleMapItemData);
    SetMessageHandler("mapdone", HandleMapDone);
    SetMessageHandler("spawnitem", HandleSpawnItem);
    SetMessageHandler("mapkey", HandleMapKey);
    SetMessageHandler("mapnpcdata", HandleMapNpcData);
    SetMessageHandler("mapnpcs", HandleMapNpcs);
}

} // namespace client
