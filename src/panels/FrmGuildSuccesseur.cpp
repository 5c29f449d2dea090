/*
 * Asks for a last confirmation before sending the name of the guild's next owner. The name must be
 * selected in List1, even when it is the only entry, and nothing is sent until the question is
 * answered yes.
 */
#include "panels/FrmGuildSuccesseur.h"

#include "core/sound.h"
#include "net/framing.h"
#include "panels/FrmGuild.h"
#include "panels/social_controls.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmGuildSuccesseur> g_window;
}

FrmGuildSuccesseur::FrmGuildSuccesseur() : PlayerWindow("FrmGuildSuccesseur") {
    SetGeometryTwips(0, 0, 4200, 3000);
    SetSkin("Themes/D/19.yrk");
    SetAlpha(255);
    List1 = MakeList(this, "List1", 300, 600, 3600, 1500);
    Label2 = MakeSpot(this, this, "Label2", 300, 2280, 1800, 420, &FrmGuildSuccesseur::Label2_Click);
    Label1 = MakeSpot(this, this, "Label1", 3780, 60, 360, 360, &FrmGuildSuccesseur::Label1_Click);
    EnableDrag();
}

void FrmGuildSuccesseur::Label2_Click() {
    // Holds its own copy of the name, so it remains usable whatever happens to the list during the
    // question.
    const std::string name = SelectedText(List1);
    if (name.empty()) {
        MsgBox("Aucune selection");
        return;
    }
    if (!AskYesNo("Es-tu sur de vouloir passer le flambeau \xE0 " + name + " ?")) return;
    SendMessage("GUILDDELETE2", {name});
    PlaySfx("MENU_Valider.wav");
    // The guild window goes first and this one last, since the handler is still running in it.
    UnloadGuildWindow();
    UnloadSuccessorWindow();
}

void FrmGuildSuccesseur::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadSuccessorWindow();
}

FrmGuildSuccesseur& SuccessorWindow() {
    return g_window.Get();
}
FrmGuildSuccesseur* LoadedSuccessorWindow() {
    return g_window.Loaded();
}
void UnloadSuccessorWindow() {
    g_window.Unload();
}

} // namespace client
