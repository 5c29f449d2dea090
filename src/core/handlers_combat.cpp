// Handlers of the combat and effect messages: "potionhp", "potionmp", "potionhpmp", "fintransformationok",
// "affichetp", "affichetp2", "transformation1".."transformation4", "elecok", "quorinmouve", "elec1",
// "sonvelsor", "attack2", "erreurtp", "blitplayerdmg", "npcrate", "npcrate2", "blitnpcdmg",
// "blitnpcdmg2", "msginfo", "esquiveinfo", "critiqueinfo", "rateinfo", "sound", "checkarrows",
// "checkarrowsnpc", "spellanim", "checkemoticons", "damagedisplay".
//
// The server decides every hit and effect; each handler only records the start of one (its kind,
// target and start tick) and the play loop draws and ends it. Every slot, projectile kind and
// technique number is checked against its table before anything changes: a bad one raises error 9
// and takes the reception error path.
#include "core/definitions.h"
#include "core/effects.h"
#include "core/frame_composition.h"
#include "core/game_view_windows.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/dispatch.h"
#include "core/game_handlers.h"
#include "platform/clock.h"
#include "platform/error.h"

#include <string>

namespace client {
namespace {

int32_t Now() { return static_cast<int32_t>(GetTickCount()); }

// The player slot of field `field`, checked against the player table.
CharacterState& PlayerAt(const Message& m, size_t field) { return Characters[m.Int32(field)]; }

bool OnLocalMap(int32_t slot) { return PlayerMapOf(slot) == PlayerMapOf(LocalSlot); }

// A notice's target: 0 (none) or a slot of the table it names.
int32_t NoticeSlot(int32_t slot, long upper) {
    if (slot < 0 || slot > upper) RaiseError(ErrIndexOutOfRange, "client");
    return slot;
}

void OnAttack2(const Message& m) {
    const int32_t slot = m.Int32(1);
    if (slot == LocalSlot) return;
    CharacterState& p = Characters[slot];
    p.AttackState = 3;
    p.AttackTick = Now();
}

// ---- combat notices -------------------------------------------------------------------------------

void OnBlitPlayerDmg(const Message& m) {
    const int32_t damage = m.StrictInt32(1);
    const int32_t npc = NoticeSlot(m.Int32(2), kMapNpcSlotCount);
    SetCombatNotice(NoticeKind::NpcHit, IntText(damage), npc);
}
void OnNpcRate(const Message& m) {
    SetCombatNotice(NoticeKind::NpcMiss, {}, NoticeSlot(m.Int32(1), kMapNpcSlotCount));
}
void OnNpcRate2(const Message& m) {
    SetCombatNotice(NoticeKind::NpcNoEnergy, {}, NoticeSlot(m.Int32(1), kMapNpcSlotCount));
}
void OnBlitNpcDmg(const Message& m) { SetCombatNotice(NoticeKind::LocalHit, IntText(m.StrictInt32(1)), LocalSlot); }
void OnBlitNpcDmg2(const Message& m) {
    const int32_t damage = m.StrictInt32(1);
    const int32_t slot = NoticeSlot(m.Int32(2), Characters.upper());
    SetCombatNotice(NoticeKind::PlayerHit, IntText(damage), slot);
}
void OnMsgInfo(const Message& m) { SetCombatNotice(NoticeKind::XpGain, IntText(m.StrictInt32(1)), LocalSlot); }
void OnEsquiveInfo(const Message&) { SetCombatNotice(NoticeKind::Dodge, {}, LocalSlot); }
void OnCritiqueInfo(const Message&) { SetCombatNotice(NoticeKind::Critical, {}, LocalSlot); }
void OnRateInfo(const Message&) { SetCombatNotice(NoticeKind::LocalMiss, {}, LocalSlot); }

// Kept in one of the two floating-text lists; nothing shows them.
void OnDamageDisplay(const Message& m) {
    Table<FloatingText>& list = m.Number(1) != 0 ? FloatingTextsB : FloatingTextsA;
    const std::string_view text = m.Text(2);
    const int32_t value = m.Int32(3);
    FloatingText* entry = nullptr;
    for (FloatingText& e : list) {
        if (!e.InUse) {
            entry = &e;
            break;
        }
    }
    // All taken: the first entry is replaced.
    if (!entry && list.begin() != list.end()) entry = &*list.begin();
    if (!entry) return;
    entry->Text.assign(text);
    entry->Value = value;
    entry->InUse = 1;
}

// ---- projectiles ----------------------------------------------------------------------------------

// Starts a projectile in the first free entry, from the tile in front of the shooter at (x, y)
// facing `facing` (0 up, 1 down, 2 left, 3 right). Returns the entry, or nullptr when every entry
// flies, the facing is none of the four or the start tile lies outside the map. A shot that starts
// outside the map leaves its entry free: it could never be seen, and flying it would only report
// its range end for a projectile nobody saw.
template <class Projectile, class Entries>
Projectile* Launch(Entries& entries, int32_t kind, int32_t facing, int x, int y, uint8_t beam) {
    const ArrowTemplate& arrow = ArrowTemplates[kind];
    if (facing < 0 || facing > 3) return nullptr;
    // By facing: the start tile's step and the flight direction (0 down, 1 up, 2 right, 3 left).
    static constexpr int kStepX[4] = {0, 0, -1, 1}, kStepY[4] = {-1, 1, 0, 0}, kFlight[4] = {1, 0, 3, 2};
    const int startX = x + kStepX[facing], startY = y + kStepY[facing];
    if (startX < 0 || startX > MaxMapX || startY < 0 || startY > MaxMapY) return nullptr;
    Projectile* p = nullptr;
    for (Projectile& e : entries) {
        if (!e.Active) {
            p = &e;
            break;
        }
    }
    if (!p) return nullptr;
    p->ArrowNum = kind;
    p->SheetRow = arrow.Pic;
    p->LastTick = Now();
    p->DistX = p->DistY = 0;
    p->StartX = startX;
    p->StartY = startY;
    p->Beam = beam;
    p->Dir = static_cast<uint8_t>(kFlight[facing]);
    p->Active = 1;
    return p;
}

void OnCheckArrows(const Message& m) {
    CharacterState& shooter = PlayerAt(m, 1);
    const int32_t kind = m.Int32(2);
    const int32_t facing = m.Int32(3);
    const uint8_t beam = m.Byte(4);
    constexpr int32_t kFirstFrame[4] = {0, 5, 9, 13}; // by flight direction
    if (PlayerProjectile* p =
            Launch<PlayerProjectile>(shooter.Projectiles, kind, facing, shooter.X, shooter.Y, beam))
        p->Frame = kFirstFrame[p->Dir];
}

void OnCheckArrowsNpc(const Message& m) {
    MapNpcSlot& npc = MapNpcSlots[m.Int32(1)];
    const int32_t kind = m.Int32(2);
    const int32_t facing = m.Int32(3);
    m.Int32(4); // carried by the message, not used
    const uint8_t beam = m.Byte(5);
    Launch<NpcProjectile>(npc.Projectiles, kind, facing, npc.X, npc.Y, beam);
}

// ---- techniques, potions, transformations, warps --------------------------------------------------

void OnSpellAnim(const Message& m) {
    const int32_t targetIndex = m.Int32(7);
    if (targetIndex <= -1) return;
    SpellTemplate& spell = SpellTemplates[m.Int32(1)];
    const int32_t sheet = m.Int32(2), frameMs = m.Int32(3), frames = m.Int32(4);
    CharacterState& caster = PlayerAt(m, 5);
    const int32_t targetKind = m.Int32(6);
    spell.AnimSheet = sheet;
    spell.AnimFrameMs = frameMs;
    spell.AnimFrames = frames;
    caster.SpellAnimSpell = m.Int32(1);
    caster.AttackState = 3;
    for (SpellAnimation& e : caster.SpellAnimations) {
        if (e.Active) continue;
        e.Cycle = 0;
        e.Frame = 0;
        e.LastTick = Now();
        e.TargetIsNpc = targetKind;
        e.TargetIndex = targetIndex;
        e.Active = 1;
        return;
    }
}

void StartPotion(const Message& m, int32_t kind) {
    CharacterState& p = PlayerAt(m, 1);
    PlaySfx(m.Text(2));
    p.PotionKind = kind;
    p.PotionFrame = 0;
    p.PotionTick = Now();
    p.PotionOn = 1;
}

void StartTransformation(const Message& m, const char* sound) {
    const int32_t slot = m.StrictInt32(1);
    CharacterState& p = Characters[slot];
    const int32_t row = m.Int32(3);
    if (OnLocalMap(slot)) PlaySfx(sound);
    p.WalkFrame = 0;
    p.BigAttackTick = Now();
    p.Transforming = 1;
    p.AuraFrame = 0;
    p.AuraTick = Now();
    p.AuraOn = 1;
    p.BigAttackRow = row;
}

void OnFinTransformationOk(const Message& m) {
    const int32_t slot = m.Int32(1);
    CharacterState& p = Characters[slot];
    const int32_t sprite = m.StrictInt32(2);
    if (OnLocalMap(slot)) PlaySfx("fin.wav");
    p.Transforming = 0;
    p.BigAttackFrame = 0;
    p.AuraOn = 0;
    StorePlayerSprite(slot, sprite);
}

void OnElecOk(const Message& m) {
    CharacterState& p = PlayerAt(m, 1);
    p.AuraTick = Now();
    p.AuraFrame = 0;
    p.AuraOn = 1;
}
void OnElec1(const Message& m) {
    CharacterState& p = PlayerAt(m, 1);
    p.AuraRow = m.Int32(2);
}

void StartWarp(const Message& m, const char* sound) {
    const int32_t slot = m.Int32(1);
    CharacterState& p = Characters[slot];
    if (OnLocalMap(slot)) PlaySfx(sound);
    p.WarpFrame = 0;
    p.WarpTick = Now();
    p.WarpOn = 1;
    DrawWarpEffect(slot);
}

void OnCheckEmoticons(const Message& m) {
    CharacterState& p = PlayerAt(m, 1);
    p.EmoticonNum = m.Int32(2);
    p.EmoticonTick = Now();
    p.EmoticonFrame = 0;
}

// ---- sounds ---------------------------------------------------------------------------------------

void OnSound(const Message& m) {
    std::string kind(m.Trimmed(1));
    for (char& c : kind)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (kind == "attack") PlaySfx("sword.wav");
    else if (kind == "attack2" || kind == "attack3") PlaySfx("explosion.wav");
    else if (kind == "critical") PlaySfx("critical.wav");
    else if (kind == "miss" || kind == "esquive") PlaySfx("miss.wav");
    else if (kind == "pain") PlaySfx("pain.wav");
    else if (kind == "key") PlaySfx("key.wav");
    else if (kind == "magic" || kind == "soundattribute") PlaySfx(m.Trimmed(2));
    // "warp" and any other kind: the warp flash plays its own sound.
}

} // namespace

void RegisterCombatHandlers() {
    SetMessageHandler("attack2", OnAttack2);
    SetMessageHandler("blitplayerdmg", OnBlitPlayerDmg);
    SetMessageHandler("npcrate", OnNpcRate);
    SetMessageHandler("npcrate2", OnNpcRate2);
    SetMessageHandler("blitnpcdmg", OnBlitNpcDmg);
    SetMessageHandler("blitnpcdmg2", OnBlitNpcDmg2);
    SetMessageHandler("msginfo", OnMsgInfo);
    SetMessageHandler("esquiveinfo", OnEsquiveInfo);
    SetMessageHandler("critiqueinfo", OnCritiqueInfo);
    SetMessageHandler("rateinfo", OnRateInfo);
    SetMessageHandler("damagedisplay", OnDamageDisplay);
    SetMessageHandler("checkarrows", OnCheckArrows);
    SetMessageHandler("checkarrowsnpc", OnCheckArrowsNpc);
    SetMessageHandler("spellanim", OnSpellAnim);
    SetMessageHandler("potionhp", [](const Message& m) { StartPotion(m, 0); });
    SetMessageHandler("potionmp", [](const Message& m) { StartPotion(m, 1); });
    SetMessageHandler("potionhpmp", [](const Message& m) { StartPotion(m, 2); });
    SetMessageHandler("transformation1", [](const Message& m) { StartTransformation(m, "hxq1.wav"); });
    SetMessageHandler("transformation2", [](const Message& m) { StartTransformation(m, "hxq2.wav"); });
    SetMessageHandler("transformation3", [](const Message& m) { StartTransformation(m, "hxq3.wav"); });
    SetMessageHandler("transformation4", [](const Message& m) { StartTransformation(m, "hxq3.wav"); });
    SetMessageHandler("fintransformationok", OnFinTransformationOk);
    SetMessageHandler("elecok", OnElecOk);
    SetMessageHandler("elec1", OnElec1);
    SetMessageHandler("affichetp", [](const Message& m) { StartWarp(m, "warp.wav"); });
    SetMessageHandler("affichetp2", [](const Message& m) { StartWarp(m, "warp3.wav"); });
    SetMessageHandler("sonvelsor", [](const Message& m) { PlaySfx(m.Text(1)); });
    SetMessageHandler("sound", OnSound);
    SetMessageHandler("quorinmouve", [](const Message&) { StartScreenShake(); });
    SetMessageHandler("checkemoticons", OnCheckEmoticons);
    SetMessageHandler("erreurtp", [](const Message&) { PlaySfx("MENU_Erreur.wav"); });
}

} // namespace client
