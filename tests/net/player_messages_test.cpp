// The player-state messages: what each one writes in the player table, the HUD, the techniques
// window, and how hostile values end in the reception error box.
#include "support/dispatch_parts.h"
#include "core/definitions.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/dispatch.h"
#include "panels/FrmPlayer.h"
#include "panels/Spellmenu.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/plain_text.h"
#include "platform/process.h"
#include "panels/FraInfo.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace client {
namespace {

using Parts = std::vector<std::string>;

using test::Dispatch;

// What SetPlainToolTip makes of a text, to compare tool tips with.
QString ToolTipOf(std::string_view text) {
    // A throwaway widget takes the text through SetPlainToolTip, so the tests need not know what
    // form that function gives it.
    QWidget w;
    SetPlainToolTip(&w, text);
    return w.toolTip();
}

// Fixture with default limits, the local player in slot 1 and the clock at 5000. The tests read
// results from the global tables and from the windows, which TearDown unloads so that no bar or
// caption carries over.
class PlayerMessages : public ::testing::Test {
protected:
    void SetUp() override {
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        for (const char* sfx : {"MENU_Points.wav", "pop2.wav", "MENU_Valider.wav", "MENU_Fermer.wav"})
            dir.Write(std::string("SFX/") + sfx, "RIFF");
        ASSERT_TRUE(InitSound());
        RestoreDefaultLimits();
        // Sizes the tables from the limits just restored, so it must come after them and before
        // any slot is used.
        SizeLimitTables();
        LocalSlot = 1;
        InputLocked = false;
        clock.Set(5000);
    }
    void TearDown() override {
        UnloadSpellMenuWindow();
        UnloadCharacterSheetWindow();
        UnloadPlayerHudWindow();
        UnloadMainGameWindow();
        CloseSound();
        // Also covers a test that stops at a failed ASSERT before it reaches its own reset.
        ClearReceptionFailure();
    }
    // Looks the slot up on each call, so it follows LocalSlot and holds no reference into the
    // table.
    CharacterState& Me() { return Characters[LocalSlot]; }
    FrmPlayer& Hud() { return PlayerHudWindow(); }
    std::string Caption(QLabel* label) { return label->text().toStdString(); }

