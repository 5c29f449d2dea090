// Handlers of the combat and effect messages: "potionhp", "potionmp", "potionhpmp", "fintransformationok",
// "affichetp", "affichetp2", "transformation1".."transformation4", "elecok", "quorinmouve", "elec1",
// "sonvelsor", "attack2", "erreurtp", "blitplayerdmg", "npcrate", "npcrate2", "blitnpcdmg",
// "blitnpcdmg2", "msginfo", "esquiveinfo", "critiqueinfo", "rateinfo", "sound", "checkarrows",
// "checkarrowsnpc", "spellanim", "checkemoticons", "damagedisplay".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterCombatHandlers() {}

} // namespace client
