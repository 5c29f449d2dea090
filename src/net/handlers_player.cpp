// Handlers of the local player state messages: "picvalue", "buff", "finbuff", "bouclier", "finbouclier",
// "decon", "findecon", "para", "finpara", "target", "spells", "spellsupdate", "vq1".."vq7", "playerpoints",
// "updateforce", "updatedefense", "updateenergie", "updatevitesse", "playerlevel", "playerhp",
// "playermp", "playerstatspacket", "conoff", "changedir", "checksprite", "levelup".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterPlayerHandlers() {}

} // namespace client
