// Handlers of the local player state messages: "picvalue", "buff", "finbuff", "bouclier", "finbouclier",
// "decon", "findecon", "para", "finpara", "target", "spells", "spellsupdate", "vq1".."vq7", "playerpoints",
// "updateforce", "updatedefense", "updateenergie", "updatevitesse", "playerlevel", "playerhp",
// "playermp", "playerstatspacket", "conoff", "changedir", "checksprite", "levelup".
//
// They write the local player's record (and the sprite, facing and level-up glow of any slot), the
// HUD FrmPlayer, the character sheet and the techniques window. Slots, counts and technique numbers
// from the server are checked before use: a bad one raises error 9, which the dispatcher turns into
// the reception error box and the end of the client.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/dispatch.h"
#include "panels/panel_handlers.h"
#include "panels/FrmPlayer.h"
#include "panels/Spellmenu.h"
#include "platform/clock.h"
#include "platform/plain_text.h"
#include "panels/FraInfo.h"
#include "platform/error.h"

#include <cmath>
#include <string>
#include <vector>

namespace client {
namespace {

constexpr const char* kSource = "client";
constexpr int32_t kMaxKnownSpells = 50;

enum class TrainingStat { Strength, Defence, Energy, Speed };

// The character sheet's training bar of a stat (barreFORCE, barreDEFENSE, barreENERGIE, barreVITESSE).
void SetTrainingBar(TrainingStat stat, int twips) {
    FraInfo& sheet = CharacterSheetWindow();
    QLabel* bars[] = {sheet.barreFORCE, sheet.barreDEFENSE, sheet.barreENERGIE, sheet.barreVITESSE};
    FraInfo::SetBarWidthTwips(bars[static_cast<int>(stat)], twips);
}

CharacterState& Local() {
    return Characters[LocalSlot];
}

// A slot of the player table named by the server.
CharacterState& PlayerAt(int32_t slot) {
    if (!Characters.Contains(slot)) RaiseError(9, kSource);
    return Characters[slot];
}

void OnPicValue(const Message& m) {
    PicValueMode = m.Byte(1);
    PlayerNameLift = m.Byte(2);
    NpcNameLift = m.Byte(3);
    if (PlayerNameLift == 0) PlayerNameLift = 2;
    if (PicValueMode == 0) PicValueMode = 64;
}

void OnPlayerHp(const Message& m) {
    const int32_t maxHp = m.Int32(1), hp = m.Int32(2), level = m.Int32(3);
    StorePlayerLevel(LocalSlot, level);
    Local().MaxHP = maxHp;
    StorePlayerHp(LocalSlot, hp);
    PlayerHudWindow().ShowHp(PlayerHpOf(LocalSlot), maxHp);
}

void OnPlayerMp(const Message& m) {
    const int32_t maxMp = m.Int32(1), mp = m.Int32(2);
    Local().MaxMP = maxMp;
    StorePlayerMp(LocalSlot, mp);
    PlayerHudWindow().ShowMp(PlayerMpOf(LocalSlot), maxMp);
}

void OnPlayerLevel(const Message& m) {
    const int32_t slot = m.Int32(1), level = m.Int32(2);
    if (slot == LocalSlot) StorePlayerLevel(LocalSlot, level);
}

void OnPlayerPoints(const Message& m) {
    Local().StatPoints = m.Int32(1);
    SetLabelText(CharacterSheetWindow().lblPoints, m.NumberText(1));
}

// A training message: a progress of 10 or more is a completed cycle, which starts again at 0.
void OnTraining(const Message& m, int32_t CharacterState::*progress, TrainingStat stat) {
    int32_t value = m.Int32(1);
    PlaySfx("MENU_Points.wav");
    if (value >= 10) {
        value = 0;
        SetTrainingBar(stat, 0);
    }
    Local().*progress = value;
}

// A training bar from the stats message: 0 or less empties it, a whole 1..10 gives 225 twips a
// step, anything else leaves it.
void ShowTrainingValue(double value, TrainingStat stat) {
    if (value <= 0)
        SetTrainingBar(stat, 0);
    else if (value <= 10 && value == std::floor(value))
        SetTrainingBar(stat, 225 * static_cast<int>(value));
}

void OnPlayerStats(const Message& m) {
    const double strength = m.Number(1), defence = m.Number(2), speed = m.Number(3), energy = m.Number(4);
    const double needed = m.Number(5), current = m.Number(6);
    const int32_t level = m.Int32(7);
    CharacterSheetWindow().ShowStats(strength, defence, speed, energy);
    PlayerHudWindow().ShowExperience(current, needed, m.NumberText(6), m.NumberText(5));
    StorePlayerLevel(LocalSlot, level);
    SetLabelText(CharacterSheetWindow().Niveaux, IntText(level));
    ShowTrainingValue(m.Number(8), TrainingStat::Strength);
    ShowTrainingValue(m.Number(9), TrainingStat::Defence);
    ShowTrainingValue(m.Number(10), TrainingStat::Energy);
    ShowTrainingValue(m.Number(11), TrainingStat::Speed);
}

void OnLevelUp(const Message& m) {
    CharacterState& c = PlayerAt(m.Int32(1));
    c.IconTick = static_cast<int32_t>(GetTickCount());
    c.IconLift = 1;
}

void OnCheckSprite(const Message& m) {
    const int32_t slot = m.Int32(1), sprite = m.Int32(2);
    PlayerAt(slot).Sprite = sprite;
}

void OnChangeDir(const Message& m) {
    const uint8_t dir = m.Byte(1);
    PlayerAt(m.Int32(2)).Dir = dir;
}

void OnConOff(const Message&) {
    InputLocked = !InputLocked;
}

void OnTarget(const Message& m) {
    // The slot field is read only for the kinds that name one: "target|0" comes without it.
    const double kind = m.Number(1);
    CharacterState& me = Local();
    if (kind == 0) {
        me.TargetPlayer = 0;
        me.TargetNpc = 0;
        return;
    }
    if (kind != 1 && kind != 2) return;
    // Stored as sent, 0 and slots beyond the tables included: a target is only ever compared with
    // the slot being drawn, never used as an index, so an unknown one just marks nobody.
    const int32_t slot = m.Int32(2);
    if (kind == 1) {
        PlaySfx("pop2.wav");
        me.TargetPlayer = slot;
        me.TargetNpc = 0;
    } else {
        PlaySfx("pop2.wav");
        me.TargetPlayer = 0;
        me.TargetNpc = slot;
    }
}

void OnEffectStart(const Message& m, int slot) {
    PlayerHudWindow().StartEffect(slot, m.NumberText(1), m.Trimmed(2), m.Number(3), m.NumberText(3));
}

void OnEffectEnd(int slot) {
    PlayerHudWindow().EndEffect(slot);
}

// Steps 2 to 4 of the technique list: the known techniques 1..n are replaced and listed. Every
// number is checked before anything is written.
void FillSpellList(const Message& m) {
    if (m.Number(1) == 0) return;
    const int32_t count = m.Int32(1);
    if (count > kMaxKnownSpells) RaiseError(9, kSource);
    std::vector<int32_t> spells;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t spell = m.Int32(static_cast<size_t>(i) + 1);
        if (spell != 0 && !SpellTemplates.Contains(spell)) RaiseError(9, kSource);
        spells.push_back(spell);
    }
    CharacterState& me = Local();
    std::vector<std::string> entries;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t spell = spells[static_cast<size_t>(i - 1)];
        me.Spells[i] = spell;
        if (spell != 0) entries.push_back(IntText(i) + " : " + TrimSpaces(SpellTemplates[spell].Name));
    }
    SpellMenuWindow().ShowSpellList(entries);
}

