// The accessors of the small windows that entering the game places beside the main game window: the
// quest window QueteC, the teleport question DemandeTP, the letter window Lettre and the picture
// window photo, and of the macro bar SpellMacro. Each is made hidden on first use, as every window
// is, and unloaded on purpose.
#pragma once

#include "panels/DemandeTP.h"
#include "panels/Lettre.h"
#include "panels/QueteC.h"
#include "panels/SpellMacro.h"
#include "panels/photo.h"

namespace client {

// The window of class W, made hidden on first use; the loaded one or nullptr; unloading it.
template <class W> W& HudWindow();
template <class W> W* LoadedHudWindow();
template <class W> void UnloadHudWindow();

} // namespace client
