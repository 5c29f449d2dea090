/*
 * Looks at both pointers anew on every call, so setting or clearing the fake acts from the next
 * Panels() call and leaves the installed real source as it was.
 */
#include "core/game_panels.h"

#include <stdexcept>

namespace client {
namespace {
GamePanels* g_fake = nullptr;
GamePanels& (*g_real)() = nullptr;
} // namespace

GamePanels& Panels() {
    if (g_fake) return *g_fake;
    if (!g_real) throw std::logic_error("no game panels installed");
    return g_real();
}
void SetGamePanels(GamePanels* panels) { g_fake = panels; }
void SetRealGamePanels(GamePanels& (*real)()) { g_real = real; }

} // namespace client
