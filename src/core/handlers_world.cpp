// Handlers of the world messages: the live NPCs of the current map ("spawnnpc", "npcattack",
// "mortpnj", "npcdir", "npcmove", "npchp"), the other players ("playerdata", "playermove",
// "playerdir", "attack1"), the local player's corrected tile ("playerxy"), the NPC face of the text
// window ("picnpc") and the auction house ("hotel").
//
// A step arrives with the mover already on its new tile and an offset of 32 pixels pointing back to
// the tile it came from; the game tick runs it to 0. Slots outside their tables and values that do
// not fit their fields trap (the reception error); a direction outside 0..3 drops the message.
#include "core/game_panels.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "net/dispatch.h"
#include "net/framing.h"
#include "core/game_handlers.h"
#include "platform/clock.h"
#include "platform/error.h"

namespace client {
namespace {

int32_t Now() { return static_cast<int32_t>(GetTickCount()); }

bool IsDirection(int32_t dir) { return dir >= 0 && dir <= 3; }

// The offset of a step that ended on the tile in direction `dir`: 32 pixels back toward its start.
template <class Mover> void StartStepOffset(Mover& m, int dir) {
    m.XOffset = 0;
    m.YOffset = 0;
    switch (dir) {
    case 0: m.YOffset = 32; break;
    case 1: m.YOffset = -32; break;
    case 2: m.XOffset = 32; break;
    case 3: m.XOffset = -32; break;
    default: break;
    }
}

uint8_t NextWalkFrame(uint8_t frame) { return frame == 0 ? 2 : 0; }

void OnSpawnNpc(const Message& m) {
    MapNpcSlot& n = MapNpcSlots[m.Int32(1)];
    const int32_t npc = m.Int32(2);
    const uint8_t x = m.Byte(3), y = m.Byte(4), dir = m.Byte(5);
    (void)m.Byte(6);
    n.NpcNum = npc;
    n.X = x;
    n.Y = y;
    n.Dir = dir;
    n.XOffset = n.YOffset = 0;
    n.Moving = 0;
}

void OnNpcAttack(const Message& m) {
    MapNpcSlot& n = MapNpcSlots[m.Int32(1)];
    PlaySfx("sword.wav");
    n.Attacking = 1;
    n.AttackTick = Now();
}

void OnNpcDeath(const Message& m) {
    const int32_t s = m.Int32(1);
    MapNpcSlot& n = MapNpcSlots[s];
    PlaySfx("kill.wav");
    n.NpcNum = 0;
    n.X = n.Y = n.Dir = 0;
    n.XOffset = n.YOffset = 0;
    n.Moving = 0;
    if (Characters.Contains(LocalSlot) && Characters[LocalSlot].TargetNpc == s) {
        Characters[LocalSlot].TargetNpc = 0;
        SendMessage("45466464");
    }
}

void OnNpcDir(const Message& m) {
    MapNpcSlot& n = MapNpcSlots[m.Int32(1)];
    const int32_t dir = m.Int32(2);
    if (!IsDirection(dir)) return;
    n.Dir = static_cast<uint8_t>(dir);
    n.XOffset = n.YOffset = 0;
    n.Moving = 0;
}

void OnNpcMove(const Message& m) {
    const int32_t s = m.Int32(1);
    MapNpcSlot& n = MapNpcSlots[s];
    const uint8_t x = RoundToByte(m.Int32(2)), y = RoundToByte(m.Int32(3));
    const uint8_t dir = RoundToByte(m.Int32(4)), moving = RoundToByte(m.Int32(5));
    n.X = x;
    n.Y = y;
    n.Dir = dir;
    n.Moving = moving;
    StartStepOffset(n, dir);
    NpcWalkFrames[s] = NextWalkFrame(NpcWalkFrames[s]);
}

void OnPicNpc(const Message& m) {
    const int32_t face = m.Int32(1);
    (void)FaceSurfaces[face]; // a face without a surface traps
    Panels().ShowNpcFace(face);
}

void OnNpcHp(const Message& m) {
    MapNpcSlot& n = MapNpcSlots[m.Int32(1)];
    const int32_t hp = m.Int32(2), maxHp = m.Int32(3);
    n.HP = hp;
    n.MaxHP = maxHp;
}

void OnPlayerData(const Message& m) {
    const int32_t p = m.Int32(1);
    CharacterState& c = Characters[p];
    StorePlayerName(p, m.Text(2));
    StorePlayerSprite(p, m.Int32(3));
    StorePlayerMap(p, m.Int32(4));
    StorePlayerX(p, m.Int32(5));
    StorePlayerY(p, m.Int32(6));
    StorePlayerDir(p, m.Int32(7));
    StorePlayerAccess(p, m.Int32(8));
    StorePlayerPk(p, m.Int32(9));
    StorePlayerGuild(p, m.Text(10));
    StorePlayerGuildRank(p, m.Int32(11));
    StorePlayerClass(p, m.Int32(12));
    StorePlayerLevel(p, m.Int32(13));
    StorePlayerExtraValue(p, m.Int32(14));
    c.KnockoutColumn = m.Int32(15);
    c.AuraOn = m.Byte(16);
    c.RankIcon = m.Int32(17);
    for (int i = 1; i <= 6; ++i) c.PaperdollPics[i] = m.Int32(17 + static_cast<size_t>(i));
    c.MoveKind = 0;
    c.XOffset = c.YOffset = 0;
    // A key held through a warp does not walk the player on.
    if (p == LocalSlot) DirUp = DirDown = DirLeft = DirRight = false;
}

void OnPlayerMove(const Message& m) {
    const int32_t p = m.Int32(1);
    const int32_t x = m.Int32(2), y = m.Int32(3), dir = m.Int32(4), kind = m.Int32(5);
    if (!IsDirection(dir)) return;
    CharacterState& c = Characters[p];
    StorePlayerX(p, x);
    StorePlayerY(p, y);
    StorePlayerDir(p, dir);
    c.MoveKind = RoundToByte(kind);
    StartStepOffset(c, PlayerDirOf(p));
    if (SlotInUse(p)) c.WalkFrame = NextWalkFrame(c.WalkFrame);
}

void OnPlayerDir(const Message& m) {
    const int32_t p = m.Int32(1);
    const int32_t dir = m.Int32(2);
    if (!IsDirection(dir)) return;
    CharacterState& c = Characters[p];
    StorePlayerDir(p, dir);
    c.XOffset = c.YOffset = 0;
    c.MoveKind = 0;
}

void OnPlayerXY(const Message& m) {
    const int32_t x = m.Int32(1), y = m.Int32(2);
    if (x < 0 || x > MaxMapX || y < 0 || y > MaxMapY) return;
    CharacterState& c = Characters[LocalSlot];
    StorePlayerX(LocalSlot, x);
    StorePlayerY(LocalSlot, y);
    c.MoveKind = 0;
    c.XOffset = c.YOffset = 0;
}

void OnAttack1(const Message& m) {
    const int32_t p = m.Int32(1);
    CharacterState& c = Characters[p];
    if (p == LocalSlot || c.MeleeOn != 0) return;
    const int32_t now = Now();
    c.AttackState = 2;
    c.MeleeTick = now;
    c.MeleeFrame = 0;
    c.MeleeOn = 1;
    c.AttackTick = now;
}

void OnHotel(const Message&) {
    GamePanels& panels = Panels();
    panels.ShowAuctionHouse();
    AuctionPaging.CurrentPage = 1;
    SendMessage("whdvachat", {panels.AuctionSearchText(), "0", AuctionPaging.CurrentPage - 1});
}

} // namespace

void RegisterWorldHandlers() {
    SetMessageHandler("spawnnpc", OnSpawnNpc);
    SetMessageHandler("npcattack", OnNpcAttack);
    SetMessageHandler("mortpnj", OnNpcDeath);
    SetMessageHandler("npcdir", OnNpcDir);
    SetMessageHandler("npcmove", OnNpcMove);
    SetMessageHandler("picnpc", OnPicNpc);
    SetMessageHandler("npchp", OnNpcHp);
    SetMessageHandler("playerdata", OnPlayerData);
    SetMessageHandler("playermove", OnPlayerMove);
    SetMessageHandler("playerdir", OnPlayerDir);
    SetMessageHandler("playerxy", OnPlayerXY);
    SetMessageHandler("hotel", OnHotel);
    SetMessageHandler("attack1", OnAttack1);
}

} // namespace client
