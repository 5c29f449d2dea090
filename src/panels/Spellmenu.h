// The techniques window and the macro bar. Spellmenu lists the techniques the local player knows
// (lstSpells; each line stands for the entry of the player's Spells it was made from, kept in the
// line's data), shows the chosen one's icon and description, forgets it, and puts techniques into
// the six macro slots MacroSpell[1..6] (core/play_state.h). The slots are saved per character in
// Config/<player name>.ini [MAC1..MAC6] "macro"; a name that could not make a plain file name
// there (MacroFileOf) saves nothing. SpellMacro shows the six slots as icons; a
// click casts the slot's technique. Index 0 of the pic arrays is unused. Each window's skin is its
// background picture (picPlayerSpells, Picture1).
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"
#include "platform/surface_view.h"

#include <QListWidget>
#include <QTextEdit>

#include <cstdint>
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
    // The list becomes `entries` (Windows-1252, each "<entry> : <name>"); the first entry is
    // selected when there is one.
    void ShowSpellList(const std::vector<std::string>& entries);

    // The technique of the chosen line's entry as the player's table holds it now; 0 when no line
    // is chosen or the entry is empty or names no technique.
    int32_t ChosenSpell() const;

    void lstSpells_Click();
    // Label1, Label3..Label7: the chosen technique into slot n (1..6).
    void AssignSlot(int n);
    // Label8..Label13: slot n emptied.
    void ClearSlot(int n);
    void Label14_Click(); // forget
    void Label2_Click();  // close

    QListWidget* lstSpells = nullptr;
    PictureBox* picSpellIcone = nullptr;
    QTextEdit* txtDesc = nullptr;
    PictureBox* pic[7]{};
    ActionLabel* Label1 = nullptr;
    ActionLabel* Label3 = nullptr;
    ActionLabel* Label4 = nullptr;
    ActionLabel* Label5 = nullptr;
    ActionLabel* Label6 = nullptr;
    ActionLabel* Label7 = nullptr;
    ActionLabel* Label8 = nullptr;
    ActionLabel* Label9 = nullptr;
    ActionLabel* Label10 = nullptr;
    ActionLabel* Label11 = nullptr;
    ActionLabel* Label12 = nullptr;
    ActionLabel* Label13 = nullptr;
    ActionLabel* Label14 = nullptr;
    ActionLabel* Label2 = nullptr;
};

// Loaded hidden on first use.
Spellmenu& SpellMenuWindow();
Spellmenu* LoadedSpellMenuWindow();
void UnloadSpellMenuWindow();

// Saves the six macro slots into the local player's macro file (nothing when the name names none).
void Macro();
// The icon of technique `spell` ("Game Data/P/grande<Icon>.png"), or "Game Data/P/rien.png" for
// 0 or a number that names no technique; loaded without error messages (a missing file: null).
QImage SpellIcon(int32_t spell);
// Slot n (1..6) holds `spell`: the slot value and the icon of pic<n> in both windows.
void SetMacroSlot(int n, int32_t spell);
// The tooltip of pic<n> in both windows (Windows-1252, plain text).
void SetMacroSlotTip(int n, std::string_view text);

} // namespace client
