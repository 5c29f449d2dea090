// The chest window: the local player's 20 chest slots beside the 24 inventory slots. Items move
// with two clicks, a filled slot first and then an empty slot of the other grid; each move is a
// request to the server, whose next "opencoffre" refills both grids. The move state lives in the
// local player's record (ChestSelecting, ChestFromInventory, ChestFromChest, ChestSelectedItem,
// -1 for true). Made hidden on first use, then hidden and shown.
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"

#include <QFrame>

#include <array>

namespace client {

class FrmCoffre : public PlayerWindow {
public:
    FrmCoffre();

    std::array<SlotBox*, 24> PicInv{};
    std::array<SlotBox*, 20> picItem{};
    QFrame* Shape1; // the chosen inventory slot
    QFrame* Shape2; // the chosen chest slot
    QFrame* Desc;
    QLabel* lblname;
    QLabel* lblval;
    ActionLabel* Label3; // drops the choice
    ActionLabel* Label2; // close

    void PicInv_Click(int index);
    void picItem_Click(int index);
    void Label3_Click();
    void Label2_Click();

private:
    void Choose(bool fromInventory, int index);
    void ClearChoice();
    // Sends the chosen item's move (`message`: into the inventory or into the chest), asking the
    // amount first for the currency.
    void SendMove(const char* message);
};

FrmCoffre& ChestWindow();
FrmCoffre* LoadedChestWindow();
void UnloadChestWindow();

// Draw the 24 inventory icons and the 20 chest icons.
void FillChestInventory();
void FillChestItems();

} // namespace client
