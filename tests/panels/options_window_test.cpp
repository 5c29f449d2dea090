/*
 * Drives the options window through its own bars, boxes and buttons and checks what reaches
 * Config/Account.ini, the volume globals, the sound device and the main window. Values travel both
 * ways: a changed control writes its key and takes effect, while making or opening the window
 * reads keys back into the controls. Order therefore matters: a test of reading writes the file
 * first, and a test of writing has to make a real change, since setting a control to the value it
 * already has does nothing.
 */
#include "screens_fixture.h"

#include "support/server_fixture.h"

#include <QLocale>

namespace client {
namespace {

using test::ScreensTest;

// The percentages follow Qt's default locale, so it is fixed to French to give "50,5%" its comma.
// That default is process-wide and must be put back for later tests.
class OptionsWindowTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void TearDown() override {
        QLocale::setDefault(previousLocale);
        ScreensTest::TearDown();
    }
    QLocale previousLocale;
};

TEST_F(OptionsWindowTest, VolumeBarsWriteTheirKeysAndShowHalfTheValue) {
    // Both labels show half the value but round differently: music keeps one decimal, while sound
    // goes to a whole number, halves going to the even one. So 101 gives 50,5% and 50%, and 103
    // gives 51,5% and 52%.
    struct Case {
        int value;
        const char* music;
        const char* sound;
    } cases[] = {
        {101, "50,5%", "50%"}, {103, "51,5%", "52%"}, {200, "100%", "100%"}, {2, "1%", "1%"}, {0, "0%", "0%"},
    };
    FrmOptions& options = OptionsWindow();
    for (const Case& c : cases) {
        options.volmusicCTRL->setValue(c.value == 0 ? 1 : 0); // a change is what writes
        options.volsoundCTRL->setValue(c.value == 0 ? 1 : 0);
        options.volmusicCTRL->setValue(c.value);
        options.volsoundCTRL->setValue(c.value);
        EXPECT_EQ(Config("volmusic"), std::to_string(c.value));
        EXPECT_EQ(Config("volsound"), std::to_string(c.value));
        EXPECT_EQ(MusicVolume, c.value);
        EXPECT_EQ(SfxVolume, c.value);
        EXPECT_EQ(options.lblmusic->text().toStdString(), c.music);
        EXPECT_EQ(options.lblsound->text().toStdString(), c.sound);
    }
    EXPECT_EQ(options.volmusicCTRL->singleStep(), 2);
    EXPECT_EQ(options.volmusicCTRL->pageStep(), 10);
    EXPECT_EQ(options.volsoundCTRL->maximum(), 200);
}

TEST_F(OptionsWindowTest, MusicBarRestartsTheMapMusicOnlyWhenMusicIsOn) {
    dir.Write("Music/village.mid", "MThd");
    WorldMaps[1].Music = "village.mid";
    FrmOptions& options = OptionsWindow();

    PutIniValue("CONFIG", "Music", "0", "Config/Account.ini");
    // With the switch at 0 the key is still written but no music starts. The window already exists
    // when the file is edited, so the file as it stands at the change decides.
    options.volmusicCTRL->setValue(60);
    EXPECT_EQ(Config("volmusic"), "60");
    EXPECT_TRUE(sound.musics.empty());
    EXPECT_EQ(CurrentMusic, "");

    PutIniValue("CONFIG", "Music", "1", "Config/Account.ini");
    options.volmusicCTRL->setValue(80);
    ASSERT_EQ(sound.musics.size(), 1u);
    EXPECT_EQ(sound.musics[0].file, "village.mid");
    EXPECT_EQ(sound.musics[0].volume, 80);

    // An opening that finds another volume in the file restarts the music from its beginning.
    PutIniValue("CONFIG", "volmusic", "120", "Config/Account.ini");
    // The bar stood at 80 and the file now says 120, so opening moves the bar; that change stops
    // the first handle and starts the music again.
    ToggleOptionsWindow();
    EXPECT_EQ(options.volmusicCTRL->value(), 120);
    ASSERT_EQ(sound.musics.size(), 2u);
    EXPECT_EQ(sound.musics[1].volume, 120);
    EXPECT_EQ(sound.musicStops.back(), sound.musics[0].handle);
}

// Drags the thumb of `bar` over `path` as the mouse does, then lets it go.
void DragThumb(QScrollBar* bar, std::initializer_list<int> path) {
    // A slider with tracking off keeps its value while the position moves and takes the last
    // position on release, as one change. With tracking on, each new position in the path would be
    // a change.
    bar->setSliderDown(true);
    for (int position : path) bar->setSliderPosition(position);
    bar->setSliderDown(false);
}

TEST_F(OptionsWindowTest, AThumbDragActsOnceWhenItIsReleased) {
    dir.Write("Music/village.mid", "MThd");
    WorldMaps[1].Music = "village.mid";
    PutIniValue("CONFIG", "Music", "1", "Config/Account.ini");
    frmQuorin& main = MainGameWindow();
    main.show();
    FrmOptions& options = OptionsWindow();
    options.show();

    DragThumb(options.volmusicCTRL, {10, 50, 120, 200});
    EXPECT_EQ(Config("volmusic"), "200");
    ASSERT_EQ(sound.musics.size(), 1u);
    EXPECT_EQ(sound.musics[0].volume, 200);
    EXPECT_EQ(options.lblmusic->text().toStdString(), "100%");

    DragThumb(options.volsoundCTRL, {40, 90});
    EXPECT_EQ(Config("volsound"), "90");
    EXPECT_EQ(SfxVolume, 90);

    sound.effects.clear();
    // Passes over preset 2 on the way to 3; the single closing sound shows that 2 was not applied.
    DragThumb(options.ScrollScreen, {2, 3});
    EXPECT_EQ(Config("Screen"), "3");
    EXPECT_EQ(main.picScreen->size(), QSize(928, 640));
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>{"MENU_Fermer.wav"});

