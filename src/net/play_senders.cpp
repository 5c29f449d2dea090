/*
 * Turns each play action into at most one SendMessage call; RequestNeighbourMap also sets the
 * input lock that silences SendFacing, while SendStep sends whatever the locks say.
 */
#include "net/play_senders.h"

#include "core/player_table.h"
#include "net/framing.h"

namespace client {

void SendStep() {
    SendMessage("playermove", {PlayerDirOf(LocalSlot), static_cast<int>(Characters[LocalSlot].MoveKind)});
}

void SendFacing() {
    if (InputLocked || InputLocked2) return;
    SendMessage("playerdir", {PlayerDirOf(LocalSlot)});
}

void RequestNeighbourMap() {
    // Set before the send, so SendFacing is already silent when the request goes out.
    InputLocked = true;
    SendMessage("requestnewmap", {PlayerDirOf(LocalSlot)});
}

void SendItemUse(int32_t invSlot) { SendMessage("USEITEM", {invSlot}); }

void RequestOnlineList() { SendMessage("ONLINELIST"); }
void RequestAdminItemList() { SendMessage("REQUESTEDITITEM2"); }
void RequestAdminPanel() { SendMessage("PANNELSIACCES"); }

} // namespace client
