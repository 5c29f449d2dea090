// What the main game window's callers (game keys, movement, world messages, the play loop) ask of
// the quest log, the NPC text window and the quest counter, answered by those windows.
#include "panels/frmQuorin.h"
#include "core/player_table.h"
#include "panels/FrmPlayer.h"
#include "panels/FrmQuetes.h"
#include "panels/FrmtxtQ.h"
#include "panels/QueteIcone.h"
#include "panels/npc_text.h"

#include <QString>

namespace client {

bool frmQuorin::ToggleQuestLog() {
    return client::ToggleQuestLog();
}
void frmQuorin::HideQuestLog() {
    client::HideQuestLog();
}
void frmQuorin::SetQuestLogText(std::string_view label, std::string_view text) {
    SetQuestCounterText(label, text);
}

bool frmQuorin::NpcTextVisible() {
    return NpcTextWindowVisible();
}
void frmQuorin::ShowNpcFace(int face) {
    ShowNpcTextFace(face);
}
void frmQuorin::ShowTextWindow(std::string_view text) {
    client::ShowTextWindow(LocalSlot, text);
}
void frmQuorin::HideNpcText() {
    HideNpcTextWindow();
}

bool frmQuorin::HudVisible() {
    const FrmPlayer* hud = LoadedPlayerHudWindow();
    return hud && hud->isVisible();
}

TwipsRect frmQuorin::Hud() {
    const FrmPlayer* hud = LoadedPlayerHudWindow();
    if (!hud) return {};
    return {hud->TopTwips(), hud->LeftTwips(), hud->HeightTwips(), hud->WidthTwips()};
}

bool frmQuorin::QuestIconVisible() {
    const QueteIcone* counter = LoadedQuestCounterWindow();
    return counter && counter->isVisible();
}

void frmQuorin::ShowQuestIcon(bool shown) {
    if (shown)
        ShowQuestCounter();
    else if (QueteIcone* counter = LoadedQuestCounterWindow())
        counter->hide();
}

void frmQuorin::MoveQuestIcon(int top, int left) {
    QuestCounterWindow().MoveTwips(left, top);
}

void frmQuorin::SetQuestIconCount(int count) {
    QuestCounterWindow().lblnum->setText(QString::number(count));
}

} // namespace client
