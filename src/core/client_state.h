// Flags shared by start-up, the play loop and the windows that no other table owns. Start-up gives
// them their first values; each flag's owner changes it afterwards.
#pragma once

namespace client {

inline bool HideMapObjects = false; // the map editor hides players, NPCs and items
inline bool DragActive = false;     // the drag shared by the trade, VIP and tournament windows

} // namespace client
