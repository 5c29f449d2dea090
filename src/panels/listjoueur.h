// The list of connected players: so far only its list lstOnline.
#pragma once

#include "platform/player_window.h"

#include <QListWidget>

namespace client {

class listjoueur : public PlayerWindow {
public:
    listjoueur();
    QListWidget* lstOnline = nullptr;
};

// Loaded hidden on first use.
listjoueur& PlayerListWindow();
listjoueur* LoadedPlayerListWindow();
void UnloadPlayerListWindow();

} // namespace client
