// Handlers of the world messages: "spawnnpc", "npcattack", "mortpnj", "npcdir", "npcmove", "picnpc", "npchp",
// "playerdata", "playermove", "playerdir", "playerxy", "hotel", "attack1".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterWorldHandlers() {}

} // namespace client
