// What the game keys ask of the world map and the teleport question, answered by the main game
// window: the map's cooldown and chosen destination count as 0 until the map was first made.
#include "panels/frmQuorin.h"
#include "panels/DemandeTP.h"
#include "panels/frmCarte.h"
#include "panels/hud_windows.h"

#include <algorithm>

namespace client {

bool frmQuorin::ToggleWorldMap() {
    frmCarte& map = WorldMapWindow();
    if (map.isVisible()) {
        map.hide();
        return false;
    }
    map.SetAlpha(255);
    map.ShowOwned(this);
    return true;
}

void frmQuorin::HideWorldMap() {
    if (frmCarte* map = LoadedWorldMapWindow()) map->hide();
}

int frmQuorin::WorldMapCooldown() {
    const frmCarte* map = LoadedWorldMapWindow();
    return map ? map->Cooldown : 0;
}

void frmQuorin::SetWorldMapCooldown(int seconds) {
    WorldMapWindow().Cooldown = static_cast<uint8_t>(std::clamp(seconds, 0, 255));
}

int frmQuorin::WorldMapLocation() {
    const frmCarte* map = LoadedWorldMapWindow();
    return map ? map->Location : 0;
}

void frmQuorin::ShowWarpQuestion(std::string_view question) {
    HudWindow<DemandeTP>().Ask(question);
}

} // namespace client
