/*
 * Holds the main game window and turns its ways of closing into the end of the client.
 * MainGameWindow creates it through g_window, which is given Form_Load to run. A close event asks
 * Form_Unload and is ignored when that refuses, while the close label goes straight to
 * ShutdownClient after its sound.
 */
#include "core/frmQuorin.h"

#include "core/player_table.h"
#include "core/sound.h"
#include "core/startup.h"
#include "panels/FrmPlayer.h"
#include "panels/listjoueur.h"
#include "platform/window_slot.h"
#include "screens/FraInfo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace client {
namespace {

WindowSlot<frmQuorin> g_window;

// An inch has 1440 twips, so 96 dots per inch give 15 and 120 give 12. The zero test keeps the
// division valid and falls back to the default.
int TwipsPerPixelOf(double dotsPerInch) {
    if (dotsPerInch <= 0) return kTwipsPerPixel;
    return static_cast<int>(std::lround(1440.0 / dotsPerInch));
}

} // namespace

frmQuorin::frmQuorin() : PlayerWindow("frmQuorin") {
    menu_quit = new QLabel(this);
    menu_quit->setObjectName("menu_quit");
    // A QLabel has no click signal, so the window watches the label's events and eventFilter picks
    // out the release of the left button.
    menu_quit->installEventFilter(this);
}

void frmQuorin::Form_Load() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        TwipsPerPixelY = TwipsPerPixelOf(screen->logicalDotsPerInchY());
        TwipsPerPixelX = TwipsPerPixelOf(screen->logicalDotsPerInchX());
    }
    FrmPlayer& hud = PlayerHudWindow();
    hud.SetBarColour(hud.svie, QColor(208, 11, 0));
    hud.SetBarColour(hud.smana, QColor(208, 11, 0));
    CharacterSheetWindow().hide();
    PlayerListWindow().hide();
}

bool frmQuorin::Form_Unload() {
    if (AwaitingMap) return true;
    ShutdownClient();
}

void frmQuorin::menu_quit_Click() {
    PlaySfx("MENU_Fermer.wav");
    ShutdownClient();
}

void frmQuorin::closeEvent(QCloseEvent* event) {
    if (Form_Unload()) event->ignore();
}

bool frmQuorin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_quit && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        menu_quit_Click();
        return true;
    }
    return PlayerWindow::eventFilter(watched, event);
}

frmQuorin& MainGameWindow() {
    return g_window.Get([](frmQuorin& w) { w.Form_Load(); });
}

frmQuorin* LoadedMainGameWindow() {
    return g_window.Loaded();
}

void UnloadMainGameWindow() {
    g_window.Unload();
}

} // namespace client
