/*
 * Builds a skinned window around a sorted name list and ties it to the friend menu. List clicks
 * arrive through a signal and background presses through the event filter; either can hide the
 * menu, and only a click on another player's name opens it.
 */
#include "panels/listjoueur.h"

#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "panels/AmiMenu.h"
#include "panels/social_controls.h"
#include "platform/events.h"
#include "platform/window_slot.h"

#include <QEvent>

namespace client {
namespace {
WindowSlot<listjoueur> g_window;
}

listjoueur::listjoueur() : PlayerWindow("listjoueur") {
    SetGeometryTwips(0, 0, 2700, 4500);
    SetAlpha(255);
    fra_fenetre = new PictureBox(this);
    fra_fenetre->setObjectName("fra_fenetre");
    // Takes the window's size, so the geometry has to be set before this.
    fra_fenetre->setGeometry(rect());
    fra_fenetre->SetPicture(LoadSkin("Themes/D/24.yrk").toImage());
    lstOnline = MakeList(this, "lstOnline", 180, 480, 2340, 3780);
    lstOnline->setSortingEnabled(true);
    QObject::connect(lstOnline, &QListWidget::itemClicked, this, [this] { lstOnline_Click(); });
    // This filter and the one of WindowDrag share the picture. WindowDrag returns false, so one
    // press both starts a drag and hides the menu.
    fra_fenetre->installEventFilter(this);
    WindowDrag* drag = EnableDrag(fra_fenetre);
    // Each drag move lets pending events through first.
    drag->onMoved = [](QPoint) { DoEvents(); };
}

bool listjoueur::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fra_fenetre && event->type() == QEvent::MouseButtonPress) fra_fenetre_MouseDown();
    return PlayerWindow::eventFilter(watched, event);
}

void listjoueur::fra_fenetre_MouseDown() {
    HideFriendMenu();
}

void listjoueur::lstOnline_Click() {
    const std::string name = TrimSpaces(SelectedText(lstOnline));
    if (name.empty() || name == LocalPlayerName()) {
        HideFriendMenu();
        return;
    }
    PlaySfx("MENU_Valider.wav");
    AmiMenu& menu = FriendMenu();
    menu.Source = lstOnline;
    menu.LoadSkin();
    menu.ShowOwned(&MainGameWindow());
    const int listLeft = LeftTwips() + PixelsToTwips(lstOnline->x());
    const int listTop = TopTwips() + PixelsToTwips(lstOnline->y());
    // The menu's left edge lies its own width less 500 twips right of the list's: a menu 2000 wide
    // opens 1500 further right.
    menu.MoveTwips(listLeft + menu.WidthTwips() - 500, listTop);
}

listjoueur& PlayerListWindow() {
    return g_window.Get();
}
listjoueur* LoadedPlayerListWindow() {
    return g_window.Loaded();
}
void UnloadPlayerListWindow() {
    g_window.Unload();
}

} // namespace client
