// Stand-ins for the windows that entering the game places beside the main game window, until each
// is built in a file of its own name: the window kept at the HUD's place (QueteC). The teleport question
// DemandeTP, the letter window Lettre and the picture window photo have files of their own and are
// made here too. Each is made hidden on first use, as every window is; the same accessors serve the
// macro bar SpellMacro (panels/SpellMacro.h).
#pragma once

#include "panels/DemandeTP.h"
#include "panels/Lettre.h"
#include "panels/photo.h"
#include "panels/SpellMacro.h"
#include "panels/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>

namespace client {

class QueteC : public PlayerWindow {
public:
    QueteC() : PlayerWindow("QueteC") {}
};

// The window of class W, made hidden on first use; the loaded one or nullptr; unloading it.
template <class W> W& HudWindow();
template <class W> W* LoadedHudWindow();
template <class W> void UnloadHudWindow();

} // namespace client
