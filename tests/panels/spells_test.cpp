// The techniques window and the macro bar: the list, the macro slots and their file, forgetting,
// casting from the bar.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "panels/SpellMacro.h"
#include "panels/enter_world.h"
#include "panels/Spellmenu.h"
#include "panels/frmInfoBulle.h"
#include "panels/hud_windows.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <algorithm>
#include <QImage>

#include <gtest/gtest.h>

namespace client::test {
namespace {

// Encodes a 4x4 picture of a single colour in memory. PNG loses nothing, so the pixel read back
// from a picture box can be compared exactly with the colour given here.
std::string Png(QRgb colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The top byte is FF because pixel() reports an opaque picture with full alpha; without it the
// comparisons would fail.
constexpr QRgb kRien = 0xFF101010, kIcon9 = 0xFF990000, kIcon12 = 0xFF001200;

// Gives each test a player named Yann in slot 1, three techniques (4, 9 and 12), their icons and a
// working sound setup. The icon files exist only for 9 and 12, so tests that look at a picture use
// those two or the empty picture rien.png.
class Techniques : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: limits first, then the tables sized by them, and only then the player
        // and technique entries written into those tables.
        RestoreDefaultLimits();
        SizeLimitTables();
        LocalSlot = 1;
        StorePlayerName(1, "Yann");
        // The macro slots are global and outlive a test, so what an earlier one assigned is wiped
        // here.
        for (int n = 1; n <= 6; ++n) MacroSpell[n] = 0;
        Define(4, "Kamehameha", 4, "Un rayon");
        Define(9, "Soin", 9, "Rend la vie");
        Define(12, "Boule", 12, "Une boule");
        folder.Write("Game Data/P/rien.png", Png(kRien));
        folder.Write("Game Data/P/grande9.png", Png(kIcon9));
        folder.Write("Game Data/P/grande12.png", Png(kIcon12));
        // Every test has a new folder but the same file names, so values cached from an earlier
        // folder must not answer for this one.
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        for (const char* name : {"MENU_Valider.wav", "MENU_Fermer.wav"}) folder.Write(std::string("SFX/") + name, "RIFF");
        ASSERT_TRUE(InitSound());
    }
    // Runs before the fixture's members are destroyed, so the windows and the sound are closed
    // while the folder and the fake device still exist.
    void TearDown() override {
        UnloadSpellMenuWindow();
        UnloadHudWindow<SpellMacro>();
        CloseSound();
    }
    // Resets the whole record before filling it, so nothing from an earlier definition remains.
    // Name and description are fitted to fixed widths of 20 and 150.
    static void Define(int32_t n, std::string_view name, int32_t icon, std::string_view desc) {
        SpellTemplate& t = SpellTemplates[n];
        t = SpellTemplate{};
        t.Name = FitText(name, 20);
        t.Desc = FitText(desc, 150);
        t.Icon = icon;
    }
    // The menu listing entries 1..3 holding 4, 0, 9, as the technique list message leaves it.
    Spellmenu& ListedMenu() {
        // Entry 2 is empty and gets no line, so rows and entries differ: row 0 is entry 1 and row
        // 1 is entry 3. The number at the start of the caption is what links a line to its entry.
        Characters[1].Spells[1] = 4;
        Characters[1].Spells[2] = 0;
        Characters[1].Spells[3] = 9;
        Spellmenu& menu = SpellMenuWindow();
        menu.ShowSpellList({"1 : Kamehameha", "3 : Soin"});
        return menu;
    }
    // Drops the cache first, so the answer comes from the file on disk and proves that the slot
    // was really saved.
    std::string MacroKey(int n) {
        ClearIniCache();
        return GetIniValue("MAC" + std::to_string(n), "macro", "Config/Yann.ini");
    }
    // An absent picture gives 0, which equals none of the three test colours because their alpha
    // is FF.
    static QRgb Pixel(const PictureBox* box) {
        return box->Picture().isNull() ? 0 : box->Picture().pixel(0, 0);
    }

