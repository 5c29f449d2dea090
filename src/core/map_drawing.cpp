/*
 * Blits the map and its overlays into BackBuffer, turning map pixels into buffer pixels through
 * BufferX and BufferY. A tile's layers go from bottom to top through DrawLayer, whose result
 * decides whether the layers above are still tried. The speech balloon is framed with interface
 * tiles, sized by the text length and the number of wrapped lines, and its words are drawn last so
 * that they lie on top.
 */
#include "core/map_drawing.h"

#include "core/player_table.h"

#include "core/drawing_common.h"

#include <string_view>

namespace client {
using namespace drawing;

namespace {

enum class Layer { Go, StopTile };

// One keyed (or, for the ground, opaque) layer; a layer whose sheet is in range but not loaded
// ends the tile.
Layer DrawLayer(int tile, int sheet, int bx, int by, bool keyed) {
    // An empty layer, or one naming a sheet past the last, is skipped and the tile goes on. This
    // has to come before the loaded test, or an empty layer could end the tile.
    if (tile <= 0 || sheet > LastTileSheet) return Layer::Go;
    if (!IsTileSheetLoaded(sheet)) return Layer::StopTile;
    BltFast(BackBuffer, bx, by, TileSheets[sheet], TileArea(tile), keyed ? BltKey::Source : BltKey::None);
    return Layer::Go;
}

// A layer with its animated twin: the twin while the phase is on and it has a tile.
Layer DrawAnimatedPair(int anim, int animSheet, int plain, int plainSheet, bool plainHidden, int bx, int by) {
    if (MapAnimPhase && anim > 0) return DrawLayer(anim, animSheet, bx, by, true);
    // Tested after the twin, so an open door hides the plain layer but not an animated one that is
    // showing.
    if (plainHidden) return Layer::Go;
    return DrawLayer(plain, plainSheet, bx, by, true);
}

bool DoorIsOpen(int x, int y) {
    return DoorOpen.Contains(x, y) && DoorOpen(x, y) != 0;
}

} // namespace

void DrawTileLowerLayers(int x, int y) {
    WorldMap* map = CurrentMap();
    if (!map) return;
    const MapCell& c = map->Cell(x, y);
    // Tested even when the cell has no ground tile: an unloaded ground sheet leaves out all the
    // lower layers.
    if (!IsTileSheetLoaded(c.GroundSheet)) return;
    int bx = BufferX(x * 32), by = BufferY(y * 32);
    if (DrawLayer(c.Ground, c.GroundSheet, bx, by, false) == Layer::StopTile) return;
    if (DrawAnimatedPair(c.Anim, c.AnimSheet, c.Mask, c.MaskSheet, DoorIsOpen(x, y), bx, by) == Layer::StopTile)
        return;
    if (DrawAnimatedPair(c.M2Anim, c.M2AnimSheet, c.Mask2, c.Mask2Sheet, false, bx, by) == Layer::StopTile) return;
    DrawAnimatedPair(c.M3Anim, c.M3AnimSheet, c.Mask3, c.Mask3Sheet, false, bx, by);
}

void DrawTileUpperLayers(int x, int y) {
    WorldMap* map = CurrentMap();
    if (!map) return;
    const MapCell& c = map->Cell(x, y);
    int bx = BufferX(x * 32), by = BufferY(y * 32);
    if (DrawAnimatedPair(c.FAnim, c.FAnimSheet, c.Fringe, c.FringeSheet, false, bx, by) == Layer::StopTile) return;
    if (DrawAnimatedPair(c.F2Anim, c.F2AnimSheet, c.Fringe2, c.Fringe2Sheet, false, bx, by) == Layer::StopTile)
        return;
    DrawAnimatedPair(c.F3Anim, c.F3AnimSheet, c.Fringe3, c.Fringe3Sheet, false, bx, by);
}

void DrawUiTile(int px, int py, int tile) {
    if (!IsTileSheetLoaded(LastTileSheet)) return;
    BltFast(BackBuffer, BufferX(px), BufferY(py), TileSheets[LastTileSheet], TileArea(tile),
            BltKey::Source);
}

void DrawMapItemIcon(int i) {
    const GroundItem& item = GroundItems[i];
    // An item number the definitions do not hold has no icon.
    if (!ItemTemplates.Contains(item.ItemNum)) return;
    int pic = ItemTemplates[item.ItemNum].Pic;
    if (pic < 0) return;
    BltFast(BackBuffer, BufferX(item.X * 32), BufferY(item.Y * 32), ItemIconSurface,
                       Area(pic % 6 * 32, pic / 6 * 32, 32, 32), BltKey::Source);
}

int BubbleWidthFor(size_t length) {
    // 1 character gives 2 tiles and 19 give 171 / 32 + 2 = 7, while from 20 on the width is fixed
    // at 6.
    if (length >= 20) return 6;
    int w = static_cast<int>(length * 9 / 32) + 2;
    return w > 16 ? 16 : w;
}

void DrawSpeechBalloon(int slot) {
    if (!SpeechBalloons.Contains(slot) || !SlotInUse(slot)) return;
    std::string_view text = SpeechBalloons[slot].Text;
    if (text.empty()) return;
    const CharacterState& p = Characters[slot];
    const int cx = p.X * 32 + p.XOffset;
    const int cy = p.Y * 32 + p.YOffset;

    const int width = BubbleWidthFor(text.size());
    // Centres the frame on the player's tile: with cx 320 and width 4, left is 282 and the frame
    // runs from g = 272 to 400, around 336, the middle of the tile.
    const int left = cx + 32 - width * 16 - 6;
    const int g = left - 10;
    const int h = cy + 43;

    DrawUiTile(g, h, 1);
    DrawUiTile(left + width * 32 - 42, h, 2);
    for (int i = 1; i <= width - 2; ++i) DrawUiTile(g + i * 32, h, 16);

    // Wrap the words into at most five lines. A line is a stretch of the text (words keep their
    // single separating spaces) and counts one trailing space.
    struct Line {
        size_t start = 0, end = 0; // [start, end) of the text; empty when start == end
        bool used = false;
    };
    Line lines[5];
    int line = 0;
    size_t counter = 0;
    size_t pos = 0;
    bool stop = false;
    while (!stop) {
        size_t sp = text.find(' ', pos);
        size_t wordEnd = sp == std::string_view::npos ? text.size() : sp;
        size_t wordLen = wordEnd - pos;
        size_t next = counter + wordLen + 1;
        // For "hello brave new world" the count on the first line runs 6, 12, 16; "world" would
        // make it 22, so it opens the next line.
        if (next >= 20) {
            // The fifth line is the last: a word that would need a sixth ends the wrapping, and
            // the rest of the text is not drawn.
            if (line == 4) break;
            ++line;
            lines[line] = Line{pos, wordEnd, true};
            counter = 0;
        } else {
            Line& l = lines[line];
            if (!l.used) l = Line{pos, wordEnd, true};
            else l.end = wordEnd;
            counter = next;
        }
        if (sp == std::string_view::npos) stop = true;
        else pos = sp + 1;
    }
    const int n = line;
    const int m = cy + 53;
    if (n > 0) {
        // The sides are stretched by drawing the same tiles at one-pixel steps: n = 1 draws none,
        // n = 2 draws one row, and n = 4 runs t from 6 to 70.
        for (int t = 6; t <= n * 32 - 58; ++t) {
            DrawUiTile(g, h + t, 19);
            DrawUiTile(g + width * 32 - 32, h + t, 17);
            for (int v = 1; v <= width - 2; ++v) DrawUiTile(g + v * 32, m + t - 10, 5);
        }
    }
    const int o = m + n * 16 - 4;
    DrawUiTile(g, o, 3);
    DrawUiTile(left + width * 32 - 42, o, 4);
    for (int i = 1; i <= width - 2; ++i) DrawUiTile(g + i * 32, o, 15);

    SurfaceDC dc(BackBuffer);
    for (int k = 0; k <= 4; ++k) {
        const Line& l = lines[k];
        if (!l.used) continue;
        // Every word of a line is followed by one space.
        size_t length = l.end - l.start + 1;
        // Centres the line at 8 pixels per character, trailing space included: "hi" counts as 3
        // and starts 12 pixels left of the middle, less the fixed 7.
        int x = left + width * 16 - static_cast<int>(length * 8) / 2 - 7;
        DrawOutlinedText(dc, BufferX(x), BufferY(m + 16 * k), text.substr(l.start, l.end - l.start), QBColor(8));
    }
}

void DrawEditorCursor() {
    if (ShowAttributeLetters) return;
    if (!IsTileSheetLoaded(PaletteSheet)) return;
    int t = PaletteRow * 14 + PaletteCol;
    // The source covers the whole palette selection, so several selected tiles appear together
    // from the hovered tile on.
    SurfaceRect src = Area(t % 14 * 32, t / 14 * 32, PaletteSelectionWidth, PaletteSelectionHeight);
    BltFast(BackBuffer, BufferX(HoverTileX * 32), BufferY(HoverTileY * 32), PaletteSurface, src, BltKey::Source);
}

} // namespace client
