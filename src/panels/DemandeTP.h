// The teleport question: asks whether to take the special teleport of the tile the player stands
// on. Yes asks the server ("warpspec") only while the player still stands on such a tile; the
// window is hidden, never unloaded. The play loop keeps it beside the main game window.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QTextEdit>

#include <string_view>

namespace client {

class DemandeTP : public PlayerWindow {
public:
    DemandeTP();

    // The question shown (the caller plays the opening sound).
    void Ask(std::string_view question);

    void OuiTP_Click();
    void NonTP_Click();
    void Fermer_Click();

    QTextEdit* questiontxt = nullptr;
    ClickLabel* OuiTP = nullptr;
    ClickLabel* NonTP = nullptr;
    ClickLabel* Fermer = nullptr;
};

// The tile attribute of a special teleport.
inline constexpr int kSpecialWarpAttribute = 13;

} // namespace client
