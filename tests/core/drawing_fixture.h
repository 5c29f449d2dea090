// A small world for the drawing tests: one map, the local player, synthetic sheets whose every
// tile (or frame) is one flat colour of its own, so a pixel of the back buffer tells which tile,
// layer or frame landed there.
#pragma once

#include "core/camera.h"
#include "core/graphics_counts.h"
#include "core/map_drawing.h"
#include "core/definitions.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "core/game_text.h"
#include "core/sheets.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace client::test {

constexpr uint32_t kKey = 0xFFFF00FFu;        // colour key of every synthetic sheet
constexpr uint32_t kBackground = 0xFF101010u; // the back buffer before drawing

// Colour of cell (col, row) of sheet `id`: distinct for every sheet and cell.
constexpr uint32_t CellColour(int id, int col, int row) {
    return 0xFF000000u | (static_cast<uint32_t>(id & 0x3F) << 18) | (static_cast<uint32_t>(row & 0x3F) << 10) |
           (static_cast<uint32_t>(col & 0x3F) << 2) | 0x202u;
}
inline uint32_t TileColour(int sheet, int t) { return CellColour(sheet, t % 14, t / 14); }

// A sheet of cols x rows cells of cw x ch pixels; cell (0, 0) holds the key colour. `covered` may
// leave pixels of a cell keyed (x, y inside the cell).
inline Surface MakeSheet(int id, int cols, int rows, int cw, int ch,
                         std::function<bool(int col, int row, int x, int y)> covered = {}) {
    Surface s(cols * cw, rows * ch);
    for (int y = 0; y < rows * ch; ++y)
        for (int x = 0; x < cols * cw; ++x) {
            int col = x / cw, row = y / ch;
            bool key = (col == 0 && row == 0) || (covered && !covered(col, row, x % cw, y % ch));
            s.Row(y)[x] = key ? kKey : CellColour(id, col, row);
        }
    SetSurfaceColorKey(s, 0, 0);
    return s;
}

class DrawingTest : public ::testing::Test {
protected:
    FakeClock clock{100000};

    void SetUp() override {
        MaxPlayers = 4;
        MaxMaps = 2;
        MaxItems = 10;
        MaxNpcs = 200;
        MaxSpells = 5;
        MaxMapItems = 5;
        SetMapSize(29, 19);
        Characters.Resize(1, MaxPlayers);
        SpeechBalloons.Resize(1, MaxPlayers);
        GroundItems.Resize(1, MaxMapItems);
        ItemTemplates.Resize(1, MaxItems);
        NpcTemplates.Resize(1, MaxNpcs);
        ClassTemplates.Resize(0, 3);
        SpellTemplates.Resize(1, MaxSpells);
        for (auto& n : MapNpcSlots) n = MapNpcSlot{};
        LocalSlot = 1;
        Characters[1].Name = "Local               ";
        Characters[1].Map = 1;
        AwaitingMap = HideMapObjects = MapEditing = ShowAttributeLetters = false;
        MapAnimPhase = false;
        LastTileSheet = 1;
        TileSheets.Resize(0, 1);
        TileSheetLoaded.Resize(0, 1);
        TileSheetLoaded[0] = TileSheetLoaded[1] = 1;
        // On sheet 0 tile t covers its columns 0 .. 31 - 2t, so each layer leaves a strip of the
        // layers below it; sheet 1 (the interface sheet) has full tiles.
        TileSheets[0] = MakeSheet(0, 14, 4, 32, 32, [](int c, int r, int x, int) { return x < 32 - 2 * (r * 14 + c); });
        TileSheets[1] = MakeSheet(1, 14, 4, 32, 32);
        PlayerSheet = MakeSheet(20, 30, 4, 32, 64);
        NpcSheet = MakeSheet(21, 12, 4, 32, 64);
        BigNpcSheet = MakeSheet(22, 12, 4, 64, 32); // one half of a big NPC per cell
        ItemIconSurface = MakeSheet(23, 6, 2, 32, 32);
        MeleeSheet = MakeSheet(24, 16, 4, 32, 64);
        PaperdollBodySheet = MakeSheet(25, 30, 4, 32, 64);
        ViewTiles = MeasureView(704, 448);
        BackBuffer = Surface(704 + 64, 448 + 64);
        BackBuffer.Fill(kBackground);
    }

    static void SetMapSize(int maxX, int maxY) {
        MaxMapX = maxX;
        MaxMapY = maxY;
        WorldMaps.Resize(1, MaxMaps);
        for (auto& m : WorldMaps) m.Cells.Resize(maxX, maxY);
        DoorOpen.Resize(maxX, maxY);
    }

    static MapCell& Cell(int x, int y) { return WorldMaps[1].Cell(x, y); }

    // Camera at the map's origin with both margins.
    static void CameraAtOrigin(int marginX = 32, int marginY = 32) {
        CameraTileX = CameraTileY = CameraFineX = CameraFineY = CameraX = CameraY = 0;
        ViewMarginX = marginX;
        ViewMarginY = marginY;
    }

    static uint32_t At(int x, int y) { return BackBuffer.ReadPixel(x, y); }
};

} // namespace client::test
