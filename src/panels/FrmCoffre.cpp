/*
 * Turns pairs of clicks on two grids into move requests. A first click on a filled slot goes
 * through Choose, which notes the item and its side in the local player's record and frames the
 * box; a second click on an empty slot of the other grid goes through SendMove, which clears the
 * choice and then sends. Nothing is moved locally: the two fill functions redraw the grids from
 * the player's tables. Those tables count slots from 1 and the box arrays from 0, hence the index
 * + 1 throughout.
 */
#include "panels/FrmCoffre.h"

#include "core/definitions.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "net/framing.h"
#include "core/item_rules.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

#include <string>

namespace client {
namespace {

WindowSlot<FrmCoffre> g_window;

// Pixels. The window is 240 pixels tall: the chest's two rows, then the inventory's three, all
// inside it; the choice's caption sits at the top, beside the close label. The pitch leaves room
// between the boxes for the frames, which reach 10 pixels left of a box.
constexpr int kPitch = 40, kGridLeft = 16;
// The chest rows start at 40 and 80, the inventory rows at 122, 162 and 202.
constexpr int kChestTop = 40, kInventoryTop = 122;
// A frame stands the same distance left and right of its box (and above and below it).
constexpr QPoint kInventoryFrameOffset(10, 4), kChestFrameOffset(10, 8);
constexpr const char* kNameCaption = "Nom : ";
// \xE9 is é as a single byte, not UTF-8. A hex escape takes in every hex digit that follows, so a
// letter from a to f straight after it would need the literal split in two.
constexpr const char* kAmountCaption = "Quantit\xE9 : ";

QFrame* MakeFrame(QWidget* parent, const char* name, const char* colour, QPoint offset) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(QString("QFrame { border: 2px solid %1; background: transparent; }").arg(colour));
    // Twice the offset is added so that a frame placed at the box's position minus the offset
    // surrounds the box evenly.
    f->resize(kItemIconSize + 2 * offset.x(), kItemIconSize + 2 * offset.y());
    // The frame lies over the boxes, so without this it would take the clicks meant for the slot
    // beneath it.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->hide();
    return f;
}

// The click handlers and the fill functions test Characters.Contains before coming here. The
// reference lasts no longer than the table entry, so it is fetched again after a dialog.
CharacterState& Me() {
    return Characters[LocalSlot];
}

bool IsCurrency(int32_t item) {
    return IsItemNumber(item) && ItemTemplates[item].Type == kCurrencyType;
}

} // namespace

FrmCoffre::FrmCoffre() : PlayerWindow("FrmCoffre") {
    SetGeometryTwips(0, 0, 6900, 3600);
    SetAlpha(245);
    EnableDrag();
    // Eleven boxes to a row: box 19 is in column 8 of the second row, at x = 16 + 8 * 40 = 336 and
    // y = 80.
    for (int i = 0; i < 20; ++i) {
        auto* box = new SlotBox(this, i);
        box->setObjectName(QString("picItem%1").arg(i));
        box->move(kGridLeft + (i % 11) * kPitch, kChestTop + (i / 11) * kPitch);
        box->onPress = [this](int index, Qt::MouseButton b) {
            if (b == Qt::LeftButton) picItem_Click(index);
        };
        picItem[i] = box;
    }
    for (int i = 0; i < 24; ++i) {
        auto* box = new SlotBox(this, i);
        box->setObjectName(QString("PicInv%1").arg(i));
        box->move(kGridLeft + (i % 11) * kPitch, kInventoryTop + (i / 11) * kPitch);
        box->onPress = [this](int index, Qt::MouseButton b) {
            if (b == Qt::LeftButton) PicInv_Click(index);
        };
        PicInv[i] = box;
    }
    // Made after the boxes, so the frames are stacked above them.
    Shape1 = MakeFrame(this, "Shape1", "#800000", kInventoryFrameOffset);
    Shape2 = MakeFrame(this, "Shape2", "white", kChestFrameOffset);
    // Holds the name, the amount and the "X", so hiding it hides all three. It ends at 6240 twips,
    // short of the close label at 6500.
    Desc = new QFrame(this);
    Desc->setObjectName("Desc");
    Desc->setGeometry(TwipsToPixels(240), TwipsToPixels(90), TwipsToPixels(6000), TwipsToPixels(285));
    Desc->hide();
    lblname = MakeLabel(Desc, kNameCaption);
    lblname->setGeometry(0, 0, TwipsToPixels(3000), TwipsToPixels(285));
    lblval = MakeLabel(Desc, kAmountCaption);
    lblval->setGeometry(TwipsToPixels(3000), 0, TwipsToPixels(2400), TwipsToPixels(285));
    Label3 = new ActionLabel(Desc, "X");
    Label3->setGeometry(TwipsToPixels(5600), 0, TwipsToPixels(300), TwipsToPixels(285));
    SetPlainToolTip(Label3, "Supprimer l'item s\xE9lectionn\xE9");
    Label3->onClick = [this] { Label3_Click(); };
    Label2 = new ActionLabel(this, "");
    Label2->setObjectName("Label2");
    Label2->setGeometry(TwipsToPixels(6500), TwipsToPixels(90), TwipsToPixels(300), TwipsToPixels(285));
    Label2->onClick = [this] { Label2_Click(); };
    // The choice lives in the player's record and can outlast a window, so a new window clears
    // what an earlier one left.
    if (Characters.Contains(LocalSlot)) {
        Me().ChestSelecting = 0;
        Me().ChestFromInventory = 0;
        Me().ChestFromChest = 0;
        Me().ChestSelectedItem = 0;
    }
}

