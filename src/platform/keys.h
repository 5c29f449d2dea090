// The held-key state the play loop polls: which virtual keys are down at this moment. The key
// event filter of the main window feeds it (SetKeyHeld on press and release); tests set it
// directly. Codes are the virtual-key codes of the key table (65 'A' .. 90 'Z', 48 '0' .. 57 '9',
// 16 Shift, 17 Ctrl, 45 Insert, 37..40 the arrows) and of the fixed game keys (13 Enter, 27 Escape,
// 32 Space, 35 End, 112..123 F1..F12); codes outside 0..255 are never held.
#pragma once

namespace client {

constexpr int VkShift = 16;
constexpr int VkControl = 17;
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
constexpr int VkInsert = 45;
constexpr int VkBack = 8;
constexpr int VkTab = 9;
constexpr int VkReturn = 13;
constexpr int VkEscape = 27;
constexpr int VkSpace = 32;
constexpr int VkEnd = 35;
constexpr int VkHome = 36;
constexpr int VkDelete = 46;
constexpr int VkNumpad0 = 96; // .. 105 for the keypad's 9
constexpr int VkF1 = 112;     // .. 123 for F12
constexpr int VkF12 = 123;

bool KeyHeld(int virtualKey);
void SetKeyHeld(int virtualKey, bool held);
// Every key up (focus lost, tests).
void ReleaseAllKeys();

} // namespace client
