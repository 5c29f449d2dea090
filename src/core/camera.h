// The camera of the game view: which part of the map the view shows and where the local player
// stands in it. The play loop measures the view (ViewTiles...) at the end of every pass and places
// the camera at the start of the composition; every drawing procedure reads the values.
//
// A thing at map column c with pixel offset o is drawn at back-buffer x =
// (c - CameraTileX) * 32 + ViewMarginX + o - CameraFineX, and the same in y with the row,
// ViewMarginY and CameraFineY. The margin is 32 on an axis where the map is larger than the view and
// 0 where the whole map fits it.
#pragma once

namespace client {

inline int CameraTileX = 0, CameraTileY = 0; // first map column and row of the view
inline int CameraFineX = 0, CameraFineY = 0; // pixel scroll
inline int CameraX = 0, CameraY = 0;         // CameraTile * 32 + CameraFine
inline int LocalViewX = 0, LocalViewY = 0;   // the local player's pixel position in the view
// Shift of every back-buffer position: 32, or 0 on an axis where the whole map fits the view.
inline int ViewMarginX = 32, ViewMarginY = 32;

// The view in tiles around the local player's own column and row (measured by the play loop).
struct ViewExtents {
    int left = 0, right = 0, up = 0, down = 0;
};
inline ViewExtents ViewTiles;

// ViewExtents of a view of `width` x `height` pixels.
ViewExtents MeasureView(int width, int height);

// One axis of the camera. `maxMap` is MaxMapX (or MaxMapY), `before`/`after` the view tiles left
// and right (up and down) of the player, `pos`/`offset` the player's tile and pixel offset on this
// axis; `movingToEnd` is true when the player faces right (down), `movingToStart` when it faces left
// (up).
struct AxisPlacement {
    int tile = 0, fine = 0, local = 0, margin = 32;
};
AxisPlacement PlaceCameraAxis(int maxMap, int before, int after, int pos, int offset, bool movingToEnd,
                              bool movingToStart);

// Places the camera on the local player (writes the Camera..., LocalView... values and the view
// margins).
void PlaceCamera();

// The tiles a pass draws: the view plus one tile on each side, within the map.
struct TileRange {
    int firstCol = 0, lastCol = -1, firstRow = 0, lastRow = -1;
};
inline TileRange VisibleTiles;
TileRange VisibleRange();

} // namespace client
