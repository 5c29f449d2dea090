/*
 * Turns the local player's actions into server messages: each function hands SendMessage a message
 * name and its fields. Facing and move kind are read from the local slot's record at the moment of
 * the call, so callers must store them first.
 */
#include "core/play_senders.h"

#include "core/player_table.h"
#include "net/framing.h"

namespace client {

void SendStep() {
    // With Dir 3 and MoveKind 2 in the record, the fields sent are 3 and 2.
    SendMessage("playermove", {PlayerDirOf(LocalSlot), static_cast<int>(Characters[LocalSlot].MoveKind)});
}

void SendFacing() {
    if (InputLocked || InputLocked2) return;
    SendMessage("playerdir", {PlayerDirOf(LocalSlot)});
}

void RequestNeighbourMap() {
    // Locked before the send, because sending can let messages in and their handlers must already
    // find the keys locked.
    InputLocked = true;
    SendMessage("requestnewmap", {PlayerDirOf(LocalSlot)});
}

void SendSayChat(std::string_view text) {
    SendMessage("saymsg", {text});
}
void SendGlobalChat(std::string_view text) {
    SendMessage("globalmsg", {text});
}
void SendAdminChat(std::string_view text) {
    SendMessage("adminmsg", {text});
}
void SendGuildChat(std::string_view text) {
    SendMessage("guildemsg", {text});
}
void SendBroadcastChat(std::string_view text) {
    SendMessage("broadcastmsg", {text});
}

void SendPrivateChat(std::string_view text, std::string_view addressee) {
    // The message order is the reverse of the parameter order. Both are string views, so swapped
    // arguments would still compile.
    SendMessage("playermsg", {addressee, text});
}

void SendItemUse(int32_t invSlot) {
    SendMessage("USEITEM", {invSlot});
}
void SendItemSale(int32_t itemNum) {
    SendMessage("SELLITEM", {itemNum});
}
void SendItemDrop(int32_t invSlot, int32_t quantity) {
    SendMessage("MAPDROPITEM", {invSlot, quantity});
}

void RequestOnlineList() {
    SendMessage("ONLINELIST");
}
void RequestAdminItemList() {
    SendMessage("REQUESTEDITITEM2");
}
void RequestAdminPanel() {
    SendMessage("PANNELSIACCES");
}

} // namespace client