    test::TempAppFolder dir;
    test::FakeSoundDevice sound;
    FakeClock clock;
};

TEST_F(PlayerMessages, VitalsFillTheRecordAndTheBars) {
    struct Case {
        Parts message;
        // The message carries the maximum first, then the current value, then the level. A full
        // bar is 1950 twips, so 150 of 300 gives 975 and 1 of 3 gives 650.
        int32_t hp, maxHp, barTwips;
        const char* caption;
    } cases[] = {
        {{"playerhp", "300", "150", "7"}, 150, 300, 975, "150 / 300"},
        {{"playerhp", "300", "400", "7"}, 300, 300, 1950, "300 / 300"}, // lowered to the maximum
        {{"playerhp", "300", "-30", "7"}, -30, 300, 0, "-30 / 300"},    // the bar stays within its bounds
        {{"playerhp", "3", "1", "7"}, 1, 3, 650, "1 / 3"},
        // No maximum: the bar and its caption keep what they showed.
        {{"playerhp", "0", "50", "7"}, 0, 0, 650, "1 / 3"},
    };
    // The order of the cases matters: they share one HUD, and the last expects the width and
    // caption left by the one before it.
    for (const Case& c : cases) {
        Dispatch(c.message);
        SCOPED_TRACE(c.message[1] + " " + c.message[2]);
        EXPECT_EQ(Me().HP, c.hp);
        EXPECT_EQ(Me().MaxHP, c.maxHp);
        EXPECT_EQ(Me().Level, 7);
        EXPECT_EQ(Hud().svie->WidthTwips(), c.barTwips);
        EXPECT_EQ(Caption(Hud().lvie), c.caption);
    }

    Dispatch({"playermp", "200", "50"});
    EXPECT_EQ(Me().MP, 50);
    EXPECT_EQ(Me().MaxMP, 200);
    EXPECT_EQ(Hud().smana->WidthTwips(), 488); // 487.5 rounds to even
    EXPECT_EQ(Caption(Hud().lmana), "50 / 200");
    // 900 is lowered to the maximum of 200, so the bar is exactly full.
    Dispatch({"playermp", "200", "900"});
    EXPECT_EQ(Me().MP, 200);
    EXPECT_EQ(Hud().smana->WidthTwips(), 1950);
}

TEST_F(PlayerMessages, StateMessagesWriteTheirFields) {
    struct Case {
        const char* what;
        Parts message;
        // Checked right after the message is dispatched. The lambdas capture nothing and read the
        // global state directly.
        std::function<bool()> holds;
    } cases[] = {
        {"picvalue defaults", {"picvalue", "0", "0", "0"},
         [] { return PicValueMode == 64 && PlayerNameLift == 2 && NpcNameLift == 0; }},
        {"picvalue kept", {"picvalue", "10", "5", "3"},
         [] { return PicValueMode == 10 && PlayerNameLift == 5 && NpcNameLift == 3; }},
        {"own level", {"playerlevel", "1", "12"}, [] { return Characters[1].Level == 12; }},
        {"other slot's level ignored", {"playerlevel", "2", "40"},
         [] { return Characters[1].Level == 12 && Characters[2].Level == 0; }},
        {"points", {"playerpoints", "5"}, [] { return Characters[1].StatPoints == 5; }},
        {"sprite of any slot, directly", {"checksprite", "3", "67"},
         [] { return Characters[3].Sprite == 67 && !InputLocked; }},
        {"facing of any slot", {"changedir", "2", "3"}, [] { return Characters[3].Dir == 2; }},
        {"level-up glow", {"levelup", "4"},
         [] { return Characters[4].IconLift == 1 && Characters[4].IconTick == 5000; }},
        {"input locked", {"conoff"}, [] { return InputLocked; }},
        {"input unlocked", {"conoff"}, [] { return !InputLocked; }},
        {"player target", {"target", "1", "4"},
         [] { return Characters[1].TargetPlayer == 4 && Characters[1].TargetNpc == 0; }},
        {"NPC target replaces it", {"target", "2", "5"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 5; }},
        {"unknown kind changes nothing", {"target", "3", "6"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 5; }},
        {"no target", {"target", "0", "0"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 0; }},
        {"again a player", {"target", "1", "4"}, [] { return Characters[1].TargetPlayer == 4; }},
        {"unknown kind without a slot", {"target", "3"}, [] { return Characters[1].TargetPlayer == 4; }},
        {"no target, sent without a slot", {"target", "0"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 0; }},
        // Slots no table holds are stored as they come: they only ever mark nobody.
        {"player slot beyond the table", {"target", "1", "21"},
         [] { return Characters[1].TargetPlayer == 21 && Characters[1].TargetNpc == 0; }},
        {"NPC slot beyond the map's fifteen", {"target", "2", "16"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 16; }},
        {"NPC slot 0", {"target", "2", "0"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 0; }},
        {"player slot 0", {"target", "1", "0"},
         [] { return Characters[1].TargetPlayer == 0 && Characters[1].TargetNpc == 0; }},
    };
    // The rows run in order on the same state, and many build on the row before: the second
    // "conoff" undoes the first, and an unknown target kind must leave the previous target alone.
    // Seven rows send target kind 1 or 2, slots 0, 16 and 21 included, and these account for the
    // seven sounds counted below.
    for (const Case& c : cases) {
        Dispatch(c.message);
        EXPECT_TRUE(c.holds()) << c.what;
    }
    // Only the real targets sounded.
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>(7, "pop2.wav"));
}

TEST_F(PlayerMessages, TrainingCompletesAtTen) {
    Dispatch({"updatedefense", "7"});
    EXPECT_EQ(Me().DefenseProgress, 7);
    // Reaching 10 completes the training and sets the progress back to 0. A value beyond it does
    // the same, as 12 does for energy below, while 9 is simply stored.
    Dispatch({"updatedefense", "10"});
    EXPECT_EQ(Me().DefenseProgress, 0);
    Dispatch({"updateforce", "3"});
    Dispatch({"updateenergie", "12"});
    Dispatch({"updatevitesse", "9"});
    EXPECT_EQ(Me().ForceProgress, 3);
    EXPECT_EQ(Me().EnergyProgress, 0);
    EXPECT_EQ(Me().SpeedProgress, 9);
    // One sound for each of the five updates, whether or not it completed the training.
    EXPECT_EQ(sound.EffectNames().size(), 5u);
    EXPECT_EQ(sound.EffectNames().back(), "MENU_Points.wav");
}

