// The login road's windows as the protocol side sees them (core/login_windows.h): the login screen,
// the wait box, the loading window, the character choice, the account and character creation and
// the password change (screens/login_windows.cpp), the main game window's visibility and the entry
// into the game (panels/enter_world.cpp). The assembly installs one.
#pragma once

#include "core/login_windows.h"

namespace client {

class LoginRoadWindows final : public LoginWindows {
public:
    void SetLoginBoxes(std::string_view accountName, std::string_view password) override;
    void ShowWaitBox() override;
    void HideWaitBox() override;
    bool WaitBoxVisible() override;
    void ShowLoginScreen() override;
    void HideLoginScreen() override;
    void ShowServerOnline(int32_t playersConnected, int32_t capacity) override;
    void HideConnectButton() override;
    void StopServerStatusPoll() override;
    void ShowLoadingWindow() override;
    void ShowCharacterChoice(const std::array<CharacterSlotInfo, 3>& entries) override;
    void UnloadCharacterChoice() override;
    void UnloadAccountCreation() override;
    void UnloadCharacterCreation() override;
    void UnloadPasswordChange() override;
    void ShowCharacterChoiceAgain() override;
    void ShowAccountCreation() override;
    void ShowPasswordChange() override;
    bool MainGameWindowVisible() override;
    void HideMainGameWindow() override;
    void EnterGame() override;
};

} // namespace client
