/*
 * Shows the friend lists and lets the player pick a friend, edit the note or delete the entry. A
 * click in either list stores the name in the local player's record and requests the details with
 * "infoami"; ShowNote puts a note in the edit field. Save and delete then act on the stored name,
 * not on the list selection. That name lives outside the window, so it can outlast it.
 */
#include "panels/Amy.h"

#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/AmiMenu.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

#include <algorithm>

namespace client {
namespace {

WindowSlot<Amy> g_window;


std::string& ChosenFriend() {
    return Characters[LocalSlot].FriendLabel;
}

// Chooses the friend of `list`'s selection; false when there is none.
bool ChooseFriend(Amy& window, QListWidget* list) {
    const std::string name = TrimSpaces(SelectedText(list));
    // Stored even when empty, so a click without a usable selection drops the earlier choice.
    ChosenFriend() = name;
    if (name.empty()) return false;
    SendMessage("infoami", {name});
    SetLabelText(window.lblname, name);
    return true;
}

} // namespace

Amy::Amy() : PlayerWindow("Amy") {
    SetGeometryTwips(0, 0, 3900, 6000);
    SetSkin("Themes/D/1.yrk"); // Picture1, the background
    SetAlpha(255);
    listAmiONLINE = MakeList(this, "listAmiONLINE", 240, 600, 3420, 1800);
    ListAmiOFFLINE = MakeList(this, "ListAmiOFFLINE", 240, 2640, 3420, 1500);
    lblname = MakeLabel(this);
    lblname->setObjectName("lblname");
    lblname->setGeometry(TwipsToPixels(240), TwipsToPixels(4260), TwipsToPixels(3420), TwipsToPixels(270));
    NoteTxt = new QLineEdit(this);
    NoteTxt->setObjectName("NoteTxt");
    NoteTxt->setMaxLength(kNoteLength);
    // The limit is on typing: a longer note (the server's, through ShowNote) may be shortened, not
    // lengthened.
    QObject::connect(NoteTxt, &QLineEdit::textChanged, this, [this](const QString& text) {
        // For an 80-character note the limit starts at 80, falls to 70 once ten are deleted, and
        // stops falling at 50.
        NoteTxt->setMaxLength(std::max<int>(kNoteLength, static_cast<int>(text.size())));
    });
    NoteTxt->setGeometry(TwipsToPixels(240), TwipsToPixels(4620), TwipsToPixels(3420), TwipsToPixels(330));
    Label5 = MakeSpot(this, this, "Label5", 240, 5160, 1080, 420, &Amy::Label5_Click);
    Label4 = MakeSpot(this, this, "Label4", 1410, 5160, 1080, 420, &Amy::Label4_Click);
    Label3 = MakeSpot(this, this, "Label3", 2580, 5160, 1080, 420, &Amy::Label3_Click);
    Label1 = MakeSpot(this, this, "Label1", 3480, 60, 360, 360, &Amy::Label1_Click);
    QObject::connect(listAmiONLINE, &QListWidget::itemClicked, this, [this] { listAmiONLINE_Click(); });
    QObject::connect(ListAmiOFFLINE, &QListWidget::itemClicked, this, [this] { ListAmiOFFLINE_Click(); });
    EnableDrag();
}

void Amy::ShowNote(std::string_view note) {
    const QString text = ToQString(note);
    // Must precede setText, because QLineEdit cuts text to the current maximum length.
    NoteTxt->setMaxLength(std::max<int>(kNoteLength, static_cast<int>(text.size())));
    NoteTxt->setText(text);
}

void Amy::listAmiONLINE_Click() {
    if (!ChooseFriend(*this, listAmiONLINE)) return;
    // The player's own name can be chosen for its note, but gets no menu.
    if (ChosenFriend() == LocalPlayerName()) return;
    AmiMenu& menu = FriendMenu();
    menu.Source = listAmiONLINE;
    menu.LoadSkin();
    // Leaves a gap of 50 twips: with this window at 5000 and a menu 1800 wide, the menu's left
    // edge is 3150.
    menu.MoveTwips(LeftTwips() - 50 - menu.WidthTwips(), TopTwips());
    menu.ShowOwned(&MainGameWindow());
}

void Amy::ListAmiOFFLINE_Click() {
    ChooseFriend(*this, ListAmiOFFLINE);
}

void Amy::Label5_Click() {
    if (ChosenFriend().empty()) {
        MsgBox("Aucune selection");
        return;
    }
    SendMessage("modifami", {ChosenFriend(), TrimSpaces(FromQString(NoteTxt->text()))});
    // Cleared after the send, which still reads it.
    ChosenFriend().clear();
    UnloadFriendsWindow();
}

void Amy::Label4_Click() {
    // A copy, so the name deleted is the one the question showed even if the choice changes while
    // the dialog is open.
    const std::string name = ChosenFriend();
    if (name.empty()) {
        MsgBox("Aucune selection");
        return;
    }
    if (!AskYesNo("Es-tu sur de vouloir supprimer " + name + " de tes amis?")) return;
    SendMessage("supprami", {name});
    UnloadFriendsWindow();
}

void Amy::Label3_Click() {
    ChosenFriend().clear();
    SetLabelText(lblname, "");
    PlaySfx("MENU_Fermer.wav");
    NoteTxt->clear();
    UnloadFriendsWindow();
}

// Leaves the stored choice and plays no sound, unlike Label3_Click.
void Amy::Label1_Click() {
    UnloadFriendsWindow();
}

Amy& FriendsWindow() {
    return g_window.Get();
}
Amy* LoadedFriendsWindow() {
    return g_window.Loaded();
}
void UnloadFriendsWindow() {
    g_window.Unload();
}

} // namespace client