void OnSpells(const Message& m) {
    SpellMenuWindow().ToggleBeside(MainGameWindow());
    FillSpellList(m);
}

} // namespace

void RegisterPlayerHandlers() {
    SetMessageHandler("picvalue", OnPicValue);
    SetMessageHandler("playerhp", OnPlayerHp);
    SetMessageHandler("playermp", OnPlayerMp);
    SetMessageHandler("playerlevel", OnPlayerLevel);
    SetMessageHandler("playerpoints", OnPlayerPoints);
    SetMessageHandler("updateforce",
                      [](const Message& m) { OnTraining(m, &CharacterState::ForceProgress, TrainingStat::Strength); });
    SetMessageHandler("updatedefense", [](const Message& m) {
        OnTraining(m, &CharacterState::DefenseProgress, TrainingStat::Defence);
    });
    SetMessageHandler("updateenergie",
                      [](const Message& m) { OnTraining(m, &CharacterState::EnergyProgress, TrainingStat::Energy); });
    SetMessageHandler("updatevitesse",
                      [](const Message& m) { OnTraining(m, &CharacterState::SpeedProgress, TrainingStat::Speed); });
    SetMessageHandler("playerstatspacket", OnPlayerStats);
    SetMessageHandler("levelup", OnLevelUp);
    SetMessageHandler("checksprite", OnCheckSprite);
    SetMessageHandler("changedir", OnChangeDir);
    SetMessageHandler("conoff", OnConOff);
    SetMessageHandler("target", OnTarget);
    const char* starts[] = {"buff", "decon", "para", "bouclier"};
    const char* ends[] = {"finbuff", "findecon", "finpara", "finbouclier"};
    for (int slot = 1; slot <= kEffectSlots; ++slot) {
        SetMessageHandler(starts[slot - 1], [slot](const Message& m) { OnEffectStart(m, slot); });
        SetMessageHandler(ends[slot - 1], [slot](const Message&) { OnEffectEnd(slot); });
    }
    SetMessageHandler("spells", OnSpells);
    SetMessageHandler("spellsupdate", FillSpellList);
    for (int n = 1; n <= 7; ++n)
        SetMessageHandler("vq" + std::to_string(n), [n](const Message&) { CharacterSheetWindow().ShowOrb(n); });
}

} // namespace client
