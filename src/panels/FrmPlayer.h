// The HUD window: so far only its HP bar svie and KI bar smana, whose fill colour the main window
// sets when it loads.
#pragma once

#include "platform/player_window.h"

#include <QColor>
#include <QFrame>

namespace client {

class FrmPlayer : public PlayerWindow {
public:
    FrmPlayer();
    void SetBarColour(QFrame* bar, const QColor& colour);
    static QColor BarColour(const QFrame* bar);

    QFrame* svie = nullptr;
    QFrame* smana = nullptr;
};

// Loaded hidden on first use.
FrmPlayer& PlayerHudWindow();
FrmPlayer* LoadedPlayerHudWindow();
void UnloadPlayerHudWindow();

} // namespace client
