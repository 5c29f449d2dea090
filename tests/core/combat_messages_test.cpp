/*
 * Feeds hand-built server messages to the dispatcher and checks what they leave behind in the
 * shared tables and which sound effects they start. SetUp sizes those tables, places two players
 * on one map, opens a fake sound device and starts a fake clock, so that stored ticks can be
 * compared with Now(). Most tests preload stale values such as a frame or drift, then check that
 * the message resets them. The last test sends malformed fields and expects the numbered error
 * dialog followed by the process exit.
 */
#include "support/dispatch_parts.h"
#include "support/fake_view_windows.h"
#include "net/dispatch.h"

#include "core/definitions.h"
#include "core/frame_composition.h"
#include "core/game_view_windows.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace client {
namespace {

using Parts = std::vector<std::string>;

using test::Dispatch;

// Names the message in failure output; each part gets a closing bar, so {"sound", "key"} reads
// "sound|key|".
std::string Join(const Parts& parts) {
    std::string s;
    for (const std::string& p : parts) s += p + "|";
    return s;
}

class CombatMessages : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    TestExitGuard exits;
    test::FakeSoundDevice sound;
    // Optional, so that the fake time starts at the end of SetUp and ends first in TearDown.
    std::optional<FakeClock> clock;

    void SetUp() override {
        MaxMapX = 29, MaxMapY = 19, MaxPlayers = 4, MaxSpells = 5;
        // The tables take their size from the limits above, so this comes after them and before
        // any player entry is filled.
        SizeLimitTables();
        // These tables are globals and outlive a test, so leftovers are wiped here.
        for (auto& n : MapNpcSlots) n = MapNpcSlot{};
        for (auto& a : ArrowTemplates) a = ArrowTemplate{};
        // The arrow test expects this picture number back as the projectile's SheetRow.
        ArrowTemplates[8].Pic = 3;
        for (auto& n : CombatNotices) n = CombatNotice{};
        LocalSlot = 1;
        StorePlayerName(1, "Local");
        StorePlayerName(2, "Other");
        // Both players share map 1, because some effects sound only for players on the local map.
        Characters[1].Map = Characters[2].Map = 1;
        Characters[2].X = 10, Characters[2].Y = 4, Characters[2].Sprite = 5;
        // Each test has its own folder; values cached from an earlier one must not answer for it.
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        // The effects the tests expect need a file here; a new expected sound has to be added to
        // this list.
        for (const char* f : {"sword.wav", "explosion.wav", "critical.wav", "miss.wav", "pain.wav", "key.wav",
                              "hxq1.wav", "hxq2.wav", "hxq3.wav", "fin.wav", "warp.wav", "warp3.wav",
                              "MENU_Erreur.wav", "gulp.wav", "boom.wav"})
            dir.Write(std::string("SFX/") + f, "RIFF");
        SfxVolume = 100;
        ASSERT_TRUE(InitSound());
        clock.emplace(50000);
    }
    void TearDown() override {
        clock.reset();
        CloseSound();
        // The shake test registers an object on its own stack, and that pointer must not outlive
        // the test.
        SetViewWindows(nullptr);
    }
    // Ticks are stored as 32-bit values, so the clock is narrowed the same way before comparing.
    int32_t Now() const { return static_cast<int32_t>(clock->Now()); }
    std::vector<std::string> Played() const { return sound.EffectNames(); }
};

TEST_F(CombatMessages, NoticesStoreTheirValueAndSlotAndStartAgain) {
    struct Case {
        Parts message;
        NoticeKind kind;
        const char* text;
        int32_t slot;
    };
    // The number is parsed, not copied: "007" becomes "-7". Messages without a slot field land on
    // slot 1, the local player, while the others take the slot they name.
    const Case cases[] = {
        {{"blitplayerdmg", "12", "4"}, NoticeKind::NpcHit, "-12", 4},
        {{"npcrate", "3"}, NoticeKind::NpcMiss, "Rat\xE9 !", 3},
        {{"npcrate2", "15"}, NoticeKind::NpcNoEnergy, "Plus d'energie !", 15},
        {{"blitnpcdmg", "007"}, NoticeKind::LocalHit, "-7", 1},
        {{"blitnpcdmg2", "30", "2"}, NoticeKind::PlayerHit, "-30", 2},
        {{"msginfo", "250"}, NoticeKind::XpGain, "+250 XP", 1},
        {{"esquiveinfo"}, NoticeKind::Dodge, "Esquive !", 1},
        {{"critiqueinfo"}, NoticeKind::Critical, "Coup Critique !", 1},
        {{"rateinfo"}, NoticeKind::LocalMiss, "Rat\xE9 !", 1},
    };
    for (const Case& c : cases) {
        CombatNotice& n = CombatNotices[static_cast<int>(c.kind)];
        // The stale drift and the advanced clock make a restart visible; without them a notice
        // that kept its old values could pass.
        n.Drift = 9;
        clock->Advance(100);
        Dispatch(c.message);
        EXPECT_EQ(n.Text, c.text) << Join(c.message);
        EXPECT_EQ(n.Slot, c.slot) << Join(c.message);
        EXPECT_EQ(n.StartTick, Now()) << Join(c.message);
        EXPECT_EQ(n.Drift, 0) << Join(c.message);
    }
    // A second experience notice replaces the first.
    Dispatch({"msginfo", "5"});
    EXPECT_EQ(CombatNotices[static_cast<int>(NoticeKind::XpGain)].Text, "+5 XP");
}

