#include "panels/AmiMenu.h"

#include "net/framing.h"
#include "panels/Amy.h"
#include "panels/listjoueur.h"
#include "panels/social_controls.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<AmiMenu> g_window;

// Sends `request` for the selection of the list the menu was opened from when it names another
// player, hiding the menu. The other list's selection, however stale, plays no part.
void RequestForSelection(AmiMenu& menu, const char* request) {
    if (!menu.Source) return;
    const std::string name = TrimSpaces(SelectedText(menu.Source));
    if (name.empty() || name == LocalPlayerName()) return;
    SendMessage(request, {name});
    menu.hide();
}

} // namespace

AmiMenu::AmiMenu() : PlayerWindow("AmiMenu") {
    SetGeometryTwips(0, 0, 1800, 1800);
    SetAlpha(255);
    Ami = new PictureBox(this);
    Ami->setObjectName("Ami");
    Ami->setGeometry(rect());
    Label1 = MakeSpot(this, Ami, "Label1", 120, 120, 1560, 360, &AmiMenu::Label1_Click);
    Label2 = MakeSpot(this, Ami, "Label2", 120, 510, 1560, 360, &AmiMenu::Label2_Click);
    Label4 = MakeSpot(this, Ami, "Label4", 120, 900, 1560, 360, &AmiMenu::Label4_Click);
    Label3 = MakeSpot(this, Ami, "Label3", 120, 1290, 1560, 360, &AmiMenu::Label3_Click);
}

void AmiMenu::LoadSkin() {
    Ami->SetPicture(client::LoadSkin("Themes/D/2.yrk").toImage());
}

void AmiMenu::Label1_Click() {
    RequestForSelection(*this, "demandetchat");
}
void AmiMenu::Label2_Click() {
    RequestForSelection(*this, "demandeami");
}
void AmiMenu::Label4_Click() {
    RequestForSelection(*this, "demandeduo");
}
void AmiMenu::Label3_Click() {
    hide();
}

AmiMenu& FriendMenu() {
    return g_window.Get();
}
AmiMenu* LoadedFriendMenu() {
    return g_window.Loaded();
}
void HideFriendMenu() {
    if (AmiMenu* menu = g_window.Loaded()) menu->hide();
}

} // namespace client
