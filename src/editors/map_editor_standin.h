// Stand-in for the map editor's opening until the map editor lands: OpenMapEditor opens the map
// editor on the local player's current map. This stand-in only counts its calls.
#pragma once

namespace client {

inline int MapEditorOpenings = 0;
void OpenMapEditor();

} // namespace client
