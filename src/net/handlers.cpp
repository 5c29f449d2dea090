#include "net/handlers.h"

namespace client {

void RegisterAllHandlers() {
    RegisterLoginHandlers();
    RegisterMapTransferHandlers();
    RegisterWorldHandlers();
    RegisterPlayerHandlers();
    RegisterCombatHandlers();
    RegisterChatHandlers();
    RegisterInventoryHandlers();
    RegisterQuestHandlers();
    RegisterSocialHandlers();
    RegisterAdminHandlers();
}

} // namespace client
