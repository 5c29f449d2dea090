// Technique, potion and warp effects on players, and the projectiles of players and map NPCs. The
// server's messages start them; these procedures run once per composed frame, advance each
// effect's clock (its last tick and frame), draw it into the back buffer and end it after its last
// frame. Projectiles also move and hit-test themselves here: the client that shot one reports its
// hits, and an NPC's projectile that reaches the local player is reported by this client.
//
// Positions are offsets from the target's origin (its tile times 32 plus its pixel offset, less the
// camera; the local player's origin is LocalViewX/Y). Projectile tiles are map tiles; a projectile's
// current tile is its start tile moved by the whole tiles of its distance. An index that no table
// or sheet holds (technique, sheet, target, kind, direction) draws and reports nothing.
#pragma once

namespace client {

// The running technique animations of one caster (its SpellAnimSpell names the technique).
void DrawPlayerSpellAnims(int casterSlot);
// The potion effect on a player.
void DrawPlayerSpellEffect(int slot);
// The warp effect on a player.
void DrawWarpEffect(int slot);
// Moves, draws and tests the projectiles of one player, then of one map NPC.
void ProcessPlayerProjectiles(int slot);
void ProcessNpcProjectiles(int npcSlot);

} // namespace client
