// The death window: shown by the play loop once the local player lies knocked out, it counts down
// from 10 once a second and asks the server to respawn the player when the count has shown 0 for a
// tick; two buttons buy a resurrection on the spot instead. When the player gets up again the
// window hides and the countdown is ready at "10" for the next time.
//
// Invariant: the countdown timer runs only while the window is shown for a death.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>
#include <QTimer>

namespace client {

class FrmMort : public PlayerWindow {
public:
    FrmMort();

    // One second of the countdown.
    void TimeRespawn_Timer();
    void Respawn_Click();
    void kolvanormal_Click();
    void kolvaextreme_Click();

    QLabel* TimeRespaw = nullptr;
    QTimer* TimeRespawn = nullptr;
    ClickLabel* Respawn = nullptr;
    ClickLabel* kolvanormal = nullptr;
    ClickLabel* kolvaextreme = nullptr;
};

FrmMort& DeathWindow();
FrmMort* LoadedDeathWindow();
void UnloadDeathWindow();

// Places the window at (left, top) twips, shows it over the main game window and starts the
// countdown.
void ShowDeathWindowAt(int top, int left);
// The player got up: the window hides, its label reads "10" again and its timer stops.
void ResetDeathWindow();

} // namespace client
