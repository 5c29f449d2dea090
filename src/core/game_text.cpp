// The 16-colour table, the game font and outlined text.
#include "core/game_text.h"

#include "platform/numbers.h"
#include "platform/error.h"
#include "platform/game_font.h"

namespace client {

// Looks up palette colours, picks the game font and draws text with a black edge. CreateGameFont
// leaves its choice in GameFont, which DrawOutlinedText reads at each call, falling back to the
// same fixed face while the pointer is null.
Pixel QBColor(int n) {
    static constexpr Pixel kTable[16] = {
        Rgb(0, 0, 0),     Rgb(0, 0, 128),     Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),   Rgb(128, 0, 128),   Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),   Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255),
    };
    if (n < 0 || n > 15) RaiseError(5, "QBColor", "Argument ou appel de proc\xE9" "dure incorrect");
    return kTable[n];
}

void CreateGameFont(std::string_view, int height) {
    if (height < 0 || height > 255) RaiseError(ErrOverflow, "CreateGameFont");
    GameFont = &kFixedFont;
}

void DrawOutlinedText(SurfaceDC& dc, double x, double y, std::string_view text, Pixel colour) {
    const int px = RoundToInt32(x);
    const int py = RoundToInt32(y);
    dc.SelectFont(GameFont ? GameFont : &kFixedFont);
    dc.SetTextColor(Rgb(0, 0, 0));
    // The four black copies go first because they overlap the letters; drawn after the coloured
    // text, they would cover parts of it.
    dc.TextOut(px + 1, py, text);
    dc.TextOut(px, py + 1, text);
    dc.TextOut(px - 1, py, text);
    dc.TextOut(px, py - 1, text);
    dc.SetTextColor(colour);
    dc.TextOut(px, py, text);
}

} // namespace client
