/*
 * Keeps the installed login windows as a bare pointer, never deleted here; installing null makes
 * LoginRoad throw again.
 */
#include "core/login_windows.h"

#include <stdexcept>

namespace client {
namespace {
LoginWindows* g_windows = nullptr;
}

LoginWindows& LoginRoad() {
    if (!g_windows) throw std::logic_error("no login windows installed");
    return *g_windows;
}

void SetLoginWindows(LoginWindows* windows) { g_windows = windows; }

} // namespace client
