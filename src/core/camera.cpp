/*
 * Turns the view size and the local player's tile, pixel offset and direction into the camera
 * values that drawing reads. The extents from MeasureView go through PlaceCamera to
 * PlaceCameraAxis, once per axis, so both axes follow one rule. VisibleRange builds on the camera
 * tile, so it must run after PlaceCamera.
 */
#include "core/camera.h"

#include "core/definitions.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "core/game_text.h"
#include "core/sheets.h"

#include <algorithm>

namespace client {

ViewExtents MeasureView(int width, int height) {
    ViewExtents v;
    v.left = width / 64 - 1;
    // Subtracting the player's own tile keeps left + right + 1 equal to width / 32: 640 pixels
    // give 9 and 10.
    v.right = width / 32 - v.left - 1;
    v.up = height / 64 - 1;
    v.down = height / 32 - v.up - 1;
    return v;
}

AxisPlacement PlaceCameraAxis(int maxMap, int before, int after, int pos, int offset, bool movingToEnd,
                              bool movingToStart) {
    AxisPlacement a;
    // maxMap is the highest index, not a count: with 9 and 10 tiles around the player, 19 still
    // fits.
    if (maxMap < before + after + 1) {
        // The whole map fits: a still view without margin, the player moves across it.
        a.margin = 0;
        a.tile = 0;
        a.fine = 0;
        a.local = pos * 32 + offset;
    } else if (pos > before) {
        if (after < maxMap - pos) {
            a.tile = pos - before;
            a.local = before * 32;
            a.fine = offset;
        } else {
            // With maxMap 30 and extents 9 and 10, the camera stops at tile 11, from pos 20 on.
            a.tile = maxMap - after - before;
            // The step that enters the clamped zone still scrolls, so the view does not jump.
            if (maxMap - pos == after && movingToEnd) {
                a.local = before * 32;
                a.fine = offset;
            } else {
                a.local = (pos + after + before - maxMap) * 32 + offset;
                a.fine = 0;
            }
        }
    } else {
        a.tile = 0;
        // Stepping from tile 10 to 9 starts at fine 32, exactly where the camera stood before.
        if (pos == before && movingToStart) {
            a.local = before * 32;
            a.fine = offset;
        } else {
            a.local = pos * 32 + offset;
            a.fine = 0;
        }
    }
    return a;
}

void PlaceCamera() {
    const CharacterState& me = Characters[LocalSlot];
    AxisPlacement x = PlaceCameraAxis(MaxMapX, ViewTiles.left, ViewTiles.right, me.X, me.XOffset, me.Dir == 3,
                                      me.Dir == 2);
    AxisPlacement y =
        PlaceCameraAxis(MaxMapY, ViewTiles.up, ViewTiles.down, me.Y, me.YOffset, me.Dir == 1, me.Dir == 0);
    CameraTileX = x.tile;
    CameraFineX = x.fine;
    LocalViewX = x.local;
    ViewMarginX = x.margin;
    CameraTileY = y.tile;
    CameraFineY = y.fine;
    LocalViewY = y.local;
    ViewMarginY = y.margin;
    CameraX = CameraTileX * 32 + CameraFineX;
    CameraY = CameraTileY * 32 + CameraFineY;
}

TileRange VisibleRange() {
    TileRange r;
    // The extra tile covers what a partial scroll uncovers at either edge.
    r.firstCol = std::max(CameraTileX - 1, 0);
    r.lastCol = std::min(CameraTileX + ViewTiles.left + ViewTiles.right + 1, MaxMapX);
    r.firstRow = std::max(CameraTileY - 1, 0);
    r.lastRow = std::min(CameraTileY + ViewTiles.up + ViewTiles.down + 1, MaxMapY);
    return r;
}

} // namespace client
