// What the options, key, sheet and guide windows ask of the windows around them: hiding a panel by
// its window name (a panel that is not loaded needs no hiding) and the main window's chat-line frame.
#pragma once

#include <string_view>

namespace client {

// Hides the loaded top-level window of that name; nothing when none is loaded.
void HideWindowNamed(std::string_view name);
// True when the loaded top-level window of that name is visible.
bool WindowNamedVisible(std::string_view name);
// Hides the main game window's child control of that name (the chat-line frame "Shape1").
void HideMainWindowControl(std::string_view name);

} // namespace client
