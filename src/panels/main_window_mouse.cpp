// The game view's mouse on the main game window: a press closes the small floating windows and
// leaves chat mode, then edits the map, hands a position to the quest editor, asks the server what
// lies on the tile or teleports an administrator there; a move keeps the tile and the view pixel
// under the mouse.
#include "panels/frmQuorin.h"

#include "core/camera.h"
#include "core/game_view_mouse.h"
#include "core/item_rules.h"
#include "core/movement.h"
#include "platform/numbers.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "net/framing.h"
#include "platform/dialogs.h"
#include "platform/ini.h"

#include <cmath>

namespace client {

namespace {

// The local player's map cell at (column, row), or nullptr when either is outside the map.
const MapCell* LocalCell(int32_t column, int32_t row) {
    if (!Characters.Contains(LocalSlot)) return nullptr;
    const int32_t map = Characters[LocalSlot].Map;
    if (!WorldMaps.Contains(map)) return nullptr;
    if (column < 0 || column > MaxMapX || row < 0 || row > MaxMapY) return nullptr;
    return &WorldMaps[map].Cell(column, row);
}

// The right press on an attribute with a dialog, the attribute window open: true when the player
// chose to edit it (its dialog is open and the press ends there).
bool EditAttributeInstead(int32_t column, int32_t row) {
    GameViewEditorHooks& hooks = EditorHooks();
    if (!hooks.AttributeWindowVisible || !hooks.AttributeWindowVisible()) return false;
    const MapCell* cell = LocalCell(column, row);
    if (!cell || !HasAttributeDialog(cell->Attribute)) return false;
    if (MsgBox("Clic sur 'Oui' pour editer et 'non' pour supprimer l'attribut?", MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return false;
    if (hooks.EditCellAttribute) hooks.EditCellAttribute(column, row);
    return true;
}

// The map pixel holding a view position: the whole pixel it lies in plus the camera's tiles.
float MapPixel(float viewPixel, int32_t cameraTile) {
    return std::floor(viewPixel) + static_cast<float>(cameraTile * 32);
}

void HideWindowNamed(std::string_view name) {
    if (QWidget* w = LoadedWindow(name)) w->hide();
}

} // namespace

void frmQuorin::picScreen_MouseDown(int button, int shift, float x, float y) {
    if (QWidget* chatWindow = LoadedWindow("chat");
        chatWindow && chatWindow->isVisible() && Val(GetIniValue("CONFIG", "LowEffect", "Config/Account.ini")) == 1)
        SetWindowTransparency(chatWindow, 100);
    for (std::string_view name : {"listjoueur", "AmiMenu", "frmTrade", "frmCarte"}) HideWindowNamed(name);
    LeaveChatMode();

    GameViewEditorHooks& hooks = EditorHooks();
    const bool editingPress = MapEditing && (button == kLeftButton || button == kRightButton);
    if (editingPress) {
        // The path editor takes the press in the window's place; the quest editor's pick goes to the
        // quest editor's boxes and leaves the main window in view.
        if (PathPickMode) hide();
        if (hooks.WriteMapBackup) hooks.WriteMapBackup();
    }
    const int32_t column = ViewToTile(x, CameraTileX);
    const int32_t row = ViewToTile(y, CameraTileY);
    // The press that answers the quest editor's request for a position is used up by it: going on
    // would also search the tile, teleport an administrator there (right button) or paint it with
    // the map editor's current tool, none of which the one picking a point asked for.
    if (QuestPickMode) {
        const int32_t map = Characters.Contains(LocalSlot) ? Characters[LocalSlot].Map : 0;
        show();
        if (hooks.QuestPositionPicked) hooks.QuestPositionPicked(column, row, map);
        QuestPickMode = false;
        return;
    }
    if (button == kRightButton && MapEditing && EditAttributeInstead(column, row)) return;

    const float mapX = MapPixel(x, CameraTileX);
    const float mapY = MapPixel(y, CameraTileY);
    if (editingPress) {
        if (hooks.OnMapEditorMouse) hooks.OnMapEditorMouse(button, shift, mapX, mapY);
        return;
    }
    if (MapEditing) return;
    if (button == kLeftButton) {
        ClickMapTile(button, shift, mapX, mapY);
    } else if (button == kRightButton) {
        const MapCell* cell = LocalCell(column, row);
        if (cell && cell->Attribute != 1 && Characters[LocalSlot].Access >= 1)
            SendMessage("tpadmin", {Characters[LocalSlot].Map, column, row});
    }
}

void frmQuorin::picScreen_MouseMove(int button, int shift, float x, float y) {
    GameViewEditorHooks& hooks = EditorHooks();
    if (MapEditing && hooks.OnMapEditorMouse)
        hooks.OnMapEditorMouse(button, shift, MapPixel(x, CameraTileX), MapPixel(y, CameraTileY));
    HoverTileX = ViewToTile(x, CameraTileX);
    HoverTileY = ViewToTile(y, CameraTileY);
    // The whole pixel the mouse lies in, as for the tile: a hover text never sits on the next tile.
    MouseViewX = RoundToInt32(std::floor(x));
    MouseViewY = RoundToInt32(std::floor(y));
    if (HoverTileX != LastHoverX || HoverTileY != LastHoverY) {
        SetItemHoverText(HoverTileX, HoverTileY);
        LastHoverX = HoverTileX;
        LastHoverY = HoverTileY;
    }
}

} // namespace client
