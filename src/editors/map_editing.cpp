/*
 * Turns palette selections and mouse input on the game view into changes of the local player's
 * current map, and keeps a backup file of that map. The palette functions set the shared selection
 * (column, row, sheet, frame size); the mouse handler and the fill commands read it, together with
 * the selected layer or attribute and the mode flags, and write straight into the cells of
 * WorldMaps. Attribute values come from PendingAttribute, so it has to be set before a cell is
 * clicked or filled. Edits change only the map in memory; the backup functions encode that record
 * to a file and can put it back.
 */
#include "editors/map_editing.h"

#include "core/game_view_mouse.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/login_messages.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

#include <cmath>
#include <optional>

namespace client {
namespace {

// Pointers to the two members of MapCell that make up one layer, so that one piece of code can
// paint, clear or fill whichever layer is selected.
struct LayerFields {
    int32_t MapCell::*tile;
    uint8_t MapCell::*sheet;
};

// Indexed by the numeric value of MapLayer, so the rows must stay in the order of that
// enumeration; a row out of place would make edits land on another layer.
constexpr std::array<LayerFields, kMapLayerCount> kLayerFields{{
    {&MapCell::Ground, &MapCell::GroundSheet},
    {&MapCell::Mask, &MapCell::MaskSheet},
    {&MapCell::Anim, &MapCell::AnimSheet},
    {&MapCell::Mask2, &MapCell::Mask2Sheet},
    {&MapCell::M2Anim, &MapCell::M2AnimSheet},
    {&MapCell::Mask3, &MapCell::Mask3Sheet},
    {&MapCell::M3Anim, &MapCell::M3AnimSheet},
    {&MapCell::Fringe, &MapCell::FringeSheet},
    {&MapCell::FAnim, &MapCell::FAnimSheet},
    {&MapCell::Fringe2, &MapCell::Fringe2Sheet},
    {&MapCell::F2Anim, &MapCell::F2AnimSheet},
    {&MapCell::Fringe3, &MapCell::Fringe3Sheet},
    {&MapCell::F3Anim, &MapCell::F3AnimSheet},
}};

const LayerFields& FieldsOf(MapLayer layer) {
    // at() throws for a layer value beyond the table instead of reading past its end.
    return kLayerFields.at(static_cast<size_t>(layer));
}

// The sheet byte written with palette tiles; the sheet list offers no sheet above 255.
uint8_t PaletteSheetByte() {
    // Clamped before the cast because a bare cast would wrap: 300 would become sheet 44, while
    // here it gives 255, and a negative sheet gives 0.
    return static_cast<uint8_t>(PaletteSheet < 0 ? 0 : PaletteSheet > 255 ? 255 : PaletteSheet);
}

// The whole cell index holding map pixel `pixel`, or nullopt outside 0..max (and for values that
// are no number).
std::optional<int32_t> CellIndex(float pixel, int32_t max) {
    // floor, not truncation: pixel -5 gives cell -1 and is refused, where truncation would give
    // cell 0. Pixel 70 gives cell 2.
    const double cell = std::floor(static_cast<double>(pixel) / 32.0);
    // Written as a negated range test because every comparison with NaN is false, so NaN is
    // refused as well.
    if (!(cell >= 0.0 && cell <= static_cast<double>(max))) return std::nullopt;
    return static_cast<int32_t>(cell);
}

// Like CellIndex but for any position a pick mode may take (outside the map too).
std::optional<int32_t> AnyCellIndex(float pixel) {
    const double cell = std::floor(static_cast<double>(pixel) / 32.0);
    // The bounds are those of int32_t: converting a double outside them would be undefined.
    if (!(cell >= -2147483648.0 && cell <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(cell);
}

// Division by 32 rounded down for negative values too: -1 and -32 give -1, -33 gives -2, where
// plain division would give 0 for -1. The value is widened before the negation because the lowest
// int32_t has no positive counterpart.
int32_t FloorDiv32(int32_t v) {
    return v >= 0 ? v / 32 : -((-static_cast<int64_t>(v) + 31) / 32);
}

bool Confirm(std::string_view text, std::string_view title = {}) {
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgResult::Yes;
}

// Calls f once for each cell, row by row; MaxMapX and MaxMapY are the last valid indexes, not
// counts, hence the inclusive loops.
template <class F> void ForEveryCell(WorldMap& map, F f) {
    for (long y = 0; y <= MaxMapY; ++y)
        for (long x = 0; x <= MaxMapX; ++x)
            f(map.Cell(x, y));
}

// Stamps the selected palette rectangle on the map with its top-left tile at (c, r). A 64 by 32
// pixel frame clicked at column 5 fills columns 5 and 6 with two neighbouring tiles. Only the
// right and bottom edges are clipped, so the caller must pass a cell that lies on the map.
void PaintBlock(WorldMap& map, int32_t c, int32_t r) {
    const auto& f = FieldsOf(SelectedLayer);
    const int32_t rows = std::max(1, PaletteSelectionHeight / 32);
    const int32_t cols = std::max(1, PaletteSelectionWidth / 32);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < cols; ++j) {
            if (static_cast<int64_t>(c) + j > MaxMapX || static_cast<int64_t>(r) + i > MaxMapY) continue;
            MapCell& cell = map.Cell(c + j, r + i);
            // Tiles are numbered along the sheet row by row, kPaletteColumns to a row, as in
            // PaletteTileNumber.
            cell.*f.tile = (PaletteRow + i) * kPaletteColumns + PaletteCol + j;
            cell.*f.sheet = PaletteSheetByte();
        }
    }
}

} // namespace

// Returns a reference into the cell, so callers assign through it; it is valid only as long as the
// cell is.
int32_t& LayerTile(MapCell& cell, MapLayer layer) {
    return cell.*FieldsOf(layer).tile;
}
uint8_t& LayerSheet(MapCell& cell, MapLayer layer) {
    return cell.*FieldsOf(layer).sheet;
}

// The gate PlaceAttribute passes first: a code absent here, such as 0, 11 or 16, is never written
// by it. A new attribute needs an entry here and, if it carries values, a case there.
bool IsPlaceableAttribute(uint8_t code) {
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
    case 23:
    case 25:
    case 27:
    case 29:
    case 30:
        return true;
    default:
        return false;
    }
}

