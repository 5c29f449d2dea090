// The successor window: confirms the member who takes the guild over. It is opened by the guild
// window with that member listed but not selected; confirming sends the choice and unloads both
// windows, closing leaves the guild window hidden.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QListWidget>

namespace client {

class FrmGuildSuccesseur : public PlayerWindow {
public:
    FrmGuildSuccesseur();

    void Label2_Click(); // confirm
    void Label1_Click(); // close

    QListWidget* List1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label1 = nullptr;
};

FrmGuildSuccesseur& SuccessorWindow();
FrmGuildSuccesseur* LoadedSuccessorWindow();
void UnloadSuccessorWindow();

} // namespace client