TEST_F(CombatMessages, AttacksEmoticonsAurasAndTheShake) {
    // Only the shake is counted; the other window calls stay with the fake base class.
    struct Windows : test::FakeViewWindows {
        int shakes = 0;
        void StartScreenShake() override { ++shakes; }
    } windows;
    SetViewWindows(&windows);

    // The local player's own attack is ignored when it comes back from the server, while the same
    // message for player 2 starts the attack.
    Dispatch({"attack2", "1"});
    EXPECT_EQ(Characters[1].AttackState, 0);
    Dispatch({"attack2", "2"});
    EXPECT_EQ(Characters[2].AttackState, 3);
    EXPECT_EQ(Characters[2].AttackTick, Now());

    Dispatch({"checkemoticons", "2", "4"});
    EXPECT_EQ(Characters[2].EmoticonNum, 4);
    EXPECT_EQ(Characters[2].EmoticonTick, Now());

    // A frame left over from an earlier aura; after the two messages it must be 0 again.
    Characters[2].AuraFrame = 5;
    Dispatch({"elecok", "2"});
    Dispatch({"elec1", "2", "3"});
    EXPECT_EQ(Characters[2].AuraOn, 1);
    EXPECT_EQ(Characters[2].AuraFrame, 0);
    EXPECT_EQ(Characters[2].AuraRow, 3);

    Dispatch({"quorinmouve"});
    EXPECT_EQ(windows.shakes, 1);
}

TEST_F(CombatMessages, TransformationsPlayTheirSoundOnlyOnTheLocalMap) {
    // The third part is left blank; the row is read from the fourth, here 6.
    Dispatch({"transformation4", "2", "", "6"});
    CharacterState& p = Characters[2];
    EXPECT_EQ(p.Transforming, 1);
    EXPECT_EQ(p.AuraOn, 1);
    EXPECT_EQ(p.BigAttackRow, 6);
    EXPECT_EQ(p.BigAttackTick, Now());
    EXPECT_EQ(Played(), (std::vector<std::string>{"hxq3.wav"}));

    // Off the local map the state still changes but nothing is played, so the count stays at 1.
    p.Map = 2;
    p.Transforming = 0;
    Dispatch({"transformation1", "2", "", "1"});
    EXPECT_EQ(p.Transforming, 1);
    EXPECT_EQ(Played().size(), 1u);

    p.Map = 1;
    // A half-played animation, so that the end message has something to reset. AuraOn is still 1
    // from the first transformation.
    p.BigAttackFrame = 4;
    Dispatch({"fintransformationok", "2", "9"});
    EXPECT_EQ(p.Transforming, 0);
    EXPECT_EQ(p.BigAttackFrame, 0);
    EXPECT_EQ(p.AuraOn, 0);
    EXPECT_EQ(p.Sprite, 9);
    EXPECT_EQ(Played().back(), "fin.wav");
}

TEST_F(CombatMessages, PotionsAndWarpsStartTheirEffects) {
    const std::pair<const char*, int> potions[] = {{"potionhp", 0}, {"potionmp", 1}, {"potionhpmp", 2}};
    for (auto [name, kind] : potions) {
        // Set again for every potion, since the round before has already reset it to 0.
        Characters[2].PotionFrame = 7;
        Dispatch({name, "2", "gulp.wav"});
        EXPECT_EQ(Characters[2].PotionKind, kind) << name;
        EXPECT_EQ(Characters[2].PotionOn, 1) << name;
        EXPECT_EQ(Characters[2].PotionFrame, 0) << name;
        EXPECT_EQ(Characters[2].PotionTick, Now()) << name;
    }
    // The potion's file name comes from the message; the warp below names no file and gets
    // warp3.wav from the client.
    EXPECT_EQ(Played(), (std::vector<std::string>(3, "gulp.wav")));

    Dispatch({"affichetp2", "2"});
    EXPECT_EQ(Characters[2].WarpOn, 1);
    EXPECT_EQ(Characters[2].WarpFrame, 0);
    EXPECT_EQ(Characters[2].WarpTick, Now());
    EXPECT_EQ(Played().back(), "warp3.wav");
}