// Resets the values along with the code, so that an attribute placed later doesn't inherit data or
// text it does not set itself.
void EraseAttribute(MapCell& cell) {
    cell.Attribute = 0;
    cell.Data1 = cell.Data2 = cell.Data3 = 0;
    cell.String1.clear();
    cell.String2.clear();
    cell.String3.clear();
}

// Returns false, with the cell untouched, for a code that can't be placed. Otherwise the cell
// takes the code and the pending values that belong to it.
bool PlaceAttribute(MapCell& cell, uint8_t code) {
    if (!IsPlaceableAttribute(code)) return false;
    // These three codes replace only the attribute number; the cell's data and strings stay as
    // they were. The other codes start from an erased cell.
    if (code == 1 || code == 17 || code == 30) {
        cell.Attribute = code;
        return true;
    }
    const PendingAttributeValues& p = PendingAttribute;
    EraseAttribute(cell);
    cell.Attribute = code;
    switch (code) {
    case 2:
        cell.Data1 = p.WarpMap;
        cell.Data2 = p.WarpX;
        cell.Data3 = p.WarpY;
        break;
    case 3:
        cell.Data1 = p.MapItemNum;
        cell.Data2 = p.MapItemValue;
        break;
    case 5:
        cell.Data1 = p.KeyItem;
        cell.Data2 = p.KeyTake;
        break;
    case 6:
        cell.Data1 = p.SwitchX;
        cell.Data2 = p.SwitchY;
        cell.String1 = p.SwitchMessage;
        break;
    case 9:
        cell.Data1 = p.EditorShopNum;
        break;
    case 10:
        cell.Data1 = p.BlockClass1;
        cell.Data2 = p.BlockClass2;
        cell.Data3 = p.BlockClass3;
        break;
    case 12:
        cell.String1 = p.SoundFile;
        break;
    // Uses the same pending warp destination as code 2 and adds a question text.
    case 13:
        cell.Data1 = p.WarpMap;
        cell.Data2 = p.WarpX;
        cell.Data3 = p.WarpY;
        cell.String1 = p.WarpQuestion;
        break;
    case 14:
        cell.String1 = p.SignText;
        break;
    case 18:
        cell.Data1 = p.EditorNewClass;
        cell.Data2 = p.EditorReqClass;
        break;
    case 19:
        cell.Data1 = p.ScriptNum;
        break;
    case 23:
        cell.String1 = p.DoorCode;
        break;
    case 25:
        cell.Data1 = p.LevelMin;
        cell.Data2 = p.LevelFace;
        cell.String1 = p.LevelText;
        break;
    case 27:
        cell.Data1 = p.QuestFace;
        cell.Data2 = p.BlockQuestNum;
        cell.String1 = p.QuestText;
        break;
    case 29:
        cell.Data1 = p.BlockDir1;
        cell.Data2 = p.BlockDir2;
        cell.Data3 = p.BlockDir3;
        break;
    default:
        break; // 4, 7, 8, 15: the code and zeros
    }
    return true;
}

