// The item-fusion window the server opens: one button asks the server to fuse, a hot spot shows a
// note when the mouse passes over it, and a third unloads the window.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

namespace client {

class frmfusionobjet : public PlayerWindow {
public:
    frmfusionobjet();

    void Label2_Click();     // fuse
    void Label4_MouseMove(); // the note over the window
    void Label1_Click();     // close

    ClickLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr; // a hot spot, not a button
    ClickLabel* Label1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

frmfusionobjet& FusionWindow();
frmfusionobjet* LoadedFusionWindow();
void UnloadFusionWindow();

// The server's word: the window layered with alpha 245, shown over the main game window.
void OpenFusionWindow();

} // namespace client
