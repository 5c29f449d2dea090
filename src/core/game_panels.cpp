#include "core/game_panels.h"

namespace client {
namespace {
GamePanels g_defaults;
GamePanels* g_panels = nullptr;
} // namespace

GamePanels& Panels() { return g_panels ? *g_panels : g_defaults; }
void SetGamePanels(GamePanels* panels) { g_panels = panels; }

} // namespace client
