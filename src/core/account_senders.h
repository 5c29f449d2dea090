// The messages of the road from the login screen into the game: login request, account creation,
// character creation and character choice. Every one carries the trailing separator. The four
// client-identification texts are a setting (Config/ClientId.ini [CLIENT] Token1..Token4) that must
// match the server's; they are sent unchanged.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace client {

inline constexpr int ClientVersionMajor = 0;
inline constexpr int ClientVersionMinor = 1;
inline constexpr int ClientVersionRevision = 0;

// Token1..Token4 of Config/ClientId.ini ("" for a missing key; each missing one is named in a line
// on standard error).
std::array<std::string, 4> ClientTokens();

// "demandelogin": the name trimmed, the password as typed, the version, the four tokens, the
// adapter address and the computer name.
void SendLoginRequest(std::string_view accountName, std::string_view password);
// "addcompte" with the three texts trimmed; then fills the login boxes, unloads FraNew and shows the
// wait box over the login screen.
void SendAccountCreation(std::string_view accountName, std::string_view password,
                         std::string_view securityKey);
// Unloads FraNewPers and fraPers and shows the wait box, then sends "addachara".
void SendCharacterCreation(std::string_view characterName, int characterNumber, int slot);
// "usagatovel" with the slot.
void SendCharacterChoice(int slot);

} // namespace client
