/*
 * Shows the local player's 24 inventory slots as a grid and turns presses on it into use, sell and
 * drop requests. A press on a box stores its slot in the shared SelectedInvSlot, and the use, sell
 * and drop handlers read that value, so a selection has to come first. The handlers never change
 * slot contents themselves: they send a message and redraw from the player table. Dropping
 * currency goes through FrmJeter, which remembers its own slot. The refresh functions use the
 * loaded window, if there is one, and do not create it.
 */
#include "panels/FrmInv.h"

#include "core/definitions.h"
#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/framing.h"
#include "panels/InvDesc.h"
#include "panels/frmInfoBulle.h"
#include "core/item_rules.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QMouseEvent>

#include <cmath>
#include <string>

namespace client {
namespace {

WindowSlot<FrmInv> g_inventory;
WindowSlot<FrmJeter> g_drop;
// Needed beside g_drop because a closed dialog is only hidden and stays loaded until the next one
// is opened.
bool g_dropOpen = false;

constexpr int kWidth = 3960, kHeight = 3300; // twips
// Box 23 is column 5, row 3, so it lands at x = 16 + 5 * 40 = 216 and y = 40 + 3 * 40 = 160.
constexpr int kGridLeft = 16, kGridTop = 40, kPitch = 40; // pixels
constexpr int kCaptionTop = 2895;                           // twips
constexpr uint8_t kSaleZone = 9;

// Worn kinds in the order the frames are tested: weapon, armour, helmet, shield, paperdoll, VIP.
int WornFrameOf(int32_t slot) {
    // These are inventory slot numbers, not item numbers. Their order must match EquipS, because
    // the index returned here picks the frame.
    const int32_t worn[6] = {WornWeaponOf(LocalSlot), WornArmorOf(LocalSlot),     WornHelmetOf(LocalSlot),
                             WornShieldOf(LocalSlot), WornPaperdollOf(LocalSlot), WornVipOf(LocalSlot)};
    for (int k = 0; k < 6; ++k)
        if (worn[k] == slot) return k;
    // The caller passes slots from 1 up, so a worn value of 0 matches nothing and no frame is
    // shown for it.
    return -1;
}

QFrame* MakeFrame(QWidget* parent, const char* name, const char* colour, int border) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(QString("QFrame { border: %1px solid %2; background: transparent; }").arg(border).arg(colour));
    f->resize(kItemIconSize + 2 * border, kItemIconSize + 2 * border);
    // The frame lies over a slot box, so it must let presses and hovering through to the box.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->hide();
    return f;
}

// Left, top and width are in twips, unlike the slot grid, which is laid out in pixels.
ActionLabel* Caption(QWidget* parent, const char* name, std::string_view text, int left, int top, int width) {
    auto* l = new ActionLabel(parent, text);
    l->setObjectName(name);
    l->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(285));
    return l;
}

// The local player's item in inventory slot `slot`, 0 when the slot or the player is unknown.
int32_t LocalItem(int32_t slot) {
    // The range test lets callers pass a raw selection or worn-slot value, including 0, without
    // checking it first.
    if (!Characters.Contains(LocalSlot) || slot < 1 || slot > kInventorySlots) return 0;
    return InvItemOf(LocalSlot, slot);
}
int32_t LocalAmount(int32_t slot) {
    if (!Characters.Contains(LocalSlot) || slot < 1 || slot > kInventorySlots) return 0;
    return InvAmountOf(LocalSlot, slot);
}

// The attribute of the tile the local player stands on; 0 when the map or tile is unknown.
uint8_t LocalTileAttribute() {
    if (!Characters.Contains(LocalSlot)) return 0;
    const int32_t map = PlayerMapOf(LocalSlot);
    // Each lookup is guarded before the next one uses its result: player, then map, then cell.
    if (!WorldMaps.Contains(map)) return 0;
    const WorldMap& m = WorldMaps[map];
    const int32_t x = PlayerXOf(LocalSlot), y = PlayerYOf(LocalSlot);
    if (!m.Cells.Contains(x, y)) return 0;
    return m.Cell(x, y).Attribute;
}

// Null when the main window is not loaded, so the window is then shown without an owner.
QWidget* MainOwner() {
    return LoadedMainGameWindow();
}

// Shows the inventory against the main window's bottom-right corner, `aboveTwips` above its bottom.
void PlaceAndShow(FrmInv& inv, int aboveTwips) {
    // With the main window's left edge at 0 and a width of 12000 twips, the inventory's left edge
    // is 12000 - (3960 + 200) = 7840. Without a main window the position stays as it was.
    if (frmQuorin* main = LoadedMainGameWindow())
        inv.MoveTwips(main->LeftTwips() + main->WidthTwips() - (inv.WidthTwips() + 200),
                      main->TopTwips() + main->HeightTwips() - inv.HeightTwips() - aboveTwips);
    inv.SetSkin("Themes/D/21.yrk");
    inv.SetAlpha(255);
    inv.ShowOwned(MainOwner());
}

} // namespace

