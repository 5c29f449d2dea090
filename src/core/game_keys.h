// The game keys of the main game window. Every key event of the window (its controls' included)
// comes here first: fixed keys (Space, Escape, F1..F5, F12, End, the arrows, Enter) and twelve keys
// chosen in Config/Touches.ini [TOUCHES], read again at every key event so a saved change acts at
// once. Movement and attacks are not carried out here: the keys set the held flags of the play
// loop (DirUp.., RunHeld, AttackHeld, KiHeld) and the game tick acts on them. Key codes are the
// virtual-key codes of platform/keys.h.
#pragma once

#include <string_view>

namespace client {

// The virtual-key code a key setting of Config/Touches.ini names through the key table; a missing
// or non-numeric value, or one outside the table, names entry 0 ("A").
int ConfiguredKey(std::string_view setting);

// A key going down (state 1) or up (state 0). `shift` is not used.
void OnGameKey(int state, int keyCode, int shift);
// A typed character; only Enter (13) acts: code doors, the tile under the player, signs.
void OnGameKeyPress(int keyAscii);
// Escape typed in the main window: the floating panels close, the NPC text completes or hides, and
// chat mode ends.
void EscapeKeyPress();

} // namespace client
