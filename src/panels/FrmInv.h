// The inventory window: the local player's 24 slots as icons (4 rows of 6; box n is slot n + 1),
// the selection frame, the worn-item frames, and the use, sell, drop and close captions. The
// server decides every outcome: the window sends requests and redraws when the inventory messages
// arrive (RefreshInventoryWindows). Made hidden on first use, then hidden and shown.
//
// Also here: the drop-quantity dialog for currency (FrmJeter), and the drawing of the character
// sheet's worn-equipment pictures through the ShowWornPicture seam.
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"

#include <QFrame>
#include <QImage>
#include <QLineEdit>

#include <array>
#include <functional>

namespace client {

class FrmInv : public PlayerWindow {
public:
    FrmInv();

    std::array<SlotBox*, 24> picInv{};
    QFrame* SelectedItem;
    std::array<QFrame*, 6> EquipS{}; // 0 weapon, 1 armour, 2 helmet, 3 shield, 4 paperdoll, 5 VIP item
    ActionLabel* lblUseItem;
    ActionLabel* Label2; // sell
    ActionLabel* lblDropItem;
    ActionLabel* Label1; // close

    void picInv_MouseDown(int index, Qt::MouseButton button);
    void picInv_DblClick(int index);
    void picInv_MouseMove(int index);
    void lblUseItem_Click();
    void lblDropItem_Click();
    void Label2_Click();
    void Label1_Click();
    // Drops the selected slot: currency asks the amount, anything else goes at once.
    void DropItems();
    // Moves the selection frame to the selected slot's box.
    void PlaceSelection();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

FrmInv& InventoryWindow();
FrmInv* LoadedInventoryWindow();
void UnloadInventoryWindow();

// The INV icon and the inventory key: hides a visible inventory, or places and shows a hidden one
// (bottom 200 twips above the main window's bottom, right edge 200 twips left of its right edge).
// True when it opened the window. The callers leave it alone while the auction house is visible,
// play the opening or closing sound and then refresh the inventory windows.
bool ToggleInventoryWindow();
// The shop-zone menu's sell choice: shows the inventory 1000 twips above the main window's bottom
// (it never hides it).
void OpenInventoryForSale();
// Shows the inventory with its top at `topTwips` and its right edge at `rightTwips`, owned by
// `owner` (the auction house). No sound.
void ShowInventoryAt(int topTwips, int rightTwips, QWidget* owner);

// Redraws the character sheet's worn pictures, the worn-item frames and every slot icon.
void RefreshInventoryWindows();
// Redraws the 24 slot icons.
void FillInventoryIcons();

// The character sheet's six worn-equipment pictures. RefreshInventoryWindows first clears each (a
// null image), then gives each worn item's icon. Set by whoever owns the sheet; unset: nothing.
enum class WornPicture { Shield, Weapon, Helmet, Armor, Paperdoll, Vip };
inline std::function<void(WornPicture, const QImage&)> ShowWornPicture;

// The drop-quantity dialog: the currency's name, the typed quantity, OK and close. It drops the
// inventory slot it was opened for: the dialog is modeless, so the player may select another slot
// while it is open. Unloaded after each use (hidden at once, destroyed when it is next opened, so
// its own handlers never run in a deleted window).
class FrmJeter : public PlayerWindow {
public:
    FrmJeter();
    int32_t Slot = 0; // the inventory slot (1..24) that OK drops
    QLabel* lblname;
    QLineEdit* lblquantite;
    ActionLabel* Label3; // OK
    ActionLabel* Label2; // close

    void Label3_Click();
    void Label2_Click();
};

// A fresh dialog for inventory slot `slot`, placed centred on the main game window.
FrmJeter& DropQuantityWindow(int32_t slot);
// The open dialog, or nullptr.
FrmJeter* OpenDropQuantityWindow();

} // namespace client