FrmInv::FrmInv() : PlayerWindow("FrmInv") {
    SetGeometryTwips(0, 0, kWidth, kHeight);
    SetSkin("Themes/D/21.yrk"); // the picture Picture9
    EnableDrag();
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could not
    // hide the tooltip on plain hovering.
    setMouseTracking(true);
    for (int i = 0; i < 24; ++i) {
        auto* box = new SlotBox(this, i);
        box->setObjectName(QString("picInv%1").arg(i));
        box->move(kGridLeft + (i % 6) * kPitch, kGridTop + (i / 6) * kPitch);
        box->onPress = [this](int index, Qt::MouseButton button) { picInv_MouseDown(index, button); };
        box->onDoubleClick = [this](int index) { picInv_DblClick(index); };
        box->onHover = [this](int index) { picInv_MouseMove(index); };
        picInv[i] = box;
    }
    // Made after the boxes, so Qt stacks the frames above them.
    for (int k = 0; k < 6; ++k) EquipS[k] = MakeFrame(this, "EquipS", "yellow", 3);
    SelectedItem = MakeFrame(this, "SelectedItem", "white", 2);
    // The three captions sit below the grid's last row (its bottom at 2880 twips), so that a press
    // on a slot is never taken by a caption.
    lblUseItem = Caption(this, "lblUseItem", "", 240, kCaptionTop, 900);
    Label2 = Caption(this, "Label2", "", 1200, kCaptionTop, 900);
    lblDropItem = Caption(this, "lblDropItem", "", 2160, kCaptionTop, 900);
    Label1 = Caption(this, "Label1", "", 3600, 120, 240);
    lblUseItem->onClick = [this] { lblUseItem_Click(); };
    Label2->onClick = [this] { Label2_Click(); };
    lblDropItem->onClick = [this] { lblDropItem_Click(); };
    Label1->onClick = [this] { Label1_Click(); };
    // The selection lives outside the window, so a newly made window can already have one to show.
    PlaceSelection();
}

void FrmInv::PlaceSelection() {
    // With no valid selection the frame stays as it is; the test also keeps the array index below
    // within 0 to 23.
    if (SelectedInvSlot < 1 || SelectedInvSlot > 24) return;
    SelectedItem->move(picInv[SelectedInvSlot - 1]->pos() - QPoint(1, 1));
    SelectedItem->show();
}

void FrmInv::picInv_MouseDown(int index, Qt::MouseButton button) {
    // Must be set before the button is examined, since DropItems works on the selection and not on
    // the index. Buttons other than left and right only select.
    SelectedInvSlot = index + 1;
    PlaceSelection();
    if (button == Qt::LeftButton)
        RefreshInventoryWindows();
    else if (button == Qt::RightButton)
        DropItems();
}

// The index is ignored; this relies on picInv_MouseDown having already selected the box.
void FrmInv::picInv_DblClick(int) {
    const int32_t item = LocalItem(SelectedInvSlot);
    if (item < 1 || item > MaxItems) return;
    SendMessage("USEITEM", {SelectedInvSlot});
    // Occupied boxes are blanked and then redrawn from the table, which still holds the old
    // contents until the server answers.
    for (int i = 0; i < 24; ++i)
        if (LocalItem(i + 1) != 0) picInv[i]->ClearPicture();
    RefreshInventoryWindows();
}

void FrmInv::lblUseItem_Click() {
    PlaySfx("MENU_Valider.wav");
    if (LocalItem(SelectedInvSlot) <= 0) return;
    SendMessage("USEITEM", {SelectedInvSlot});
    for (int i = 0; i < 24; ++i)
        if (LocalItem(i + 1) != 0) picInv[i]->ClearPicture();
    RefreshInventoryWindows();
}

void FrmInv::lblDropItem_Click() {
    DropItems();
}

void FrmInv::DropItems() {
    const int32_t item = LocalItem(SelectedInvSlot);
    // The record lookup in the next test needs a valid item number, so an empty or unknown slot
    // sends nothing and only gets redrawn.
    if (SelectedInvSlot > 0 && item >= 1 && item <= MaxItems && IsItemNumber(item)) {
        if (ItemTemplates[item].Type == kCurrencyType) {
            // Binds the dialog to the present slot, so selecting another one later does not change
            // what OK drops.
            FrmJeter& dialog = DropQuantityWindow(SelectedInvSlot);
            SetLabelText(dialog.lblname, ItemNameOf(item));
            dialog.lblquantite->clear();
            dialog.ShowOwned(MainOwner());
        } else {
            // The second value is where the quantity dialog puts its amount; an item that is not
            // currency goes with 0.
            SendMessage("MAPDROPITEM", {SelectedInvSlot, 0});
        }
    }
    if (SelectedInvSlot >= 1 && SelectedInvSlot <= 24) picInv[SelectedInvSlot - 1]->ClearPicture();
    RefreshInventoryWindows();
}

