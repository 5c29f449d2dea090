// The map properties window on map 2 of a small world: the record shown in the controls, the
// controls written back into the record (names, edge maps and their odd texts, zone kind, music,
// marker, NPC slots), values no list can show, the slot buttons, the music list, and "Plus...".
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/game_view_mouse.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "editors/frmCpnjmouv.h"
#include "editors/frmMapProperties.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace client {
namespace {

// The fixture puts the player on map 2 and fills that record with values the tests can recognise,
// then each test opens the window, works its controls and reads the record back. InitMPr copies
// the record into the controls and Save_Click copies the controls into the record; between the
// two, edits live in the window only. The window is a shared global that survives a save, so
// TearDown unloads it.
class MapProperties : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;

    void SetUp() override {
        RestoreDefaultLimits();
        MaxMaps = 12;
        MaxNpcs = 20;
        MaxMapX = 4;
        MaxMapY = 3;
        SizeLimitTables();
        LocalSlot = 1;
        Characters[1].Map = 2;
        for (int32_t n = 1; n <= MaxNpcs; ++n)
            NpcTemplates[n].Name = FitText("Garde" + std::to_string(n), 20);
        // The leading spaces check that the NPC lists show a trimmed name, "4 : Yann".
        NpcTemplates[4].Name = FitText("  Yann", 20);
        // The music files need only a name and a few bytes, as the list goes by the extension. The
        // odd case of the second one is on purpose.
        dir.Write("Music/Theme.mp3", "ID3");
        dir.Write("Music/forest song.OGG", "OggS");
        PathPickMode = false;

        WorldMap& m = Map();
        // The stored name has spaces in front and padding behind; the name box must show neither.
        m.Name = FitText("  Village de Chloe", kMapNameWidth);
        m.Up = 3, m.Down = 4, m.Left = 5, m.Right = 6;
        m.Moral = 1;
        // The trailing spaces must not keep the window from finding Theme.mp3 in its list.
        m.Music = "Theme.mp3  ";
        m.ShowAureole = 1;
        m.ExtraFlagD = 9;
        for (int n = 1; n <= kMapNpcSlotCount; ++n)
            m.Npcs[n] = n; // slot n holds NPC n
    }
    void TearDown() override {
        UnloadNpcMovementEditor();
        UnloadMapPropertiesWindow();
        // plus_Click turns this global on, so it is put back for the next test.
        PathPickMode = false;
    }
    static WorldMap& Map() { return WorldMaps[2]; }
    // Fills the window from the record again at every call, dropping unsaved edits, but does not
    // show it.
    static frmMapProperties& Opened() {
        frmMapProperties& w = MapPropertiesWindow();
        w.InitMPr();
        return w;
    }
    static std::string Text(const QLineEdit* box) { return FromQString(box->text()); }
    // A failed ASSERT leaves only this helper, not the test that called it. The match is exact, so
    // the name must be written in the case the list uses.
    static void SelectMusic(frmMapProperties& w, std::string_view name) {
        const auto found = w.lstMusic->findItems(ToQString(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        w.lstMusic->setCurrentItem(found.front());
    }
};

TEST_F(MapProperties, TheWindowShowsTheRecordAndClearsTheExtraFlag) {
    frmMapProperties& w = Opened();
    EXPECT_EQ(Text(w.txtName), "Village de Chloe");
    // The four edge boxes are joined into one text, "3", "4", "5" and "6" in the order up, down,
    // left, right.
    EXPECT_EQ(Text(w.txtUp) + Text(w.txtDown) + Text(w.txtLeft) + Text(w.txtRight), "3456");
    EXPECT_EQ(w.cmbMoral->currentIndex(), 1);
    EXPECT_EQ(FromQString(w.cmbMoral->currentText()), "Zone s\xFBr, PvP Off");
    EXPECT_EQ(w.SelectedMusic(), "Theme.mp3");
    EXPECT_TRUE(w.CheckAureole->isChecked());
    // The flag was 9, and filling the window is enough to clear it, before any save.
    EXPECT_EQ(Map().ExtraFlagD, 0);
    for (int i = 0; i < kMapNpcListCount; ++i) {
        // Entry 0 means no NPC and entry n is NPC n, so an index can be stored as the number
        // itself. List i belongs to slot i + 1.
        EXPECT_EQ(w.cmbNpc[i]->count(), 1 + MaxNpcs);
        EXPECT_EQ(w.cmbNpc[i]->currentIndex(), i + 1);
    }
    EXPECT_EQ(FromQString(w.cmbNpc[0]->itemText(0)), "Pas de PNJ");
    EXPECT_EQ(FromQString(w.cmbNpc[0]->itemText(4)), "4 : Yann");
}

TEST_F(MapProperties, SaveWritesEveryControlIntoTheRecord) {
    frmMapProperties& w = Opened();
    // Set again after the window was filled, so the 0 checked below comes from the save.
    Map().ExtraFlagD = 7;
    w.txtName->setText("Port de Marie");
    w.txtUp->setText("10");
    w.txtDown->setText("0");
    w.txtLeft->setText("11");
    w.txtRight->setText("12");
    w.cmbMoral->setCurrentIndex(2);
    // The file on disk is "forest song.OGG"; the record receives the name as the list writes it.
    SelectMusic(w, "Forest Song.ogg");
    w.CheckAureole->setChecked(false);
    // List i takes entry 20 - i, which puts 21 - n into slot n: slot 1 gets NPC 20 and slot 15
    // gets NPC 6.
    for (int i = 0; i < kMapNpcListCount; ++i)
        w.cmbNpc[i]->setCurrentIndex(20 - i);
    w.Save_Click();

    const WorldMap& m = Map();
    EXPECT_EQ(m.Name, FitText("Port de Marie", kMapNameWidth));
    EXPECT_EQ(m.Name.size(), kMapNameWidth);
    EXPECT_EQ((std::array{m.Up, m.Down, m.Left, m.Right}), (std::array{10, 0, 11, 12}));
    EXPECT_EQ(m.Moral, 2);
    EXPECT_EQ(m.Music, "Forest Song.ogg");
    EXPECT_EQ(m.ShowAureole, 0);
    EXPECT_EQ(m.ExtraFlagD, 0);
    for (int n = 1; n <= kMapNpcSlotCount; ++n)
        EXPECT_EQ(m.Npcs[n], 21 - n) << n;
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MapProperties, EdgeBoxesStoreTheNumberTheyHold) {
    // The number at the start of the text counts and the rest is ignored. Halves round to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. Text without a number, or a value above the
    // 32-bit maximum, gives 0.
    struct Case {
        const char* text;
        int32_t stored;
    } cases[] = {{"abc", 0},
                 {"", 0},
                 {"7x", 7},
                 {" 42", 42},
                 {"2.5", 2},
                 {"3.5", 4},
                 {"2147483647", 2147483647},
                 {"2147483648", 0},
                 {"99999999999999", 0},
                 {"1e400", 0}};
    // The record keeps the result of the case before. 2147483648 comes right after a case that
    // stored 2147483647, so its 0 must really have been written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frmMapProperties& w = Opened();
        w.txtUp->setText(c.text);
        w.Save_Click();
        EXPECT_EQ(Map().Up, c.stored);
    }
}

TEST_F(MapProperties, NameIsLimitedToFortyCharactersAndPadded) {
    frmMapProperties& w = Opened();
    w.txtName->setFocus();
    w.txtName->selectAll();
    // insert() replaces the selected old name, as typing would, and the box takes only the first
    // 40 of the 45 letters.
    w.txtName->insert(QString(45, 'a'));
    w.Save_Click();
    EXPECT_EQ(Map().Name, std::string(40, 'a'));

    // Six letters are padded with 34 spaces to the fixed width of 40, and the next opening strips
    // them again.
    Opened().txtName->setText("Kilian");
    MapPropertiesWindow().Save_Click();
    EXPECT_EQ(Map().Name, "Kilian" + std::string(34, ' '));
    EXPECT_EQ(Text(Opened().txtName), "Kilian");
}

TEST_F(MapProperties, ValuesNoListShowsAreKeptUntilAnEntryIsChosen) {
    // None of these has an entry: kind 7, NPC 999 with only 20 NPCs, a negative NPC, and a file
    // that is not in the folder. The controls then show no selection, and a save must leave the
    // stored values alone.
    Map().Moral = 7;
    Map().Npcs[1] = 999;
    Map().Npcs[2] = -4;
    Map().Music = "Absente.ogg";
    frmMapProperties& w = Opened();
    EXPECT_EQ(w.cmbMoral->currentIndex(), -1);
    EXPECT_EQ(w.cmbNpc[0]->currentIndex(), -1);
    EXPECT_EQ(w.SelectedMusic(), "");
    w.Save_Click();
    EXPECT_EQ(Map().Moral, 7);
    EXPECT_EQ(Map().Npcs[1], 999);
    EXPECT_EQ(Map().Npcs[2], -4);
    EXPECT_EQ(Map().Music, "Absente.ogg");

    // Copying an unshown slot copies what it holds; choosing entries replaces the kept values.
    frmMapProperties& again = Opened();
    // The copy comes before slot 1 gets a new entry, so slot 2 receives the hidden 999 and not the
    // 3 chosen afterwards.
    again.Copy_Click(0);
    again.cmbMoral->setCurrentIndex(0);
    SelectMusic(again, "Aucune");
    again.cmbNpc[0]->setCurrentIndex(3);
    again.Save_Click();
    EXPECT_EQ(Map().Npcs[2], 999);
    EXPECT_EQ(Map().Npcs[1], 3);
    EXPECT_EQ(Map().Moral, 0);
    EXPECT_EQ(Map().Music, "Aucune");
}

TEST_F(MapProperties, SlotButtonsCopyTheSlotAboveAndClearAll) {
    frmMapProperties& w = Opened();
    // Button i belongs to slot i + 2 and copies slot i + 1 into it.
    EXPECT_EQ(w.Copy.size(), 14u); // slot 1 has none
    w.Copy_Click(13);              // the row of slot 15
    w.Copy_Click(0);               // the row of slot 2
    w.Save_Click();
    EXPECT_EQ(Map().Npcs[15], 14);
    EXPECT_EQ(Map().Npcs[14], 14);
    EXPECT_EQ(Map().Npcs[2], 1);
    // A copy changes one slot only: slot 2 now holds 1, but slot 3 keeps its 3.
    EXPECT_EQ(Map().Npcs[3], 3);

    frmMapProperties& again = Opened();
    again.ClearNpcs_Click();
    again.Save_Click();
    for (int n = 1; n <= kMapNpcSlotCount; ++n)
        EXPECT_EQ(Map().Npcs[n], 0);
}

TEST_F(MapProperties, CancelWritesNothing) {
    // Comparing the whole record also catches a write to a field that the test did not edit.
    const WorldMap before = [] {
        WorldMap m = Map();
        m.ExtraFlagD = 0; // filling the window clears it
        return m;
    }();
    frmMapProperties& w = Opened();
    w.txtName->setText("Victor");
    w.txtUp->setText("9");
    w.cmbNpc[0]->setCurrentIndex(0);
    w.Cancel_Click();
    EXPECT_EQ(Map(), before);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MapProperties, MusicListHoldsTheFilesOfTheKindsItKnowsInProperCase) {
    dir.Write("Music/notes.txt", "x");
    dir.Write("Music/song.s3m", "x");
    dir.Write("Music/old.MOD", "x");
    dir.Write("Music/MENU_Valider.wav", "RIFF");
    dir.Write("Music/a.mid", "MThd");
    dir.Write("Music/clip.wma", "x");
    // Writing this file creates a folder named Rangee.mp3, which must not be listed in spite of
    // its ending.
    dir.Write("Music/Rangee.mp3/inside.txt", "a folder named like a song");
    frmMapProperties& w = Opened();
    std::vector<std::string> listed;
    for (int i = 0; i < w.lstMusic->count(); ++i)
        listed.push_back(FromQString(w.lstMusic->item(i)->text()));
    // "Aucune" stays in front of the sorted files. A capital follows a space but not an
    // underscore, so MENU_Valider.wav becomes "Menu_valider.wav".
    EXPECT_EQ(listed, (std::vector<std::string>{"Aucune", "A.mid", "Clip.wma", "Forest Song.ogg",
                                                "Menu_valider.wav", "Theme.mp3"}));

    // A missing folder leaves the list with its first entry only.
    w.ListMusicFiles("NoSuchFolder");
    // The remaining entry is "Aucune": the files listed before are removed even when the new
    // folder cannot be read.
    EXPECT_EQ(w.lstMusic->count(), 1);
}

TEST_F(MapProperties, TheEditorsButtonShowsItFilledOverTheMainWindow) {
    OpenMapProperties();
    frmMapProperties* w = LoadedMapPropertiesWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The window has the main window as parent, yet it is a window of its own and not a panel
    // inside it.
    EXPECT_EQ(w->parentWidget(), LoadedMainGameWindow());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(Text(w->txtName), "Village de Chloe");
}

TEST_F(MapProperties, MusicStaysStoppedUntilTheCloseBoxPlaysTheMapsMusic) {
    test::FakeSoundDevice device;
    // The ini cache is emptied before the setting is written and again at the end, so values do
    // not pass from one test to another. The music setting must be in place before InitSound.
    ClearIniCache();
    ASSERT_TRUE(PutIniValue("CONFIG", "Music", "1", "Config/Account.ini"));
    MusicVolume = 100;
    ASSERT_TRUE(InitSound());
    StartMusicPlayback("Theme.mp3");
    frmMapProperties& w = Opened();
    // Filling the window has stopped the music that was playing.
    EXPECT_EQ(CurrentMusic, "");
    SelectMusic(w, "Forest Song.ogg");
    w.Play_Click();
    EXPECT_EQ(CurrentMusic, "Forest Song.ogg");
    w.Stop_Click();
    EXPECT_EQ(CurrentMusic, "");
    // Played again so that there is something for the save to stop.
    w.Play_Click();
    w.Save_Click();
    EXPECT_EQ(CurrentMusic, "");
    EXPECT_EQ(Map().Music, "Forest Song.ogg");

    Opened().show();
    // Closing by the box, unlike saving, starts the record's music, which is now the song saved
    // above.
    MapPropertiesWindow().close();
    EXPECT_EQ(CurrentMusic, "Forest Song.ogg");
    // Events are run first because the removal of a closed window can be left to the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(LoadedMapPropertiesWindow(), nullptr);
    // Sound is closed while the local device still exists.
    CloseSound();
    ClearIniCache();
}

TEST_F(MapProperties, PlusOpensTheMovementEditorOfItsSlot) {
    // The player moves to map 12 while Map() remains map 2, whose slot 3 is emptied. NPC 5 can
    // then only come from the map the player stands on.
    Characters[1].Map = 12;
    Map().Npcs[3] = 0;
    WorldMaps[12].Npcs[3] = 5;
    frmMapProperties& w = Opened();
    w.plus_Click(3);
    frmCpnjmouv* editor = LoadedNpcMovementEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(PathPickMode);
    EXPECT_EQ(PathNpcSlot, 3);
    EXPECT_EQ(FromQString(editor->windowTitle()), "Editer les mouvement du PNJ3 de la Carte12");
    // Unlike the properties window, this editor has no parent.
    EXPECT_EQ(editor->parentWidget(), nullptr);
    EXPECT_EQ(editor->SlotNpcNum, 5);
}

} // namespace
} // namespace client
