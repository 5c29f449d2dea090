// The effect entries carried by players and map NPCs: running technique animations and flying
// projectiles. Their handlers start them (an entry's clock is its last tick and frame); the drawing
// advances and ends them. Every number starts at 0: a zero entry is an idle one.
#pragma once

#include <cstdint>

namespace client {

// One running technique animation of a caster, on a player or a map NPC.
struct SpellAnimation {
    uint8_t Active = 0;      // 1 while the entry runs
    int32_t LastTick = 0;    // tick count of the last frame change
    int32_t Frame = 0;       // 0..10
    int32_t Cycle = 0;       // completed passes through the 11 frames
    int32_t TargetIndex = 0; // player slot or map-NPC slot
    int32_t TargetIsNpc = 0; // non-zero: TargetIndex is a map-NPC slot

    bool operator==(const SpellAnimation&) const = default;
};

// Fields shared by the projectiles of players and of map NPCs. Tiles are map tiles, distances pixels.
struct ProjectileFields {
    uint8_t Active = 0;   // 1 while the projectile flies
    int32_t ArrowNum = 0; // projectile kind, index into ArrowTemplates
    int32_t SheetRow = 0; // row on the projectile or beam sheet
    int32_t LastTick = 0; // tick count of the last step
    int32_t DistX = 0;    // distance flown (both grow together)
    int32_t DistY = 0;
    int32_t StartX = 0; // start tile
    int32_t StartY = 0;
    uint8_t Dir = 0;  // flight direction: 0 down, 1 up, 2 right, 3 left
    uint8_t Beam = 0; // non-zero: a beam (beam sheet, moves faster)

    bool operator==(const ProjectileFields&) const = default;
};

struct PlayerProjectile : ProjectileFields {
    int32_t Frame = 0; // animation frame

    bool operator==(const PlayerProjectile&) const = default;
};

struct NpcProjectile : ProjectileFields {
    bool operator==(const NpcProjectile&) const = default;
};

} // namespace client
