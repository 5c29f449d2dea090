// Entering the game on a sample program folder: the windows placed and skinned, the map editor's
// sheet list, the macros and the file that holds them, and the three screen presets.
#include "panels/enter_world.h"

#include "core/definitions.h"
#include "panels/frmQuorin.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "editors/frmMapEditor.h"
#include "core/login_messages.h"
#include "panels/FrmMenuPlayer.h"
#include "panels/FrmPlayer.h"
#include "panels/Menuico.h"
#include "panels/QueteIcone.h"
#include "panels/Spellmenu.h"
#include "panels/frmTrade.h"
#include "panels/hud_windows.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "sample_folder.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace client {
namespace {

// Runs EnterWorld against a sample folder written anew for each test. The windows are reached
// through global functions, so they would carry text, pictures and places into the next test if
// TearDown did not unload them.
class EnterWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
        // Both caches could hold contents of an earlier test's folder, so they are emptied before
        // anything is read from the new one.
        ClearIniCache();
        ClearSkinCache();
        RestoreDefaultLimits();
        SizeLimitTables();
        // This is the highest sheet number, counted from 0: 2 means three tile sheets, as the test
        // of the list expects.
        LastTileSheet = 2;
        LastSpellSheet = 2;
        LastBigSpellSheet = 1;
        LastFacePicture = 3;
        LocalSlot = 1;
        StorePlayerName(1, "Yann");
        GameTitle = "Le Jeu";
    }
    void TearDown() override {
        UnloadHudWindow<QueteC>();
        UnloadHudWindow<DemandeTP>();
        UnloadHudWindow<Lettre>();
        UnloadHudWindow<photo>();
        UnloadQuestCounterWindow();
        UnloadHudWindow<SpellMacro>();
        UnloadSpellMenuWindow();
        UnloadIconBarWindow();
        UnloadIconBarToggleWindow();
        UnloadPlayerHudWindow();
        UnloadMapEditorWindow();
        // The main window goes last, after the windows that are placed around it.
        UnloadMainGameWindow();
    }
    void SetScreen(const std::string& value) {
        ASSERT_TRUE(PutIniValue("CONFIG", "Screen", value, "Config/Account.ini"));
    }
    // A technique icon file whose pixel (0, 0) has `colour`.
    void WriteIcon(int icon, QRgb colour) {
        // create_directories accepts a folder that is already there, so several icons can be
        // written one after another.
        std::filesystem::create_directories(dir.path() / "Game Data" / "P");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(
            (dir.path() / "Game Data" / "P" / ("grande" + std::to_string(icon) + ".png")).string())));
    }

    // Declared first and so destroyed last: the folder outlives the dialogs and the sound device.
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::FakeSoundDevice sound;
};

