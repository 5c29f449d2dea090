#include "core/game_view_windows.h"

namespace client {
namespace {
GameViewWindows* g_windows = nullptr;
}

GameViewWindows* ViewWindows() { return g_windows; }
void SetViewWindows(GameViewWindows* windows) { g_windows = windows; }

void StartScreenShake() {
    if (g_windows) g_windows->StartScreenShake();
}

void StopScreenShake() {
    if (g_windows) g_windows->StopScreenShake();
}

} // namespace client
