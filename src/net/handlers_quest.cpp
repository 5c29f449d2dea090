// Handlers of the quest and NPC-text messages: "quetestp", "notgo", "qmsg", "quetecour", "listequete",
// "playerquete", "finquete", "quetevalide", "terminequete", "tempsquete", "tuerquete". Not built yet: every
// name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterQuestHandlers() {}

} // namespace client
