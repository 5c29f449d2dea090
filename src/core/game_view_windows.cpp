/*
 * Picks the fake or the real windows anew at each call and forwards the shake requests to them.
 * With neither set, ViewWindows() gives nullptr and both shorthands do nothing, so callers of
 * those need no check.
 */
#include "core/game_view_windows.h"

namespace client {
namespace {
GameViewWindows* g_fake = nullptr;
GameViewWindows& (*g_real)() = nullptr;
} // namespace

GameViewWindows* ViewWindows() {
    if (g_fake) return g_fake;
    return g_real ? &g_real() : nullptr;
}
void SetViewWindows(GameViewWindows* windows) { g_fake = windows; }
void SetRealViewWindows(GameViewWindows& (*real)()) { g_real = real; }

void StartScreenShake() {
    if (GameViewWindows* w = ViewWindows()) w->StartScreenShake();
}

void StopScreenShake() {
    if (GameViewWindows* w = ViewWindows()) w->StopScreenShake();
}

} // namespace client
