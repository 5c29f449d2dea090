// The server's messages of the login road: status answer, notices and refusals, the fatal notice,
// the limits of every table, the classes, the account's character slots, the local slot and the
// order to enter the game. The dispatcher runs these handlers (RegisterLoginHandlers).
#pragma once

#include <cstdint>
#include <string>

namespace client {

inline bool AwaitingServerStatus = false;
inline int32_t ServerCapacity = 0;
inline int32_t PlayersConnected = 0;
inline std::string GameTitle;
// The title of boxes that name none of their own; the game title once the limits arrive.
inline std::string ApplicationTitle = "Client";

class Message;

void HandleServerStatus(const Message& m); // "demandedeconnexion"
void HandlePlainMsg(const Message& m);     // "plainmsg"
void HandleAlertMsg(const Message& m);     // "alertmsg"
void HandleMaxInfo(const Message& m);      // "maxinfo"
void HandleClassesData(const Message& m);  // "classesdata"
void HandleAllChars(const Message& m);     // "allchars"
void HandleLoginOk(const Message& m);      // "loginok"
void HandleInGame(const Message& m);       // "ingame"

// The twelve limits of "maxinfo" in message order.
struct GameLimits {
    int32_t players, items, npcs, shops, spells, maps, mapItems, mapX, mapY, emoticons, level, quests;
};
// Raises the reception error (overflow for a negative limit or a product beyond 32 bits, out of
// memory for tables the client could not hold) when the limits cannot be applied.
void ValidateLimits(const GameLimits& limits);

} // namespace client
