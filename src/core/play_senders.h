// The messages of the local player's play that several places send: the step, the facing, the
// request for a neighbouring map, chat, the inventory actions and the three requests of the
// administration panel and the player list. Each takes its values from its arguments or from the
// local player's record. Texts go as given (the framing drops bytes 0 and 237 only); every message
// ends with the separator before the end mark except "globalmsg" and "adminmsg".
#pragma once

#include <cstdint>
#include <string_view>

namespace client {

// "playermove": the local facing, MoveKind.
void SendStep();
// "playerdir": the local facing. Nothing while InputLocked or InputLocked2 is set.
void SendFacing();
// Locks the game keys (InputLocked) until the map transfer ends, then "requestnewmap": the facing.
void RequestNeighbourMap();

void SendSayChat(std::string_view text);       // "saymsg"
void SendGlobalChat(std::string_view text);    // "globalmsg", no separator before the end mark
void SendAdminChat(std::string_view text);     // "adminmsg", no separator before the end mark
void SendGuildChat(std::string_view text);     // "guildemsg"
void SendBroadcastChat(std::string_view text); // "broadcastmsg"
// "playermsg": the addressee first, then the text.
void SendPrivateChat(std::string_view text, std::string_view addressee);

// "USEITEM": the inventory slot.
void SendItemUse(int32_t invSlot);
// "SELLITEM": the item number (the one held in the selected inventory slot).
void SendItemSale(int32_t itemNum);
// "MAPDROPITEM": the inventory slot, the quantity (0 when the inventory drops without asking).
void SendItemDrop(int32_t invSlot, int32_t quantity);

// "ONLINELIST", "REQUESTEDITITEM2", "PANNELSIACCES" (no fields).
void RequestOnlineList();
void RequestAdminItemList();
void RequestAdminPanel();

} // namespace client
