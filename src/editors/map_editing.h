// The map editor's rules without windows: the editor modes, the chosen layer and attribute, the
// pending attribute values, the palette selection, the edits a press or a drag makes on the local
// player's map, the map-wide operations and the one-step backup Maps/map<N>BACKUP.ztc.
//
// Coordinates: map pixels in, cells of 32 x 32 pixels; a cell exists for column 0..MaxMapX and row
// 0..MaxMapY, anything else is ignored. Palette pixels are measured from the palette's first visible
// row; PaletteRow counts from the top of the sheet (the scroll value included). Every edit goes to
// the in-memory record WorldMaps[local player's map] only; nothing is sent from here.
#pragma once

#include "core/world_map.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace client {

// Layer mode: presses write tile layers and the layer toolbar is shown (ShowAttributeLetters, in
// play_state.h, is attribute mode).
inline bool LayerMode = false;

// The thirteen tile layers of a cell, in the layer toolbar's order.
enum class MapLayer {
    Ground,
    Mask,
    Anim,
    Mask2,
    M2Anim,
    Mask3,
    M3Anim,
    Fringe,
    FAnim,
    Fringe2,
    F2Anim,
    Fringe3,
    F3Anim
};
inline constexpr int kMapLayerCount = 13;
int32_t& LayerTile(MapCell& cell, MapLayer layer);
uint8_t& LayerSheet(MapCell& cell, MapLayer layer);

// The option chosen in the layer toolbar and the attribute code chosen in the attribute window.
inline MapLayer SelectedLayer = MapLayer::Ground;
inline uint8_t SelectedAttribute = 1;

// The values the attribute dialogs collect; every placement copies them into the cell. They live
// for the whole run: closing the editor keeps them.
struct PendingAttributeValues {
    int32_t WarpMap = 0, WarpX = 0, WarpY = 0;
    std::string WarpQuestion;
    int32_t MapItemNum = 0, MapItemValue = 0;
    int32_t KeyItem = 0, KeyTake = 0;
    int32_t SwitchX = 0, SwitchY = 0;
    std::string SwitchMessage;
    int32_t EditorShopNum = 0;
    uint8_t BlockClass1 = 0, BlockClass2 = 0, BlockClass3 = 0;
    std::string SoundFile;
    std::string SignText;
    int32_t ScriptNum = 0;
    int32_t EditorNewClass = 0, EditorReqClass = 0;
    std::string DoorCode;
    int32_t LevelMin = 0, LevelFace = 0;
    std::string LevelText;
    int32_t QuestFace = 0, BlockQuestNum = 0;
    std::string QuestText;
    int32_t BlockDir1 = 0, BlockDir2 = 0, BlockDir3 = 0; // -1 none, 0 up, 1 down, 2 left, 3 right
};
inline PendingAttributeValues PendingAttribute;

// True for the codes the attribute window can place (1..10, 12..15, 17..19, 23, 25, 27, 29, 30).
bool IsPlaceableAttribute(uint8_t code);
// One placement of `code` into `cell` with the pending values. Codes 1, 17 and 30 write the code
// only; the others write all six data fields (0 and empty where the code names nothing). A code
// that cannot be placed leaves the cell unchanged (false).
bool PlaceAttribute(MapCell& cell, uint8_t code);
// The right button in attribute mode: code 0, data 0, texts empty.
void EraseAttribute(MapCell& cell);

// ---- palette -------------------------------------------------------------------------------------

inline constexpr int kPaletteColumns = 14;
// The selection frame's top-left corner in palette pixels; its size is PaletteSelectionWidth and
// PaletteSelectionHeight of play_state.h (multiples of 32, at least 32).
inline int32_t PaletteFrameLeft = 0, PaletteFrameTop = 0;
inline bool PaletteFrameVisible = true;
// Shift held on the palette.
inline bool ShiftHeld = false;

int32_t PaletteTileNumber();
// A left press at palette pixel (x, y) with the palette scrolled by `scroll` rows: a single pick,
// or with ShiftHeld an extension of the frame (as a drag does).
void PickPaletteTile(int button, int shift, int32_t x, int32_t y, int32_t scroll);
// A drag with the left button held: extends the frame to the cell under (x, y).
void DragPaletteSelection(int32_t x, int32_t y, int32_t scroll);
// Highest scroll value (rows of 32) for a sheet of `sheetHeight` pixels in a viewport of
// `viewHeight`; 0 when the sheet fits.
int32_t PaletteScrollMax(int32_t sheetHeight, int32_t viewHeight);
// After a scroll: the frame follows the selected row when that row is visible in the viewport.
void FollowPaletteScroll(int32_t scroll, int32_t viewHeight);
// The frame back to one tile (attribute mode always works with one cell).
void ResetPaletteFrameSize();

// ---- editing on the game view -------------------------------------------------------------------

inline constexpr int kEditorLeftButton = 1;
inline constexpr int kEditorRightButton = 2;

// The pick modes of the other editors take the position before the map editor does: while
// PathPickMode (the NPC path editor) or EditingQuests (the quest editor) is on, the cell goes to
// that editor's hook (unset: nothing) and the map is not edited.
inline std::function<void(int32_t column, int32_t row)> PathPointPick;
inline std::function<void(int32_t column, int32_t row)> QuestPointPick;

// A press or a move on the game view (x, y in map pixels, button 1 left, 2 right, anything else
// changes nothing).
void OnMapEditorMouse(int button, int shift, float x, float y);

// Map-wide operations, each after its Yes/No question.
void ClearMapLayer();
void ClearMapAttributes();
void FillMapAttribute();
void FillMapLayer();

// ---- backup --------------------------------------------------------------------------------------

// "Maps/map<N>BACKUP.ztc".
std::string MapBackupFileName(int32_t map);
// Writes the local player's map record (cache-file format) to its backup file; nothing when the
// local slot is not in use or its map is not a known map.
void WriteMapBackup();
// The one-step restore: the map record in memory is read back from the backup; the cache file is
// left as it is. Nothing without a valid backup. True when the map was restored.
bool RestoreMapBackup();
// Removes the backup of `map` when it exists.
void DeleteMapBackup(int32_t map);

// The map record being edited (the local player's map), or nullptr when there is none.
WorldMap* EditedMap();

} // namespace client
