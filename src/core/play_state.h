// Shared state of the game view (beside Playing and AwaitingMap of the player table) that several windows write and the play loop reads: the map
// transfer and editor flags, the tile and pixel under the mouse, the chat line's copy, the server's drawing values, the
// macro techniques and the map editor's palette selection. Plain values, written on the one
// user-interface thread.
#pragma once

#include <cstdint>
#include <string>

namespace client {

inline bool HideMapObjects = false;       // the map editor hides items, characters and notices
inline bool MapEditing = false;           // the map editor is open
inline bool ShowAttributeLetters = false; // the map editor shows attribute letters instead of its cursor

// The local player's map before the last warp asked by the client; the end of the map transfer
// keeps the music playing when the new map has the same.
inline int32_t PreviousMap = 0;

// The tile and the view pixel under the mouse (set by the game view's mouse handler).
inline int32_t HoverTileX = 0, HoverTileY = 0;
inline int32_t MouseViewX = 0, MouseViewY = 0;

// Drawing values sent by the server ("picvalue").
inline uint8_t PicValueMode = 64;
inline uint8_t PlayerNameLift = 2;
inline uint8_t NpcNameLift = 0;

// The copy of the chat input line taken at each of its key-downs (emptied after each Enter).
inline std::string ChatText;

// Technique of each macro slot 1..6 (index 0 unused).
inline int32_t MacroSpell[7] = {};

// The map editor's palette: the sheet shown, the selected block's first tile and its size in pixels.
inline int32_t PaletteSheet = 0, PaletteCol = 0, PaletteRow = 0;
inline int32_t PaletteSelectionWidth = 32, PaletteSelectionHeight = 32;

} // namespace client