// ---- palette -------------------------------------------------------------------------------------

int32_t PaletteTileNumber() {
    return PaletteRow * kPaletteColumns + PaletteCol;
}

// Back to one tile, which makes PaintBlock write a single cell per click.
void ResetPaletteFrameSize() {
    PaletteSelectionWidth = 32;
    PaletteSelectionHeight = 32;
}

// Stretches the frame from its fixed top-left corner to the tile under the mouse. With the frame's
// left at 32, x = 100 is column 3, so the width becomes 4 * 32 - 32 = 96, three tiles. A position
// left of or above the corner leaves that dimension unchanged.
void DragPaletteSelection(int32_t x, int32_t y, int32_t scroll) {
    // A drag past the palette's last column stops at that column: a wider frame would place
    // tiles of the next sheet row.
    const int32_t col = std::min(FloorDiv32(x), kPaletteColumns - 1);
    const int32_t row = FloorDiv32(y);
    if (static_cast<int64_t>(col) * 32 >= PaletteFrameLeft)
        PaletteSelectionWidth = (col + 1) * 32 - PaletteFrameLeft;
    if (static_cast<int64_t>(row) * 32 >= PaletteFrameTop)
        PaletteSelectionHeight = (row + 1) * 32 - PaletteFrameTop;
    PaletteCol = FloorDiv32(PaletteFrameLeft);
    // The frame is in pixels of the visible palette, PaletteRow in rows of the whole sheet; the
    // scroll offset converts between them.
    PaletteRow = FloorDiv32(PaletteFrameTop) + scroll;
    // Attributes are placed one cell at a time, so no larger frame is kept while their letters are
    // shown.
    if (ShowAttributeLetters) ResetPaletteFrameSize();
}

// A plain left press starts a new one-tile selection, and with Shift held the existing one is
// extended. With scroll 5, y = 70 is visible row 2: PaletteRow becomes 7 and the frame's top 64.
void PickPaletteTile(int button, int /*shift*/, int32_t x, int32_t y, int32_t scroll) {
    if (button != kEditorLeftButton) return;
    if (ShiftHeld) {
        DragPaletteSelection(x, y, scroll);
        return;
    }
    const int32_t col = FloorDiv32(x), row = FloorDiv32(y);
    if (col < 0 || col >= kPaletteColumns || row < 0) return;
    PaletteCol = col;
    PaletteRow = row + scroll;
    PaletteFrameLeft = col * 32;
    PaletteFrameTop = (PaletteRow - scroll) * 32;
    PaletteFrameVisible = true;
    ResetPaletteFrameSize();
}

// The highest scroll position in whole rows: a sheet of 1000 pixels in a view of 320 gives 680 /
// 32 = 21. A sheet no taller than the view gives 0.
int32_t PaletteScrollMax(int32_t sheetHeight, int32_t viewHeight) {
    const int64_t rows = (static_cast<int64_t>(sheetHeight) - viewHeight) / 32;
    return rows > 0 ? static_cast<int32_t>(rows) : 0;
}

// Keeps the frame on the selected tile while the palette scrolls, as long as part of that tile's
// row is in view. Row 10 at scroll 9 puts the frame's top at 32. The selection itself does not
// change.
void FollowPaletteScroll(int32_t scroll, int32_t viewHeight) {
    const int64_t top = static_cast<int64_t>(PaletteRow) * 32, first = static_cast<int64_t>(scroll) * 32;
    if (first - 32 < top && top < viewHeight + first) {
        PaletteFrameTop = (PaletteRow - scroll) * 32;
        PaletteFrameVisible = true;
    }
}

// ---- editing on the game view -------------------------------------------------------------------

WorldMap* EditedMap() {
    const int32_t map = PlayerMapOf(LocalSlot);
    if (!WorldMaps.Contains(map)) return nullptr;
    return &WorldMaps[map];
}

