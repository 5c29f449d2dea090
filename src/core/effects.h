// Technique, potion and warp effects on players, and the projectiles of players and NPCs.
// TEMPORARY: drawn by the effects work; the calls stand in their places of the frame.
#pragma once

namespace client {

void DrawPlayerSpellAnims(int casterSlot);
void DrawPlayerSpellEffect(int slot);
void DrawWarpEffect(int slot);
void ProcessPlayerProjectiles(int slot);
void ProcessNpcProjectiles(int npcSlot);
// The typewriter of the NPC text window advances once per frame.
void RevealNpcText();

} // namespace client
