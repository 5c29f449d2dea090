// The messages of the local player's play that several places send: the step, the facing, the
// request for a neighbouring map, the use of an inventory item and the three requests of the
// administration panel and the player list. Each takes its values from its arguments or from the
// local player's record and ends with the separator before the end mark.
#pragma once

#include <cstdint>

namespace client {

// "playermove": the local facing, MoveKind.
void SendStep();
// "playerdir": the local facing. Nothing while InputLocked or InputLocked2 is set.
void SendFacing();
// Locks the game keys (InputLocked) until the map transfer ends, then "requestnewmap": the facing.
void RequestNeighbourMap();
// "USEITEM": the inventory slot.
void SendItemUse(int32_t invSlot);

// "ONLINELIST", "REQUESTEDITITEM2", "PANNELSIACCES" (no fields).
void RequestOnlineList();
void RequestAdminItemList();
void RequestAdminPanel();

} // namespace client