void FrmInv::Label2_Click() {
    PlaySfx("MENU_Valider.wav");
    if (SelectedInvSlot == 0) return;
    // The zone is tested before the item, so outside a sale zone even an empty slot gives the zone
    // message.
    if (LocalTileAttribute() != kSaleZone) {
        ShowInfoBubble("Tu n'es pas dans une Zone de vente !");
        return;
    }
    const int32_t item = LocalItem(SelectedInvSlot);
    if (!IsItemNumber(item)) return;
    if (!IsWearableType(ItemTemplates[item].Type)) {
        // The escape is the single Latin-1 byte for the accented e; it ends there because the
        // following t is not a hexadecimal digit.
        ShowInfoBubble("Cet objet ne peut \xEAtre vendu...");
        return;
    }
    const std::string question =
        "Veux-tu vraiment vendre cet objet pour " + std::to_string(ItemTemplates[item].AttackSpeed);
    // The request carries the item number, where USEITEM and MAPDROPITEM carry a slot. The item
    // was read before the question, so it is the one the player was asked about. The quoted amount
    // is not sent.
    if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes) SendMessage("SELLITEM", {item});
    RefreshInventoryWindows();
}

void FrmInv::Label1_Click() {
    // The tooltip is a window of its own and would otherwise stay on screen.
    HideItemTooltip();
    Close();
}

void FrmInv::picInv_MouseMove(int index) {
    const int32_t slot = index + 1;
    const int32_t item = LocalItem(slot);
    // Moving onto an empty box must remove the tooltip left by the previous one.
    if (item < 1 || !IsItemNumber(item)) {
        HideItemTooltip();
        return;
    }
    InvDesc& tip = ItemTooltipWindow();
    tip.Fill(InventoryTooltip(ItemTemplates[item], LocalAmount(slot), InvDurabilityOf(LocalSlot, slot)));
    // The left edge is converted from twips, while y() is already in pixels.
    tip.PlaceAbove(TwipsToPixels(LeftTwips() - 10), y());
    tip.ShowOwned(MainOwner());
}

void FrmInv::mouseMoveEvent(QMouseEvent* event) {
    // Reached when the pointer is on the window's own surface and not on a slot box, so no item is
    // being pointed at.
    HideItemTooltip();
    PlayerWindow::mouseMoveEvent(event);
}

FrmInv& InventoryWindow() {
    return g_inventory.Get();
}
FrmInv* LoadedInventoryWindow() {
    return g_inventory.Loaded();
}
void UnloadInventoryWindow() {
    g_inventory.Unload();
}

bool ToggleInventoryWindow() {
    FrmInv& inv = InventoryWindow();
    if (inv.isVisible()) {
        // The tooltip of a slot goes with the inventory, as it does with its close caption.
        HideItemTooltip();
        inv.hide();
        return false;
    }
    PlaceAndShow(inv, 200);
    return true;
}

void OpenInventoryForSale() {
    FrmInv& inv = InventoryWindow();
    PlaceAndShow(inv, 1000);
    PlaySfx("Menu_Valider.wav");
    // The window may have just been made with empty boxes, so it is filled here;
    // ToggleInventoryWindow leaves that to its callers.
    RefreshInventoryWindows();
}

void ShowInventoryAt(int topTwips, int rightTwips, QWidget* owner) {
    FrmInv& inv = InventoryWindow();
    // A right edge of 9000 twips gives a left edge of 9000 - 3960 = 5040. No icons are drawn here,
    // so the caller has to refresh them.
    inv.MoveTwips(rightTwips - inv.WidthTwips(), topTwips);
    inv.SetSkin("Themes/D/21.yrk");
    inv.SetAlpha(255);
    inv.ShowOwned(owner);
}

