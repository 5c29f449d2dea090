// The duo bar: the partner of the running duo and a button that ends it. Opened above the main
// game window by the server and unloaded when the duo ends.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>

#include <string_view>

namespace client {

class FrmDuo : public PlayerWindow {
public:
    FrmDuo();

    void Label1_Click(); // end the duo

    QLabel* lblduo = nullptr;
    ClickLabel* Label1 = nullptr;
};

FrmDuo& DuoWindow();
FrmDuo* LoadedDuoWindow();
void UnloadDuoWindow();

// Shows the bar over the main game window, its top (height + 20) twips above the main window's
// top and its left on the main window's left, with the partner's name.
void OpenDuoBar(std::string_view partner);

} // namespace client
