// The information bubble: the client's standard notice to the player (refusals, confirmations,
// server notices). One bubble exists, made on first use, owned by the main game window and placed
// just above its top edge, right edges aligned. A notice stays 8 seconds at alpha 200, then fades
// out in seven 60 ms steps and hides; a new notice replaces the text and starts over at once.
// When hidden it runs no timer.
#pragma once

#include "core/text_windows.h"
#include "widgets/player_window.h"

#include <QTextEdit>
#include <QTimer>

#include <string_view>

namespace client {

class frmInfoBulle : public PlayerWindow {
public:
    frmInfoBulle();

    QTextEdit* txtbox; // the notice, plain text in black
    QTimer* Timer1;    // the 8000 ms stay
    QTimer* Timer2;    // the 60 ms fade steps

    int InfoBubbleFade = 0; // fade step, 0 while the notice stays

    void Timer1_Timer();
    void Timer2_Timer();
};

// The bubble, made hidden on first use.
frmInfoBulle& InfoBulle();

} // namespace client
