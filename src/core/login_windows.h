// What the login road's messages and senders do to its windows (login screen, wait box, loading
// window, character choice, account and character creation) and the entry into the game, without
// Qt types, so the protocol side stays free of widgets. The login-road windows implement
// LoginWindows and the assembly installs it; the free functions below are shorthands for the
// installed one. Windows are made on first use; a call on a window that does not exist yet creates
// it hidden where it must be filled, and does nothing where it would only hide it.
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

class LoginWindows {
public:
    virtual ~LoginWindows() = default;

    virtual void SetLoginBoxes(std::string_view accountName, std::string_view password) = 0;
    virtual void ShowWaitBox() = 0;
    virtual void HideWaitBox() = 0;
    virtual bool WaitBoxVisible() = 0;
    virtual void ShowLoginScreen() = 0;
    virtual void HideLoginScreen() = 0;
    // The status line reads "online" with the two counts and the connected label shows.
    virtual void ShowServerOnline(int32_t playersConnected, int32_t capacity) = 0;
    virtual void HideConnectButton() = 0;
    // Switches off the login screen's 10 s status poll (a character was chosen).
    virtual void StopServerStatusPoll() = 0;
    // The loading window with an empty bar, shown over the login screen.
    virtual void ShowLoadingWindow() = 0;
    // Fills the character choice and shows it modally: returns when it is closed.
    virtual void ShowCharacterChoice(const std::array<CharacterSlotInfo, 3>& entries) = 0;
    virtual void UnloadCharacterChoice() = 0;
    virtual void UnloadAccountCreation() = 0;
    virtual void UnloadCharacterCreation() = 0;
    virtual void UnloadPasswordChange() = 0;
    // Shows the character choice again when it is loaded (the character creation was closed).
    virtual void ShowCharacterChoiceAgain() = 0;
    // The account-creation window (modeless) and the password change (modal).
    virtual void ShowAccountCreation() = 0;
    virtual void ShowPasswordChange() = 0;
    virtual bool MainGameWindowVisible() = 0;
    virtual void HideMainGameWindow() = 0;
    // Prepares the in-game windows for an entry into the game ("ingame", before the play loop).
    virtual void EnterGame() = 0;
};

// The installed windows; with none installed it is a programming error (std::logic_error).
LoginWindows& LoginRoad();
void SetLoginWindows(LoginWindows* windows);

inline void SetLoginBoxes(std::string_view accountName, std::string_view password) {
    LoginRoad().SetLoginBoxes(accountName, password);
}
inline void ShowWaitBox() { LoginRoad().ShowWaitBox(); }
inline void HideWaitBox() { LoginRoad().HideWaitBox(); }
inline bool WaitBoxVisible() { return LoginRoad().WaitBoxVisible(); }
inline void ShowLoginScreen() { LoginRoad().ShowLoginScreen(); }
inline void HideLoginScreen() { LoginRoad().HideLoginScreen(); }
inline void ShowServerOnline(int32_t playersConnected, int32_t capacity) {
    LoginRoad().ShowServerOnline(playersConnected, capacity);
}
inline void HideConnectButton() { LoginRoad().HideConnectButton(); }
inline void StopServerStatusPoll() { LoginRoad().StopServerStatusPoll(); }
inline void ShowLoadingWindow() { LoginRoad().ShowLoadingWindow(); }
inline void ShowCharacterChoice(const std::array<CharacterSlotInfo, 3>& entries) {
    LoginRoad().ShowCharacterChoice(entries);
}
inline void UnloadCharacterChoice() { LoginRoad().UnloadCharacterChoice(); }
inline void UnloadAccountCreation() { LoginRoad().UnloadAccountCreation(); }
inline void UnloadCharacterCreation() { LoginRoad().UnloadCharacterCreation(); }
inline void UnloadPasswordChange() { LoginRoad().UnloadPasswordChange(); }
inline void ShowCharacterChoiceAgain() { LoginRoad().ShowCharacterChoiceAgain(); }
inline void ShowAccountCreation() { LoginRoad().ShowAccountCreation(); }
inline void ShowPasswordChange() { LoginRoad().ShowPasswordChange(); }
inline bool MainGameWindowVisible() { return LoginRoad().MainGameWindowVisible(); }
inline void HideMainGameWindow() { LoginRoad().HideMainGameWindow(); }

// The adapter address as six upper-case hexadecimal pairs joined by "-", or "".
std::string addressMac();
// Six bytes as upper-case hexadecimal pairs joined by `separator`; any other count gives "".
std::string MakeMacAddress(const std::vector<uint8_t>& bytes, std::string_view separator);

} // namespace client