TEST_F(CombatMessages, SoundKinds) {
    struct Case {
        Parts message;
        const char* played; // "" for none
    };
    // Kinds match without regard to case or surrounding spaces, and the file name is trimmed too:
    // "  Magic " with " boom.wav " plays boom.wav. The warp and thunder kinds stay silent even
    // though the file exists, and so does a name that leads out of the sound folder.
    const Case cases[] = {
        {{"sound", "attack"}, "sword.wav"},
        {{"sound", "ATTACK2"}, "explosion.wav"},
        {{"sound", "attack3"}, "explosion.wav"},
        {{"sound", "critical"}, "critical.wav"},
        {{"sound", "miss"}, "miss.wav"},
        {{"sound", "esquive"}, "miss.wav"},
        {{"sound", "pain"}, "pain.wav"},
        {{"sound", "key"}, "key.wav"},
        {{"sound", "  Magic ", " boom.wav "}, "boom.wav"},
        {{"sound", "soundattribute", "boom.wav"}, "boom.wav"},
        {{"sound", "warp", "boom.wav"}, ""},
        {{"sound", "thunder", "boom.wav"}, ""},
        {{"sonvelsor", "boom.wav"}, "boom.wav"},
        {{"sonvelsor", "../boom.wav"}, ""},
        {{"erreurtp"}, "MENU_Erreur.wav"},
    };
    for (const Case& c : cases) {
        // The device keeps its record for the whole loop, so each case is judged by growth: one
        // more entry, or none.
        const size_t before = Played().size();
        Dispatch(c.message);
        const std::vector<std::string> played = Played();
        if (*c.played) {
            ASSERT_EQ(played.size(), before + 1) << Join(c.message);
            EXPECT_EQ(played.back(), c.played) << Join(c.message);
        } else {
            EXPECT_EQ(played.size(), before) << Join(c.message);
        }
    }
}

TEST_F(CombatMessages, ArrowsStartInFrontOfTheShooter) {
    // Facing in the message and Dir in the entry are numbered differently: facing 1 starts one
    // tile down with Dir 0, 0 one up with Dir 1, 3 one right with Dir 2, and 2 one left with Dir
    // 3. The first frame depends on the direction as well.
    struct Case {
        const char* facing;
        int startX, startY;
        uint8_t dir;
        int frame;
    };
    // The shooter stands at (10, 4).
    const Case cases[] = {{"1", 10, 5, 0, 0}, {"0", 10, 3, 1, 5}, {"3", 11, 4, 2, 9}, {"2", 9, 4, 3, 13}};
    for (const Case& c : cases) {
        Characters[2].Projectiles = {};
        Characters[2].Projectiles[1].Active = 1; // the first free entry is taken
        Dispatch({"checkarrows", "2", "8", c.facing, "1"});
        const PlayerProjectile& p = Characters[2].Projectiles[2];
        EXPECT_EQ(p.Active, 1) << c.facing;
        EXPECT_EQ(p.ArrowNum, 8);
        EXPECT_EQ(p.SheetRow, 3);
        EXPECT_EQ(p.LastTick, Now());
        EXPECT_EQ(p.StartX, c.startX) << c.facing;
        EXPECT_EQ(p.StartY, c.startY) << c.facing;
        EXPECT_EQ(p.Dir, c.dir) << c.facing;
        EXPECT_EQ(p.Frame, c.frame) << c.facing;
        EXPECT_EQ(p.Beam, 1);
    }

    MapNpcSlots[3].X = 2, MapNpcSlots[3].Y = 7;
    // The NPC form carries one more field, here 99, before the beam flag. Facing 3 from (2, 7)
    // gives the start tile (3, 7).
    Dispatch({"checkarrowsnpc", "3", "8", "3", "99", "0"});
    const NpcProjectile& n = MapNpcSlots[3].Projectiles[1];
    EXPECT_EQ(n.Active, 1);
    EXPECT_EQ(n.StartX, 3);
    EXPECT_EQ(n.StartY, 7);
    EXPECT_EQ(n.Dir, 2);
    EXPECT_EQ(n.Beam, 0);
}

