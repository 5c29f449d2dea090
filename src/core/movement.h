// Local movement and attacks, run by the game tick of the play loop.
// TryStepPlayer and TryStartAttack are TEMPORARY no-ops until the movement work lands; the offset
// advances are in place because the pace of every moving character rests on them.
#pragma once

namespace client {

void TryStepPlayer();
void TryStartAttack();
// One tick of a step: the offset moves 2 (walking) or 4 (running) pixels towards 0.
void AdvancePlayerOffset(int slot);
void AdvanceNpcOffset(int npcSlot);

} // namespace client
