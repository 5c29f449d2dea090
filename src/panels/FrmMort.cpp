/*
 * Runs the death countdown with the text of TimeRespaw as its counter: each tick reads the number
 * back, lowers it and, once it finds 0, sends the respawn request. ShowDeathWindowAt starts the
 * timer; ResetDeathWindow stops it and restores the text, so the next death starts from the full
 * count. The clicks only send a message and leave hiding the window to ResetDeathWindow.
 */
#include "panels/FrmMort.h"

#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "net/framing.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmMort> g_window;
constexpr const char* kCountdownStart = "10";
} // namespace

FrmMort::FrmMort() : PlayerWindow("FrmMort") {
    setWindowTitle("Vous etes mort");
    SetGeometryTwips(0, 0, 4500, 3000);
    SetSkin("Themes/A/8.yrk");
    SetAlpha(255);
    TimeRespaw = MakeLabel(this, kCountdownStart);
    TimeRespaw->setObjectName("TimeRespaw");
    TimeRespaw->setAlignment(Qt::AlignCenter);
    TimeRespaw->setGeometry(TwipsToPixels(1800), TwipsToPixels(600), TwipsToPixels(900), TwipsToPixels(450));
    TimeRespawn = new QTimer(this);
    TimeRespawn->setObjectName("TimeRespawn");
    TimeRespawn->setInterval(1000);
    connect(TimeRespawn, &QTimer::timeout, this, &FrmMort::TimeRespawn_Timer);
    Respawn = MakeSpot(this, this, "Respawn", 1200, 1320, 2100, 360, &FrmMort::Respawn_Click);
    kolvanormal = MakeSpot(this, this, "kolvanormal", 240, 2100, 1900, 600, &FrmMort::kolvanormal_Click);
    kolvaextreme = MakeSpot(this, this, "kolvaextreme", 2360, 2100, 1900, 600, &FrmMort::kolvaextreme_Click);
}

void FrmMort::TimeRespawn_Timer() {
    // Starting at "10", ten ticks bring the text to "0" and the eleventh takes the path below, so
    // the request leaves about eleven seconds after the start.
    const double left = Val(FromQString(TimeRespaw->text()));
    if (left > 0) {
        SetLabelText(TimeRespaw, IntText(static_cast<long long>(left) - 1));
        return;
    }
    SendMessage("respawn");
    TimeRespawn->stop();
    SetLabelText(TimeRespaw, kCountdownStart);
}

void FrmMort::Respawn_Click() {
    SendMessage("respawn");
}

void FrmMort::kolvanormal_Click() {
    SendMessage("resurection");
}

void FrmMort::kolvaextreme_Click() {
    SendMessage("resurectionfull");
}

FrmMort& DeathWindow() {
    return g_window.Get();
}
FrmMort* LoadedDeathWindow() {
    return g_window.Loaded();
}
void UnloadDeathWindow() {
    g_window.Unload();
}

void ShowDeathWindowAt(int top, int left) {
    FrmMort& death = DeathWindow();
    // MoveTwips takes left first, the reverse of this function's own parameter order.
    death.MoveTwips(left, top);
    death.ShowOwned(&MainGameWindow());
    death.TimeRespawn->start();
}

void ResetDeathWindow() {
    // Loaded() rather than Get(), so that a reset without a window does not create one.
    FrmMort* death = g_window.Loaded();
    if (!death) return;
    death->hide();
    SetLabelText(death->TimeRespaw, kCountdownStart);
    death->TimeRespawn->stop();
}

} // namespace client
