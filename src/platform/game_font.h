// The bitmap font of the game view: monospaced, 8 pixels to the character, 15 rows with the
// baseline on row 12, one glyph per Windows-1252 byte (control characters are blank). The glyphs
// are generated source (game_font_glyphs.cpp, written by tools/make_game_font).
#pragma once

#include "platform/surface.h"

#include <cstdint>

namespace client {

extern const uint8_t kGameFontGlyphs[256 * 15];

inline constexpr BitmapFont kFixedFont{8, 15, 12, kGameFontGlyphs};

} // namespace client
