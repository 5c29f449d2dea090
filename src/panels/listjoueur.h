// The list of connected players, sorted alphabetically, filled by the server's online list. A
// click on another player's name opens the context menu beside the list; a click on one's own
// name (or on nothing) and a press on the background hide it. Shown and hidden by the chat
// window's private-chat button; made hidden on first use.
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"

#include <QListWidget>

namespace client {

class listjoueur : public PlayerWindow {
public:
    listjoueur();

    void lstOnline_Click();
    void fra_fenetre_MouseDown();

    PictureBox* fra_fenetre = nullptr; // the background picture, the drag surface
    QListWidget* lstOnline = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Loaded hidden on first use.
listjoueur& PlayerListWindow();
listjoueur* LoadedPlayerListWindow();
void UnloadPlayerListWindow();

} // namespace client
