/*
 * Moves the local player tile by tile and starts attacks, reporting them to the server.
 * TryStepPlayer asks StepAllowed, which settles the facing and tests edge, tile and occupants; it
 * then changes the tile at once and leaves a pixel offset that AdvancePlayerOffset wears down over
 * later ticks. MoveKind ties the two together: it is nonzero during a step, and StepAllowed
 * refuses another until it is 0 again. A send can let in messages that alter the player table or
 * the map, so values needed afterwards are copied before it or looked up again.
 */
#include "core/movement.h"

#include "core/definitions.h"
#include "core/drawing_common.h"
#include "core/game_panels.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/play_loop.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/world_map.h"
#include "net/framing.h"
#include "core/play_senders.h"
#include "core/text_windows.h"

#include <cmath>
#include <string_view>

namespace client {
namespace {

// Values of a cell's Attribute that steps and attacks react to. The meaning of Data1 to Data3 and
// String1 to String3 depends on this value.
constexpr uint8_t kAttrBlocked = 1;
constexpr uint8_t kAttrWarp = 2;
constexpr uint8_t kAttrKeyDoor = 5;
constexpr uint8_t kAttrClassBlock = 10;
constexpr uint8_t kAttrSpecialWarp = 13;
constexpr uint8_t kAttrSign = 14;
constexpr uint8_t kAttrDoorAnim = 15;
constexpr uint8_t kAttrCodeDoor = 23;
constexpr uint8_t kAttrLevelBlock = 25;
constexpr uint8_t kAttrDirectionBlock = 29;

// The tick is read as signed 32-bit, like the stored ticks it is compared with, then widened so
// that sums with a pause are formed in 64 bits and cannot overflow.
int64_t Now() { return static_cast<int32_t>(GetTickCount()); }

// Moves a pixel offset in the facing direction. A step's offset starts on the opposite side, so
// this brings it towards 0: facing up, 32 becomes 30. An unknown direction changes nothing.
void StepToward(int dir, int step, int16_t& x, int16_t& y) {
    switch (dir) {
    case kDirUp: y = static_cast<int16_t>(y - step); break;
    case kDirDown: y = static_cast<int16_t>(y + step); break;
    case kDirLeft: x = static_cast<int16_t>(x - step); break;
    case kDirRight: x = static_cast<int16_t>(x + step); break;
    default: break;
    }
}

// Strips blanks only, not tabs. The result points into the caller's text and must not outlive it.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The face picture of the NPC text window, when that face exists.
void ShowFace(int32_t face) {
    if (FaceSurfaces.Contains(face)) Panels().ShowNpcFace(face);
}

// Face 0, then each of the sign's texts that is not blank.
void ReadSign(const MapCell& sign) {
    ShowFace(0);
    for (const std::string* text : {&sign.String1, &sign.String2, &sign.String3}) {
        std::string_view t = TrimBlanks(*text);
        if (!t.empty()) Panels().ShowTextWindow(t);
    }
}

// Both limits are themselves valid tiles: with MaxMapX = 30 the right edge is column 30.
bool OnEdge(const CharacterState& me, int dir) {
    switch (dir) {
    case kDirUp: return me.Y == 0;
    case kDirDown: return me.Y >= MaxMapY;
    case kDirLeft: return me.X == 0;
    default: return me.X >= MaxMapX;
    }
}

int32_t NeighbourMap(const WorldMap& map, int dir) {
    switch (dir) {
    case kDirUp: return map.Up;
    case kDirDown: return map.Down;
    case kDirLeft: return map.Left;
    default: return map.Right;
    }
}

// Players count only when they are on the given map; the NPC slots carry no map number and are
// compared by position alone. NPCs whose template has a nonzero Decor can be walked through.
bool TileOccupied(int32_t map, long x, long y) {
    for (int slot = 1; slot <= MaxPlayers; ++slot) {
        if (slot == LocalSlot || !SlotInUse(slot)) continue;
        const CharacterState& p = Characters[slot];
        if (p.Map == map && p.X == x && p.Y == y) return true;
    }
    for (const MapNpcSlot& n : MapNpcSlots) {
        if (n.NpcNum <= 0 || n.X != x || n.Y != y) continue;
        // An NPC that is not in the definition table counts as a solid one.
        if (!NpcTemplates.Contains(n.NpcNum) || NpcTemplates[n.NpcNum].Decor == 0) return true;
    }
    return false;
}

// The tile in the facing direction, when it lies on the map.
const MapCell* FacingNeighbour(const WorldMap& map, const CharacterState& me) {
    long x = me.X, y = me.Y;
    switch (me.Dir) {
    case kDirUp: --y; break;
    case kDirDown: ++y; break;
    case kDirLeft: --x; break;
    case kDirRight: ++x; break;
    default: return nullptr;
    }
    // The pointer leads into the map's own grid, so it must be used before anything can replace
    // the map.
    return map.Cells.Contains(x, y) ? &map.Cell(x, y) : nullptr;
}

// Whether the local player's weapon carries a technique, and the projectile kind it names.
bool WornTechnique(int32_t& arrow) {
    // This is an inventory slot number, not an item number; the item is looked up from it below. 0
    // or less means no weapon is worn.
    const int32_t worn = WornWeaponOf(LocalSlot);
    if (worn <= 0 || worn > kInventorySlots) return false;
    const int32_t item = InvItemOf(LocalSlot, worn);
    if (!ItemTemplates.Contains(item)) return false;
    arrow = ItemTemplates[item].Data3;
    return arrow > 0;
}

} // namespace

bool AnyDirectionHeld() { return DirUp || DirDown || DirLeft || DirRight; }

bool StepAllowed() {
    // Turning sends the facing, and a send lets messages in: past the first send nothing below
    // reads the player's entry or the map again, only the copies taken here.
    CharacterState& me = Characters[LocalSlot];
    // No step starts while a transformation or an earlier step is still running.
    if (me.Transforming != 0 || me.MoveKind != 0) return false;
    WorldMap* map = drawing::CurrentMap();
    if (!map) return false;
    const int oldDir = me.Dir;
    const int32_t ownMap = me.Map, level = me.Level, classNum = me.ClassNum;

    int dx = 0, dy = 0;
    const bool held[4] = {DirUp, DirDown, DirLeft, DirRight};
    // Directions are tried as up, down, left, right, and each held one overwrites dx and dy, so
    // the last one wins and no step is diagonal. Up and right together give (0, -1), then (1, 0):
    // a step right.
    for (int dir = kDirUp; dir <= kDirRight; ++dir) {
        if (!held[dir]) continue;
        StorePlayerDir(LocalSlot, dir);
        // An edge ends the loop at once: with up and right held in the top row, right is never
        // looked at.
        if (OnEdge(me, dir)) {
            if (NeighbourMap(*map, dir) > 0) {
                RequestNeighbourMap();
                AwaitingMap = true;
            }
            return false;
        }
        dx = dir == kDirLeft ? -1 : dir == kDirRight ? 1 : 0;
        dy = dir == kDirUp ? -1 : dir == kDirDown ? 1 : 0;
    }
    const long tx = me.X + dx, ty = me.Y + dy;
    if (!map->Cells.Contains(tx, ty)) return false;
    // Copied, not referenced, because the sends below can let in messages that change the map.
    const MapCell target = map->Cell(tx, ty);
    // The facing is compared with the one from before the loop, so holding a key against an
    // obstacle does not send it again each tick.
    const bool facingChanged = me.Dir != oldDir;

    bool allowed = true;
    auto refuseAndTurn = [&] {
        if (facingChanged) SendFacing();
        allowed = false;
    };
    const int newDir = me.Dir;
    switch (target.Attribute) {
    case kAttrBlocked:
    case kAttrSign: allowed = false; break;
    case kAttrLevelBlock:
        // With Data1 = 10, level 9 is refused and shown the face in Data2 and the text in String1,
        // while level 10 may pass. This case returns directly, without reaching the occupancy
        // test.
        if (level < target.Data1) {
            ShowFace(target.Data2);
            Panels().ShowTextWindow(target.String1);
            allowed = false;
        }
        if (facingChanged) SendFacing();
        return allowed;
    case kAttrClassBlock:
        // Any one of the three class numbers opens the tile; other classes are refused and only
        // turn.
        if (classNum == target.Data1 || classNum == target.Data2 || classNum == target.Data3)
            return true;
        refuseAndTurn();
        break;
    case kAttrDirectionBlock:
        if (newDir == target.Data1 || newDir == target.Data2 || newDir == target.Data3) return true;
        refuseAndTurn();
        break;
    case kAttrKeyDoor:
    case kAttrDoorAnim:
    case kAttrCodeDoor:
        // A tile outside the door table counts as a closed door.
        if (!DoorOpen.Contains(tx, ty) || DoorOpen(tx, ty) == 0) refuseAndTurn();
        break;
    default: break;
    }
    if (TileOccupied(ownMap, tx, ty)) {
        refuseAndTurn();
        return false;
    }
    return allowed;
}

void TryStepPlayer() {
    if (!Characters.Contains(LocalSlot)) return;
    // StepAllowed comes last because it stores the facing and may send; the tests before it have
    // no side effects. AttackState 4, set for a big technique, keeps the player in place.
    if (Characters[LocalSlot].AttackState == 4 || AwaitingMap || !AnyDirectionHeld() || !StepAllowed()) return;
    // StepAllowed and SendStep send, and a send lets messages in: the entry is looked up after them.
    if (!Characters.Contains(LocalSlot)) return;
    Characters[LocalSlot].MoveKind = RunHeld ? 2 : 1;
    Characters[LocalSlot].IdleCount = 0;
    SendStep();
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    switch (me.Dir) {
    case kDirUp:
        // The offset makes up for the tile change, so the picture does not jump: from row 5 (pixel
        // 160) to row 4, 128 + 32 is still 160.
        me.YOffset = 32;
        --me.Y;
        break;
    case kDirDown:
        me.YOffset = -32;
        ++me.Y;
        break;
    case kDirLeft:
        me.XOffset = 32;
        --me.X;
        break;
    default:
        me.XOffset = -32;
        ++me.X;
        break;
    }
    // Alternates between frames 0 and 2 from one step to the next.
    me.WalkFrame = me.WalkFrame == 0 ? 2 : 0;
    WorldMap* map = drawing::CurrentMap();
    if (!map || !map->Cells.Contains(me.X, me.Y)) return;
    const MapCell& cell = map->Cell(me.X, me.Y);
    // Holds back further steps while the server handles the warp; HandleMapDone ends the wait when
    // a new map is ready.
    if (cell.Attribute == kAttrWarp) AwaitingMap = true;
    if (cell.Attribute == kAttrSpecialWarp && cell.String1.empty()) SendMessage("warpspec");
}

void TryStartAttack() {
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    if (me.AttackState == 4 || InputLocked || InputLocked2) return;
    const int64_t now = Now();
    if (KiHeld && static_cast<int64_t>(me.AttackTick) + kAttackCooldownMs < now && me.AttackState == 0 &&
        me.Transforming == 0 && me.MeleeOn == 0) {
        int32_t arrow = 0;
        if (!WornTechnique(arrow)) {
            // There is no return here, so a held attack key can still start a blow in the same
            // pass.
            ShowInfoBubble("Aucune technique \xE9quip\xE9" "e ! ");
        } else {
            const bool big = ArrowTemplates.Contains(arrow) && ArrowTemplates[arrow].Big != 0;
            // 3 and 4 both stop another attack from starting, but only 4 also stops steps in
            // TryStepPlayer.
            me.AttackState = big ? 4 : 3;
            SendMessage("attack2");
            // The send let messages in: the entry is looked up again. A technique under way
            // leaves no room for a blow in the same pass.
            if (Characters.Contains(LocalSlot)) Characters[LocalSlot].AttackTick = static_cast<int32_t>(now);
            return;
        }
    }
    if (AttackHeld && static_cast<int64_t>(me.AttackTick) + kAttackCooldownMs < now && me.AttackState == 0 &&
        me.MeleeOn == 0) {
        WorldMap* map = drawing::CurrentMap();
        const MapCell* ahead = map ? FacingNeighbour(*map, me) : nullptr;
        // Facing a sign, the attack key reads it instead of striking, and neither the attack state
        // nor the cooldown changes.
        if (ahead && ahead->Attribute == kAttrSign) {
            ReadSign(*ahead);
            return;
        }
        // All fields are set before the send, so the entry need not be looked up again after it.
        me.AttackState = 2;
        me.MeleeTick = static_cast<int32_t>(now);
        me.MeleeFrame = 0;
        me.MeleeOn = 1;
        me.AttackTick = static_cast<int32_t>(now);
        SendMessage("attack1");
    }
}

void AdvancePlayerOffset(int slot) {
    CharacterState& p = Characters[slot];
    // No step has an offset beyond one tile, so such a value is dropped and the step ends.
    if (p.XOffset > 32 || p.XOffset < -32) {
        p.XOffset = 0;
        p.MoveKind = 0;
    } else if (p.YOffset > 32 || p.YOffset < -32) {
        p.YOffset = 0;
        p.MoveKind = 0;
    } else if (p.MoveKind == 1 || p.MoveKind == 2) {
        // From 32 pixels a walk takes 32 / 2 = 16 ticks and a run 32 / 4 = 8. Both speeds divide
        // 32, so the offset lands exactly on 0.
        StepToward(p.Dir, p.MoveKind == 2 ? 4 : 2, p.XOffset, p.YOffset);
    }
    // This is what frees StepAllowed to accept the next step.
    if (p.XOffset == 0 && p.YOffset == 0) p.MoveKind = 0;
}

void AdvanceNpcOffset(int npcSlot) {
    MapNpcSlot& n = MapNpcSlots[npcSlot];
    // NPCs have a single speed, 2 pixels a tick, and any Moving value other than 1 leaves the
    // offset alone.
    if (n.Moving != 1) return;
    StepToward(n.Dir, 2, n.XOffset, n.YOffset);
    if (n.XOffset == 0 && n.YOffset == 0) n.Moving = 0;
}

void ClickMapTile(int /*button*/, int /*shift*/, float x, float y) {
    // Pixel 70 falls in column 70 / 32 = 2.
    const int32_t column = RoundToInt32(x) / 32;
    const int32_t row = RoundToInt32(y) / 32;
    if (column >= 0 && column <= MaxMapX && row >= 0 && row <= MaxMapY) SendMessage("search", {column, row});
}

void RequestPickUp() {
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    const int64_t now = Now();
    // A chat line holding only blanks counts as empty. The tick is stored before the send, while
    // the entry is still known to be valid.
    if (static_cast<int64_t>(me.LastPickUpTick) + kPickUpPauseMs < now && TrimBlanks(ChatText).empty()) {
        me.LastPickUpTick = static_cast<int32_t>(now);
        SendMessage("mapgetitem");
    }
}

} // namespace client