TEST_F(PlayerMessages, StatsPacketShowsExperienceAndLevel) {
    // The fifth number is the experience needed, the sixth the experience gained and the seventh
    // the level. Here 50 of 200 fills a quarter of the bar, 545 twips.
    Dispatch({"playerstatspacket", "25", "10", "8", "6", "200", "50", "9", "4", "0", "12", "10"});
    EXPECT_EQ(Me().Level, 9);
    EXPECT_EQ(Hud().sexp->WidthTwips(), 545);
    EXPECT_EQ(Hud().sexp->toolTip(), ToolTipOf("EXP : 50 / 200"));
    EXPECT_EQ(Hud().xpcaption->toolTip(), Hud().sexp->toolTip());
    // The training fields are not this message's.
    EXPECT_EQ(Me().ForceProgress, 0);

    // Nothing needed for the next level: the tool tip follows, the bar keeps its width.
    Dispatch({"playerstatspacket", "25", "10", "8", "6", "0", "70", "10", "0", "0", "0", "0"});
    // With 0 needed there is no ratio to draw, so the width from the previous message remains.
    EXPECT_EQ(Hud().sexp->WidthTwips(), 545);
    EXPECT_EQ(Hud().sexp->toolTip(), ToolTipOf("EXP : 70 / 0"));
    // More than needed shows a full bar, never a longer one.
    Dispatch({"playerstatspacket", "25", "10", "8", "6", "100", "250", "10", "0", "0", "0", "0"});
    // 250 of 100 would be two and a half bars; the width stops at the full length.
    EXPECT_EQ(Hud().sexp->WidthTwips(), kExpBarTwips);
}

TEST_F(PlayerMessages, SheetShowsStatsWithTheWornBonusAndTheTraining) {
    FraInfo& sheet = CharacterSheetWindow();
    // Inventory slot 3 holds item 2, and the weapon worn is named by its inventory slot. The bonus
    // is therefore found in two steps: weapon to slot 3, slot 3 to template 2.
    StoreInvItem(LocalSlot, 3, 2);
    StoreWornWeapon(LocalSlot, 3);
    ItemTemplates[2].AddStr = 5;
    ItemTemplates[2].AddDef = -3;
    StoreWornShield(LocalSlot, 4); // set but empty: adds nothing
    // Gives two bars known widths in advance, so the checks can tell a bar that was left alone
    // from one that was redrawn.
    FraInfo::SetBarWidthTwips(sheet.barreENERGIE, 675);
    FraInfo::SetBarWidthTwips(sheet.barreVITESSE, 450);

    Dispatch({"playerstatspacket", "25", "25", "8", "6", "200", "50", "9", "4", "0", "12", "2.5"});
    // The message brings totals that already include the bonus, and the sheet shows the base
    // beside it: 25 less 5 is 20, and 25 less -3 is 28. Speed has no bonus here, so no brackets
    // appear.
    EXPECT_EQ(sheet.lblSTR->text(), "20 (+5)");
    EXPECT_EQ(sheet.lblDEF->text(), "28 (-3)");
    EXPECT_EQ(sheet.lblSPEED->text(), "8");
    EXPECT_EQ(sheet.Niveaux->text(), "9");
    // Each training point is worth 225 twips, so 4 points give 900.
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreFORCE), 900);
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreDEFENSE), 0);
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreENERGIE), 675); // 12: left as it was
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreVITESSE), 450); // 2.5: left as it was

    // Totals are numbers: a fraction stays, and one beyond 32 bits is no overflow.
    Dispatch({"playerstatspacket", "25.5", "2147483648", "8.25", "6", "200", "50", "9", "4", "0", "12", "2.5"});
    EXPECT_EQ(sheet.lblSTR->text(), "20.5 (+5)");
    // 2147483648 less -3 is 2147483651, more than a signed 32-bit integer can hold.
    EXPECT_EQ(sheet.lblDEF->text(), "2147483651 (-3)");
    EXPECT_EQ(sheet.lblSPEED->text(), "8.25");

    Dispatch({"updateforce", "7"});
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreFORCE), 900); // below 10 the bar stays
    Dispatch({"updateforce", "10"});
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreFORCE), 0);

    // The two results differ on purpose: the record rounds 4.6 to the whole number 5, while the
    // label keeps the fraction. The letters after the number are ignored.
    Dispatch({"playerpoints", "4.6abc"});
    EXPECT_EQ(Me().StatPoints, 5);
    EXPECT_EQ(sheet.lblPoints->text(), "4.6");

    // The number in the message name counts from 1 and the array from 0, so "vq3" shows the
    // picture at index 2 and hides the other six.
    Dispatch({"vq3"});
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sheet.VQ[static_cast<size_t>(i)]->isVisibleTo(&sheet), i == 2) << i;
}

