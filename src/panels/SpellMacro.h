// The macro bar: the six macro slots as icons (pic1..pic6, index 0 unused) on the background
// Picture1 (the window's skin). A click on a slot casts its technique, at most once a second and never while the local
// player walks or runs. Made hidden on first use through HudWindow<SpellMacro>() (panels/hud_windows.h).
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"

namespace client {

class SpellMacro : public PlayerWindow {
public:
    SpellMacro();

    // A click on pic<n> (1..6).
    void pic_Click(int n);

    SlotBox* pic[7]{};
};

} // namespace client
