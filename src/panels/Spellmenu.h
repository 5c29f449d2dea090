// The techniques window, so far only what the technique-list messages need: the list lstSpells,
// the window's toggle beside the main game window, and the six macro icons pic1..pic6 (index 0
// unused) that entering the game fills.
#pragma once

#include "platform/player_window.h"
#include "platform/surface_view.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace client {

class Spellmenu : public PlayerWindow {
public:
    Spellmenu();

    // Hides the window ("MENU_Fermer.wav") when visible; otherwise "MENU_Valider.wav", its top
    // 550 twips below the main window's top, its left at the main window's left + 100 twips + its
    // own width, shown over the main window.
    void ToggleBeside(PlayerWindow& main);
    // The list becomes `entries` (Windows-1252); the first entry is selected when there is one.
    void ShowSpellList(const std::vector<std::string>& entries);

    QListWidget* lstSpells = nullptr;
    PictureBox* pic[7]{};
};

// Loaded hidden on first use.
Spellmenu& SpellMenuWindow();
Spellmenu* LoadedSpellMenuWindow();
void UnloadSpellMenuWindow();

} // namespace client
