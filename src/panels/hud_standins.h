// Stand-ins for the HUD windows that entering the game places beside the main game window, until
// each window is built in a file of its own name: the menu button FrmMenuPlayer, the icon bar
// Menuico, the windows kept at the HUD's place (boutique, QueteC, DemandeTP, Lettre, photo), the
// quest icon QueteIcone with its counter lblnum, and the technique window Spellmenu and macro bar
// SpellMacro with their six icon boxes pic1..pic6 (index 0 unused). Each is made hidden on first
// use, as every window is.
#pragma once

#include "platform/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>

namespace client {

class FrmMenuPlayer : public PlayerWindow {
public:
    FrmMenuPlayer() : PlayerWindow("FrmMenuPlayer") {}
};
class Menuico : public PlayerWindow {
public:
    Menuico() : PlayerWindow("Menuico") {}
};
class boutique : public PlayerWindow {
public:
    boutique() : PlayerWindow("boutique") {}
};
class QueteC : public PlayerWindow {
public:
    QueteC() : PlayerWindow("QueteC") {}
};
class DemandeTP : public PlayerWindow {
public:
    DemandeTP() : PlayerWindow("DemandeTP") {}
};
class Lettre : public PlayerWindow {
public:
    Lettre() : PlayerWindow("Lettre") {}
};
class photo : public PlayerWindow {
public:
    photo() : PlayerWindow("photo") {}
};
class QueteIcone : public PlayerWindow {
public:
    QueteIcone();
    QLabel* lblnum = nullptr;
};
// The six macro icons shared by the technique window and the macro bar.
class MacroIconWindow : public PlayerWindow {
public:
    explicit MacroIconWindow(std::string_view name);
    PictureBox* pic[7]{};
};
class Spellmenu : public MacroIconWindow {
public:
    Spellmenu() : MacroIconWindow("Spellmenu") {}
};
class SpellMacro : public MacroIconWindow {
public:
    SpellMacro() : MacroIconWindow("SpellMacro") {}
};

// The window of class W, made hidden on first use; the loaded one or nullptr; unloading it.
template <class W> W& HudWindow();
template <class W> W* LoadedHudWindow();
template <class W> void UnloadHudWindow();

} // namespace client
