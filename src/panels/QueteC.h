// The quest window QueteC: a borderless window of the player kit, parked with the shop-zone menu,
// the teleport question, the letter and the picture windows beside the main game window (bottom
// 6000 twips above the main window's bottom, right 9500 twips left of its right edge, alpha 255) and
// kept there by the play loop. Nothing in the game shows it: it is placed, never filled.
#pragma once

#include "widgets/player_window.h"

namespace client {

class QueteC : public PlayerWindow {
public:
    QueteC() : PlayerWindow("QueteC") {}
};

} // namespace client
