// Handlers of the social, guild, travel and ranking messages: "demarreduo", "fermeduo", "duo",
// "creationtournoi", "listevide", "noteami", "ouvrircarte", "tp0".."tp10", "mescredits", "guildmenucreation",
// "guildmenuadmin", "guildmenumembre", "listeguilde", "demandedeguild", "onlinelist", "listenligne",
// "listhorsligne", "azer".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterSocialHandlers() {}

} // namespace client