void OnMapEditorMouse(int button, int /*shift*/, float x, float y) {
    // Picking a point comes before editing and returns even when no callback is set, so a click
    // meant to choose a position never changes the map. Any button counts here, and path picking
    // wins over quest picking.
    if (PathPickMode || EditingQuests) {
        const auto c = AnyCellIndex(x), r = AnyCellIndex(y);
        if (!c || !r) return;
        if (PathPickMode) {
            if (PathPointPick) PathPointPick(*c, *r);
        } else if (QuestPointPick) {
            QuestPointPick(*c, *r);
        }
        return;
    }
    if (!MapEditing) return;
    const auto c = CellIndex(x, MaxMapX), r = CellIndex(y, MaxMapY);
    if (!c || !r) return;
    WorldMap* map = EditedMap();
    if (!map) return;
    MapCell& cell = map->Cell(*c, *r);
    // Layer mode is tested first for both buttons; attributes are touched only when it is off and
    // their letters are shown.
    if (button == kEditorLeftButton) {
        if (LayerMode)
            PaintBlock(*map, *c, *r);
        else if (ShowAttributeLetters)
            PlaceAttribute(cell, SelectedAttribute);
    } else if (button == kEditorRightButton) {
        if (LayerMode)
            LayerTile(cell, SelectedLayer) = 0;
        else if (ShowAttributeLetters)
            EraseAttribute(cell);
    }
}

void ClearMapLayer() {
    if (!Confirm("Es-tu sur de vouloir effacer compl\xE8tement cette couche?", GameTitle)) return;
    // Looked up only after the answer, so no map pointer is held while the question is open.
    WorldMap* map = EditedMap();
    if (!map) return;
    ForEveryCell(*map, [](MapCell& cell) {
        LayerTile(cell, SelectedLayer) = 0;
        LayerSheet(cell, SelectedLayer) = 0;
    });
}

void ClearMapAttributes() {
    if (!Confirm("Es-tu sur de vouloir effacer les attributs de cette carte?", GameTitle)) return;
    WorldMap* map = EditedMap();
    if (!map) return;
    ForEveryCell(*map, [](MapCell& cell) { cell.Attribute = 0; });
}

void FillMapAttribute() {
    if (!Confirm("Tu es s\xFBr de vouloir r\xE9p\xE8ter cet attribut sur la surface de la carte?")) return;
    // Tested after the question: a Yes given while the attribute letters are off changes nothing.
    if (!ShowAttributeLetters) return;
    WorldMap* map = EditedMap();
    if (!map) return;
    ForEveryCell(*map, [](MapCell& cell) { PlaceAttribute(cell, SelectedAttribute); });
}

void FillMapLayer() {
    if (!Confirm("Es-tu sur de vouloir r\xE9p\xE8ter cette case sur la surface de la carte?")) return;
    if (!LayerMode) return;
    WorldMap* map = EditedMap();
    if (!map) return;
    // Only the top-left tile of the selection is repeated, however large the frame is. Tile and
    // sheet are computed once and are the same for the whole map.
    const int32_t tile = PaletteTileNumber();
    const uint8_t sheet = PaletteSheetByte();
    ForEveryCell(*map, [&](MapCell& cell) {
        LayerTile(cell, SelectedLayer) = tile;
        LayerSheet(cell, SelectedLayer) = sheet;
    });
}

// ---- backup --------------------------------------------------------------------------------------

std::string MapBackupFileName(int32_t map) {
    return "Maps/map" + std::to_string(map) + "BACKUP.ztc";
}

// Does nothing when the local slot is not in use or its map is outside the table, so an existing
// backup is then left alone.
void WriteMapBackup() {
    if (!SlotInUse(LocalSlot)) return;
    const int32_t map = PlayerMapOf(LocalSlot);
    if (!WorldMaps.Contains(map)) return;
    const std::vector<uint8_t> bytes = EncodeMapRecord(WorldMaps[map]);
    CreateAppFolder("Maps");
    // Written whole: a shorter record never leaves the tail of an older one behind.
    WriteAppFileAtomic(MapBackupFileName(map), bytes.data(), bytes.size());
}

// True only when the map in memory was replaced; each failure returns before the assignment and
// leaves it as it was.
bool RestoreMapBackup() {
    const int32_t map = PlayerMapOf(LocalSlot);
    if (map <= 0 || !WorldMaps.Contains(map)) return false;
    const auto bytes = ReadAppFile(MapBackupFileName(map));
    if (!bytes) return false;
    // A backup that is no whole record for the limits in force would only make the cache reader
    // drop the cache file: leave both as they are.
    std::optional<WorldMap> record = DecodeMapRecord(*bytes, MaxMapX, MaxMapY);
    if (!record) return false;
    // Only the map in memory goes back: the cache file keeps the map as the server last sent it,
    // so quitting without saving drops the restored edit with the others.
    WorldMaps[map] = std::move(*record);
    return true;
}

void DeleteMapBackup(int32_t map) {
    if (map <= 0) return;
    const std::string name = MapBackupFileName(map);
    // A map may have no backup, so the file's presence is checked before its removal.
    if (FileExistsInAppFolder(name)) RemoveAppFile(name);
}

} // namespace client
