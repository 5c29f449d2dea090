// The other player's inventory that an administrator asked to see: the player's name, level and
// statistics, the currency they carry and their 24 slots drawn as the own inventory draws them.
// The administration message fills FrmInvJoueurLabels; showing the window puts them on its labels.
#pragma once

#include "core/other_inventory_labels.h"
#include "widgets/player_window.h"
#include "panels/item_boxes.h"
#include "platform/surface_view.h"

#include <QLabel>

#include <array>
#include <cstdint>
#include <string>

namespace client {

class FrmInvJoueur : public PlayerWindow {
public:
    FrmInvJoueur();

    std::array<PictureBox*, 24> picInv{};
    QLabel* lblname = nullptr;
    QLabel* lbllevel = nullptr;
    QLabel* lblstr = nullptr;
    QLabel* lbldef = nullptr;
    QLabel* lblmagi = nullptr;
    QLabel* lblspeed = nullptr;
    QLabel* lblTavos = nullptr;
    // The window has no frame: this caption at its top right closes it.
    ActionLabel* lblFermer = nullptr;
};

FrmInvJoueur& OtherInventoryWindow();
FrmInvJoueur* LoadedOtherInventoryWindow();
void UnloadOtherInventoryWindow();

// Draws the 24 slots of player slot `slot` into the window (the empty-slot skin for slot 0).
void FillOtherInventory(int32_t slot);

// The labels from FrmInvJoueurLabels, the window shown modeless over the main game window.
void ShowOtherInventoryWindow();

} // namespace client