    TempAppFolder folder;
    FakeSoundDevice sound;
    ScriptedDialogs dialogs;
    SentMessages sent;
};

TEST_F(Techniques, ChosenLineShowsItsEntrysTechnique) {
    Spellmenu& menu = ListedMenu();
    ASSERT_EQ(menu.lstSpells->count(), 2);
    // Row 1 reads "3 : Soin", so the choice goes through entry 3 to technique 9.
    menu.lstSpells->setCurrentRow(1);
    EXPECT_EQ(menu.ChosenSpell(), 9);
    EXPECT_EQ(Pixel(menu.picSpellIcone), kIcon9);
    // Compares only the 11 characters of "Rend la vie", since the text comes from a field of fixed
    // width.
    EXPECT_EQ(FromQString(menu.txtDesc->toPlainText()).substr(0, 11), "Rend la vie");

    // The entry emptied since the list was filled: nothing chosen, rien.png, no description, and
    // the slot captions do nothing.
    Characters[1].Spells[3] = 0;
    // The row itself has not changed, so the handler is called directly to make the menu look at
    // the entry again.
    menu.lstSpells_Click();
    EXPECT_EQ(menu.ChosenSpell(), 0);
    EXPECT_EQ(Pixel(menu.picSpellIcone), kRien);
    EXPECT_TRUE(menu.txtDesc->toPlainText().isEmpty());
    menu.AssignSlot(1);
    EXPECT_EQ(MacroSpell[1], 0);
    EXPECT_FALSE(FileExistsInAppFolder("Config/Yann.ini"));
}

TEST_F(Techniques, SlotsAreSavedClearedAndForgotten) {
    Characters[1].Spells[1] = 12;
    Spellmenu& menu = SpellMenuWindow();
    menu.ShowSpellList({"1 : Boule"});
    // No row is picked here: the test relies on the single listed line being chosen once
    // ShowSpellList has run.
    menu.AssignSlot(3);
    EXPECT_EQ(MacroSpell[3], 12);
    EXPECT_EQ(MacroKey(3), "12");
    // Assigning slot 3 also writes the untouched slots: slot 1 reads "0" and not the empty text of
    // a missing key.
    EXPECT_EQ(MacroKey(1), "0");
    EXPECT_EQ(Pixel(menu.pic[3]), kIcon12);
    EXPECT_EQ(Pixel(HudWindow<SpellMacro>().pic[3]), kIcon12);

    // Slots 2 and 5 now hold technique 12 as well. Clearing slot 3 must leave them alone, so that
    // two slots are left for the forgetting below.
    menu.AssignSlot(2);
    menu.AssignSlot(5);
    menu.ClearSlot(3);
    EXPECT_EQ(MacroKey(3), "0");
    EXPECT_EQ(Pixel(HudWindow<SpellMacro>().pic[3]), kRien);

    // Answering No forgets nothing; Yes sends the technique and clears every slot holding it.
    dialogs.messageAnswers = {MsgResult::No, MsgResult::Yes};
    // The two clicks use up the two scripted answers in order, No first. Nothing may be sent or
    // cleared until the second.
    menu.Label14_Click();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(MacroSpell[2], 12);
    menu.Label14_Click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Veux-tu vraiment oublier Boule?");
    EXPECT_EQ(dialogs.shown[1].title, "Demande");
    EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"forgetspell|12|$"});
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(MacroSpell[n], 0) << n;
        EXPECT_EQ(MacroKey(n), "0") << n;
    }
    EXPECT_EQ(Pixel(menu.pic[5]), kRien);
    EXPECT_EQ(Pixel(HudWindow<SpellMacro>().pic[2]), kRien);
}

// A name with blanks, hyphens or apostrophes has its own macro file, written and read back; a name
// that could lead out of Config/ or name no plain file writes nothing.
TEST_F(Techniques, MacroFilesOfOrdinaryNamesAndNoneForHostileOnes) {
    // The last name starts with the single Windows-1252 byte C9, and the file name must carry that
    // same byte.
    for (const char* name : {"Jean Luc", "Anne-Marie", "O'Neil", "\xC9lodie"}) {
        StorePlayerName(1, name);
        MacroSpell[1] = 9;
        Macro();
        const std::string file = "Config/" + std::string(name) + ".ini";
        EXPECT_EQ(GetIniValue("MAC1", "macro", file), "9") << name;
        ASSERT_EQ(MacroFileOf(name), file);
    }
    for (const char* name : {"../x", "x/y", "..", ".x", "x.", "Yann\\..\\x", "c:x", "a*b", "a\tb", ""}) {
        StorePlayerName(1, name);
        MacroSpell[1] = 9;
        Macro();
        EXPECT_FALSE(MacroFileOf(name).has_value()) << name;
        for (const char* path : {"Config/../x.ini", "x.ini", "Config/x/y.ini", "Config/.ini", "Config/.x.ini"})
            EXPECT_FALSE(FileExistsInAppFolder(path)) << name << " " << path;
    }
    // The full listing also catches files under names not thought of above: only Account.ini from
    // SetUp and the four accepted names may be there. Sorting makes the order independent of the
    // file system, and the name starting with byte C9 comes last because std::string compares
    // bytes as unsigned.
    std::vector<std::string> files = ListAppFolder("Config");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Account.ini", "Anne-Marie.ini", "Jean Luc.ini", "O'Neil.ini",
                                               "\xC9lodie.ini"}));
}

TEST_F(Techniques, MacroBarCastsOncePerSecondAndNotWhileWalking) {
    FakeClock clock(50000);
    MacroSpell[2] = 12;
    CharacterState& me = Characters[1];
    // The last attack is set to the clock's starting time, so the waits below are counted from
    // 50000.
    me.AttackTick = 50000;
    SpellMacro& bar = HudWindow<SpellMacro>();

    bar.pic_Click(1); // empty slot
    clock.Advance(900);
    bar.pic_Click(2);
    clock.Advance(100); // exactly 1000 ms: still too soon
    bar.pic_Click(2);
    EXPECT_TRUE(sent.messages.empty());

    // The clock is now at 51100, which is 1100 ms after the last attack. The delay no longer
    // refuses the cast, so walking is the only reason left.
    clock.Advance(100);
    me.MoveKind = 1;
    bar.pic_Click(2);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), "Tu ne peux pas lancer un sort en marchant!");

    me.MoveKind = 0;
    bar.pic_Click(2);
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"cast|12|$"});
    // A successful cast stamps the current time, 50000 + 900 + 100 + 100 = 51100. The refused
    // clicks before it must not have moved the tick, or this cast would have come too soon.
    EXPECT_EQ(me.AttackState, 3);
    EXPECT_EQ(me.AttackTick, 51100);
    bar.pic_Click(2); // the cast just made counts as the last attack
    EXPECT_TRUE(sent.messages.empty());
}

} // namespace
} // namespace client::test
