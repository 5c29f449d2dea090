/*
 * Checks the camera arithmetic with plain numbers, without drawing anything. MeasureView turns a
 * view size in pixels into the tiles before and after the player, PlaceCameraAxis places the
 * camera along one axis from such extents, and VisibleRange gives the block of tiles around the
 * camera. The first two functions get all their input as arguments, while VisibleRange depends on
 * globals, so the last test sets the map size, ViewTiles and the camera tile before calling it.
 */
#include "core/camera.h"
#include "core/definitions.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(CameraTest, ViewExtentsOfTheThreePresets) {
    struct Case {
        int w, h, left, right, up, down;
    };
    // A tile is 32 pixels and the player's own tile counts too, so left + 1 + right fills the
    // width: 704 / 32 = 22 = 10 + 1 + 11. The larger share lies right of and below the player.
    const Case cases[] = {{704, 448, 10, 11, 6, 7}, {864, 512, 12, 14, 7, 8}, {928, 640, 13, 15, 9, 10}};
    for (const Case& c : cases) {
        ViewExtents v = MeasureView(c.w, c.h);
        EXPECT_EQ(v.left, c.left) << c.w;
        EXPECT_EQ(v.right, c.right) << c.w;
        EXPECT_EQ(v.up, c.up) << c.h;
        EXPECT_EQ(v.down, c.down) << c.h;
    }
}

// One axis: preset x position x map size, and the two steps entering a clamped zone.
TEST(CameraTest, AxisPlacementTable) {
    struct Case {
        const char* what;
        int maxMap, before, after, pos, offset;
        bool toEnd, toStart;
        AxisPlacement expect; // tile, fine, local, margin
    };
    // A map scrolls only if its last tile index exceeds before + after: with 10 and 11, 21 still
    // fits. The camera tile stops at maxMap - before - after, so at 45 of 49 it is 28 and local is
    // (45 - 28) * 32 - 8. The offset goes into fine while the camera follows and into local while
    // it stands.
    const Case cases[] = {
        // Preset 1 horizontally (10 left, 11 right).
        {"map fits the view", 15, 10, 11, 7, -12, true, false, {0, 0, 7 * 32 - 12, 0}},
        {"fits exactly is not larger", 21, 10, 11, 3, 0, false, false, {0, 0, 96, 0}},
        {"follows in the middle", 49, 10, 11, 25, -6, true, false, {15, -6, 320, 32}},
        {"near the left edge", 49, 10, 11, 4, 8, false, true, {0, 0, 4 * 32 + 8, 32}},
        {"entering the left zone still scrolls", 49, 10, 11, 10, 8, false, true, {0, 8, 320, 32}},
        {"standing at the left zone border", 49, 10, 11, 10, 0, false, false, {0, 0, 320, 32}},
        {"entering the right zone still scrolls", 49, 10, 11, 38, -8, true, false, {28, -8, 320, 32}},
        {"inside the right zone", 49, 10, 11, 45, -8, true, false, {28, 0, (45 + 11 + 10 - 49) * 32 - 8, 32}},
        // Preset 3 vertically (9 up, 10 down) on a tall map, and on a short one.
        {"preset 3 follows", 59, 9, 10, 30, 14, false, true, {21, 14, 288, 32}},
        {"preset 3 bottom zone", 59, 9, 10, 55, 0, false, false, {40, 0, (55 + 10 + 9 - 59) * 32, 32}},
        {"preset 3 short map fits", 18, 9, 10, 12, 0, false, false, {0, 0, 384, 0}},
        // Preset 2 (12 left, 14 right).
        {"preset 2 far right", 40, 12, 14, 40, 0, false, false, {14, 0, (40 + 14 + 12 - 40) * 32, 32}},
    };
    for (const Case& c : cases) {
        AxisPlacement a = PlaceCameraAxis(c.maxMap, c.before, c.after, c.pos, c.offset, c.toEnd, c.toStart);
        EXPECT_EQ(a.tile, c.expect.tile) << c.what;
        EXPECT_EQ(a.fine, c.expect.fine) << c.what;
        EXPECT_EQ(a.local, c.expect.local) << c.what;
        EXPECT_EQ(a.margin, c.expect.margin) << c.what;
    }
}

TEST(CameraTest, VisibleRangeAddsOneTileEachSideWithinTheMap) {
    // From column 0 the last one is 0 + 10 + 11 + 1 = 22; the first would be -1 and is held at 0.
    MaxMapX = 49, MaxMapY = 30;
    ViewTiles = MeasureView(704, 448);
    CameraTileX = 0, CameraTileY = 5;
    TileRange r = VisibleRange();
    EXPECT_EQ(r.firstCol, 0);
    EXPECT_EQ(r.lastCol, 22);
    EXPECT_EQ(r.firstRow, 4);
    EXPECT_EQ(r.lastRow, 19);
    // Here 28 + 22 = 50 and 24 + 14 = 38 pass the map's end, so they are cut to 49 and 30.
    CameraTileX = 28, CameraTileY = 24;
    r = VisibleRange();
    EXPECT_EQ(r.firstCol, 27);
    EXPECT_EQ(r.lastCol, 49);
    EXPECT_EQ(r.lastRow, 30);
}

} // namespace
} // namespace client
