/*
 * Turns clicks on the guild window into questions and requests to the server. OpenGuildMenu shows
 * the window and decides whether the administrator's bar is visible; the lists are only read here.
 * Expelling and passing on depend on the selection in ListGUILDE, while inviting takes the clicked
 * row of guildlist. Leaving and deleting ask for confirmation, send the request and then unload
 * the window.
 */
#include "panels/FrmGuild.h"

#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/FrmGuildSuccesseur.h"
#include "panels/frmInfoBulle.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<FrmGuild> g_window;

// The trimmed selection names someone other than the local player. The list holds whole trimmed
// names, so the comparison is of whole names: "Bob" may expel "Bobby".
bool IsOtherMember(const std::string& selection) {
    return !selection.empty() && selection != LocalPlayerName();
}

} // namespace

FrmGuild::FrmGuild() : PlayerWindow("FrmGuild") {
    SetGeometryTwips(0, 0, 5400, 6300);
    SetSkin("Themes/D/44.yrk");
    SetAlpha(255);
    lblGuildName = MakeLabel(this);
    lblGuildName->setObjectName("lblGuildName");
    lblGuildName->setGeometry(TwipsToPixels(300), TwipsToPixels(300), TwipsToPixels(4800), TwipsToPixels(300));
    ListGUILDE = MakeList(this, "ListGUILDE", 300, 720, 3000, 4200);
    guildlist = MakeList(this, "guildlist", 3360, 720, 1800, 4200);
    guildlist->hide();
    Label6 = MakeSpot(this, this, "Label6", 300, 5160, 2400, 420, &FrmGuild::Label6_Click);
    // Must be made after Label6 to stack above it. The bar spans x 300 to 5100 and y 5100 to 5640,
    // which covers the whole of Label6 at 300 to 2700 and 5160 to 5580.
    picadmin = new PictureBox(this);
    picadmin->setObjectName("picadmin");
    picadmin->setGeometry(TwipsToPixels(300), TwipsToPixels(5100), TwipsToPixels(4800), TwipsToPixels(540));
    picadmin->SetPicture(LoadSkin("Themes/D/18.yrk").toImage());
    // These three spots sit inside the bar, so they appear and vanish with it and their positions
    // count from its corner. The last one ends at 3240 + 1560 = 4800, the bar's full width.
    Label2 = MakeSpot(this, picadmin, "Label2", 0, 0, 1560, 540, &FrmGuild::Label2_Click);
    Label3 = MakeSpot(this, picadmin, "Label3", 1620, 0, 1560, 540, &FrmGuild::Label3_Click);
    Label4 = MakeSpot(this, picadmin, "Label4", 3240, 0, 1560, 540, &FrmGuild::Label4_Click);
    Label1 = MakeSpot(this, this, "Label1", 4980, 60, 360, 360, &FrmGuild::Label1_Click);
    QObject::connect(guildlist, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { guildlist_Click(guildlist->row(item)); });
    QObject::connect(ListGUILDE, &QListWidget::itemClicked, this, [this] { ListGUILDE_Click(); });
    EnableDrag();
}

// A press that reaches the window itself closes the invite list, then the base class handles it as
// usual.
void FrmGuild::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown();
    PlayerWindow::mousePressEvent(event);
}

void FrmGuild::Form_MouseDown() {
    guildlist->hide();
}

void FrmGuild::Label2_Click() {
    // isVisibleTo gives the list's own shown or hidden state even if the window is not on screen,
    // where isVisible would say false.
    guildlist->setVisible(!guildlist->isVisibleTo(this));
}

void FrmGuild::guildlist_Click(int row) {
    const std::string entry = ListText(guildlist, row);
    // The name is trimmed for the comparison only; the message carries the entry as listed.
    // Picking oneself sends nothing and leaves the list open.
    if (TrimSpaces(entry) == LocalPlayerName()) return;
    SendMessage("demandeaddguild", {entry});
    guildlist->hide();
    PlaySfx("MENU_Valider.wav");
}

void FrmGuild::ListGUILDE_Click() {
    guildlist->hide();
}

void FrmGuild::Label3_Click() {
    const std::string selection = TrimSpaces(SelectedText(ListGUILDE));
    if (selection.empty()) {
        ShowInfoBubble("Tu dois selectionner un membre dans la liste !");
        return;
    }
    if (!IsOtherMember(selection)) {
        ShowInfoBubble("Tu dois renoncer \xE0 la guilde.");
        return;
    }
    // Other events can run while the question is open, so the pointer turns null if the window is
    // destroyed meanwhile.
    QPointer<FrmGuild> self(this);
    if (!AskYesNo("Veux-tu vraiment ejecter " + selection + " de la Guilde ?")) return;
    if (!self) return; // unloaded while the question was open
    const std::string now = TrimSpaces(SelectedText(ListGUILDE));
    if (now.empty()) {
        ShowInfoBubble("Indique un Nom");
        return;
    }
    SendMessage("GUILDDISOWN", {now});
    PlaySfx("MENU_Valider.wav");
}

// The selection picks the action: another member leads to the successor window, while no selection
// or the player's own name leads to deleting the guild.
void FrmGuild::Label4_Click() {
    const std::string selection = TrimSpaces(SelectedText(ListGUILDE));
    if (IsOtherMember(selection)) {
        FrmGuildSuccesseur& successor = SuccessorWindow();
        AddListText(successor.List1, selection);
        successor.ShowOwned(&MainGameWindow());
        hide();
        return;
    }
    // Nothing after this question uses the window's own fields, so no QPointer is needed here.
    if (!AskYesNo("Veux-tu vraiment supprimer ta Guilde ?")) return;
    SendMessage("guilddelete");
    PlaySfx("MENU_Fermer.wav");
    UnloadGuildWindow();
}

void FrmGuild::Label6_Click() {
    if (!AskYesNo("Es-tu sur de vouloir quitter la Guilde ?")) return;
    SendMessage("GUILDLEAVE");
    PlaySfx("MENU_Fermer.wav");
    UnloadGuildWindow();
}

void FrmGuild::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    if (frmQuorin* main = LoadedMainGameWindow()) main->activateWindow();
    UnloadGuildWindow();
}

FrmGuild& GuildWindow() {
    return g_window.Get();
}
FrmGuild* LoadedGuildWindow() {
    return g_window.Loaded();
}
void UnloadGuildWindow() {
    g_window.Unload();
}

void OpenGuildMenu(bool admin) {
    FrmGuild& guild = GuildWindow();
    guild.ShowOwned(&MainGameWindow());
    // Label6 is not switched itself: hiding the bar is what uncovers the leave button.
    guild.picadmin->setVisible(admin);
    const std::string title =
        admin ? "Liste des membres de ta Guilde : " : "Liste des membres de la Guilde : ";
    SetLabelText(guild.lblGuildName, title + Characters[LocalSlot].Guild);
    PlaySfx("MENU_Valider.wav");
}

} // namespace client
