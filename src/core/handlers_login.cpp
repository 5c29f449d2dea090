// Handlers of the login messages: "demandedeconnexion", "plainmsg", "alertmsg", "maxinfo",
// "classesdata", "allchars", "loginok", "ingame" (core/login_messages.cpp).
#include "net/dispatch.h"
#include "core/game_handlers.h"
#include "core/login_messages.h"

namespace client {

void RegisterLoginHandlers() {
    SetMessageHandler("demandedeconnexion", HandleServerStatus);
    SetMessageHandler("plainmsg", HandlePlainMsg);
    SetMessageHandler("alertmsg", HandleAlertMsg);
    SetMessageHandler("maxinfo", HandleMaxInfo);
    SetMessageHandler("classesdata", HandleClassesData);
    SetMessageHandler("allchars", HandleAllChars);
    SetMessageHandler("loginok", HandleLoginOk);
    SetMessageHandler("ingame", HandleInGame);
}

} // namespace client
