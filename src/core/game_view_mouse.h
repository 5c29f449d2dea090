// The game view's mouse: a press closes the small floating windows and leaves chat mode, then
// edits the map, hands a position to the quest editor, asks the server what lies on the tile
// ("search") or teleports an administrator there ("tpadmin"); a move keeps the tile and the view
// pixel under the mouse (HoverTileX/Y, MouseViewX/Y) that the play loop draws with.
//
// Coordinates: view pixels from the view's top-left corner. A view pixel (x, y) lies on the map
// pixel (x + CameraTileX * 32, y + CameraTileY * 32): the camera's fine scroll is not added. The
// tile is the one holding that map pixel (a fractional position counts in the pixel it lies in).
//
// The map and quest editors act through hooks that they install when they open; the view calls a
// hook only while its editor's mode (MapEditing, QuestPickMode) is on.
#pragma once

#include <cstdint>
#include <functional>

namespace client {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The quest editor waits for a position picked on the view.
inline bool QuestPickMode = false;
// The NPC path editor picks the points of a route on the view: PathPickMode is on while it is open,
// PathPointIndex is the point the view writes (0 start, 1 first waypoint, 2 second waypoint; kept
// between openings) and PathNpcSlot the map-NPC slot being edited (1..15).
inline bool PathPickMode = false;
inline int PathPointIndex = 0;
inline int32_t PathNpcSlot = 0;
// The quest editor is open.
inline bool EditingQuests = false;

struct GameViewEditorHooks {
    // Saves the map for the editor's one-step undo, before each editing press.
    std::function<void()> WriteMapBackup;
    // The map editor's own handling of a press or a move (button, shift, map pixel x and y).
    std::function<void(int button, int shift, float x, float y)> OnMapEditorMouse;
    // The attribute window FrmAttributs is open.
    std::function<bool()> AttributeWindowVisible;
    // Selects the attribute's option in FrmAttributs and opens its dialog filled from the cell.
    std::function<void(int32_t column, int32_t row)> EditCellAttribute;
    // The quest editor's boxes get the picked tile and map; the editor comes back in view.
    std::function<void(int32_t column, int32_t row, int32_t map)> QuestPositionPicked;
};
GameViewEditorHooks& EditorHooks();

// The tile column (or row) under a view pixel coordinate with the camera's tile offset.
int32_t ViewToTile(float viewPixel, int32_t cameraTile);

// True for the attributes whose dialog a right press can re-open (warp, item, shop, special warp,
// sign, class change, scripted tile, level block, quest block).
bool HasAttributeDialog(uint8_t attribute);

} // namespace client
