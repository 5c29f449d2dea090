/*
 * Shows the partner's name in a small bar and sends the request to end the duo. OpenDuoBar writes
 * the name into the label, and Label1_Click reads it back from there, so the label is the only
 * place the bar keeps it.
 */
#include "panels/FrmDuo.h"

#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmDuo> g_window;
}

FrmDuo::FrmDuo() : PlayerWindow("FrmDuo") {
    SetGeometryTwips(0, 0, 3600, 600);
    SetSkin("Themes/D/11.yrk");
    SetAlpha(255);
    lblduo = MakeLabel(this);
    lblduo->setObjectName("lblduo");
    lblduo->setGeometry(TwipsToPixels(120), TwipsToPixels(150), TwipsToPixels(2700), TwipsToPixels(300));
    Label1 = MakeSpot(this, this, "Label1", 2940, 120, 540, 360, &FrmDuo::Label1_Click);
}

void FrmDuo::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    // Sent before the unload, because the name comes from a label of this window.
    SendMessage("stopduo", {FromQString(lblduo->text())});
    UnloadDuoWindow();
}

FrmDuo& DuoWindow() {
    return g_window.Get();
}
FrmDuo* LoadedDuoWindow() {
    return g_window.Loaded();
}
void UnloadDuoWindow() {
    g_window.Unload();
}

void OpenDuoBar(std::string_view partner) {
    frmQuorin& main = MainGameWindow();
    FrmDuo& duo = DuoWindow();
    SetLabelText(duo.lblduo, partner);
    // With the main window's top at 3000 and a bar 600 high, the bar's top is 3000 - 620 = 2380.
    duo.MoveTwips(main.LeftTwips(), main.TopTwips() - (duo.HeightTwips() + 20));
    duo.ShowOwned(&main);
}

} // namespace client
