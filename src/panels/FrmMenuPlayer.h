// The icon bar's toggle: one small window with one transparent label; a click hides the icon bar
// when it is visible and shows it over the main game window otherwise.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

namespace client {

class FrmMenuPlayer : public PlayerWindow {
public:
    FrmMenuPlayer();

    // Its skin, loaded when the game is entered.
    void LoadSkinPicture();
    void Label1_Click();

    ClickLabel* Label1 = nullptr;
};

// Loaded hidden on first use.
FrmMenuPlayer& IconBarToggleWindow();
FrmMenuPlayer* LoadedIconBarToggleWindow();
void UnloadIconBarToggleWindow();

} // namespace client
