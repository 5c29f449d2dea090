// Handlers of the map transfer messages: "checkformap", "mapdown", "notwarp", "mapdatas", "maptiles",
// "mapitemdata", "mapdone", "spawnitem", "mapkey", "mapnpcdata", "mapnpcs". Not built yet: every name is
// accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterMapTransferHandlers() {}

} // namespace client
