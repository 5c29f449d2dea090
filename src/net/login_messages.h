// The server's messages of the login road: status answer, notices and refusals, the fatal notice,
// the limits of every table, the classes, the account's character slots, the local slot and the
// order to enter the game. Handlers take the message's parts (part 0 the name, F1 at part 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace client {

inline bool AwaitingServerStatus = false;
inline int32_t ServerCapacity = 0;
inline int32_t PlayersConnected = 0;
inline std::string GameTitle;
// The title of boxes that name none of their own; the game title once the limits arrive.
inline std::string ApplicationTitle = "Client";

using MessageParts = std::vector<std::string>;

void HandleServerStatus(const MessageParts& parts); // "demandedeconnexion"
void HandlePlainMsg(const MessageParts& parts);     // "plainmsg"
void HandleAlertMsg(const MessageParts& parts);     // "alertmsg"
void HandleMaxInfo(const MessageParts& parts);      // "maxinfo"
void HandleClassesData(const MessageParts& parts);  // "classesdata"
void HandleAllChars(const MessageParts& parts);     // "allchars"
void HandleLoginOk(const MessageParts& parts);      // "loginok"
void HandleInGame(const MessageParts& parts);       // "ingame"

// The twelve limits of "maxinfo" in message order.
struct GameLimits {
    int32_t players, items, npcs, shops, spells, maps, mapItems, mapX, mapY, emoticons, level, quests;
};
// Raises the reception error (overflow for a negative limit or a product beyond 32 bits, out of
// memory for tables the client could not hold) when the limits cannot be applied.
void ValidateLimits(const GameLimits& limits);

} // namespace client
