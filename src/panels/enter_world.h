// Entering the game and the size of the game screen. EnterWorld prepares the in-game windows once
// per entry (the "ingame" message calls it before the play loop); ApplyScreenSize gives the main
// game window one of three fixed sizes, chosen by [CONFIG] Screen of Config/Account.ini, and runs
// at the end of EnterWorld and whenever the options change the size. The view's new size takes
// effect on the play loop's next pass; the window keeps its top-left corner.
//
// The macro file Config/<player name>.ini is chosen by a name the server sends: only a name made of
// letters and digits names a file, any other name reads no macros.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// The chat window's offsets from the main window (twips), set by every ApplyScreenSize.
inline int32_t ChatLeftOffset = 120;
inline int32_t ChatBottomOffset = 600;

struct ScreenPreset {
    int number;                     // the Screen value
    int viewWidth, viewHeight;      // picScreen, pixels
    int windowWidth, windowHeight;  // twips
    std::string_view frameSkin;     // Picture1
    int minimiseLeft, closeLeft;    // Label20mimn, menu_quit (twips)
    int chatFrameTop, chatInputTop; // Shape1, txtMyTextBox (view pixels)
};

inline constexpr ScreenPreset kScreenPresets[3] = {
    {1, 704, 448, 10710, 7290, "Themes/D/12.yrk", 9960, 10280, 418, 420},
    {2, 864, 512, 13110, 8255, "Themes/D/13.yrk", 12390, 12720, 483, 485},
    {3, 928, 640, 14070, 10160, "Themes/D/14.yrk", 13380, 13680, 610, 612},
};

// The preset a Screen setting selects: 1, 2 or 3 their row; a missing or non-numeric setting the
// first row (no default is ever written for it); any other number none (nullptr: nothing changes).
const ScreenPreset* ScreenPresetOf(std::string_view setting);

// "Config/<name>.ini" for a name that makes a plain file name there (blanks, hyphens, apostrophes
// and accented letters included); nullopt for an empty name or one that could leave the folder.
std::optional<std::string> MacroFileOf(std::string_view playerName);

void EnterWorld();
void ApplyScreenSize();

// Tests of the callers replace EnterWorld with `enter` (an empty function puts the real one back).
void SetEnterWorldForTests(std::function<void()> enter);

} // namespace client
