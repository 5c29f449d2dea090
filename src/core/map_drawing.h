// Drawing of the map into the back buffer: the layers of one tile, a ground item, a tile of the
// interface sheet, a player's speech balloon and the map editor's cursor. Positions follow the
// camera (core/camera.h); the frame composition decides what is visible and the order.
//
// Tile t of a sheet is the 32 x 32 square at (t mod 14, t div 14) x 32. A layer is drawn when its
// tile is above 0 and its sheet exists and is loaded; the ground is copied opaque, every other layer
// keyed by its sheet's colour key.
#pragma once


#include <cstdint>
#include <cstddef>

namespace client {

// Selects the animated twin of each animated layer; toggled every 350 ms by the play loop.
inline bool MapAnimPhase = false;
inline int32_t MapAnimTick = 0;

void DrawTileLowerLayers(int x, int y);
void DrawTileUpperLayers(int x, int y);
// Tile `tile` of the interface sheet (the last tile sheet) at map pixel (px, py).
void DrawUiTile(int px, int py, int tile);
void DrawMapItemIcon(int i);
void DrawSpeechBalloon(int slot);
void DrawEditorCursor();

// Width in tiles of the bubble for a text of `length` characters.
int BubbleWidthFor(size_t length);

} // namespace client
