// Small helpers shared by the drawing procedures of the game view: the clock read as the records
// keep it, back-buffer positions of map pixels, the current map and sheet checks.
#pragma once

#include "core/camera.h"
#include "core/graphics_counts.h"
#include "core/definitions.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "core/game_text.h"
#include "core/sheets.h"
#include "platform/clock.h"

#include <cstdint>

namespace client::drawing {

// The tick count as the records store it (32-bit signed).
inline int32_t Now() { return static_cast<int32_t>(GetTickCount()); }
// Milliseconds from `tick` to now, without overflow.
inline int64_t Since(int32_t tick) { return static_cast<int64_t>(Now()) - tick; }

// Back-buffer position of map pixel (px, py).
inline int BufferX(int px) { return px - CameraX + ViewMarginX; }
inline int BufferY(int py) { return py - CameraY + ViewMarginY; }

inline SurfaceRect Area(int x, int y, int w, int h) { return SurfaceRect{x, y, w, h}; }
// The top of row `row` of `height` pixels in a sheet. The row numbers come from the server: one
// whose top no sheet could reach (nor an int hold) is put far below every sheet, where a blit
// draws nothing, as it does for any row past the sheet's end.
inline int SheetRowTop(int64_t row, int height) {
    constexpr int64_t kBeyond = int64_t{1} << 29;
    const int64_t top = row * height;
    return top > kBeyond || top < -kBeyond ? static_cast<int>(kBeyond) : static_cast<int>(top);
}
inline SurfaceRect TileArea(int t) { return Area(t % 14 * 32, t / 14 * 32, 32, 32); }

// The local player's map record, or nullptr when it is not a map of the table.
inline WorldMap* CurrentMap() {
    if (!Characters.Contains(LocalSlot)) return nullptr;
    int m = Characters[LocalSlot].Map;
    return WorldMaps.Contains(m) ? &WorldMaps[m] : nullptr;
}

} // namespace client::drawing