TEST_F(EnterWorldTest, PlacesTheHudAroundTheMainWindow) {
    Characters[1].QuestCount = 2;
    // Set beforehand so that the later check proves EnterWorld switches it off.
    MapEditing = true;
    // A place away from the screen's corner, 100 and 200 pixels at 15 twips a pixel, exposes a
    // window that is placed without adding the main window's position.
    MainGameWindow().MoveTwips(1500, 3000);
    EnterWorld();
    frmQuorin& main = MainGameWindow();
    // The text after << is evaluated only when the check fails, so shown[0] is not read from an
    // empty list.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text; // every skin was there
    EXPECT_FALSE(MapEditing);
    EXPECT_EQ(FromQString(main.windowTitle()), "Le Jeu");
    EXPECT_EQ(FromQString(main.lblGameName->text()), "Sample");
    EXPECT_TRUE(main.isVisible());

    // Read after EnterWorld, so the expected places use the position and size the main window
    // ended up with.
    const int T = main.TopTwips(), L = main.LeftTwips(), H = main.HeightTwips(), W = main.WidthTwips();
    // Where a window stands, in twips from the main window's corner, to the nearest pixel.
    auto at = [](const QWidget& w, int topTwips, int leftTwips) {
        // The helper takes top before left, as the twips calls do, while QPoint wants x first;
        // hence the swapped order. Both sides are compared in whole pixels.
        return w.pos() == QPoint(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    };
    FrmMenuPlayer& toggle = IconBarToggleWindow();
    EXPECT_TRUE(toggle.isVisible());
    EXPECT_EQ(toggle.Alpha(), 150);
    EXPECT_TRUE(at(toggle, T + H - 480, L + W - 500));
    EXPECT_FALSE(toggle.Skin().isNull());
    // The icon bar is placed although it is hidden, and so are the five windows below; they need
    // no placing when they are shown later.
    EXPECT_TRUE(at(IconBarWindow(), T + H - 650, L + W - 5400));
    EXPECT_FALSE(IconBarWindow().isVisible());
    for (PlayerWindow* parked : std::initializer_list<PlayerWindow*>{
             &ShopMenuWindow(), &HudWindow<QueteC>(), &HudWindow<DemandeTP>(), &HudWindow<Lettre>(),
             &HudWindow<photo>()}) {
        EXPECT_TRUE(at(*parked, T + H - 6000, L + W - 9500)) << parked->objectName().toStdString();
        EXPECT_FALSE(parked->isVisible());
    }
    FrmPlayer& hud = PlayerHudWindow();
    EXPECT_TRUE(hud.isVisible());
    EXPECT_TRUE(at(hud, T + 550, L + 150));
    EXPECT_FALSE(hud.Skin().isNull());
    QueteIcone& quest = QuestCounterWindow();
    EXPECT_TRUE(quest.isVisible());
    EXPECT_EQ(quest.lblnum->text(), "2");
    EXPECT_EQ(quest.Alpha(), 240);

    // Without quests the icon is hidden.
    Characters[1].QuestCount = 0;
    // The second entry works on the same windows: `quest` still refers to the counter shown
    // before.
    EnterWorld();
    EXPECT_FALSE(quest.isVisible());
}

TEST_F(EnterWorldTest, TileSheetListGrowsOnlyWithNewSheets) {
    EnterWorld();
    QComboBox* list = MapEditorWindow().tilescmb;
    // Sheets 0 to 2 give three entries, and the entry's index equals the sheet's number. The
    // second entry into the game must not add them again.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "Tiles2");
    EnterWorld();
    EXPECT_EQ(list->count(), 3);
}

TEST_F(EnterWorldTest, MissingSkinsShowTheLoaderMessage) {
    std::filesystem::remove(dir.path() / "Themes" / "D" / "15.yrk");
    std::filesystem::remove(dir.path() / "Themes" / "D" / "12.yrk");
    EnterWorld();
    const std::vector<std::string> texts = dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    // The first 40 characters include the line break after the file name; the second check stops
    // at 39, before it. What follows is left open in both.
    EXPECT_EQ(texts[0].substr(0, 40), "Erreur de chargement de Themes/D/15.yrk\n");
    EXPECT_EQ(texts[1].substr(0, 39), "Erreur de chargement de Themes/D/12.yrk");
    // A missing skin is reported but does not stop EnterWorld: the windows exist with empty
    // pictures.
    EXPECT_TRUE(PlayerHudWindow().Skin().isNull());
    EXPECT_TRUE(MainGameWindow().Picture1->Picture().isNull());
}

TEST_F(EnterWorldTest, MacrosComeFromThePlayersFileOnlyForASafeName) {
    // Techniques 3 and 5 are the two the macro file leads to. Their icons have different colours,
    // so a button with the wrong icon is noticed.
    SpellTemplates[3].Icon = 7;
    SpellTemplates[5].Icon = 9;
    WriteIcon(7, 0xFF112233);
    WriteIcon(9, 0xFF445566);
    // Sections 3 and 5 are missing on purpose; they must give 0, just like the explicit 0 of
    // section 2.
    const std::string macros = "[MAC1]\r\nmacro=3\r\n[MAC2]\r\nmacro=0\r\n[MAC4]\r\nmacro=4.6\r\n[MAC6]\r\n"
                               "macro=999999\r\n";
    // In the second name the literal is split because a hex escape takes in all hex digits that
    // follow: without the gap, the e and the 2 would become part of it.
    struct Case {
        const char* name;
        bool read;
    };
    // Each name's file would hold the macros: only the check keeps the unsafe ones from reading it.
    const Case cases[] = {{"Yann", true},       {"Ren\xE9" "e2", true}, {"Ya nn", true},  {"Jean-Luc", true},
                          {"O'Neil", true},     {"../Account", false},  {"sub/Yann", false}, {"C:Yann", false},
                          {".Account", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorePlayerName(1, c.name);
        dir.Write(Cp1252ToUtf8("Config/" + std::string(c.name) + ".ini"), macros); // names are UTF-8 on disk
        // Cleared after the file is written, so that EnterWorld reads this text and not an earlier
        // state.
        ClearIniCache();
        // -1 is a value no case expects, so the zeros checked below must have been written by
        // EnterWorld.
        for (int n = 1; n <= 6; ++n)
            MacroSpell[n] = -1;
        EnterWorld();
        if (c.read) {
            // 4.6 rounds to 5; a number beyond the techniques is no technique.
            EXPECT_EQ((std::vector<int32_t>(MacroSpell + 1, MacroSpell + 7)),
                      (std::vector<int32_t>{3, 0, 0, 5, 0, 0}));
            // Macro 1 holds technique 3 with icon 7, shown in both windows. Macro 4 holds
            // technique 5 with icon 9.
            EXPECT_EQ(SpellMenuWindow().pic[1]->Picture().pixel(0, 0), 0xFF112233u);
            EXPECT_EQ(HudWindow<SpellMacro>().pic[1]->Picture().pixel(0, 0), 0xFF112233u);
            EXPECT_EQ(HudWindow<SpellMacro>().pic[4]->Picture().pixel(0, 0), 0xFF445566u);
        } else {
            // A refused name resets the six macros to 0 instead of leaving the old values.
            EXPECT_EQ((std::vector<int32_t>(MacroSpell + 1, MacroSpell + 7)), std::vector<int32_t>(6, 0));
        }
    }
    EXPECT_FALSE(MacroFileOf("").has_value());
    EXPECT_EQ(MacroFileOf("Yann"), "Config/Yann.ini");
}

TEST_F(EnterWorldTest, ScreenPresetsSizeTheWindowAndTheView) {
    // The window is 10 pixels wider than the view and 38 higher, but 37 higher in the third
    // preset, so the numbers are listed and not computed.
    struct Case {
        const char* setting;
        int view_w, view_h, window_w, window_h, minimise_x, close_x, frame_y, input_y;
    };
    const Case cases[] = {
        {"1", 704, 448, 714, 486, 664, 685, 418, 420},
        {"2", 864, 512, 874, 550, 826, 848, 483, 485},
        {"3", 928, 640, 938, 677, 892, 912, 610, 612},
        {"", 704, 448, 714, 486, 664, 685, 418, 420},    // missing: the first preset
        {"grand", 704, 448, 714, 486, 664, 685, 418, 420}, // not a number: the first preset
    };
    EnterWorld();
    frmQuorin& main = MainGameWindow();
    const QPoint corner = main.pos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Starting from the third preset makes the other settings change something. Otherwise
        // "grand", which comes after a case that already gave 704 x 448, would pass even if it did
        // nothing.
        SetScreen("3");
        ApplyScreenSize();
        SetScreen(c.setting);
        // Zeroed so that 120 and 600 are known to come from the call that follows.
        ChatLeftOffset = ChatBottomOffset = 0;
        ApplyScreenSize();
        EXPECT_EQ(main.picScreen->size(), QSize(c.view_w, c.view_h));
        EXPECT_EQ(main.size(), QSize(c.window_w, c.window_h));
        EXPECT_EQ(main.Picture1->size(), main.size());
        EXPECT_EQ(main.Label20mimn->x(), c.minimise_x);
        EXPECT_EQ(main.menu_quit->x(), c.close_x);
        EXPECT_EQ(main.Shape1->y(), c.frame_y);
        EXPECT_EQ(main.txtMyTextBox->y(), c.input_y);
        // Resizing must leave the window's top-left corner where it was.
        EXPECT_EQ(main.pos(), corner);
        EXPECT_EQ(ChatLeftOffset, 120);
        EXPECT_EQ(ChatBottomOffset, 600);
        EXPECT_FALSE(main.Picture1->Picture().isNull());
    }
    // Another number leaves the size as it was.
    SetScreen("2");
    ApplyScreenSize();
    SetScreen("4");
    ApplyScreenSize();
    EXPECT_EQ(main.picScreen->size(), QSize(864, 512));
    EXPECT_EQ(main.size(), QSize(874, 550));
}

} // namespace
} // namespace client