    // The arrows and the keyboard still change the value at once, one step at a time.
    options.volmusicCTRL->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Config("volmusic"), "198");
    EXPECT_EQ(sound.musics.size(), 2u);
}

TEST_F(OptionsWindowTest, OpeningPlacesTheWindowAndReadsTheVolumesWithinRange) {
    frmQuorin& main = MainGameWindow();
    main.SetGeometryTwips(450, 900, 10710, 7290);
    // Numbers out of range are pulled to the nearest end (999 to 200, -7 to 0), text that is no
    // number counts as 0, and fractions are rounded (33.5 to 34). 1e30 is far beyond an int and
    // still ends at 200.
    struct Case {
        const char* volsound;
        const char* volmusic;
        int sound, music;
    } cases[] = {{"150", "40", 150, 40}, {"999", "-7", 200, 0}, {"", "abc", 0, 0}, {"33.5", "1e30", 34, 200}};
    for (const Case& c : cases) {
        PutIniValue("CONFIG", "volsound", c.volsound, "Config/Account.ini");
        PutIniValue("CONFIG", "volmusic", c.volmusic, "Config/Account.ini");
        // True means the toggle opened the window, false that it hid it. Each round ends hidden,
        // so the next call opens it again and rereads the file.
        EXPECT_TRUE(ToggleOptionsWindow());
        FrmOptions& options = OptionsWindow();
        ASSERT_TRUE(options.isVisible());
        EXPECT_EQ(options.volsoundCTRL->value(), c.sound) << c.volsound;
        EXPECT_EQ(options.volmusicCTRL->value(), c.music) << c.volmusic;
        // Within one pixel: places are whole pixels.
        EXPECT_NEAR(options.LeftTwips() + options.WidthTwips(), 450 + 10710 - 100, 15);
        // The bottom edge is expected near 900 + 7290 - 150 = 8040 twips, and the right edge above
        // near 11060.
        EXPECT_NEAR(options.TopTwips() + options.HeightTwips(), 900 + 7290 - 150, 15);
        EXPECT_EQ(options.parentWidget(), &main);
        EXPECT_FALSE(ToggleOptionsWindow());
        EXPECT_FALSE(options.isVisible());
    }
}

