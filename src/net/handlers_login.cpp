// Handlers of the login messages: "demandedeconnexion", "plainmsg", "alertmsg", "maxinfo", "classesdata",
// "allchars", "loginok", "ingame". Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterLoginHandlers() {}

} // namespace client
