// The quest counter: a tiny window beside the HUD showing how many quests are unfinished; a press
// on it or a click on its number opens the quest log. The play loop keeps it at the HUD's corner
// and shows it while the HUD shows and the count is 1 or more. Made hidden on first use.
#pragma once

#include "widgets/player_window.h"

#include <QLabel>

namespace client {

class QueteIcone : public PlayerWindow {
public:
    QueteIcone();

    QLabel* lblnum; // the count

    // A press on the window or a click on lblnum.
    void Form_MouseDown();
    void lblnum_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

QueteIcone& QuestCounterWindow();
QueteIcone* LoadedQuestCounterWindow();
void UnloadQuestCounterWindow();

// Shows the counter owned by the HUD window FrmPlayer, alpha 240, with its skin.
void ShowQuestCounter();

} // namespace client