TEST_F(OptionsWindowTest, PresetComesFromTheFileAndAnUnusableOneStaysAtOne) {
    // Only an exact 1, 2 or 3 is taken: "2x" is not read as 2, and 4 falls back to 1 instead of
    // being pulled down to 3.
    struct Case {
        const char* screen; // nullptr: no key
        int preset;
    } cases[] = {{"2", 2}, {"3", 3}, {"1", 1}, {"4", 1}, {"0", 1}, {"abc", 1}, {"2x", 1}, {nullptr, 1}};
    for (const Case& c : cases) {
        std::string ini = "[CONFIG]\r\nMusic=1\r\n";
        if (c.screen) ini += std::string("Screen=") + c.screen + "\r\n";
        dir.Write("Config/Account.ini", ini);
        FrmOptions& options = OptionsWindow();
        EXPECT_EQ(options.ScrollScreen->value(), c.preset) << (c.screen ? c.screen : "(none)");
        EXPECT_EQ(options.lblScreen->text().toStdString(), std::to_string(c.preset));
        EXPECT_EQ(dir.Read("Config/Account.ini"), ini) << "loading writes nothing";
        UnloadOptionsWindow();
    }
}

TEST_F(OptionsWindowTest, PresetChangeWritesScreenClosesThePanelsAndResizes) {
    frmQuorin& main = MainGameWindow();
    main.show();
    main.Shape1->show();
    FraInfo& sheet = CharacterSheetWindow();
    sheet.show();
    listjoueur& list = PlayerListWindow();
    list.show();
    gestiontouchesS& keys = KeyConfigurationWindow();
    keys.show();
    FrmOptions& options = OptionsWindow();
    options.show();

    options.ScrollScreen->setValue(3);
    EXPECT_EQ(Config("Screen"), "3");
    EXPECT_EQ(options.lblScreen->text(), "3");
    EXPECT_NEAR(main.WidthTwips(), 14070, 15);
    EXPECT_NEAR(main.HeightTwips(), 10160, 15);
    EXPECT_EQ(main.picScreen->size(), QSize(928, 640));
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(keys.isVisible());
    EXPECT_TRUE(main.Shape1->isHidden());
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>{"MENU_Fermer.wav"});
}

TEST_F(OptionsWindowTest, SwitchesWriteTheirKeys) {
    FrmOptions& options = OptionsWindow();
    options.chkLowEffect->click(); // starts ticked
    EXPECT_EQ(Config("LowEffect"), "0");
    options.chkLowEffect->click();
    EXPECT_EQ(Config("LowEffect"), "1");
    // Ticking first makes the unticking a real change whatever the file said, and only a change
    // writes.
    options.chksound->setChecked(true);
    options.chksound->setChecked(false);
    EXPECT_EQ(Config("Sound"), "0");
    options.chkmusic->setChecked(true);
    options.chkmusic->setChecked(false);
    EXPECT_EQ(Config("Music"), "0");

    // The close button reads the three switches back from the file.
    PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini");
    // The box was left unticked and the file now says 1, so the tick seen afterwards comes from
    // rereading the file.
    Click(options.Label1);
    EXPECT_TRUE(options.chksound->isChecked());
    EXPECT_FALSE(options.isVisible());
}

TEST_F(OptionsWindowTest, KeysButtonHandsOverToTheKeyConfiguration) {
    Characters[1].ChatActive = 1;
    ToggleOptionsWindow();
    FrmOptions& options = OptionsWindow();
    Click(options.Label5588);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(Characters[1].ChatActive, 0);
    ASSERT_NE(LoadedKeyConfigurationWindow(), nullptr);
    EXPECT_TRUE(LoadedKeyConfigurationWindow()->isVisible());
}

TEST_F(OptionsWindowTest, FriendsButtonAsksForTheFriendsList) {
    test::ConnectedServer connected("127.0.21.1", 21101);
    ASSERT_TRUE(connected.ok());
    Click(OptionsWindow().Label2);
    ASSERT_TRUE(test::PumpUntil([&] { return !connected.server.ReceivedBytes().empty(); }));
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 10 letters, the zero and 0xED make 12.
    EXPECT_EQ(connected.server.ReceivedBytes(), std::string("afficheami\0\xED", 12));
}

} // namespace
} // namespace client
