#include "core/movement.h"

#include "core/definitions.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"

namespace client {
namespace {

void StepToward(int dir, int step, int16_t& x, int16_t& y) {
    switch (dir) {
    case 0: y = static_cast<int16_t>(y - step); break;
    case 1: y = static_cast<int16_t>(y + step); break;
    case 2: x = static_cast<int16_t>(x - step); break;
    case 3: x = static_cast<int16_t>(x + step); break;
    default: break;
    }
}

} // namespace

void TryStepPlayer() {}
void TryStartAttack() {}

void AdvancePlayerOffset(int slot) {
    CharacterState& p = Characters[slot];
    if (p.XOffset > 32 || p.XOffset < -32) {
        p.XOffset = 0;
        p.MoveKind = 0;
    } else if (p.YOffset > 32 || p.YOffset < -32) {
        p.YOffset = 0;
        p.MoveKind = 0;
    } else if (p.MoveKind == 1 || p.MoveKind == 2) {
        StepToward(p.Dir, p.MoveKind == 2 ? 4 : 2, p.XOffset, p.YOffset);
    }
    if (p.XOffset == 0 && p.YOffset == 0) p.MoveKind = 0;
}

void AdvanceNpcOffset(int npcSlot) {
    MapNpcSlot& n = MapNpcSlots[npcSlot];
    if (n.Moving != 1) return;
    StepToward(n.Dir, 2, n.XOffset, n.YOffset);
    if (n.XOffset == 0 && n.YOffset == 0) n.Moving = 0;
}

} // namespace client
