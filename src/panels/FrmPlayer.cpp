#include "panels/FrmPlayer.h"

#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmPlayer> g_window;
}

FrmPlayer::FrmPlayer() : PlayerWindow("FrmPlayer") {
    svie = new QFrame(this);
    svie->setObjectName("svie");
    smana = new QFrame(this);
    smana->setObjectName("smana");
    for (QFrame* bar : {svie, smana})
        bar->setAutoFillBackground(true);
}

void FrmPlayer::SetBarColour(QFrame* bar, const QColor& colour) {
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
}

QColor FrmPlayer::BarColour(const QFrame* bar) {
    return bar->palette().color(QPalette::Window);
}

FrmPlayer& PlayerHudWindow() {
    return g_window.Get();
}
FrmPlayer* LoadedPlayerHudWindow() {
    return g_window.Loaded();
}
void UnloadPlayerHudWindow() {
    g_window.Unload();
}

} // namespace client