void RefreshInventoryWindows() {
    if (!Characters.Contains(LocalSlot)) return;
    // The character sheet's pictures. An empty worn slot leaves its picture empty; the others are
    // still drawn.
    if (ShowWornPicture) {
        // Clearing all six first removes the picture of an item that is no longer worn, as the
        // loop below only draws and never erases.
        for (WornPicture p : {WornPicture::Shield, WornPicture::Weapon, WornPicture::Helmet, WornPicture::Armor,
                              WornPicture::Paperdoll, WornPicture::Vip})
            ShowWornPicture(p, QImage());
        const std::pair<int32_t, WornPicture> worn[6] = {
            {WornShieldOf(LocalSlot), WornPicture::Shield},       {WornWeaponOf(LocalSlot), WornPicture::Weapon},
            {WornHelmetOf(LocalSlot), WornPicture::Helmet},       {WornArmorOf(LocalSlot), WornPicture::Armor},
            {WornPaperdollOf(LocalSlot), WornPicture::Paperdoll}, {WornVipOf(LocalSlot), WornPicture::Vip}};
        for (const auto& [slot, picture] : worn) {
            // Worn values point into the inventory: a weapon value of 5 means the item held in
            // slot 5. A value of 0 gives item 0, which is skipped.
            const int32_t item = LocalItem(slot);
            if (!IsItemNumber(item)) continue;
            QImage icon(kItemIconSize, kItemIconSize, QImage::Format_RGB32);
            SurfaceRect r = ItemIconSourceRect(ItemTemplates[item].Pic);
            CopySurfaceRegion(ItemIconSurface, r.x, r.y, icon, 0xFF000000u);
            ShowWornPicture(picture, icon);
        }
    }
    FrmInv* inv = g_inventory.Loaded();
    // The sheet pictures are already done by now, so they stay current even if the inventory was
    // never opened.
    if (!inv) return;
    // All frames are hidden first, so only slots found worn in this pass show one.
    for (QFrame* f : inv->EquipS) f->hide();
    for (int32_t slot = 1; slot <= kInventorySlots; ++slot) {
        const int32_t item = LocalItem(slot);
        if (item <= 0 || !IsItemNumber(item) || ItemTemplates[item].Type == kCurrencyType) continue;
        const int frame = WornFrameOf(slot);
        if (frame < 0) continue;
        inv->EquipS[frame]->move(inv->picInv[slot - 1]->pos() - QPoint(2, 2));
        inv->EquipS[frame]->show();
    }
    FillInventoryIcons();
}

void FillInventoryIcons() {
    FrmInv* inv = g_inventory.Loaded();
    if (!inv || !Characters.Contains(LocalSlot)) return;
    for (int i = 0; i < 24; ++i) DrawSlot(inv->picInv[i], LocalItem(i + 1));
}

// ---- FrmJeter --------------------------------------------------------------------------------------

FrmJeter::FrmJeter() : PlayerWindow("FrmJeter") {
    SetGeometryTwips(0, 0, 3600, 1800);
    SetSkin("Themes/D/22.yrk");
    EnableDrag();
    lblname = MakeLabel(this);
    lblname->setObjectName("lblname");
    lblname->setGeometry(TwipsToPixels(240), TwipsToPixels(240), TwipsToPixels(3120), TwipsToPixels(285));
    lblquantite = new QLineEdit(this);
    lblquantite->setObjectName("lblquantite");
    lblquantite->setText("0");
    lblquantite->setGeometry(TwipsToPixels(240), TwipsToPixels(720), TwipsToPixels(3120), TwipsToPixels(330));
    Label3 = Caption(this, "Label3", "", 600, 1320, 900);
    Label2 = Caption(this, "Label2", "", 2100, 1320, 900);
    Label3->onClick = [this] { Label3_Click(); };
    Label2->onClick = [this] { Label2_Click(); };
    SetMainAction([this] { Label3_Click(); });
}

void FrmJeter::Label3_Click() {
    const double value = Val(FromQString(lblquantite->text()));
    // Zero, a negative amount or an unset slot sends nothing, yet the dialog still closes below.
    if (Slot > 0 && value > 0) {
        // A quantity that does not fit the message's whole number is refused here, not sent.
        const double rounded = std::nearbyint(value);
        // Tested as a double, before the cast, because converting a value beyond the int32_t range
        // is undefined. In the default rounding mode halves go to the even number: 2.5 gives 2 and
        // 3.5 gives 4.
        if (rounded > 2147483647.0)
            MsgBox("Trop grande quantiter(erreur du logiciel)");
        else
            SendMessage("MAPDROPITEM", {Slot, static_cast<int32_t>(rounded)});
    }
    g_dropOpen = false;
    hide();
}

void FrmJeter::Label2_Click() {
    lblquantite->setText("0");
    PlaySfx("MENU_Fermer.wav");
    g_dropOpen = false;
    hide();
}

FrmJeter& DropQuantityWindow(int32_t slot) {
    // Destroys the previous dialog, so a pointer or reference to it must not be kept across this
    // call.
    g_drop.Unload();
    FrmJeter& dialog = g_drop.Get();
    dialog.Slot = slot;
    g_dropOpen = true;
    // Centred in pixels: a main window 800 wide and a dialog 240 wide give an offset of (800 -
    // 240) / 2 = 280.
    if (frmQuorin* main = LoadedMainGameWindow())
        dialog.move(main->x() + (main->width() - dialog.width()) / 2, main->y() + (main->height() - dialog.height()) / 2);
    return dialog;
}

FrmJeter* OpenDropQuantityWindow() {
    return g_dropOpen ? g_drop.Loaded() : nullptr;
}

} // namespace client
