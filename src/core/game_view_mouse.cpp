#include "core/game_view_mouse.h"

#include "core/camera.h"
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

GameViewEditorHooks& EditorHooks() {
    static GameViewEditorHooks hooks;
    return hooks;
}

int32_t ViewToTile(float viewPixel, int32_t cameraTile) {
    // The whole pixel the position lies in: rounding would give a press in a tile's last half
    // pixel to the next tile.
    const double mapPixel = std::floor(static_cast<double>(viewPixel)) + static_cast<double>(cameraTile) * 32;
    return RoundToInt32(std::floor(mapPixel / 32));
}

bool HasAttributeDialog(uint8_t attribute) {
    switch (attribute) {
    case 2: case 3: case 9: case 13: case 14: case 18: case 19: case 25: case 27: return true;
    default: return false;
    }
}

} // namespace client
