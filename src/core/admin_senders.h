// Messages of the administration panel, the moderation commands and the editor launchers. They
// carry no proof of rights: the calling windows test the local player's access level, and the
// server decides for every one whether the sender may do it. The warps remember the local player's
// map in PreviousMap before they go. Values are 32-bit numbers in decimal.
#pragma once

#include <cstdint>
#include <string_view>

namespace client {

// Requests without fields (RequestAdminPanel, RequestAdminItemList and RequestOnlineList, which
// the game keys send too, are in core/play_senders.h).
void RequestMapRespawn();     // "MAPRESPAWN"
void RequestPositionReport(); // "REQUESTLOCATION"
void RequestMapEditor();      // "REQUESTEDITMAP"
void RequestItemEditor();     // "REQUESTEDITITEM"
void RequestNpcEditor();      // "REQUESTEDITNPC"
void RequestSpellEditor();    // "REQUESTEDITSPELL"
void RequestShopEditor();     // "REQUESTEDITSHOP"
void RequestQuestEditor();    // "REQUESTEDITQUETES"
void RequestEmoticonEditor(); // "REQUESTEDITEMOTICON"
void RequestArrowEditor();    // "REQUESTEDITARROW"

// Commands on a player: one field, the name as the panel passes it.
void AdminKickPlayer(std::string_view playerName);        // "KICKPLAYER"
void AdminBanPlayer(std::string_view playerName);         // "BANPLAYER"
void AdminBanAccount(std::string_view playerName);        // "bancompte2"
void AdminViewInventory(std::string_view playerName);     // "viewinv"
void AdminAskAdapterAddress(std::string_view playerName); // "daccord"
void AdminAskComputerName(std::string_view playerName);   // "daccord1"
void AdminMutePlayer(std::string_view playerName);        // "getmutele"
void AdminUnmutePlayer(std::string_view playerName);      // "getdemutele"
void AdminReleasePlayer(std::string_view playerName);     // "liberation"
void AdminWarpToPlayer(std::string_view playerName);      // "WARPMETO"
void AdminSummonPlayer(std::string_view playerName);      // "WARPTOME"

// "WARPTO": the map.
void AdminWarpToMap(int32_t mapNum);
// "hopenprison": name, prison button 1..5, then day, month and year as shown in the panel's lists.
void AdminImprisonPlayer(std::string_view playerName, int32_t prison, std::string_view day,
                         std::string_view month, std::string_view year);
void AdminBanComputer(std::string_view computerName);  // "banpct"
void AdminBanAdapter(std::string_view adapterAddress); // "banmact"

// "SETPLAYER...": name, value.
void AdminSetStrength(std::string_view playerName, int32_t value); // "SETPLAYERSTR"
void AdminSetDefense(std::string_view playerName, int32_t value);  // "SETPLAYERDEF"
void AdminSetSpeed(std::string_view playerName, int32_t value);    // "SETPLAYERVIT"
void AdminSetMagic(std::string_view playerName, int32_t value);    // "SETPLAYERMAGI"
void AdminSetPk(std::string_view playerName, int32_t value);       // "SETPLAYERPK"
void AdminSetLevel(std::string_view playerName, int32_t value);    // "SETPLAYERNIVEAU"
void AdminSetExp(std::string_view playerName, int32_t value);      // "SETPLAYEREXP"
void AdminSetPoints(std::string_view playerName, int32_t value);   // "SETPLAYERPOINT"
void AdminSetMaxHp(std::string_view playerName, int32_t value);    // "SETPLAYERMAXPV"
void AdminSetMaxMp(std::string_view playerName, int32_t value);    // "SETPLAYERMAXPM"

} // namespace client
