// Stand-ins for the windows that entering the game places beside the main game window, until each
// is built in a file of its own name: the windows kept at the HUD's place (QueteC, Lettre, photo;
// the teleport question DemandeTP has its own file and is made here too) and the macro bar
// SpellMacro with its six icon boxes pic1..pic6 (index 0 unused). Each is made hidden on first
// use, as every window is.
#pragma once

#include "panels/DemandeTP.h"
#include "platform/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>

namespace client {

class QueteC : public PlayerWindow {
public:
    QueteC() : PlayerWindow("QueteC") {}
};
class Lettre : public PlayerWindow {
public:
    Lettre() : PlayerWindow("Lettre") {}
};
class photo : public PlayerWindow {
public:
    photo() : PlayerWindow("photo") {}
};
class SpellMacro : public PlayerWindow {
public:
    SpellMacro();
    PictureBox* pic[7]{};
};

// The window of class W, made hidden on first use; the loaded one or nullptr; unloading it.
template <class W> W& HudWindow();
template <class W> W* LoadedHudWindow();
template <class W> void UnloadHudWindow();

} // namespace client
