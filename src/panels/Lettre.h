// The letter window: a letter item read, or the server's "lettres", shows its text here. The text
// is shown as it stands (plain text: nothing in it is interpreted). The play loop keeps the window
// beside the main game window.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QTextEdit>

#include <string_view>

namespace client {

class Lettre : public PlayerWindow {
public:
    Lettre();

    void FemreLettre_Click(); // unloads the window

    QTextEdit* TextLettre = nullptr;
    ClickLabel* FemreLettre = nullptr;
};

// Shows the letter window over the main game window with `text` (Windows-1252).
void ShowLetterWindow(std::string_view text);

} // namespace client
