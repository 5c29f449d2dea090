// The icon bar: one transparent hot spot per panel over the bar's skin, left to right the
// inventory, the guild menu, the character sheet, the world map, the VIP shop, the ranking and the
// options. The inventory, the sheet and the options toggle; the map, the VIP shop and the ranking
// are only shown (a second click shows them again). There is no hot spot for the techniques window
// or the guide. The bar is hidden until its toggle (FrmMenuPlayer) shows it.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

namespace client {

class Menuico : public PlayerWindow {
public:
    Menuico();

    void INV_Click();
    void GUILDE_Click();
    void STATS_Click();
    void CARTE_Click();
    void VIP_Click();
    void Label2_Click(); // ranking
    void OPTIONS_Click();

    ClickLabel* INV = nullptr;
    ClickLabel* GUILDE = nullptr;
    ClickLabel* STATS = nullptr;
    ClickLabel* CARTE = nullptr;
    ClickLabel* VIP = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* OPTIONS = nullptr;
};

// Loaded hidden on first use.
Menuico& IconBarWindow();
Menuico* LoadedIconBarWindow();
void UnloadIconBarWindow();

} // namespace client
