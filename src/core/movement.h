// Local movement and attacks, run by the game tick of the play loop: the local character steps
// ahead of the server (its tile changes at once and its pixel offset starts at +-32 toward the tile
// it came from, then runs to 0), and starts its melee and ki attacks under one shared cooldown.
// Tiles are map tiles, offsets pixels, times GetTickCount values read as 32-bit signed numbers.
//
// Everything a map cell or the server put into a cell (a face, a projectile kind, an item) is
// checked against its table before use: a bad number leaves that piece out, it never traps.
#pragma once

#include <cstdint>

namespace client {

// Directions, as everywhere: 0 up, 1 down, 2 left, 3 right.
inline constexpr int kDirUp = 0, kDirDown = 1, kDirLeft = 2, kDirRight = 3;

// The 1100 ms between two attacks of either kind, measured from AttackTick.
inline constexpr int32_t kAttackCooldownMs = 1100;
// The 250 ms between two pick-up requests.
inline constexpr int32_t kPickUpPauseMs = 250;

// One game tick of the local player, in this order.
void TryStepPlayer();
void TryStartAttack();
// Whether the step the held directions ask for may start now; stores the facing it settles on,
// turns (with "playerdir") where a refusing tile says so and asks for a neighbouring map at an edge.
bool StepAllowed();
bool AnyDirectionHeld();
// One tick of a step: the offset moves 2 (walking) or 4 (running) pixels towards 0.
void AdvancePlayerOffset(int slot);
void AdvanceNpcOffset(int npcSlot);

// A click on the map at map pixel (x, y): "search" for that tile when it lies on the map.
void ClickMapTile(int button, int shift, float x, float y);
// The pick-up key: "mapgetitem" at most every 250 ms, and only with an empty chat line.
void RequestPickUp();

} // namespace client