TEST_F(PlayerMessages, EffectsStartAndEndTheirSlot) {
    // Both arrays follow the order of the HUD's effect slots: slot 1 is "buff" and slot 4
    // "bouclier", each at index slot - 1.
    const char* starts[] = {"buff", "decon", "para", "bouclier"};
    const char* ends[] = {"finbuff", "findecon", "finpara", "finbouclier"};
    for (int slot = 1; slot <= kEffectSlots; ++slot) {
        SCOPED_TRACE(starts[slot - 1]);
        // The parts are the icon number, the effect's name and its length in seconds. The name
        // comes with blanks, which the tool tip must not show.
        Dispatch({starts[slot - 1], "12", "  Force  ", "7"});
        EXPECT_TRUE(Hud().EffectIcon(slot)->isVisibleTo(&Hud()));
        // The literal is split after \xE9 because the next letter, "e", is also a hexadecimal
        // digit and would be read as part of the escape.
        EXPECT_EQ(Hud().EffectIcon(slot)->toolTip(), ToolTipOf("Force : Dur\xE9" "e 7 secondes."));
        EXPECT_EQ(Hud().EffectStep(slot), 36);
        EXPECT_EQ(Hud().EffectBar(slot)->WidthTwips(), kEffectBarTwips);
        EXPECT_TRUE(Hud().EffectBar(slot)->isVisibleTo(&Hud()));
        EXPECT_TRUE(Hud().EffectTimer(slot)->isActive());
        // Looks at the later slots, which have not been started yet; the earlier ones were checked
        // when they ended.
        for (int other = slot + 1; other <= kEffectSlots; ++other)
            EXPECT_FALSE(Hud().EffectTimer(other)->isActive()) << other;

        Dispatch({ends[slot - 1]});
        EXPECT_FALSE(Hud().EffectIcon(slot)->isVisibleTo(&Hud()));
        EXPECT_TRUE(Hud().EffectIcon(slot)->toolTip().isEmpty());
        EXPECT_FALSE(Hud().EffectBar(slot)->isVisibleTo(&Hud()));
        EXPECT_FALSE(Hud().EffectTimer(slot)->isActive());
    }
}

TEST_F(PlayerMessages, EffectIconIsLoadedFromItsNumber) {
    // Qt writes a real PNG into the temporary folder, and its bytes are then copied to the path
    // where the HUD looks for icon 12.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(QString::fromStdString((dir.path() / "icon.png").string())));
    dir.Write("Game Data/P/petite12.png", dir.Read("icon.png"));
    // The icon number is read from the leading digits, so "12abc" loads petite12.png.
    Dispatch({"para", "12abc", "Paralysie", "3"});
    EXPECT_FALSE(Hud().SpellPic3->pixmap().isNull());
    Dispatch({"para", "13", "Paralysie", "3"}); // no such icon: an empty box, no error box
    EXPECT_TRUE(Hud().SpellPic3->pixmap().isNull());
}