// Makes or replaces the choice. Exactly one of the two side flags is set afterwards, and the click
// handlers use them to tell a new choice from a move.
void FrmCoffre::Choose(bool fromInventory, int index) {
    CharacterState& me = Me();
    me.ChestSelecting = -1;
    me.ChestFromInventory = fromInventory ? -1 : 0;
    me.ChestFromChest = fromInventory ? 0 : -1;
    const int32_t slot = index + 1;
    // What is kept is the item number, not the slot, and the item number is what SendMove sends.
    me.ChestSelectedItem = fromInventory ? InvItemOf(LocalSlot, slot) : me.ChestItems[slot];
    const int32_t amount = fromInventory ? InvAmountOf(LocalSlot, slot) : me.ChestValues[slot];
    QFrame* frame = fromInventory ? Shape1 : Shape2;
    SlotBox* box = fromInventory ? PicInv[index] : picItem[index];
    // Inventory box 1 is at (56, 122), so its frame goes to (46, 118).
    frame->move(box->pos() - (fromInventory ? kInventoryFrameOffset : kChestFrameOffset));
    frame->show();
    PlaySfx("MENU_Fermer.wav");
    std::string name = IsItemNumber(me.ChestSelectedItem) ? ItemTemplates[me.ChestSelectedItem].Name : "";
    SetLabelText(lblname, kNameCaption + name);
    SetLabelText(lblval, kAmountCaption + std::to_string(amount));
    Desc->show();
}

// Leaves ChestSelectedItem as it is; SendMove and Label3_Click reset it themselves afterwards.
void FrmCoffre::ClearChoice() {
    CharacterState& me = Me();
    me.ChestSelecting = 0;
    me.ChestFromInventory = 0;
    me.ChestFromChest = 0;
    Shape1->hide();
    Shape2->hide();
    Desc->hide();
    SetLabelText(lblname, kNameCaption);
    SetLabelText(lblval, kAmountCaption);
}

void FrmCoffre::SendMove(const char* message) {
    // Copied first, because the record's value is set to 0 before the message is built.
    const int32_t item = Me().ChestSelectedItem;
    if (IsCurrency(item)) {
        std::string answer = InputBox("Combien veux-tu en d\xE9poser?", "Echange").value_or("");
        // A cancelled box counts as an empty answer. The return comes before ClearChoice, so after
        // a refused amount the item stays chosen and the player can click again.
        if (Val(answer) <= 0) {
            MsgBox("Nombre inf\xE9rieur \xE0 0!");
            return;
        }
        ClearChoice();
        // Looked up after the box: messages handled while it was open may have rebuilt the table.
        Me().ChestSelectedItem = 0;
        // The amount goes out as the text that was typed, not as the number Val read from it.
        SendMessage(message, {0, item, answer});
    } else {
        PlaySfx("MENU_Fermer.wav");
        ClearChoice();
        Me().ChestSelectedItem = 0;
        SendMessage(message, {0, item});
    }
}

void FrmCoffre::PicInv_Click(int index) {
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Me();
    const bool filled = InvItemOf(LocalSlot, index + 1) != 0;
    // With nothing chosen, or a choice made in this same grid, a filled slot becomes the new
    // choice. An empty slot gives the error sound if nothing is chosen and otherwise does nothing.
    if (me.ChestSelecting == 0 || me.ChestFromInventory != 0) {
        if (filled)
            Choose(true, index);
        else if (me.ChestSelecting == 0)
            PlaySfx("MENU_Erreur.wav");
        return;
    }
    // A chest item onto an inventory slot.
    if (filled) {
        PlaySfx("MENU_Erreur.wav");
        return;
    }
    SendMove("21348641");
}

void FrmCoffre::picItem_Click(int index) {
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Me();
    const bool filled = me.ChestItems[index + 1] != 0;
    // The same rule as in PicInv_Click, seen from the chest's side.
    if (me.ChestSelecting == 0 || me.ChestFromChest != 0) {
        if (filled)
            Choose(false, index);
        else if (me.ChestSelecting == 0)
            PlaySfx("MENU_Erreur.wav");
        return;
    }
    // An inventory item onto a chest slot.
    if (filled) {
        MsgBox("Slot occup\xE9.");
        return;
    }
    SendMove("21348642");
}

void FrmCoffre::Label3_Click() {
    if (!Characters.Contains(LocalSlot)) return;
    if (Me().ChestSelecting != 0) PlaySfx("MENU_Fermer.wav");
    ClearChoice();
    Me().ChestSelectedItem = 0;
}

void FrmCoffre::Label2_Click() {
    // The record may be missing when the window is closed, so only the reset depends on it; the
    // captions and the closing do not.
    if (Characters.Contains(LocalSlot)) {
        CharacterState& me = Me();
        me.ChestSelecting = 0;
        me.ChestFromInventory = 0;
        me.ChestFromChest = 0;
        me.ChestSelectedItem = 0;
    }
    Desc->hide();
    SetLabelText(lblname, kNameCaption);
    SetLabelText(lblval, kAmountCaption);
    Close();
}

FrmCoffre& ChestWindow() {
    return g_window.Get();
}
FrmCoffre* LoadedChestWindow() {
    return g_window.Loaded();
}
void UnloadChestWindow() {
    g_window.Unload();
}

// Uses the window only if it is loaded, so refreshing the inventory does not create a chest
// window.
void FillChestInventory() {
    FrmCoffre* w = g_window.Loaded();
    if (!w || !Characters.Contains(LocalSlot)) return;
    for (int i = 0; i < 24; ++i) DrawSlot(w->PicInv[i], InvItemOf(LocalSlot, i + 1));
}

void FillChestItems() {
    FrmCoffre* w = g_window.Loaded();
    if (!w || !Characters.Contains(LocalSlot)) return;
    for (int i = 0; i < 20; ++i) DrawSlot(w->picItem[i], Me().ChestItems[i + 1]);
}

} // namespace client
