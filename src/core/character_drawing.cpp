/*
 * Draws characters by choosing a cell of a sprite sheet from their state and copying it to
 * BackBuffer at an offset from their origin. The animation state lives in Characters and
 * MapNpcSlots and is advanced by the drawing itself, from the time since a stored tick.
 * DrawPlayerBody gives way while a warp, transformation or melee flag is set; the melee and
 * transformation procedures clear their own flag when their last frame has passed, which brings
 * the body back. The label procedures write text into a device context that the caller supplies.
 */
#include "core/character_drawing.h"

#include "core/drawing_common.h"
#include "core/game_view_windows.h"

#include <cmath>

namespace client {
using namespace drawing;

namespace {

// Back-buffer position of the top left corner of the character's tile, pixel offset included. A
// 64-high body is drawn at dy -32, so its lower half covers the tile.
struct Origin {
    int x = 0, y = 0;
};

// The local player's place comes from the camera's own result, others from map pixels: X 5 with
// XOffset -8 is map pixel 152 before the camera is applied.
Origin PlayerOrigin(int slot) {
    if (slot == LocalSlot) return {LocalViewX + ViewMarginX, LocalViewY + ViewMarginY};
    const CharacterState& p = Characters[slot];
    return {BufferX(p.X * 32 + p.XOffset), BufferY(p.Y * 32 + p.YOffset)};
}

Origin NpcOrigin(const MapNpcSlot& n) { return {BufferX(n.X * 32 + n.XOffset), BufferY(n.Y * 32 + n.YOffset)}; }

void Blit(const Surface& sheet, Origin o, int dx, int dy, SurfaceRect src) {
    BltFast(BackBuffer, o.x + dx, o.y + dy, sheet, src, BltKey::Source);
}

// How far a mover still is from its tile, counted toward its direction of travel.
int OffsetTowardTravel(int dir, int xOffset, int yOffset) {
    // The signs are turned so that a mover short of its tile gives a positive distance in each
    // direction, and callers can use one threshold: dir 3 with xOffset -20 gives 20.
    switch (dir) {
    case 0: return yOffset;
    case 1: return -yOffset;
    case 2: return xOffset;
    default: return -xOffset;
    }
}

// Paperdoll layers over a frame: sixth, fifth, second, third, fourth, first.
void DrawPaperdoll(const CharacterState& p, const Surface& sheet, Origin o, int dx, int dy, int srcX, int w,
                   int h) {
    // Later layers cover earlier ones, so changing this order changes what hides what. The indices
    // count from 1, and a row of 0 or less means nothing to draw for that layer.
    static constexpr int kOrder[6] = {6, 5, 2, 3, 4, 1};
    for (int i : kOrder) {
        int row = p.PaperdollPics[i];
        if (row > 0) Blit(sheet, o, dx, dy, Area(srcX, SheetRowTop(row, h), w, h));
    }
}

// The range test comes first so that SlotInUse is not asked about a slot outside 1..MaxPlayers.
bool InUse(int slot) { return slot >= 1 && slot <= MaxPlayers && SlotInUse(slot); }

const NpcTemplate* TemplateOf(const MapNpcSlot& n) {
    return NpcTemplates.Contains(n.NpcNum) ? &NpcTemplates[n.NpcNum] : nullptr;
}

bool StartsWithStars(std::string_view name) { return name.size() >= 2 && name[0] == '*' && name[1] == '*'; }

bool IsHiddenNumber(int npcNum) { return npcNum >= 151 && npcNum <= 160; }

// Returns the column within a direction's group: 1 standing, 12 during the first 500 ms of an
// attack, or the walk frame. Attacking takes precedence over walking until it is cleared, so 700
// ms after a blow a moving NPC still shows column 1.
int NpcFrame(MapNpcSlot& n) {
    int f = 1;
    if (n.Attacking) {
        if (Since(n.AttackTick) < 500) f = 12;
    } else if (n.Moving) {
        // The distance from slot 1 plus 1 recovers the slot number: the third slot gives 2 + 1 =
        // 3. So n must be the element inside MapNpcSlots, since a copy would give a meaningless
        // index.
        if (OffsetTowardTravel(n.Dir, n.XOffset, n.YOffset) > 16) f = NpcWalkFrames[&n - &MapNpcSlots[1] + 1];
    }
    if (Since(n.AttackTick) > 1000) {
        n.Attacking = 0;
        n.AttackTick = 0;
    }
    return f;
}

// One half of a big NPC (64 wide, 32 high), with the cuts at the buffer's left edge and the map's
// right end.
void DrawBigNpcHalf(const MapNpcSlot& n, const NpcTemplate& t, int f, bool top) {
    Origin o = NpcOrigin(n);
    int x = o.x - 16;
    int y = o.y + (top ? -32 : 0);
    if (top && y < 0) return;
    // Each direction has three columns of 64 pixels: f 1 with Dir 2 starts at 64 + 384 = 448. The
    // upper and lower halves are 32 pixels apart in the same sheet row.
    SurfaceRect src = Area(f * 64 + n.Dir * 192, SheetRowTop(t.Sprite, 64) + (top ? 0 : 32), 64, 32);
    // A 64-wide picture overhangs its tile by 16 pixels on each side. At origin x 0 it would start
    // at -16, so the first 16 source columns are dropped and the other 48 start at 0.
    if (x < 0) {
        src.x += 16;
        src.width -= 16;
        x = 0;
    } else if (x + 64 > BufferX((MaxMapX + 1) * 32)) {
        src.width = 48;
        x = BufferX(MaxMapX * 32) - 16;
    }
    BltFast(BackBuffer, x, y, BigNpcSheet, src, BltKey::Source);
}

} // namespace

// The result is a view into the caller's text and is valid only as long as that text. A text of
// blanks alone gives an empty view.
std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

int PlayerBodyFrame(int slot) {
    CharacterState& p = Characters[slot];
    int f = p.MoveKind == 2 ? 13 : 1;
    // Skipped for an attacker standing still, who keeps the standing frame unless the attack tests
    // below choose 24.
    if (p.MoveKind != 0 || p.AttackState == 0) {
        int toward = OffsetTowardTravel(p.Dir, p.XOffset, p.YOffset);
        if (p.MoveKind == 2) {
            // For MoveKind 2 the step frame shows from 11 pixels short of the tile (33 > 32, while
            // 10 gives 30); other moves need 17.
            if (toward * 3 > 32) f = p.WalkFrame + 12;
        } else if (toward > 16) {
            f = p.WalkFrame;
        }
    }
    if (p.AttackState == 3 && Since(p.AttackTick) < 500) f = 24;
    if (p.AttackState == 4 && Since(p.AttackTick) < 1000) f = 24;
    // Later than both attack poses, the longer of which lasts 1000 ms, so neither is cut short.
    if (Since(p.AttackTick) > 1100) {
        p.AttackState = 0;
        p.AttackTick = 0;
    }
    return f;
}

void DrawPlayerBody(int slot) {
    if (!InUse(slot)) return;
    // Called before the flags are tested, so an attack also runs out while the body is hidden.
    int f = PlayerBodyFrame(slot);
    const CharacterState& p = Characters[slot];
    if (p.WarpOn || p.Transforming || p.MeleeOn) return;
    Origin o = PlayerOrigin(slot);
    int srcX = p.Dir * 96 + f * 32;
    Blit(PlayerSheet, o, 0, -32, Area(srcX, SheetRowTop(p.Sprite, 64), 32, 64));
    DrawPaperdoll(p, PaperdollBodySheet, o, 0, -32, srcX, 32, 64);
}

void DrawPlayerMelee(int slot) {
    if (!InUse(slot)) return;
    CharacterState& p = Characters[slot];
    if (!p.MeleeOn) return;
    if (Since(p.MeleeTick) > 100) {
        p.MeleeTick = Now();
        ++p.MeleeFrame;
        // Frames 0 to 3 are shown; the pass that ends the swing still draws frame 0, because
        // MeleeOn was tested above.
        if (p.MeleeFrame > 3) {
            p.MeleeOn = 0;
            p.MeleeTick = Now();
            p.MeleeFrame = 0;
        }
    }
    Origin o = PlayerOrigin(slot);
    // Four frames per direction: Dir 2 with frame 3 is column 11, at x 352.
    int srcX = (p.Dir * 4 + p.MeleeFrame) * 32;
    Blit(MeleeSheet, o, 0, -32, Area(srcX, SheetRowTop(p.Sprite, 64), 32, 64));
    DrawPaperdoll(p, PaperdollMeleeSheet, o, 0, -32, srcX, 32, 64);
}

void DrawPlayerBigAttack(int slot) {
    if (!InUse(slot)) return;
    CharacterState& p = Characters[slot];
    if (!p.Transforming) return;
    if (Since(p.BigAttackTick) > 210) {
        p.BigAttackTick = Now();
        ++p.BigAttackFrame;
    }
    // Ten frames, 0 to 9, each held for more than 210 ms. The screen shake ends together with the
    // transformation.
    if (p.BigAttackFrame > 9) {
        StopScreenShake();
        p.BigAttackTick = Now();
        p.BigAttackFrame = 0;
        p.Transforming = 0;
    }
    Origin o = PlayerOrigin(slot);
    int srcX = p.BigAttackFrame * 64;
    Blit(BigAttackSheet, o, -16, -58, Area(srcX, SheetRowTop(p.BigAttackRow, 96), 64, 96));
    DrawPaperdoll(p, PaperdollBigAttackSheet, o, -16, -58, srcX, 64, 96);
}

void DrawPlayerKnockout(int slot) {
    if (!InUse(slot)) return;
    CharacterState& p = Characters[slot];
    // The step stops at 3, so the last picture stays for as long as the caller keeps drawing it.
    if (p.KnockoutStep < 3 && Since(p.SpriteChangeTick) >= 300) {
        ++p.KnockoutStep;
        p.SpriteChangeTick = Now();
    }
    Blit(KnockoutSheet, PlayerOrigin(slot), 0, 0,
         Area(p.KnockoutColumn * 32, SheetRowTop(int64_t{p.ClassNum} * 4 + p.KnockoutStep, 64), 32, 64));
}

void DrawPlayerAura(int slot) {
    if (!InUse(slot)) return;
    CharacterState& p = Characters[slot];
    if (!p.AuraOn) return;
    if (Since(p.AuraTick) >= 150) {
        p.AuraTick = Now();
        if (++p.AuraFrame > 8) p.AuraFrame = 0;
    }
    Blit(AuraSheet, PlayerOrigin(slot), 0, -35, Area(p.AuraFrame * 32, SheetRowTop(p.AuraRow, 64), 32, 64));
}

void DrawPlayerIcon(int slot) {
    if (!InUse(slot) || !IsTileSheetLoaded(LastTileSheet)) return;
    CharacterState& p = Characters[slot];
    Blit(TileSheets[LastTileSheet], PlayerOrigin(slot), -32, -10 - p.IconLift,
         Area(128, 64, 96, 32));
    // A started icon bobs between 2 and 3 pixels above its place.
    if (p.IconLift >= 3) --p.IconLift;
    else if (p.IconLift >= 1) ++p.IconLift;
}

void DrawPlayerEmoticon(int slot) {
    if (!InUse(slot)) return;
    CharacterState& p = Characters[slot];
    if (p.EmoticonNum < 0 || Since(p.EmoticonTick) >= 1300) return;
    // Frame k lasts until (k + 1) * 108 ms, and one call advances it by one at most. Nothing here
    // sets it back to 0, so whoever starts an emoticon must.
    if (Since(p.EmoticonTick) >= static_cast<int64_t>(p.EmoticonFrame + 1) * 108) ++p.EmoticonFrame;
    Origin o = PlayerOrigin(slot);
    if (o.y - 32 < 0) return;
    Blit(EmoticonSheet, o, 16, -32, Area(p.EmoticonFrame * 32, SheetRowTop(p.EmoticonNum, 32), 32, 32));
}

void DrawPlayerLabel(SurfaceDC& dc, int slot) {
    if (!InUse(slot)) return;
    const CharacterState& p = Characters[slot];
    std::string_view name = TrimmedText(p.Name);
    Pixel colour = Rgb(0, 0, 0);
    if (p.PK) {
        colour = QBColor(12);
    } else {
        switch (p.Access) {
        case 0: colour = Rgb(0, 127, 255); break;
        case 1: colour = Rgb(190, 0, 160); break;
        case 2: colour = Rgb(100, 190, 0); break;
        case 3: colour = Rgb(255, 255, 0); break;
        case 4: colour = Rgb(255, 64, 255); break;
        default: break;
        }
    }
    Origin o = PlayerOrigin(slot);
    int dy = slot == LocalSlot ? -PlayerNameLift * 10 - 10 : -16;
    // Centres the text on the 32-pixel tile by counting 8 pixels a character: six characters start
    // at 16 - 24 = -8.
    DrawOutlinedText(dc, o.x + 16 - static_cast<int>(name.size()) * 4, o.y + dy, name, colour);
}

namespace {

// Where the guild name of a player starts.
int GuildTextX(int slot) {
    // Shared by the guild name and its rank icon so that both follow the name's length. The
    // 32-wide icon starts 37 pixels to the left, leaving a gap of 5.
    return PlayerOrigin(slot).x + 16 - static_cast<int>(TrimmedText(Characters[slot].Guild).size()) * 4;
}

} // namespace

void DrawRankIcon(int slot) {
    if (!InUse(slot)) return;
    const CharacterState& p = Characters[slot];
    BltFast(BackBuffer, GuildTextX(slot) - 37, PlayerOrigin(slot).y + (slot == LocalSlot ? -52 : -49), RankIconSheet,
            Area(0, SheetRowTop(p.RankIcon, 32), 32, 32), BltKey::Source);
}

void DrawGuildName(SurfaceDC& dc, int slot) {
    if (!InUse(slot)) return;
    const CharacterState& p = Characters[slot];
    std::string_view guild = TrimmedText(p.Guild);
    Pixel colour = Rgb(0, 0, 0);
    if (p.PK) colour = QBColor(12);
    else if (p.GuildRank == 0) colour = QBColor(14);
    else if (p.GuildRank <= 4) colour = QBColor(11);
    const int y = PlayerOrigin(slot).y + (slot == LocalSlot ? -PlayerNameLift * 10 - 28 : -36);
    DrawOutlinedText(dc, GuildTextX(slot), y, guild, colour);
}

void DrawPlayerTargetMarker(int slot) {
    if (!InUse(slot)) return;
    Blit(TargetMarkerSheet, PlayerOrigin(slot), 0, -30, Area(0, 0, 32, 64));
}

void DrawPlayerMapMarker(int slot) {
    if (!InUse(slot)) return;
    Blit(MapMarkerSheet, PlayerOrigin(slot), 0, -42, Area(0, 0, 32, 64));
}

void DrawNpcBody(int npc) {
    MapNpcSlot& n = MapNpcSlots[npc];
    if (n.NpcNum < 1) return;
    const NpcTemplate* t = TemplateOf(n);
    if (!t) return;
    int f = NpcFrame(n);
    if (t->BigSprite == 0) {
        Blit(NpcSheet, NpcOrigin(n), 0, -32, Area(f * 32 + n.Dir * 96, SheetRowTop(t->Sprite, 64), 32, 64));
    } else {
        // Only the lower half; DrawBigNpcTop draws the upper one separately, so the caller can
        // draw other things in between.
        DrawBigNpcHalf(n, *t, f, false);
    }
}

void DrawBigNpcTop(int npc) {
    MapNpcSlot& n = MapNpcSlots[npc];
    if (n.NpcNum < 1) return;
    const NpcTemplate* t = TemplateOf(n);
    if (!t || t->BigSprite == 0) return;
    DrawBigNpcHalf(n, *t, NpcFrame(n), true);
}

void DrawNpcLabel(SurfaceDC& dc, int npc) {
    const MapNpcSlot& n = MapNpcSlots[npc];
    const NpcTemplate* t = TemplateOf(n);
    if (!t || t->Decor || IsHiddenNumber(n.NpcNum)) return;
    std::string_view name = TrimmedText(t->Name);
    if (StartsWithStars(name)) return;
    Pixel colour = (t->Behavior == 0 || t->Behavior == 1) ? Rgb(255, 0, 0) : Rgb(255, 255, 255);
    Origin o = NpcOrigin(n);
    int dy = t->BigSprite != 0 ? -48 - NpcNameLift : -14;
    DrawOutlinedText(dc, o.x + 16 - static_cast<int>(name.size()) * 4, o.y + dy, name, colour);
}

void DrawNpcHealthBar(int npc) {
    const MapNpcSlot& n = MapNpcSlots[npc];
    // Besides hiding the bar of an NPC at 0 health, this keeps a zero MaxHP out of the division
    // below.
    if (n.HP == 0 || n.MaxHP <= 0 || n.NpcNum <= 0 || IsHiddenNumber(n.NpcNum)) return;
    const NpcTemplate* t = TemplateOf(n);
    if (!t) return;
    bool big = t->BigSprite == 1;
    int width = big ? 50 : 32;
    Origin o = NpcOrigin(n);
    int x = o.x + (big ? -9 : 0);
    int y = o.y + 32;
    FillRect(BackBuffer, Area(x, y, width, 4), Rgb(255, 0, 0));
    // A health above the maximum (or below 0) stays within the bar.
    double part = std::nearbyint(static_cast<double>(n.HP) / n.MaxHP * width);
    // With a width of 32, 30 of 80 health gives 12 green pixels, while 1 of 64 rounds from 0.5 to
    // 0 and leaves the bar all red.
    int green = static_cast<int>(part < 0 ? 0 : part > width ? width : part);
    if (green > 0) FillRect(BackBuffer, Area(x, y, green, 4), Rgb(0, 255, 0));
}

void DrawNpcTargetMarker(int npc) {
    const MapNpcSlot& n = MapNpcSlots[npc];
    const NpcTemplate* t = TemplateOf(n);
    // An NPC without a template still gets the marker; only a known name starting with "**"
    // suppresses it.
    if (t && StartsWithStars(TrimmedText(t->Name))) return;
    Blit(TargetMarkerSheet, NpcOrigin(n), 0, -30, Area(0, 0, 32, 64));
}

void DrawNpcLogo(int npc) {
    const MapNpcSlot& n = MapNpcSlots[npc];
    const NpcTemplate* t = TemplateOf(n);
    if (!t) return;
    Blit(NpcLogoSheet, NpcOrigin(n), 10, -30, Area(0, SheetRowTop(t->LogoRow, 32), 32, 32));
}

} // namespace client
