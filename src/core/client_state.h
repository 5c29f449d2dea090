// Flags shared by start-up, the play loop and the windows that no other table owns. Start-up gives
// them their first values; each flag's owner changes it afterwards.
#pragma once

#include "core/play_state.h" // HideMapObjects

namespace client {

// The account's own settings file.
inline constexpr const char* kAccountIni = "Config/Account.ini";

inline bool DragActive = false; // the drag shared by the trade, VIP and tournament windows

} // namespace client
