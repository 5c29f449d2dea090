// The map upload "MAPDATA": the whole map the local player stands on, in one message. Header, then
// every cell with rows outer (y = 0..MaxMapY) and columns inner (x = 0..MaxMapX), each cell in its
// wire order (MapCellFields), then the 15 map-NPC slots with their routes, then ShowAureole.
// The message is built from a copy of the map taken when the save starts, yielding after every
// cell and NPC slot so the window stays responsive: whatever arrives meanwhile cannot mix two
// versions of the map into one message.
#pragma once

#include "core/world_map.h"
#include "net/framing.h"

#include <cstdint>
#include <functional>

namespace client {

// Installed by the map editor while it is open: unloads the layer toolbar FrmCouches, the map
// editor frmMapEditor and the attribute window FrmAttributs. Empty when none is open.
inline std::function<void()> UnloadMapEditorWindows;
// Installed by the map list frmMapReport while it is open: unloads it.
inline std::function<void()> UnloadMapReport;

// Appends the 34 fields of one cell in wire order (the order "maptiles" uses too): the layers
// and attribute data, then the sheets, with the third fringe and the third mask layers last.
void AddMapCellFields(MessageWriter& message, const MapCell& cell);

// Sends the current map, starts its music and asks to be warped to it (AdminWarpToMap).
void UploadMap();
// Clears MapEditing and unloads the map editor's windows, then does what UploadMap does.
void UploadMapAndCloseEditor();
// Unloads the map list and sends the current map's content numbered n, with an information bubble
// before and after; no music, no warp.
void UploadMapAs(int32_t n);

} // namespace client
