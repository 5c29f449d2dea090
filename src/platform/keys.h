// The held-key state the play loop polls: which virtual keys are down at this moment. The key
// event filter of the main window feeds it (SetKeyHeld on press and release); tests set it
// directly. Codes are the virtual-key codes of the key table (65 'A' .. 90 'Z', 48 '0' .. 57 '9',
// 16 Shift, 17 Ctrl, 45 Insert, 37..40 the arrows); codes outside 0..255 are never held.
#pragma once

namespace client {

constexpr int VkShift = 16;
constexpr int VkControl = 17;
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
constexpr int VkInsert = 45;

bool KeyHeld(int virtualKey);
void SetKeyHeld(int virtualKey, bool held);
// Every key up (focus lost, tests).
void ReleaseAllKeys();

} // namespace client
