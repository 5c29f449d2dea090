/*
 * Keeps one small clickable window that shows or hides the icon bar. Each click asks the bar
 * itself whether it is visible, so no state is stored here that could disagree with it when the
 * bar is hidden elsewhere.
 */
#include "panels/FrmMenuPlayer.h"

#include "panels/frmQuorin.h"
#include "panels/Menuico.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmMenuPlayer> g_window;
}

FrmMenuPlayer::FrmMenuPlayer() : PlayerWindow("FrmMenuPlayer") {
    SetGeometryTwips(0, 0, 390, 390);
    Label1 = new ClickLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(0, 0, TwipsToPixels(390), TwipsToPixels(390));
    Label1->setCursor(Qt::PointingHandCursor);
    QObject::connect(Label1, &ClickLabel::clicked, this, &FrmMenuPlayer::Label1_Click);
}

void FrmMenuPlayer::LoadSkinPicture() {
    // The constructor does not call this, so a newly made window has no skin until it runs.
    SetSkin("Themes/B/1.yrk");
}

void FrmMenuPlayer::Label1_Click() {
    Menuico& bar = IconBarWindow();
    if (bar.isVisible())
        bar.hide();
    else
        bar.ShowOwned(&MainGameWindow());
}

FrmMenuPlayer& IconBarToggleWindow() {
    return g_window.Get();
}
FrmMenuPlayer* LoadedIconBarToggleWindow() {
    return g_window.Loaded();
}
void UnloadIconBarToggleWindow() {
    g_window.Unload();
}

} // namespace client