TEST_F(PlayerMessages, TechniqueListsFillTheKnownTechniques) {
    // The trailing blanks stand for a padded name; the list must show it without them.
    SpellTemplates[3].Name = "Boule de feu        ";
    SpellTemplates[7].Name = "Soin";
    // Slot 4 lies past the three techniques announced below, so this value shows whether the
    // message touches more than its count.
    Me().Spells[4] = 9;

    // The count comes first, then one technique number per slot. The 0 leaves slot 2 empty.
    Dispatch({"spells", "3", "3", "0", "7"});
    Spellmenu& menu = SpellMenuWindow();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(Me().Spells[1], 3);
    EXPECT_EQ(Me().Spells[2], 0);
    EXPECT_EQ(Me().Spells[3], 7);
    EXPECT_EQ(Me().Spells[4], 9); // beyond the count: kept
    // Two rows for three slots, because the empty one is skipped. Each row keeps its slot number,
    // so "Soin" is listed as 3 and not 2.
    ASSERT_EQ(menu.lstSpells->count(), 2);
    EXPECT_EQ(menu.lstSpells->item(0)->text(), "1 : Boule de feu");
    EXPECT_EQ(menu.lstSpells->item(1)->text(), "3 : Soin");
    EXPECT_EQ(menu.lstSpells->currentRow(), 0);
    const frmQuorin& main = MainGameWindow();
    // The window is placed from the main window, 100 twips plus its own width to the right and 550
    // down. The sums are made in twips and converted once, so rounding happens at the end.
    EXPECT_EQ(menu.pos(), QPoint(TwipsToPixels(main.LeftTwips() + 100 + menu.WidthTwips()),
                                 TwipsToPixels(main.TopTwips() + 550)));

    // A count of 0 still toggles the window and leaves the list.
    Dispatch({"spells", "0"});
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.lstSpells->count(), 2);

    // The update does not toggle.
    Dispatch({"spellsupdate", "1", "7"});
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(menu.lstSpells->count(), 1);
    // Slot 1 now holds technique 7, so the list is rebuilt from the new numbers although the
    // window is closed.
    EXPECT_EQ(menu.lstSpells->item(0)->text(), "1 : Soin");
    EXPECT_EQ(sound.EffectNames(), (std::vector<std::string>{"MENU_Valider.wav", "MENU_Fermer.wav"}));
}

TEST_F(PlayerMessages, HostileValuesTakeTheReceptionErrorPath) {
    struct Case {
        Parts message;
        // Number expected in the error box: 9 where an index falls outside its table or parts are
        // lacking, 6 where a value is too large for its type. For example, 256 does not fit in a
        // byte, and 1e20 does not fit in 32 bits.
        int error;
    } cases[] = {
        {{"levelup", "0"}, 9},
        {{"levelup", "21"}, 9},
        {{"checksprite", "99", "3"}, 9},
        {{"changedir", "1", "0"}, 9},
        {{"changedir", "300", "1"}, 6},
        {{"target", "1e400", "1"}, 6},
        {{"playerhp", "1e20", "5", "1"}, 6},
        {{"picvalue", "256", "0", "0"}, 6},
        {{"spells", "51"}, 9},
        {{"spellsupdate", "2", "1", "999"}, 9},
        {{"spellsupdate", "3", "1", "2"}, 9}, // fewer numbers than announced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0] + " " + c.message[1]);
        SpellTemplates[1].Name = "A";
        // Reset for each case, so a list that was stored in part before being refused would show
        // up as a 1 here.
        Me().Spells[1] = 0;
        test::ScriptedDialogs dialogs;
        TestExitGuard exits;
        // The guard turns the program's exit into an exception, so the test can carry on and
        // inspect the dialog.
        EXPECT_THROW(Dispatch(c.message), ProcessExit);
        ASSERT_FALSE(dialogs.shown.empty());
        // The blank after the number is part of the search, so an expected 9 does not match an
        // error such as 91.
        EXPECT_NE(dialogs.shown.back().text.find("erreur : " + std::to_string(c.error) + " "), std::string::npos)
            << dialogs.shown.back().text;
        // A bad technique list writes nothing.
        EXPECT_EQ(Me().Spells[1], 0);
        ClearReceptionFailure();
    }
}

} // namespace
} // namespace client
