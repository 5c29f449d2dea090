/*
 * Drives the key settings window through its labels and checks it against Config/Touches.ini,
 * which stores one table index per action. Label2 writes the defaults, Label1 saves the chosen
 * indexes unless two actions share a key, and Label4 closes without writing. Opening the window
 * again reloads the lists from the file, so the tests reopen it to see what was really stored.
 */
#include "screens_fixture.h"

#include "core/definitions.h"

namespace client {
namespace {

using test::ScreensTest;

class KeyConfigurationTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        InitKeyNames();
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (QComboBox* list : KeyConfigurationWindow().lists)
            names.push_back(list->currentText().toStdString());
        return names;
    }
    // Callers keep the returned reference across a later opening, which relies on the window being
    // the same object each time.
    gestiontouchesS& Opened() {
        OpenKeyConfiguration();
        return KeyConfigurationWindow();
    }
};

// The order of the keys matters, since the file is compared byte for byte. It is also the order of
// the window's lists: courir is fifth, so it is lists[4], and its 38 shows as Shift.
const std::string kDefaultsFile = "[TOUCHES]\r\nitem=8\r\nstat=18\r\noption=14\r\nattaque=36\r\ncourir=38\r\n"
                                  "CastSpeel=19\r\npomru=22\r\nfintransfo=7\r\nguilde=6\r\njoueur=16\r\n"
                                  "potionvie=0\r\npotionmana=25\r\n";

TEST_F(KeyConfigurationTest, DefaultsAreWrittenInOrderAndShownAtTheNextOpening) {
    gestiontouchesS& keys = Opened();
    EXPECT_TRUE(keys.isVisible());
    Click(keys.Label2);
    EXPECT_FALSE(keys.isVisible());
    EXPECT_EQ(dir.Read("Config/Touches.ini"), kDefaultsFile);
    Opened();
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"I", "S", "O", "Ctrl", "Shift", "T", "W", "H", "G", "Q", "A", "Z"}));
    // Each list holds the 39 names in table order, with the table index as item data.
    QComboBox* list = keys.lists[0];
    ASSERT_EQ(list->count(), 39);
    EXPECT_EQ(list->itemText(37), "Insert");
    EXPECT_EQ(list->itemData(37).toInt(), 37);
    EXPECT_FALSE(list->isEditable());
}

TEST_F(KeyConfigurationTest, DuplicateKeysAreRefusedAndNothingIsWritten) {
    // Without a file every list opens on "A": saving at once is a duplicate.
    gestiontouchesS& keys = Opened();
    EXPECT_EQ(Shown(), std::vector<std::string>(12, "A"));
    Click(keys.Label1);
    // The literal is split because the e of "es" is a hex digit and would otherwise be read as
    // part of the \xE9 escape.
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Touches param\xE9tr\xE9"
                                                               "es en double !"});
    EXPECT_TRUE(keys.isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Config/Touches.ini"));

    // Attack and run both on Ctrl: refused, the file stays as it was.
    dir.Write("Config/Touches.ini", kDefaultsFile);
    Opened();
    keys.lists[4]->setCurrentIndex(36); // courir
    Click(keys.Label1);
    // The count includes the refusal from the first half of the test, so 2 means one new message.
    EXPECT_EQ(dialogs.MessageTexts().size(), 2u);
    EXPECT_EQ(dir.Read("Config/Touches.ini"), kDefaultsFile);
}

TEST_F(KeyConfigurationTest, SaveWritesTheChosenIndexesAndHides) {
    dir.Write("Config/Touches.ini", kDefaultsFile);
    // Starts at 1 so that the 0 checked below can only come from the window.
    Characters[1].ChatActive = 1;
    gestiontouchesS& keys = Opened();
    keys.lists[10]->setCurrentIndex(37); // potionvie on Insert
    // Forgets earlier effects, leaving only the sound of the save to compare.
    sound.effects.clear();
    Click(keys.Label1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(keys.isVisible());
    EXPECT_EQ(Characters[1].ChatActive, 0);
    EXPECT_EQ(GetIniValue("TOUCHES", "potionvie", "Config/Touches.ini"), "37");
    EXPECT_EQ(GetIniValue("TOUCHES", "item", "Config/Touches.ini"), "8");
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>{"MENU_Valider.wav"});
}

TEST_F(KeyConfigurationTest, CloseDropsUnsavedChoices) {
    dir.Write("Config/Touches.ini", kDefaultsFile);
    gestiontouchesS& keys = Opened();
    keys.lists[0]->setCurrentIndex(1);
    Click(keys.Label4);
    EXPECT_FALSE(keys.isVisible());
    EXPECT_EQ(dir.Read("Config/Touches.ini"), kDefaultsFile);
    Opened();
    EXPECT_EQ(keys.lists[0]->currentText(), "I");
}

TEST_F(KeyConfigurationTest, UnusableStoredValuesSelectTheFirstKey) {
    // The table's last index is 38, so 39 is the first one out of range and falls back to index 0,
    // "A", as do negative, huge and non-numeric values. Spaces are ignored, 25.4 becomes 25 (Z),
    // and 12x keeps its leading 12 (M).
    struct Case {
        const char* value;
        const char* shown;
    } cases[] = {{"37", "Insert"}, {" 38 ", "Shift"}, {"25.4", "Z"}, {"39", "A"}, {"-1", "A"},
                 {"300", "A"},     {"1e30", "A"},     {"abc", "A"},  {"", "A"},   {"12x", "M"}};
    for (const Case& c : cases) {
        dir.Write("Config/Touches.ini", std::string("[TOUCHES]\r\nitem=") + c.value + "\r\n");
        Opened();
        EXPECT_EQ(KeyConfigurationWindow().lists[0]->currentText().toStdString(), c.shown) << c.value;
    }
}

TEST_F(KeyConfigurationTest, OpeningPlacesTheWindowAgainstTheMainWindow) {
    frmQuorin& main = MainGameWindow();
    main.SetGeometryTwips(1500, 900, 10710, 7290);
    gestiontouchesS& keys = Opened();
    EXPECT_EQ(keys.parentWidget(), &main);
    // The window's top sits 600 twips below the main window's, and its right edge 250 twips
    // inside: 1500 + 10710 - 250 = 11960. The tolerance of 15 twips, one pixel at 96 dpi, absorbs
    // rounding to whole pixels.
    EXPECT_NEAR(keys.TopTwips(), 900 + 600, 15);
    EXPECT_NEAR(keys.LeftTwips() + keys.WidthTwips(), 1500 + 10710 - 250, 15);
}

} // namespace
} // namespace client
