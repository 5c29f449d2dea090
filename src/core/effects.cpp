#include "core/effects.h"

namespace client {

void DrawPlayerSpellAnims(int) {}
void DrawPlayerSpellEffect(int) {}
void DrawWarpEffect(int) {}
void ProcessPlayerProjectiles(int) {}
void ProcessNpcProjectiles(int) {}
void RevealNpcText() {}

} // namespace client
