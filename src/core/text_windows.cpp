/*
 * Keeps a non-owning pointer to the installed text windows, which must outlive their use through
 * Texts.
 */
#include "core/text_windows.h"

#include <stdexcept>

namespace client {
namespace {
TextWindows* g_windows = nullptr;
}

TextWindows& Texts() {
    if (!g_windows) throw std::logic_error("no text windows installed");
    return *g_windows;
}

void SetTextWindows(TextWindows* windows) { g_windows = windows; }

} // namespace client
