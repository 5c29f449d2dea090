/*
 * Composes one frame of the game view into the back buffer and hands it to the main window.
 * ComposeFrame paints back to front, so the order of its calls decides what covers what; the
 * camera and the visible tile range are set before the first tile. The same pass moves
 * projectiles, ages notices and balloons, and refreshes the windows around the view.
 * CompositionState remembers what those windows last showed, so unchanged values cause no label
 * calls. Combat notices are stored by SetCombatNotice and drawn by later passes until they are two
 * seconds old.
 */
#include "core/frame_composition.h"

#include "core/character_drawing.h"
#include "core/drawing_common.h"
#include "core/effects.h"
#include "core/game_view_windows.h"
#include "core/map_drawing.h"
#include "core/play_loop.h"
#include "core/text_windows.h"

#include <charconv>

namespace client {
using namespace drawing;

namespace {

// The colour is a QBColor index. With both flags false, the notice belongs to the player in its
// Slot.
struct NoticeStyle {
    int colour;
    bool overNpc;
    bool overLocal;
};
// Indexed by the NoticeKind value, so the rows must keep the order of that enumeration.
constexpr NoticeStyle kNoticeStyles[NoticeKindCount] = {
    {9, true, false},   // NpcHit
    {9, true, false},   // NpcMiss
    {14, true, false},  // NpcNoEnergy
    {9, false, false},  // PlayerHit
    {12, false, true},  // LocalHit
    {14, false, true},  // XpGain
    {11, false, true},  // Dodge
    {11, false, true},  // Critical
    {12, false, true},  // LocalMiss
};

// A number as text in a fixed buffer.
struct NumberBuffer {
    // The view in text points into this array: it is valid only while the buffer lives. A
    // temporary passed straight to a call lasts until that call is done.
    char data[24];
    std::string_view text;
    explicit NumberBuffer(long long value, std::string_view prefix = {}) {
        // 21 bytes stay free for the number. The longest 64-bit value, -9223372036854775808, takes
        // 20, so to_chars cannot run out of room and its error code needs no test.
        size_t n = prefix.copy(data, sizeof data - 21);
        auto r = std::to_chars(data + n, data + sizeof data, value);
        text = std::string_view(data, static_cast<size_t>(r.ptr - data));
    }
};

// Reads the local player's entry without a test of its own; ComposeFrame calls it only where the
// local slot was found in use.
bool OnLocalMap(int slot) {
    return SlotInUse(slot) && Characters[slot].Map == Characters[LocalSlot].Map;
}

// Sets t only when it returns true. On false t keeps its previous value, so test the result before
// reading through it.
bool NpcDrawable(int npc, const NpcTemplate*& t) {
    int n = MapNpcSlots[npc].NpcNum;
    if (n < 1 || n > MaxNpcs - 1 || !NpcTemplates.Contains(n)) return false;
    t = &NpcTemplates[n];
    return true;
}

void ForEachVisibleTile(void (*draw)(int, int)) {
    const TileRange& r = VisibleTiles;
    for (int y = r.firstRow; y <= r.lastRow; ++y)
        for (int x = r.firstCol; x <= r.lastCol; ++x) draw(x, y);
}

// Waits until 300 ms after the last sprite change, and does nothing while the window is already
// up, so it is not shown again on every pass.
void ShowDeathWindowWhenDown(GameViewWindows* w) {
    const CharacterState& me = Characters[LocalSlot];
    if (!w || me.KnockoutStep != 3 || Since(me.SpriteChangeTick) < 300 || w->DeathWindowVisible()) return;
    TwipsRect m = w->MainWindow();
    w->ShowDeathWindow(m.top + 4460, m.left + 3000);
}

} // namespace

// Offsets are in twips from the bottom right corner of the main window. With top 1000, left 2000,
// height 9000 and width 12000, the corner is at 10000, 14000, so Menuico goes to top 9350, left
// 8550.
GluedPlace GluedPlaceOf(GluedWindow window, const TwipsRect& main) {
    const int bottom = main.top + main.height, right = main.left + main.width;
    switch (window) {
    case GluedWindow::FrmMenuPlayer: return {bottom - 480, right - 500};
    case GluedWindow::Menuico: return {bottom - 650, right - 5450};
    default: return {bottom - 6000, right - 9500};
    }
}

namespace {

// The floating windows are put back at their places beside the main game window on every pass, so
// one the player dragged away returns on the next pass (a window already at its place is not touched).
// The quest icon is put back beside the HUD the same way.
void GlueWindows(CompositionState& s, GameViewWindows* w) {
    if (!w) return;
    const TwipsRect m = w->MainWindow();
    for (GluedWindow g : {GluedWindow::FrmMenuPlayer, GluedWindow::Menuico, GluedWindow::boutique, GluedWindow::QueteC,
                          GluedWindow::DemandeTP, GluedWindow::Lettre, GluedWindow::photo}) {
        const GluedPlace at = GluedPlaceOf(g, m);
        w->MoveGlued(g, at.top, at.left);
    }
    const int quests = Characters[LocalSlot].QuestCount;
    if (w->HudVisible()) {
        if (!w->QuestIconVisible() && quests > 0) w->ShowQuestIcon(true);
        const TwipsRect hud = w->Hud();
        w->MoveQuestIcon(hud.top - 50, hud.left - 80);
    } else if (w->QuestIconVisible()) {
        w->ShowQuestIcon(false);
    }
    // Without quests the icon is hidden even beside a visible HUD, and the number is left alone.
    if (quests < 1) {
        if (w->QuestIconVisible()) w->ShowQuestIcon(false);
    } else if (quests != s.questCount) {
        w->SetQuestIconCount(quests);
    }
    // Stored also when it is 0: going from 2 quests to none and back to 2 counts as a change and
    // sets the number again.
    s.questCount = quests;
}

void UpdateHud(CompositionState& s, GameViewWindows* w) {
    if (!w) return;
    const CharacterState& me = Characters[LocalSlot];
    if (me.Level != s.hudLevel) {
        s.hudLevel = me.Level;
        w->SetLabel(LoopLabel::HudLevel, NumberBuffer(me.Level).text);
    }
    if (me.Sprite != s.hudSprite) {
        s.hudSprite = me.Sprite;
        w->SetHudFace(me.Sprite);
    }
}

// The flag tells "never set" from "set to an empty text". An empty cache equals an empty text, so
// without it a first empty value would not reach the label.
void SetIfChanged(GameViewWindows* w, LoopLabel label, std::string& cache, bool& set, std::string_view text) {
    if (set && cache == text) return;
    cache.assign(text);
    set = true;
    w->SetLabel(label, text);
}

void UpdateLabels(CompositionState& s, GameViewWindows* w) {
    ++s.passes;
    const CharacterState& me = Characters[LocalSlot];
    // The currency slot is looked for once every 101 passes; its amount is shown on every pass.
    if (s.passes % 101 == 0) {
        // Cleared before the search, so the amount falls to 0 when slots 1..24 no longer hold item
        // 1. The first match wins; further stacks are not added.
        s.currencySlot = 0;
        for (int i = 1; i <= 24; ++i) {
            if (me.Inventory[i].ItemNum == 1) {
                s.currencySlot = i;
                break;
            }
        }
    }
    if (!w) return;
    long amount = s.currencySlot > 0 ? me.Inventory[s.currencySlot].Value : 0;
    if (amount != s.currency) {
        s.currency = amount;
        w->SetLabel(LoopLabel::Currency, NumberBuffer(amount).text);
    }
    // A copy, so that setting the name does not raise the shared flag. Otherwise the class call
    // below would find it already set and skip an empty class name on the first pass.
    bool nameSet = s.infoSet;
    SetIfChanged(w, LoopLabel::InfoName, s.infoName, nameSet, TrimmedText(me.Name));
    std::string_view className =
        ClassTemplates.Contains(me.ClassNum) ? TrimmedText(ClassTemplates[me.ClassNum].Name) : std::string_view();
    SetIfChanged(w, LoopLabel::InfoClass, s.infoClass, s.infoSet, className);
    for (int n = 1; n <= 6; ++n) {
        int spell = MacroSpell[n];
        // An empty macro slot or an unknown technique gives an empty tooltip, which clears the
        // name shown before.
        std::string_view tip =
            spell >= 1 && SpellTemplates.Contains(spell) ? TrimmedText(SpellTemplates[spell].Name) : std::string_view();
        if (s.macroSet[n] && s.macroTips[n] == tip) continue;
        s.macroSet[n] = true;
        s.macroTips[n].assign(tip);
        w->SetMacroTooltip(n, tip);
    }
}

void DrawNotices(SurfaceDC& dc, int32_t passStart) {
    const CharacterState& me = Characters[LocalSlot];
    // A guild name moves the notices over the local player 20 pixels higher.
    const int localAnchor = LocalViewY + ViewMarginY - (TrimmedText(me.Guild).empty() ? 22 : 42);
    for (int k = 0; k < NoticeKindCount; ++k) {
        CombatNotice& n = CombatNotices[k];
        // The difference is taken in 64 bits so that it cannot overflow. An expired notice stays
        // Set; its age alone hides it until the same kind is set again.
        if (!n.Set || static_cast<int64_t>(passStart) - n.StartTick >= 2000) continue;
        const NoticeStyle& style = kNoticeStyles[k];
        const NoticeKind kind = static_cast<NoticeKind>(k);
        // Three pixels for each of half the characters, rounded down. "Coup Critique !" has 15,
        // giving 7 * 3 = 21, so it starts at base - 39; "Esquive !" has 9, giving 12 and base -
        // 18.
        const int textHalf = static_cast<int>(n.Text.size() / 2) * 3;
        int x = 0, y = 0;
        if (style.overLocal) {
            int base = LocalViewX + ViewMarginX;
            switch (kind) {
            case NoticeKind::LocalHit: x = base - 4; break;
            case NoticeKind::XpGain: x = base - 14; break;
            case NoticeKind::Critical: x = base + textHalf - 60; break;
            default: x = base + textHalf - 30; break;
            }
            // Drift is subtracted here, so these texts rise, while those over NPCs and other
            // players add it and sink.
            y = localAnchor - n.Drift;
        } else {
            int col = 0, row = 0, xOffset = 0;
            if (style.overNpc) {
                // The NPC may have gone since the notice was set, so its slot is tested again on
                // each pass.
                if (n.Slot < 1 || n.Slot > 15 || MapNpcSlots[n.Slot].NpcNum <= 0) continue;
                const MapNpcSlot& npc = MapNpcSlots[n.Slot];
                col = npc.X, row = npc.Y, xOffset = npc.XOffset;
            } else {
                if (!SlotInUse(n.Slot)) continue;
                const CharacterState& p = Characters[n.Slot];
                col = p.X, row = p.Y, xOffset = p.XOffset;
            }
            // Whole tiles first, then the pixel parts. Column 12 with camera tile 5, margin 32,
            // offset -8 and fine scroll 10 gives 7 * 32 + 32 - 8 - 10 = 238.
            int anchor = (col - CameraTileX) * 32 + ViewMarginX + xOffset - CameraFineX;
            x = anchor + (kind == NoticeKind::NpcMiss ? -10 : kind == NoticeKind::NpcNoEnergy ? -40 : -4);
            // Just below the target's feet whatever the vertical margin: an anchor that subtracts
            // the margin agrees with this one at the usual margin of 32, but on a map that fits
            // the view (no margin) it falls two tiles lower, off the map for the bottom rows.
            y = (row - CameraTileY) * 32 + ViewMarginY + 36 + n.Drift;
        }
        DrawOutlinedText(dc, x, y, n.Text, QBColor(style.colour));
        // One pixel per drawn frame, not per unit of time, so the distance covered in the two
        // seconds depends on the frame rate.
        ++n.Drift;
    }
}

void DrawAttributeLetters(SurfaceDC& dc) {
    WorldMap* map = CurrentMap();
    if (!map) return;
    const TileRange& r = VisibleTiles;
    for (int y = r.firstRow; y <= r.lastRow; ++y) {
        for (int x = r.firstCol; x <= r.lastCol; ++x) {
            const MapCell& c = map->Cell(x, y);
            int bx = x * 32 + ViewMarginX - CameraX, by = y * 32 + ViewMarginY - CameraY;
            AttributeLetters l = LettersOf(c.Attribute);
            // Attributes without letters come back as an empty text and are skipped. The light
            // mark below has its own offset, so a tile can show both.
            if (l.text[0]) DrawOutlinedText(dc, bx + 8, by + 8, l.text, QBColor(l.colour));
            if (c.Light > 0) DrawOutlinedText(dc, bx + 18, by + 14, "L", QBColor(14));
        }
    }
}

void DrawEditorTexts(SurfaceDC& dc) {
    DrawOutlinedText(dc, 36, 40, NumberBuffer(Characters[LocalSlot].Map, "MAP:").text, QBColor(14));
    DrawOutlinedText(dc, 36, 55, NumberBuffer(HoverTileX, "X:").text, QBColor(14));
    DrawOutlinedText(dc, 36, 70, NumberBuffer(HoverTileY, "Y:").text, QBColor(14));
}

// Any one of the three flags is enough to hold back the loading text in ComposeFrame.
bool QuestTravelFlagSet(const CharacterState& me) {
    return me.QuestDelays[1].Flag != 0 || me.QuestDelays[2].Flag != 0 || me.QuestDelays[3].Flag != 0;
}

} // namespace

// There is one entry per kind, so a new notice replaces a running one of its kind and restarts its
// time and drift. The value is used by the hits and the experience gain only: "12" becomes "-12"
// or "+12 XP".
void SetCombatNotice(NoticeKind kind, std::string_view value, int slot) {
    CombatNotice& n = CombatNotices[static_cast<int>(kind)];
    switch (kind) {
    case NoticeKind::NpcHit:
    case NoticeKind::PlayerHit:
    case NoticeKind::LocalHit: n.Text.assign("-").append(value); break;
    case NoticeKind::XpGain: n.Text.assign("+").append(value).append(" XP"); break;
    case NoticeKind::NpcMiss:
    // The byte E9 is "é" in Windows-1252. The space after it also ends the hex escape; a hex digit
    // there would be read as part of it.
    case NoticeKind::LocalMiss: n.Text.assign("Rat\xE9 !"); break;
    case NoticeKind::NpcNoEnergy: n.Text.assign("Plus d'energie !"); break;
    case NoticeKind::Dodge: n.Text.assign("Esquive !"); break;
    case NoticeKind::Critical: n.Text.assign("Coup Critique !"); break;
    }
    // A map-NPC slot or a player slot, depending on the kind; DrawNotices does not read it for
    // kinds shown over the local player.
    n.Slot = slot;
    n.StartTick = Now();
    n.Drift = 0;
    n.Set = true;
}

// Colours are QBColor indexes. Numbers not listed, such as 0, 16 or 20, give the empty text that
// DrawAttributeLetters skips.
AttributeLetters LettersOf(int attribute) {
    switch (attribute) {
    case 1: return {"B", 12};
    case 2: return {"T", 9};
    case 3: return {"O", 15};
    case 4: return {"BP", 15};
    case 5: return {"PF", 15};
    case 6: return {"OP", 15};
    case 7: return {"G", 14};
    case 8: return {"M", 12};
    case 9: return {"MA", 14};
    case 10: return {"CB", 0};
    case 11: return {"CF", 13};
    case 12: return {"S", 14};
    case 13: return {"TPs", 4};
    case 14: return {"PN", 14};
    case 15: return {"P", 0};
    case 17: return {"Coffre", 14};
    case 18: return {"CC", 15};
    case 19: return {"CS", 14};
    case 22: return {"FC", 13};
    case 23: return {"PC", 0};
    case 25: return {"BN", 4};
    case 27: return {"BQ", 4};
    case 29: return {"BD", 12};
    case 30: return {"HDV", 13};
    default: return {"", 0};
    }
}

// passStart must come from the same tick count as Now(), because it is compared with ticks stored
// by Now(), such as a notice's StartTick.
void ComposeFrame(CompositionState& s, int32_t passStart) {
    GameViewWindows* w = ViewWindows();
    const bool localInUse = SlotInUse(LocalSlot);
    // The gates narrow step by step: localInUse, then a map that has arrived (a), then map objects
    // not hidden (ah). While a map is awaited, only the blocks under localInUse alone still draw.
    const bool a = !AwaitingMap && localInUse;
    const bool ah = a && !HideMapObjects;

    if (a) {
        // The camera comes first because BufferX and BufferY compute positions from it.
        // VisibleTiles is filled next, as both tile walks and the attribute letters read it.
        PlaceCamera();
        VisibleTiles = VisibleRange();
        ForEachVisibleTile(DrawTileLowerLayers);
        ShowDeathWindowWhenDown(w);
        GlueWindows(s, w);
    }
    if (ah) {
        for (int i = 1; i <= MaxMapItems && GroundItems.Contains(i); ++i)
            if (GroundItems[i].ItemNum > 0) DrawMapItemIcon(i);
        UpdateHud(s, w);
        RunIdleRules(passStart);
        if (MapEditing) DrawEditorCursor();
        const NpcTemplate* t = nullptr;
        for (int npc = 1; npc <= 15; ++npc) {
            if (!NpcDrawable(npc, t) || t->Decor) continue;
            if (Characters[LocalSlot].TargetNpc == npc) DrawNpcTargetMarker(npc);
            DrawNpcBody(npc);
            DrawNpcLogo(npc);
            ProcessNpcProjectiles(npc);
            // A hit report is a send, which lets messages in: the template is looked up again.
            if (NpcDrawable(npc, t) && !t->HideHP) DrawNpcHealthBar(npc);
        }
        // Decor NPCs get a second loop so that they cover the others. They have no target marker,
        // projectiles or health bar.
        for (int npc = 1; npc <= 15; ++npc) {
            if (!NpcDrawable(npc, t) || !t->Decor) continue;
            if (t->BigSprite != 0) DrawBigNpcTop(npc);
            else DrawNpcBody(npc);
            DrawNpcLogo(npc);
        }
        Texts().RevealNpcText();
        // The local player's body is drawn before the other players, who therefore cover it; the
        // slot loop below leaves it out.
        if (Characters[LocalSlot].TargetPlayer == LocalSlot) DrawPlayerTargetMarker(LocalSlot);
        if (Characters[LocalSlot].Sprite == 67) DrawPlayerKnockout(LocalSlot);
        else DrawPlayerBody(LocalSlot);
        DrawPlayerMelee(LocalSlot);
    }
    WorldMap* map = localInUse ? CurrentMap() : nullptr;
    // Copied into a flag here, so the map pointer is not kept across the sends of the projectile
    // calls below.
    const bool aureole = map && map->ShowAureole == 1;
    if (a) {
        for (int slot = 1; slot <= MaxPlayers; ++slot) {
            if (!OnLocalMap(slot)) continue;
            const bool other = slot != LocalSlot;
            if (other && Characters[LocalSlot].TargetPlayer == slot) DrawPlayerTargetMarker(slot);
            if (other) {
                if (Characters[slot].Sprite == 67) DrawPlayerKnockout(slot);
                else DrawPlayerBody(slot);
                DrawPlayerMelee(slot);
                if (aureole) DrawPlayerMapMarker(slot);
                DrawPlayerSpellAnims(slot);
            }
            DrawWarpEffect(slot);
            ProcessPlayerProjectiles(slot);
            // Its reports are sends, and a send lets messages in: a "maxinfo" may have rebuilt
            // the table, so the entry is looked up again, and the pass stops if it is gone.
            if (!Characters.Contains(slot)) break;
            CharacterState& p = Characters[slot];
            // With passStart 10000, an IconTick of 7500 is 2500 ms old and still shows; one of
            // 7000 has reached 3000 and is reset.
            if (static_cast<int64_t>(passStart) - p.IconTick < 3000) DrawPlayerIcon(slot);
            else p.IconTick = 0;
            DrawPlayerBigAttack(slot);
            DrawPlayerAura(slot);
            DrawPlayerEmoticon(slot);
            DrawPlayerSpellEffect(slot);
        }
    }
    if (localInUse) {
        // With the map present, the slot loop has already drawn the local player's emoticon, big
        // attack and aura. Drawing them again here puts them above players in later slots.
        DrawPlayerEmoticon(LocalSlot);
        UpdateLabels(s, w);
        const NpcTemplate* t = nullptr;
        for (int npc = 1; npc <= 15; ++npc) {
            if (!NpcDrawable(npc, t)) continue;
            // Drawn after the players, so the upper part of a big NPC covers them. Decor NPCs had
            // theirs drawn before the players.
            if (!t->Decor) DrawBigNpcTop(npc);
            if (t->LogoRow > 0) DrawNpcLogo(npc);
        }
        if (PicValueMode > 1) DrawPlayerEmoticon(LocalSlot);
        DrawPlayerBigAttack(LocalSlot);
        DrawPlayerAura(LocalSlot);
        if (aureole) DrawPlayerMapMarker(LocalSlot);
        DrawPlayerSpellAnims(LocalSlot);
    }
    if (ah) {
        auto hovered = [](int slot) {
            return OnLocalMap(slot) && Characters[slot].X == HoverTileX && Characters[slot].Y == HoverTileY;
        };
        for (int slot = 1; slot <= MaxPlayers; ++slot)
            if (hovered(slot)) DrawRankIcon(slot);
        // Opened only after the rank icons are blitted, and closed at the end of this block before
        // the upper tile layers are drawn.
        SurfaceDC dc(BackBuffer);
        for (int slot = 1; slot <= MaxPlayers; ++slot) {
            if (!hovered(slot)) continue;
            DrawGuildName(dc, slot);
            DrawPlayerLabel(dc, slot);
        }
    }
    // These layers cover the players and their labels, while notices and NPC labels come later and
    // stay on top. While a map is awaited, VisibleTiles was not refreshed in this pass.
    if (localInUse) ForEachVisibleTile(DrawTileUpperLayers);
    {
        SurfaceDC dc(BackBuffer);
        if (ah) {
            DrawNotices(dc, passStart);
            for (int npc = 1; npc <= 15; ++npc) {
                const MapNpcSlot& n = MapNpcSlots[npc];
                if (n.NpcNum <= 0 || n.X != HoverTileX || n.Y != HoverTileY) continue;
                if (!NpcTemplates.Contains(n.NpcNum) || NpcTemplates[n.NpcNum].HideName) continue;
                DrawNpcLabel(dc, npc);
            }
        }
        if (a && ShowAttributeLetters && MapEditing) DrawAttributeLetters(dc);
        if (a && MapEditing) DrawEditorTexts(dc);
        if (localInUse) {
            const CharacterState& me = Characters[LocalSlot];
            if (AwaitingMap && !QuestTravelFlagSet(me)) DrawOutlinedText(dc, 36, 56, "Chargement en cours...", QBColor(7));
            if (me.ScreenshotNotice) DrawOutlinedText(dc, 36, 56, "Screenshot ok!", QBColor(14));
            // HoverColour is used directly as a pixel value, unlike the QBColor indexes of the
            // other texts here.
            if (!me.HoverText.empty())
                DrawOutlinedText(dc, MouseViewX, MouseViewY + 16, me.HoverText, static_cast<Pixel>(me.HoverColour));
        }
    }
    if (localInUse) {
        for (int slot = 1; slot <= MaxPlayers; ++slot) {
            if (!OnLocalMap(slot) || !SpeechBalloons.Contains(slot)) continue;
            SpeechBalloon& b = SpeechBalloons[slot];
            if (!b.Text.empty()) DrawSpeechBalloon(slot);
            // Tested after drawing: a balloon 4001 ms old shows one last time and is emptied for
            // the next pass.
            if (static_cast<int64_t>(passStart) - b.SetTick > 4000) b.Text.clear();
        }
    }
    // Comes after the block above has closed its drawing context. Without windows the frame is
    // still composed, and projectiles and notices advance, but nothing is presented.
    if (w) w->Present(BackBuffer, ViewMarginX, ViewMarginY);
}

} // namespace client
