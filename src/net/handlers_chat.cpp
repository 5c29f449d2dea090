// Handlers of the chat, notice and dialog messages: "msgbull", "openchat1".."openchat3", "quit1".."quit3",
// "commande", "mapmsg2", "saymsg", "globalmsg", "playermsg", "mapmsg", "adminmsg", "lance",
// "sendchat1".."sendchat3", "prompt", "lettres", "images".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterChatHandlers() {}

} // namespace client
