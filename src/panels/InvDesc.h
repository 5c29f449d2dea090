// The item tooltip, one window shared by the inventory, the shops and the auction house. It shows
// what item_rules computes for an item; it never takes part in dragging and never takes the focus.
// Made hidden on first use; its skin is loaded when it is made.
#pragma once

#include "core/item_rules.h"
#include "widgets/player_window.h"

#include <QLabel>

namespace client {

class InvDesc : public PlayerWindow {
public:
    InvDesc();

    // Fills the labels (texts, colours, visibility).
    void Fill(const ItemTooltip& tooltip);
    // Places the tooltip with its bottom edge on `top` (pixels) and its left edge at `left`.
    void PlaceAbove(int left, int top);

    QLabel* descName;
    QLabel* lbldura;
    QLabel* lbllevelcap;
    QLabel* lblforce;
    QLabel* lbldefense;
    QLabel* lblvitesse;
    QLabel* lblki;
    QLabel* descHpMp;
    QLabel* dscKI;
    QLabel* descSD;
    QLabel* descdefense;
    QLabel* descMS;
    QLabel* dexcvitesse;
    QLabel* lblprix;
    QLabel* Desc1; // Desc(1)
    QLabel* Nbrutilise;
};

InvDesc& ItemTooltipWindow();
InvDesc* LoadedItemTooltipWindow();
// Hides the tooltip when it is loaded.
void HideItemTooltip();

} // namespace client
