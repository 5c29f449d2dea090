#include "core/effects.h"

#include "core/drawing_common.h"
#include "core/sound.h"
#include "net/framing.h"

namespace client {
using namespace drawing;

namespace {

struct Origin {
    int x = 0, y = 0;
};

bool IsPlayerSlot(int slot) { return Characters.Contains(slot); }

Origin PlayerOrigin(int slot) {
    if (slot == LocalSlot) return {LocalViewX + ViewMarginX, LocalViewY + ViewMarginY};
    const CharacterState& p = Characters[slot];
    return {BufferX(p.X * 32 + p.XOffset), BufferY(p.Y * 32 + p.YOffset)};
}

Origin NpcOrigin(const MapNpcSlot& n) { return {BufferX(n.X * 32 + n.XOffset), BufferY(n.Y * 32 + n.YOffset)}; }

void Blit(const Surface& sheet, int x, int y, SurfaceRect src) {
    BltFast(BackBuffer, x, y, sheet, src, BltKey::Source);
}

// ---- projectiles ----------------------------------------------------------------------------------

constexpr int kFlightDirs = 4; // 0 down, 1 up, 2 right, 3 left
// The facing (0 up, 1 down, 2 left, 3 right) that flies in each flight direction.
constexpr int kFacingOfFlight[kFlightDirs] = {1, 0, 3, 2};
// First animation column of a player's arrow per flight direction; three columns each.
constexpr int kArrowFirstColumn[kFlightDirs] = {0, 5, 9, 13};
// The beam's end piece pointing back to the shooter, per flight direction.
constexpr int kBeamTailColumn[kFlightDirs] = {1, 0, 3, 2};
constexpr int kBeamVerticalBody = 4, kBeamHorizontalBody = 5;
constexpr int kBeamBodyPieces = 30;

constexpr int32_t kHitReportPlayer = 0, kHitReportNpc = 1;
constexpr const char* kHitReport = "4257287276";
constexpr const char* kEndReport = "000001645";

bool InsideMap(int x, int y) { return x >= 0 && y >= 0 && x <= MaxMapX && y <= MaxMapY; }

// Moves the projectile when its step time has passed; true when it stepped.
bool Step(ProjectileFields& p) {
    const int64_t stepMs = p.Beam ? 30 : 45;
    if (Since(p.LastTick) <= stepMs) return false;
    p.LastTick = Now();
    p.DistX += 10;
    p.DistY += 10;
    return true;
}

struct Flight {
    int cx = 0, cy = 0; // current tile
    int sx = 0, sy = 0; // back-buffer position of the start tile's origin
    int hx = 0, hy = 0; // back-buffer position of the head
};

Flight FlightOf(const ProjectileFields& p) {
    Flight f;
    f.cx = p.StartX;
    f.cy = p.StartY;
    f.sx = BufferX(p.StartX * 32);
    f.sy = BufferY(p.StartY * 32);
    f.hx = f.sx;
    f.hy = f.sy;
    switch (p.Dir) {
    case 0: f.cy += p.DistY / 32, f.hy += p.DistY; break;
    case 1: f.cy -= p.DistY / 32, f.hy -= p.DistY; break;
    case 2: f.cx += p.DistX / 32, f.hx += p.DistX; break;
    default: f.cx -= p.DistX / 32, f.hx -= p.DistX; break;
    }
    return f;
}

// Ends the projectile when its current tile lies beyond the kind's range; true when it ended.
bool EndAtRange(ProjectileFields& p) {
    const int range = ArrowTemplates.Contains(p.ArrowNum) ? ArrowTemplates[p.ArrowNum].Range : 0;
    const int flown = (p.Dir < 2 ? p.DistY : p.DistX) / 32;
    if (flown <= range - 1) return false;
    p.Active = 0;
    return true;
}

void DrawBeam(const ProjectileFields& p, const Flight& f) {
    const int row = p.SheetRow * 32;
    if (InsideMap(f.cx, f.cy)) Blit(BeamSheet, f.hx, f.hy, Area(p.Dir * 32, row, 32, 32));
    const int flown = p.Dir < 2 ? p.DistY : p.DistX;
    for (int j = 1; j <= kBeamBodyPieces && j * 32 < flown; ++j) {
        switch (p.Dir) {
        case 0: Blit(BeamSheet, f.sx, f.sy + 32 * j, Area(kBeamVerticalBody * 32, row, 32, 32)); break;
        case 1: Blit(BeamSheet, f.sx, f.sy - 32 * j, Area(kBeamVerticalBody * 32, row, 32, 32)); break;
        case 2: Blit(BeamSheet, f.hx - 32 * j, f.sy, Area(kBeamHorizontalBody * 32, row, 32, 32)); break;
        default: Blit(BeamSheet, f.hx + 32 * j, f.sy, Area(kBeamHorizontalBody * 32, row, 32, 32)); break;
        }
    }
    Blit(BeamSheet, f.sx, f.sy, Area(kBeamTailColumn[p.Dir] * 32, row, 32, 32));
}

void DrawArrow(const ProjectileFields& p, const Flight& f, int column) {
    if (InsideMap(f.cx, f.cy)) Blit(ProjectileSheet, f.hx, f.hy, Area(column * 32, p.SheetRow * 32, 32, 32));
}

// The wall test of a projectile on its current tile: 0 none, 1 it ends, 2 a direction block lets
// it through. A blocked tile always stops it; a direction block lets through what flies in one of
// the directions it lets pass.
int WallOn(const ProjectileFields& p, const Flight& f) {
    WorldMap* map = CurrentMap();
    if (!map || !InsideMap(f.cx, f.cy) || !map->Cells.Contains(f.cx, f.cy)) return 0;
    const MapCell& c = map->Cell(f.cx, f.cy);
    if (c.Attribute == 1) return 1;
    if (c.Attribute != 29) return 0;
    const int facing = kFacingOfFlight[p.Dir];
    return c.Data1 == facing || c.Data2 == facing || c.Data3 == facing ? 2 : 1;
}

bool OnLocalMap(int slot) {
    return SlotInUse(slot) && Characters.Contains(LocalSlot) && Characters[slot].Map == Characters[LocalSlot].Map;
}

// A map-NPC slot that projectiles can hit: it holds an NPC that is not a decor NPC.
bool HittableNpc(const MapNpcSlot& n) {
    return n.NpcNum > 0 && NpcTemplates.Contains(n.NpcNum) && !NpcTemplates[n.NpcNum].Decor;
}

// ---- technique animations -------------------------------------------------------------------------

const Surface* AnimationSheet(const SpellTemplate& t) {
    if (t.BigSpell) return BigSpellSheets.Contains(t.AnimSheet) ? &BigSpellSheets[t.AnimSheet] : nullptr;
    return SpellSheets.Contains(t.AnimSheet) ? &SpellSheets[t.AnimSheet] : nullptr;
}

} // namespace

void DrawPlayerSpellAnims(int casterSlot) {
    if (!IsPlayerSlot(casterSlot)) return;
    CharacterState& caster = Characters[casterSlot];
    const int s = caster.SpellAnimSpell;
    if (s <= 0 || s > MaxSpells || !SpellTemplates.Contains(s)) return;
    const SpellTemplate& t = SpellTemplates[s];
    if (t.AnimSheet < 0) return;
    const bool big = t.BigSpell != 0;
    const int z = big ? kBigSpellFrameSize : kSpellFrameSize;
    const Surface* sheet = AnimationSheet(t);
    for (SpellAnimation& e : caster.SpellAnimations) {
        if (e.Active != 1) continue;
        if (e.Cycle >= t.AnimFrames) {
            e.Active = 0;
            continue;
        }
        if (Since(e.LastTick) > t.AnimFrameMs) {
            e.LastTick = Now();
            ++e.Frame;
        }
        // The wrap happens before drawing, so only frames 0..10 of the wanted cycles ever show.
        if (e.Frame >= kSpellFrames) {
            ++e.Cycle;
            e.Frame = 0;
            if (e.Cycle >= t.AnimFrames) {
                e.Active = 0;
                continue;
            }
        }
        if (!sheet) continue;
        Origin o;
        int dx = 0, dy = 0;
        if (e.TargetIsNpc) {
            if (!MapNpcSlots.Contains(e.TargetIndex)) continue;
            o = NpcOrigin(MapNpcSlots[e.TargetIndex]);
            if (big) dx = -32, dy = -16;
        } else {
            if (e.TargetIndex <= 0 || !IsPlayerSlot(e.TargetIndex)) continue;
            o = PlayerOrigin(e.TargetIndex);
            if (big) dx = -32, dy = -32;
        }
        Blit(*sheet, o.x + dx, o.y + dy, Area(e.Frame * z, 0, z, z));
    }
}

void DrawPlayerSpellEffect(int slot) {
    if (!IsPlayerSlot(slot)) return;
    CharacterState& p = Characters[slot];
    if (!p.PotionOn) return;
    if (Since(p.PotionTick) > 60) {
        p.PotionTick = Now();
        ++p.PotionFrame;
    }
    if (p.PotionFrame >= kPotionFrames) {
        p.PotionFrame = 0;
        p.PotionOn = 0; // frame 0 still shows in this pass
    }
    Origin o = PlayerOrigin(slot);
    Blit(PotionSheet, o.x - 30, o.y - 50,
         Area(p.PotionFrame * kPotionFrameSize, p.PotionKind * kPotionFrameSize, kPotionFrameSize, kPotionFrameSize));
}

void DrawWarpEffect(int slot) {
    if (!IsPlayerSlot(slot)) return;
    CharacterState& p = Characters[slot];
    if (!p.WarpOn) return;
    if (Since(p.WarpTick) > 40) {
        p.WarpTick = Now();
        ++p.WarpFrame;
    }
    // The local player sees one frame more than the others.
    const int last = slot == LocalSlot ? 6 : 5;
    if (p.WarpFrame > last) {
        p.WarpTick = Now();
        p.WarpFrame = 0;
        p.WarpOn = 0;
        return;
    }
    Origin o = PlayerOrigin(slot);
    Blit(WarpSheet, o.x - 15, o.y - 30, Area(p.WarpFrame * kWarpFrameSize, 0, kWarpFrameSize, kWarpFrameSize));
}

void ProcessPlayerProjectiles(int slot) {
    const bool mine = slot == LocalSlot;
    // The projectile at `i` of the shooter, looked up by index each time: every report is a send,
    // a send lets messages in, and a "maxinfo" among them rebuilds the player table.
    auto projectile = [slot](long i) { return IsPlayerSlot(slot) ? &Characters[slot].Projectiles[i] : nullptr; };
    using Flights = decltype(CharacterState::Projectiles);
    for (long i = Flights::lower(); i <= Flights::upper(); ++i) {
        PlayerProjectile* p = projectile(i);
        if (!p) return;
        if (!p->Active) continue;
        if (p->Dir >= kFlightDirs) {
            p->Active = 0;
            continue;
        }
        if (Step(*p) && !p->Beam) ++p->Frame;
        const bool endedAtRange = EndAtRange(*p);
        const Flight f = FlightOf(*p);
        if (p->Beam) {
            DrawBeam(*p, f);
        } else {
            const int first = kArrowFirstColumn[p->Dir];
            if (p->Frame > first + 2) p->Frame = first;
            DrawArrow(*p, f, p->Frame);
        }
        // A projectile that ended at its range is still where it was drawn: the hit and wall tests
        // below run for this pass as well.
        if (endedAtRange) {
            SendMessage(kEndReport);
            if (!(p = projectile(i))) return;
        }
        for (int target = 1; target <= MaxPlayers; ++target) {
            if (!OnLocalMap(target)) continue;
            const CharacterState& t = Characters[target];
            if (t.X != f.cx || t.Y != f.cy) continue;
            // The shooter standing on its own projectile is reported like any player, but the
            // projectile flies on; either way its other projectiles wait for the next pass.
            if (target != slot) p->Active = 0;
            if (mine) SendMessage(kHitReport, {kHitReportPlayer, target, f.cx, f.cy, Now(), p->Beam});
            return;
        }
        for (int npc = 1; npc <= kMapNpcSlotCount; ++npc) {
            const MapNpcSlot& n = MapNpcSlots[npc];
            if (!HittableNpc(n) || n.X != f.cx || n.Y != f.cy) continue;
            p->Active = 0;
            if (mine) SendMessage(kHitReport, {kHitReportNpc, npc, f.cx, f.cy, Now(), p->Beam});
            return;
        }
        switch (WallOn(*p, f)) {
        case 1:
            p->Active = 0;
            SendMessage(kEndReport, {p->Beam});
            break;
        case 2: return; // through a direction block: the others wait for the next pass
        default: break;
        }
    }
}

void ProcessNpcProjectiles(int npcSlot) {
    if (!MapNpcSlots.Contains(npcSlot)) return;
    for (NpcProjectile& p : MapNpcSlots[npcSlot].Projectiles) {
        if (!p.Active) continue;
        if (p.Dir >= kFlightDirs) {
            p.Active = 0;
            continue;
        }
        Step(p);
        // One that ends at its range is still drawn and tested on its last tile in this pass.
        EndAtRange(p);
        const Flight f = FlightOf(p);
        if (p.Beam) DrawBeam(p, f);
        else DrawArrow(p, f, p.Dir);
        for (int target = 1; target <= MaxPlayers; ++target) {
            if (!OnLocalMap(target)) continue;
            const CharacterState& t = Characters[target];
            if (t.X != f.cx || t.Y != f.cy) continue;
            if (target == LocalSlot) SendMessage("arrowhitnpc", {npcSlot});
            PlaySfx("explosion.wav");
            p.Active = 0;
        }
        if (WallOn(p, f) != 0) p.Active = 0;
    }
}

} // namespace client
