// What the login road's messages and senders do to its windows (login screen, wait box, loading
// window, character choice, account and character creation), without Qt types, so the protocol
// side stays free of widgets. Windows are made on first use; a call on a window that does not exist
// yet creates it hidden where it must be filled, and does nothing where it would only hide it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// One slot of the account as "allchars" gives it.
struct CharacterSlotInfo {
    std::string name;      // as received
    std::string className; // as received
    std::string level;     // number text
};

void SetLoginBoxes(std::string_view accountName, std::string_view password);
void ShowWaitBox();
void HideWaitBox();
bool WaitBoxVisible();
void ShowLoginScreen();
void HideLoginScreen();
// The status line reads "online" with the two counts and the connected label shows.
void ShowServerOnline(int32_t playersConnected, int32_t capacity);
void HideConnectButton();
// Switches off the login screen's 10 s status poll (a character was chosen).
void StopServerStatusPoll();
// The loading window with an empty bar, shown over the login screen.
void ShowLoadingWindow();
// Fills the character choice and shows it modally: returns when it is closed.
void ShowCharacterChoice(const std::array<CharacterSlotInfo, 3>& entries);
void UnloadCharacterChoice();
void UnloadAccountCreation();
void UnloadCharacterCreation();
void UnloadPasswordChange();
// Shows the character choice again when it is loaded (the character creation was closed).
void ShowCharacterChoiceAgain();
// The account-creation window (modeless) and the password change (modal).
void ShowAccountCreation();
void ShowPasswordChange();
bool MainGameWindowVisible();
void HideMainGameWindow();

// The adapter address as six upper-case hexadecimal pairs joined by "-", or "".
std::string addressMac();
// Six bytes as upper-case hexadecimal pairs joined by `separator`; any other count gives "".
std::string MakeMacAddress(const std::vector<uint8_t>& bytes, std::string_view separator);

} // namespace client
