#include "panels/SpellMacro.h"

#include "core/drawing_common.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "net/framing.h"
#include "panels/frmInfoBulle.h"

namespace client {

namespace {
constexpr int64_t kCastInterval = 1000; // ms since the last attack before the next cast
}

SpellMacro::SpellMacro() : PlayerWindow("SpellMacro") {
    SetGeometryTwips(0, 0, 780, 4050);
    SetAlpha(255);
    SetSkin("Themes/D/25.yrk");
    EnableDrag();
    for (int n = 1; n <= 6; ++n) {
        pic[n] = new SlotBox(this, n);
        pic[n]->setObjectName(QStringLiteral("pic%1").arg(n));
        pic[n]->setGeometry(10, 12 + (n - 1) * 44, 32, 32);
        pic[n]->onPress = [this](int index, Qt::MouseButton) { pic_Click(index); };
    }
}

void SpellMacro::pic_Click(int n) {
    if (n < 1 || n > 6 || MacroSpell[n] <= 0 || !Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    if (drawing::Since(me.AttackTick) <= kCastInterval) return;
    if (me.MoveKind != 0) {
        ShowInfoBubble("Tu ne peux pas lancer un sort en marchant!");
        return;
    }
    const int32_t spell = MacroSpell[n];
    // Stamped before the send: sending lets events run, and a second press handled meanwhile must
    // find the cast already under way.
    me.AttackState = 3;
    me.AttackTick = drawing::Now();
    SendMessage("cast", {spell});
}

} // namespace client
