/*
 * Turns the actions of the administration panel into messages, one SendMessage per call, with the
 * fields in the order the message expects. The functions return nothing and test neither access
 * nor values, so a caller learns nothing here about whether the server agreed. The only state
 * written directly is PreviousMap, which the warp functions set through RememberMap before they
 * send.
 */
#include "core/admin_senders.h"

#include "core/play_state.h"
#include "core/player_table.h"
#include "net/framing.h"

namespace client {
namespace {

// Must run before the send: messages can be handled during one, and a map change among them would
// make this store the new map instead of the one being left.
void RememberMap() {
    PreviousMap = PlayerMapOf(LocalSlot);
}

} // namespace

void RequestMapRespawn() {
    SendMessage("MAPRESPAWN");
}
// Also reached from the chat line: SendChatLine calls it for "/loc" when the local player's access
// is above 1.
void RequestPositionReport() {
    SendMessage("REQUESTLOCATION");
}
void RequestMapEditor() {
    SendMessage("REQUESTEDITMAP");
}
void RequestItemEditor() {
    SendMessage("REQUESTEDITITEM");
}
void RequestNpcEditor() {
    SendMessage("REQUESTEDITNPC");
}
void RequestSpellEditor() {
    SendMessage("REQUESTEDITSPELL");
}
void RequestShopEditor() {
    SendMessage("REQUESTEDITSHOP");
}
void RequestQuestEditor() {
    SendMessage("REQUESTEDITQUETES");
}
void RequestEmoticonEditor() {
    SendMessage("REQUESTEDITEMOTICON");
}
void RequestArrowEditor() {
    SendMessage("REQUESTEDITARROW");
}

void AdminKickPlayer(std::string_view playerName) {
    SendMessage("KICKPLAYER", {playerName});
}
void AdminBanPlayer(std::string_view playerName) {
    SendMessage("BANPLAYER", {playerName});
}
// The field is a player name, as in the other commands of this group, not an account name.
void AdminBanAccount(std::string_view playerName) {
    SendMessage("bancompte2", {playerName});
}
void AdminViewInventory(std::string_view playerName) {
    SendMessage("viewinv", {playerName});
}
void AdminAskAdapterAddress(std::string_view playerName) {
    SendMessage("daccord", {playerName});
}
void AdminAskComputerName(std::string_view playerName) {
    SendMessage("daccord1", {playerName});
}
// Muting and unmuting are separate messages, not a toggle, so repeating one call sends the same
// request again.
void AdminMutePlayer(std::string_view playerName) {
    SendMessage("getmutele", {playerName});
}
void AdminUnmutePlayer(std::string_view playerName) {
    SendMessage("getdemutele", {playerName});
}
void AdminReleasePlayer(std::string_view playerName) {
    SendMessage("liberation", {playerName});
}

void AdminWarpToPlayer(std::string_view playerName) {
    RememberMap();
    SendMessage("WARPMETO", {playerName});
}

// The map stored is the local player's own, not that of the player being summoned.
void AdminSummonPlayer(std::string_view playerName) {
    RememberMap();
    SendMessage("WARPTOME", {playerName});
}

void AdminWarpToMap(int32_t mapNum) {
    RememberMap();
    SendMessage("WARPTO", {mapNum});
}

// The prison goes as a number and the three date parts as the texts received; no check is made
// here that they form a real date.
void AdminImprisonPlayer(std::string_view playerName, int32_t prison, std::string_view day,
                         std::string_view month, std::string_view year) {
    SendMessage("hopenprison", {playerName, prison, day, month, year});
}

// Needs the computer name itself. AdminAskComputerName only sends a question and returns nothing,
// so the caller must already hold the answer.
void AdminBanComputer(std::string_view computerName) {
    SendMessage("banpct", {computerName});
}
void AdminBanAdapter(std::string_view adapterAddress) {
    SendMessage("banmact", {adapterAddress});
}

void AdminSetStrength(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERSTR", {playerName, value});
}
void AdminSetDefense(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERDEF", {playerName, value});
}
void AdminSetSpeed(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERVIT", {playerName, value});
}
void AdminSetMagic(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERMAGI", {playerName, value});
}
// The value is passed on as it is, not reduced to 0 or 1; DrawPlayerLabel tests PK just for being
// non-zero.
void AdminSetPk(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERPK", {playerName, value});
}
void AdminSetLevel(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERNIVEAU", {playerName, value});
}
void AdminSetExp(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYEREXP", {playerName, value});
}
void AdminSetPoints(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERPOINT", {playerName, value});
}
void AdminSetMaxHp(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERMAXPV", {playerName, value});
}
void AdminSetMaxMp(std::string_view playerName, int32_t value) {
    SendMessage("SETPLAYERMAXPM", {playerName, value});
}

} // namespace client
