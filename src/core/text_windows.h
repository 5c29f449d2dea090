// What the game and its handlers ask of the two text windows that live apart from the main game
// window: the information bubble (the client's standard notice to the player) and the NPC text
// window's typewriter. The panels implement it and the assembly installs it. Texts are
// Windows-1252.
#pragma once

#include <string_view>

namespace client {

class TextWindows {
public:
    virtual ~TextWindows() = default;

    // Shows `text` in the information bubble frmInfoBulle.
    virtual void ShowInfoBubble(std::string_view text) = 0;
    // One typewriter step of the NPC text window FrmtxtQ; the play loop calls it on every pass.
    virtual void RevealNpcText() = 0;
};

// The installed windows; with none installed it is a programming error (std::logic_error).
TextWindows& Texts();
void SetTextWindows(TextWindows* windows);

// Shorthand for the information bubble.
inline void ShowInfoBubble(std::string_view text) { Texts().ShowInfoBubble(text); }

} // namespace client