TEST_F(CombatMessages, ArrowsThatCannotStartAreDropped) {
    // Every entry flying.
    for (auto& p : Characters[2].Projectiles) p.Active = 1;
    // A marker: had the new shot overwritten this entry, it would read 8.
    Characters[2].Projectiles[100].ArrowNum = 4;
    Dispatch({"checkarrows", "2", "8", "1", "0"});
    EXPECT_EQ(Characters[2].Projectiles[100].ArrowNum, 4);
    Characters[2].Projectiles = {};
    // A facing that is none of the four.
    Dispatch({"checkarrows", "2", "8", "7", "0"});
    EXPECT_EQ(Characters[2].Projectiles[1].Active, 0);
    // A start tile outside the map, even by one tile, leaves the entry free and untouched: such a
    // shot would fly unseen and only report its range end.
    struct Edge {
        int x, y;
        const char* facing;
    };
    // With the map ending at (29, 19), facing 0 from y 0 gives -1 and facing 3 from x 29 gives 30.
    // The last case already stands outside, at y 20.
    const Edge edges[] = {{10, 0, "0"}, {10, MaxMapY, "1"}, {0, 4, "2"}, {MaxMapX, 4, "3"}, {10, MaxMapY + 1, "1"}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::string("facing ") + e.facing + " from " + std::to_string(e.x) + "," + std::to_string(e.y));
        Characters[2].X = static_cast<uint8_t>(e.x), Characters[2].Y = static_cast<uint8_t>(e.y);
        Dispatch({"checkarrows", "2", "8", e.facing, "0"});
        // Comparing with a default entry covers every field, so a half-written shot would fail
        // even with Active still 0.
        EXPECT_EQ(Characters[2].Projectiles[1], PlayerProjectile{});
        MapNpcSlots[3].X = static_cast<uint8_t>(e.x), MapNpcSlots[3].Y = static_cast<uint8_t>(e.y);
        Dispatch({"checkarrowsnpc", "3", "8", e.facing, "0", "0"});
        EXPECT_EQ(MapNpcSlots[3].Projectiles[1], NpcProjectile{});
    }
    // One tile in from the edge it starts on the edge tile.
    Characters[2].X = 1, Characters[2].Y = 4;
    Dispatch({"checkarrows", "2", "8", "2", "0"});
    EXPECT_EQ(Characters[2].Projectiles[1].Active, 1);
    EXPECT_EQ(Characters[2].Projectiles[1].StartX, 0);
    // Shots that cannot start are dropped quietly; the error dialog is kept for bad indexes and
    // numbers.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CombatMessages, SpellAnimStartsAnEntryUnlessTheTargetIsNone) {
    SpellTemplates[2].AnimSheet = 1;
    // Target -1 ends the message before anything is written: the sheet stays 1 instead of becoming
    // 5.
    Dispatch({"spellanim", "2", "5", "40", "3", "1", "1", "-1"});
    EXPECT_EQ(SpellTemplates[2].AnimSheet, 1);
    EXPECT_EQ(Characters[1].SpellAnimSpell, 0);

    // A used entry with a finished cycle count is taken back fresh.
    Characters[1].SpellAnimations[1].Active = 1;
    // Entry 1 is still in use, so the search passes it and takes entry 2, whose old cycle and
    // frame must not survive.
    Characters[1].SpellAnimations[2].Cycle = 9;
    Characters[1].SpellAnimations[2].Frame = 6;
    Dispatch({"spellanim", "2", "5", "40", "3", "1", "1", "4"});
    // Sheet, frame time and frame count go into the shared spell template, while the run itself
    // lives in the caster's entry.
    EXPECT_EQ(SpellTemplates[2].AnimSheet, 5);
    EXPECT_EQ(SpellTemplates[2].AnimFrameMs, 40);
    EXPECT_EQ(SpellTemplates[2].AnimFrames, 3);
    EXPECT_EQ(Characters[1].SpellAnimSpell, 2);
    EXPECT_EQ(Characters[1].AttackState, 3);
    EXPECT_EQ(Characters[1].SpellAnimations[2], (SpellAnimation{1, Now(), 0, 0, 4, 1}));
}

