/*
 * Shows the tournament window, owned by the main game window, if it is already loaded.
 */
#include "panels/social_standins.h"

#include "core/frmQuorin.h"
#include "platform/player_window.h"

namespace client {

void ShowTournamentWindow() {
    if (auto* window = dynamic_cast<PlayerWindow*>(LoadedWindow("frmTournoi")))
        window->ShowOwned(&MainGameWindow());
}

} // namespace client
