// Text on the game view: the 16-colour table, the game font and outlined text drawn through a
// surface's device context. Positions are back-buffer pixels; text is Windows-1252.
#pragma once

#include "platform/surface.h"

#include <string_view>

namespace client {

// Colour n (0 black .. 15 bright white) of the 16-colour table; any other n raises error 5.
Pixel QBColor(int n);

// The font of every game-view text; CreateGameFont sets it. Before that, text uses the same font.
inline const BitmapFont* GameFont = nullptr;

// Makes the game font. The one face available is the fixed 8-pixel bitmap font, which keeps its
// own size whatever the face name and height (0..255; outside, error 6) asked for, as a bitmap
// font does.
void CreateGameFont(std::string_view faceName, int height);

// Draws `text` at (x, y) (rounded to whole pixels, half to even) in `colour` over a one-pixel black
// outline: black copies at (x + 1, y), (x, y + 1), (x - 1, y), (x, y - 1), then the text itself.
void DrawOutlinedText(SurfaceDC& dc, double x, double y, std::string_view text, Pixel colour);
inline void DrawOutlinedTextColor(SurfaceDC& dc, double x, double y, std::string_view text, Pixel colour) {
    DrawOutlinedText(dc, x, y, text, colour);
}

} // namespace client