TEST_F(CombatMessages, DamageDisplayKeepsTheTextInItsList) {
    // The first field picks the list: 0 goes to A and 2 to B. Each list fills from its own entry
    // 1.
    Dispatch({"damagedisplay", "0", "Boum", "7"});
    Dispatch({"damagedisplay", "2", "Paf", "3"});
    EXPECT_EQ(FloatingTextsA[1].Text, "Boum");
    EXPECT_EQ(FloatingTextsA[1].Value, 7);
    EXPECT_EQ(FloatingTextsB[1].Text, "Paf");
    // Starts at 2 because "Boum" holds entry 1, so text n2 lands in entry 2 and so on to the end.
    for (int i = 2; i <= FloatingTextCount; ++i) Dispatch({"damagedisplay", "0", "n" + std::to_string(i), "1"});
    EXPECT_EQ(FloatingTextsA[FloatingTextCount].Text, "n" + std::to_string(FloatingTextCount));
    // No entry is free now, so the new text replaces the one in entry 1.
    Dispatch({"damagedisplay", "0", "Full", "1"});
    EXPECT_EQ(FloatingTextsA[1].Text, "Full");
}

TEST_F(CombatMessages, HostileFieldsTakeTheReceptionErrorPath) {
    struct Case {
        Parts message;
        int error;
    };
    // The limits come from SetUp: 4 players and 5 spells. NPC slots end at 15 and arrows at 100,
    // so 16 and 101 are refused, and so is 0 for a player or an arrow. A numeric field must be a
    // number as a whole, so "" and "12abc" are type mismatches, while 256 parses but does not fit
    // the beam flag.
    const Case cases[] = {
        {{"attack2", "9"}, ErrIndexOutOfRange},
        {{"blitplayerdmg", "x", "1"}, ErrTypeMismatch},
        {{"blitplayerdmg", "5", "16"}, ErrIndexOutOfRange},
        {{"npcrate", "-1"}, ErrIndexOutOfRange},
        {{"blitnpcdmg", ""}, ErrTypeMismatch},
        {{"blitnpcdmg2", "5", "9"}, ErrIndexOutOfRange},
        {{"msginfo", "12abc"}, ErrTypeMismatch},
        {{"checkarrows", "2", "0", "1", "0"}, ErrIndexOutOfRange},
        {{"checkarrows", "2", "101", "1", "0"}, ErrIndexOutOfRange},
        {{"checkarrows", "0", "8", "1", "0"}, ErrIndexOutOfRange},
        {{"checkarrows", "2", "8", "1", "256"}, ErrOverflow},
        {{"checkarrowsnpc", "16", "8", "1", "0", "0"}, ErrIndexOutOfRange},
        {{"checkarrowsnpc", "3", "-4", "1", "0", "0"}, ErrIndexOutOfRange},
        {{"spellanim", "99", "0", "40", "1", "1", "0", "2"}, ErrIndexOutOfRange},
        {{"spellanim", "2", "0", "40", "1", "9", "0", "2"}, ErrIndexOutOfRange},
        {{"potionhp", "7", "gulp.wav"}, ErrIndexOutOfRange},
        {{"transformation1", "abc", "", "1"}, ErrTypeMismatch},
        {{"transformation2", "8", "", "1"}, ErrIndexOutOfRange},
        {{"fintransformationok", "2", "x"}, ErrTypeMismatch},
        {{"affichetp", "5"}, ErrIndexOutOfRange},
        {{"elec1", "0", "1"}, ErrIndexOutOfRange},
        {{"checkemoticons", "0", "1"}, ErrIndexOutOfRange},
    };
    const std::string before = SpellTemplates[2].Name;
    for (const Case& c : cases) {
        // Emptied per case, so that the last dialog is known to belong to this message.
        dialogs.shown.clear();
        // The error path ends the process; under the exit guard this arrives as an exception the
        // test can catch.
        EXPECT_THROW(Dispatch(c.message), ProcessExit) << Join(c.message);
        ASSERT_FALSE(dialogs.shown.empty()) << Join(c.message);
        // The spaces around the number keep a short code from matching inside a longer one.
        const std::string number = "erreur : " + std::to_string(c.error) + " ";
        EXPECT_NE(dialogs.shown.back().text.find(number), std::string::npos)
            << Join(c.message) << ": " << dialogs.shown.back().text;
        // The failure is remembered after the exit, so it is cleared before the next message.
        ClearReceptionFailure();
    }
    // The technique of a refused animation kept its values.
    EXPECT_EQ(SpellTemplates[2].AnimFrameMs, 0);
    // The refused potion named a sound file that exists, so silence means the player index was
    // checked before playing.
    EXPECT_TRUE(Played().empty());
}

} // namespace
} // namespace client
