#include "drawing_fixture.h"

#include "core/game_text.h"
#include "core/map_drawing.h"
#include "core/play_state.h"
#include "core/sheets.h"

#include <algorithm>
#include <string_view>

namespace client::test {
namespace {

class MapDrawingTest : public DrawingTest {};

// Column 31 - 2t of a tile is the last one that tile t of sheet 0 covers.
int StripOf(int t) { return 31 - 2 * t; }

TEST_F(MapDrawingTest, LayersStackInOrderGroundOpaqueOthersKeyed) {
    CameraAtOrigin();
    MapCell& c = Cell(2, 1);
    c.Ground = 1, c.Mask = 2, c.Mask2 = 3, c.Mask3 = 4, c.Fringe = 5, c.Fringe2 = 6, c.Fringe3 = 7;
    DrawTileLowerLayers(2, 1);
    DrawTileUpperLayers(2, 1);
    const int ox = 2 * 32 + 32, oy = 1 * 32 + 32;
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(At(ox + StripOf(t), oy + 5), TileColour(0, t)) << "layer tile " << t;
    EXPECT_EQ(At(ox, oy), TileColour(0, 7));     // the topmost layer covers column 0
    EXPECT_EQ(At(ox + 31, oy + 31), kKey);       // the ground is copied with its keyed pixels
    EXPECT_EQ(At(ox - 1, oy), kBackground);      // nothing outside the tile
}

TEST_F(MapDrawingTest, AnimatedTwinsAndDoors) {
    CameraAtOrigin();
    struct Case {
        bool phase;
        int anim;
        bool doorOpen;
        uint32_t expected; // at the strip of the first mask layer
    };
    const Case cases[] = {
        {false, 7, false, TileColour(0, 5)}, // phase off: the plain mask (tile 5)
        {true, 0, false, TileColour(0, 5)},  // phase on without a twin: still the mask
        {true, 7, false, TileColour(0, 7)},  // phase on: the twin
        {true, 7, true, TileColour(0, 7)},   // the twin shows over an open door
        {false, 7, true, TileColour(0, 1)},  // an open door hides the mask: the ground shows
    };
    for (const Case& k : cases) {
        MapCell& c = Cell(0, 0);
        c = MapCell{};
        c.Ground = 1, c.Mask = 5, c.Anim = k.anim;
        MapAnimPhase = k.phase;
        DoorOpen(0, 0) = k.doorOpen;
        DrawTileLowerLayers(0, 0);
        EXPECT_EQ(At(32 + StripOf(7), 40), k.expected) << k.phase << k.anim << k.doorOpen;
    }
}

TEST_F(MapDrawingTest, MissingOrUnloadedSheets) {
    CameraAtOrigin();
    // A ground on a sheet beyond the last: nothing of the tile, not even its masks.
    MapCell& a = Cell(0, 0);
    a.Ground = 1, a.GroundSheet = 5, a.Mask = 2;
    DrawTileLowerLayers(0, 0);
    EXPECT_EQ(At(32, 32), kBackground);

    // A mask on a sheet that exists but is not loaded ends the tile's lower layers.
    TileSheetLoaded[1] = false;
    MapCell& b = Cell(1, 0);
    b.Ground = 1, b.Mask = 2, b.MaskSheet = 1, b.Mask2 = 3;
    DrawTileLowerLayers(1, 0);
    EXPECT_EQ(At(64 + StripOf(1), 40), TileColour(0, 1));
    EXPECT_EQ(At(64 + StripOf(3), 40), TileColour(0, 1)); // Mask2 not drawn

    // An animated twin on a sheet beyond the last draws nothing for its layer; the plain layer
    // does not stand in.
    MapCell& c = Cell(2, 0);
    c.Ground = 1, c.Mask = 2, c.Anim = 3, c.AnimSheet = 9;
    MapAnimPhase = true;
    DrawTileLowerLayers(2, 0);
    EXPECT_EQ(At(96 + StripOf(2), 40), TileColour(0, 1));
}

TEST_F(MapDrawingTest, MarginsAndFineScrollPlaceEveryLayerAlike) {
    // Height fits (no vertical margin), width does not; the camera is scrolled by whole and fine
    // pixels.
    CameraTileX = 3, CameraFineX = 10, CameraX = 3 * 32 + 10;
    CameraTileY = CameraFineY = CameraY = 0;
    ViewMarginX = 32, ViewMarginY = 0;
    MapCell& c = Cell(5, 2);
    c.Ground = 1, c.Fringe = 3;
    DrawTileLowerLayers(5, 2);
    DrawTileUpperLayers(5, 2);
    const int ox = 5 * 32 - CameraX + 32, oy = 2 * 32;
    EXPECT_EQ(At(ox, oy), TileColour(0, 3));
    EXPECT_EQ(At(ox + StripOf(1), oy + 31), TileColour(0, 1));
    EXPECT_EQ(At(ox - 1, oy), kBackground);
    EXPECT_EQ(At(ox, oy + 32), kBackground);
}

TEST_F(MapDrawingTest, TilesAtTheBufferEdgesAreClipped) {
    CameraTileX = 1, CameraFineX = 20, CameraX = 52; // column 0 lies 52 - 32 = 20 pixels left of the buffer
    CameraTileY = CameraFineY = CameraY = 0;
    ViewMarginX = 32, ViewMarginY = 32;
    Cell(0, 0).Ground = 1;
    DrawTileLowerLayers(0, 0);
    EXPECT_EQ(At(0, 32), TileColour(0, 1));    // source column 20 of the ground
    EXPECT_EQ(At(12, 32), kBackground);        // 32 - 20 columns were left
    EXPECT_EQ(At(StripOf(1) - 20, 32), TileColour(0, 1));
}

TEST_F(MapDrawingTest, GroundItemIconComesFromItsTemplate) {
    CameraAtOrigin();
    ItemTemplates[3].Pic = 8; // column 2, row 1 of the icon sheet
    GroundItems[1] = GroundItem{3, 1, 0, 4, 2};
    DrawMapItemIcon(1);
    EXPECT_EQ(At(4 * 32 + 32 + 5, 2 * 32 + 32 + 5), CellColour(23, 2, 1));
    GroundItems[2] = GroundItem{99, 1, 0, 6, 2}; // no such item: no icon, no error
    DrawMapItemIcon(2);
    EXPECT_EQ(At(6 * 32 + 32 + 5, 2 * 32 + 32 + 5), kBackground);
}

TEST_F(MapDrawingTest, BubbleWidthFollowsTheTextLength) {
    const std::pair<size_t, int> cases[] = {{0, 2}, {7, 3}, {19, 7}, {20, 6}, {150, 6}};
    for (auto [length, width] : cases) EXPECT_EQ(BubbleWidthFor(length), width) << length;
}

TEST_F(MapDrawingTest, BalloonFrameGrowsWithItsLinesUpToFive) {
    CameraAtOrigin(0, 0);
    Characters[1].X = 10, Characters[1].Y = 2;
    const int cy = 2 * 32;
    const int g = 10 * 32 + 32 - 6 * 16 - 6 - 10; // width 6 for long texts
    auto bottomRowAt = [&](int lines) { return cy + 53 + (lines - 1) * 16 - 4; };

    // Two lines: "aaaa " x 4 fills the first (counter 15, the fourth word makes 20).
    SpeechBalloons[1] = SpeechBalloon{"aaaa aaaa aaaa aaaa bbbb", 0};
    DrawSpeechBalloon(1);
    EXPECT_EQ(At(g + 1, cy + 43), TileColour(1, 1));         // top-left piece
    EXPECT_EQ(At(g + 1, bottomRowAt(2) + 31), TileColour(1, 3)); // bottom-left piece, line index 1

    // 150 characters of short words: cut after the fifth line.
    BackBuffer.Fill(kBackground);
    std::string text;
    while (text.size() < 150) text += "abcd ";
    text.resize(150);
    SpeechBalloons[1] = SpeechBalloon{text, 0};
    DrawSpeechBalloon(1);
    EXPECT_EQ(At(g + 1, bottomRowAt(5) + 31), TileColour(1, 3));
    EXPECT_EQ(At(g + 1, bottomRowAt(5) + 32), kBackground);
    EXPECT_EQ(At(g + 1, cy + 43 + 20), TileColour(1, 19)); // the left side piece between
}

TEST_F(MapDrawingTest, BalloonTextIsDarkGreyAndCentredInItsFrame) {
    CameraAtOrigin(0, 0);
    Characters[1].X = 10, Characters[1].Y = 2;
    const int cx = 10 * 32, cy = 2 * 32;
    struct Case {
        const char* text;
        int width; // in tiles
    } cases[] = {{"Salut", 3}, {"Bonjour a tous", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BackBuffer.Fill(kBackground);
        SpeechBalloons[1] = SpeechBalloon{c.text, 0};
        DrawSpeechBalloon(1);
        const int left = cx + 32 - c.width * 16 - 6;
        // The line's length counts the blank that follows each word.
        const int length = static_cast<int>(std::string_view(c.text).size()) + 1;
        const int textX = left + c.width * 16 - length * 4 - 7;
        const int m = cy + 53;
        int first = -1, last = -1;
        for (int y = m; y < m + 16; ++y)
            for (int x = 0; x < BackBuffer.Width(); ++x)
                if (At(x, y) == QBColor(8)) {
                    if (first < 0 || x < first) first = x;
                    last = std::max(last, x);
                }
        ASSERT_GE(first, 0);
        // The glyphs lie inside the text's cells, starting in the first and ending in the last.
        const int cells = (length - 1) * 8;
        EXPECT_GE(first, textX);
        EXPECT_LT(first, textX + 8);
        EXPECT_LT(last, textX + cells);
        EXPECT_GE(last, textX + cells - 8);
    }
}

TEST_F(MapDrawingTest, EditorCursorShowsTheSelectedPaletteBlockOnTheHoveredTile) {
    CameraAtOrigin();
    PaletteSurface = TileSheets[1];
    PaletteRow = 1, PaletteCol = 2; // tile 16
    PaletteSelectionWidth = 64, PaletteSelectionHeight = 32;
    HoverTileX = 4, HoverTileY = 3;
    const int x = 4 * 32 + 32, y = 3 * 32 + 32;
    struct Case {
        const char* what;
        bool letters;
        int sheet;
        bool drawn;
    } cases[] = {{"drawn", false, 1, true}, {"attribute view", true, 1, false}, {"sheet not loaded", false, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackBuffer.Fill(kBackground);
        ShowAttributeLetters = c.letters;
        PaletteSheet = c.sheet;
        DrawEditorCursor();
        EXPECT_EQ(At(x + 4, y + 4), c.drawn ? TileColour(1, 16) : kBackground);
        EXPECT_EQ(At(x + 36, y + 4), c.drawn ? TileColour(1, 17) : kBackground); // the block is two wide
        EXPECT_EQ(At(x + 68, y + 4), kBackground);
    }
    ShowAttributeLetters = false;
    PaletteSheet = PaletteRow = PaletteCol = 0;
    PaletteSelectionWidth = PaletteSelectionHeight = 32;
}

} // namespace
} // namespace client::test
