// The HUD's bars and effect countdowns, the icon bar's hot spots and its toggle.
#include "panels/frmQuorin.h"
#include "support/recording_panels.h"
#include "core/game_panels.h"
#include "core/sound.h"
#include "net/connection.h"
#include "panels/FrmMenuPlayer.h"
#include "panels/FrmPlayer.h"
#include "panels/Classement.h"
#include "panels/Menuico.h"
#include "panels/frmVIP.h"
#include "panels/frmCarte.h"
#include "platform/ini.h"
#include "sample_folder.h"
#include "support/fake_sound.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QCoreApplication>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace client {
namespace {

// The width is full * value / maximum, rounded and kept between 0 and the full width: 150 of 300
// gives 975 of 1950, and 1 of 7 gives 278.57, so 279. A maximum of zero or less gives an empty bar
// instead of a division. The last case overflows to infinity and must still end at the full width.
TEST(HudBars, WidthIsTheShareOfTheFullWidthWithinItsBounds) {
    struct Case {
        double value, maximum;
        int full, twips;
    } cases[] = {
        {150, 300, kHpBarTwips, 975},   {300, 300, kHpBarTwips, 1950}, {400, 300, kHpBarTwips, 1950},
        {-5, 300, kHpBarTwips, 0},      {1, 3, kHpBarTwips, 650},      {1, 7, kHpBarTwips, 279},
        {50, 0, kHpBarTwips, 0},        {50, -4, kHpBarTwips, 0},      {1, 4, kExpBarTwips, 545},
        {1e300, 1e-300, kExpBarTwips, kExpBarTwips},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrmPlayer::BarWidth(c.value, c.maximum, c.full), c.twips) << c.value << " / " << c.maximum;
}

TEST(HudSkins, SampleFolderSkinsTheHudAndTheIconBar) {
    test::TempAppFolder dir;
    // Skins are cached across windows, so the cache is emptied before the temporary folder is used
    // and again at the end, or later tests would get pictures from a folder that is gone.
    ClearSkinCache();
    ASSERT_TRUE(tools::WriteHudSkins(dir.path()));
    FrmPlayer hud;
    for (HudBar* bar : {hud.svie, hud.smana, hud.sexp})
        EXPECT_FALSE(bar->pixmap().isNull()) << bar->objectName().toStdString();
    EXPECT_EQ(hud.svie->pixmap().width(), TwipsToPixels(kHpBarTwips));
    Menuico bar;
    // The skin must fit its window exactly; a picture of another size would leave a gap or be cut.
    EXPECT_EQ(bar.Skin().size(), bar.size());
    FrmMenuPlayer toggle;
    toggle.LoadSkinPicture();
    EXPECT_EQ(toggle.Skin().size(), toggle.size());
    ClearSkinCache();
}

// The step is the 255 twips of the bar divided by the seconds, cut to a whole number and capped at
// 255. Seven seconds give 36, so the widths run 219, 183 and so on to 3, and the next tick stops
// at 0 instead of -33. 300 seconds give 0.85, which is cut to 0, so the bar does not move. Zero,
// negative or tiny durations take the whole bar in one tick.
TEST(HudEffects, CountdownTakesTheStepEachSecondAndStopsAtZero) {
    test::TempAppFolder dir;
    FrmPlayer hud;
    struct Case {
        double seconds;
        int step;
        std::vector<int> widths; // after each tick
    } cases[] = {
        {7, 36, {219, 183, 147, 111, 75, 39, 3, 0, 0}},
        {300, 0, {255, 255, 255}},   // longer than the bar: it stays full until the end message
        {0, 255, {0, 0}},            // no duration: empty at the first second
        {-5, 255, {0}},              // never a growing bar
        {0.5, 255, {0}},
        {1e-300, 255, {0}},          // no overflow of the step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        hud.StartEffect(2, "1", "Poison", c.seconds, "x");
        EXPECT_EQ(hud.EffectStep2, c.step);
        EXPECT_EQ(hud.Timer2->interval(), 1000);
        for (int expected : c.widths) {
            // The tick is called directly, so the test does not wait for real seconds.
            hud.Timer_Timer(2);
            EXPECT_EQ(hud.pic2->WidthTwips(), expected);
        }
        // The countdown never hides the bar or stops the timer: the end message does.
        EXPECT_TRUE(hud.pic2->isVisibleTo(&hud));
        EXPECT_TRUE(hud.Timer2->isActive());
        // Ending the effect lets the next case start from a fresh bar in the same slot.
        hud.EndEffect(2);
    }
    // The other slots stayed idle.
    for (int slot : {1, 3, 4}) {
        EXPECT_EQ(hud.EffectStep(slot), 0);
        EXPECT_FALSE(hud.EffectTimer(slot)->isActive());
        EXPECT_FALSE(hud.EffectBar(slot)->isVisibleTo(&hud));
    }
}

TEST(HudEffects, TimerRunsTheCountdownFromTheEventLoop) {
    test::TempAppFolder dir;
    FrmPlayer hud;
    hud.StartEffect(4, "1", "Bouclier", 255, "255");
    hud.Timer4->setInterval(1); // the same timer, shortened so the loop fires it at once
    ASSERT_TRUE(test::PumpUntil([&] { return hud.pic4->WidthTwips() < kEffectBarTwips; }));
    // Several ticks may run before the wait looks at the bar, so the exact width is unknown; only
    // a loss of whole steps can be checked. 255 seconds give a step of 1, so the remainder is
    // never taken by zero.
    EXPECT_EQ((kEffectBarTwips - hud.pic4->WidthTwips()) % hud.EffectStep4, 0);
}

TEST(HudFace, FaceFallsBackToNothing) {
    test::TempAppFolder dir;
    QImage face(8, 8, QImage::Format_ARGB32);
    face.fill(Qt::blue);
    // QImage::save does not create folders, so the path has to exist first.
    std::filesystem::create_directories(dir.path() / "Game Data" / "K");
    ASSERT_TRUE(face.save(QString::fromStdString((dir.path() / "Game Data/K/nothing.png").string())));
    FrmPlayer hud;
    // There is no picture for face 12 in the folder, so the 8 by 8 "nothing" picture must be the
    // one shown.
    hud.ShowFace(12);
    EXPECT_EQ(hud.face->pixmap().size(), QSize(8, 8));
}

// Sends one mouse event straight to the widget. sendEvent returns only after it is handled, so
// checks can follow at once. The global position is worked out from where the widget is now, which
// matters while a drag moves it.
void Press(QWidget* w, QEvent::Type type, QPoint local) {
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST(HudDrag, QuestCounterMovesWithTheHud) {
    test::TempAppFolder dir;
    FrmPlayer hud;
    hud.move(100, 100);
    hud.show();
    // The counter is never handed to the HUD, which has to find it by itself when it is dragged.
    PlayerWindow counter("QueteIcone");
    counter.setGeometry(400, 50, 18, 18);
    counter.show();
    Press(&hud, QEvent::MouseButtonPress, {5, 5});
    // From 5, 5 to 25, 35 is a move of 20 and 30: the HUD goes from 100, 100 to 120, 130 and the
    // counter from 400, 50 to 420, 80.
    Press(&hud, QEvent::MouseMove, {25, 35});
    Press(&hud, QEvent::MouseButtonRelease, {25, 35});
    EXPECT_EQ(hud.pos(), QPoint(120, 130));
    EXPECT_EQ(counter.pos(), QPoint(420, 80));
    counter.hide();
    Press(&hud, QEvent::MouseButtonPress, {5, 5});
    Press(&hud, QEvent::MouseMove, {15, 5});
    EXPECT_EQ(counter.pos(), QPoint(420, 80)); // a hidden counter stays
}

// Records what the icon bar asks of the panels.
class FakePanels : public test::RecordingPanels {
public:
    // Answers AuctionVisible; set to true, it makes the icon bar refuse to open the inventory.
    bool auction = false;
    bool optionsOpen = false, inventoryOpen = false;
    void ToggleInfoWindow() override { calls.push_back("sheet"); }
    // Flips the state and returns the new one, as the inventory toggle below does. The icon bar
    // picks its opening or closing sound from that answer.
    bool ToggleOptionsWindow() override {
        calls.push_back("options");
        return optionsOpen = !optionsOpen;
    }
    bool ToggleInventoryWindow() override {
        calls.push_back("inventory");
        return inventoryOpen = !inventoryOpen;
    }
    void RefreshInventoryWindows() override { calls.push_back("refresh"); }
    bool AuctionVisible() override { return auction; }
    bool ToggleWorldMap() override {
        calls.push_back("toggle map");
        return true;
    }
};

class IconBar : public ::testing::Test {
protected:
    void SetUp() override {
        // The setting and the sound files must be in place before InitSound, and cached settings
        // from an earlier folder would hide the new one.
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        dir.Write("SFX/MENU_Valider.wav", "RIFF");
        dir.Write("SFX/MENU_Fermer.wav", "RIFF");
        ASSERT_TRUE(InitSound());
        // Near the screen's corner, so that the windows placed beside it fit on the test's screen.
        MainGameWindow().MoveTwips(150, 150);
        SetGamePanels(&panels);

    }
    void TearDown() override {
        // The panels object is a member of the fixture, so the global pointer to it is cleared
        // before the object goes away.
        SetGamePanels(nullptr);
        UnloadIconBarToggleWindow();
        // The icon bar becomes a child of the main window when it is shown, so it is unloaded
        // before its parent.
        UnloadIconBarWindow();
        UnloadMainGameWindow();
        CloseSound();
    }
    // Clicks the hot spot under the bar's pixel x (twips).
    void ClickAt(int twips) {
        Menuico& bar = IconBarWindow();
        // Looks 3 pixels below the top edge for the child under that x, so a click lands on
        // whatever really lies there; a gap gives null and fails the test.
        QWidget* spot = bar.childAt(TwipsToPixels(twips), 3);
        ASSERT_NE(spot, nullptr) << twips;
        Press(spot, QEvent::MouseButtonPress, {1, 1});
        Press(spot, QEvent::MouseButtonRelease, {1, 1});
    }
    // Hands over the sounds played so far and forgets them, so each check sees only what came
    // after the previous one.
    std::vector<std::string> Sounds() {
        auto names = sound.EffectNames();
        sound.effects.clear();
        return names;
    }
    test::TempAppFolder dir;
    test::FakeSoundDevice sound;
    FakePanels panels;
};

TEST_F(IconBar, HotSpotsReachTheirPanels) {
    using V = std::vector<std::string>;
    // 100 and 600 twips both belong to the inventory spot, which ends before 670. The first click
    // opens the inventory and the second closes it, each followed by a refresh.
    ClickAt(100); // INV
    ClickAt(600);
    EXPECT_EQ(panels.calls, (V{"inventory", "refresh", "inventory", "refresh"}));
    EXPECT_EQ(Sounds(), (V{"MENU_Valider.wav", "MENU_Fermer.wav"}));
    panels.auction = true; // the inventory stays shut while the auction house shows
    panels.calls.clear();
    ClickAt(100);
    EXPECT_TRUE(panels.calls.empty());

    ClickAt(1500); // STATS
    EXPECT_EQ(panels.calls, V{"sheet"});
    panels.calls.clear();
    ClickAt(4500); // OPTIONS toggles
    ClickAt(4500);
    EXPECT_EQ(panels.calls, (V{"options", "options"}));
    // Only the two options clicks are heard: neither the refused inventory click nor the sheet
    // icon added a sound through the bar.
    EXPECT_EQ(Sounds(), (V{"MENU_Valider.wav", "MENU_Fermer.wav"}));
    // Between two hot spots there is only the skin.
    EXPECT_EQ(IconBarWindow().childAt(TwipsToPixels(670), 3), nullptr);
    EXPECT_EQ(IconBarWindow().childAt(TwipsToPixels(4250), 3), nullptr);
}

TEST_F(IconBar, MapVipAndRankingAreShownNotToggled) {
    frmCarte& map = WorldMapWindow();
    const frmQuorin& main = MainGameWindow();
    // The second round is the real check: an icon that toggled would hide its window again.
    for (int i = 0; i < 2; ++i) {
        ClickAt(2200);
        ClickAt(2900);
        ClickAt(3750);
        EXPECT_TRUE(map.isVisible());
        EXPECT_TRUE(VipShopWindow().isVisible());
        EXPECT_TRUE(RankingWindow().isVisible());
    }
    const frmVIP& vip = VipShopWindow();
    const Classement& ranking = RankingWindow();
    // Turns an offset in twips from the main window's top left corner into a screen position in
    // pixels.
    auto at = [&](int right, int down) {
        return QPoint(TwipsToPixels(main.LeftTwips() + right), TwipsToPixels(main.TopTwips() + down));
    };
    EXPECT_EQ(vip.pos(), at(10, 10));
    // The ranking is wider than the test's screen: fitted, its left edge stays on the screen.
    EXPECT_GT(ranking.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_EQ(ranking.pos(), QPoint(0, at(70, 450).y()));
    // Three icons in two rounds give six opening sounds, even when the window was already open.
    EXPECT_EQ(Sounds(), std::vector<std::string>(6, "MENU_Valider.wav"));
    EXPECT_TRUE(panels.calls.empty()); // not the map key's toggle
}

TEST_F(IconBar, GuildIconAsksForTheGuildMenu) {
    test::ConnectedServer connected("127.0.24.1", 24101);
    ASSERT_TRUE(connected.ok());
    ClickAt(800);
    ASSERT_TRUE(test::PumpUntil([&] { return connected.server.ReceivedMessages().size() >= 2; }));
    // Goes on listening for a moment after the two expected messages, so that an unwanted third
    // one would show in the comparison.
    test::PumpFor(20);
    EXPECT_EQ(test::EncodeNotation(connected.server.ReceivedBytes()), "ONLINELIST|$guildmenu|$");
}

TEST_F(IconBar, ToggleShowsAndHidesTheBar) {
    FrmMenuPlayer& toggle = IconBarToggleWindow();
    // Asking for the window creates the bar but does not show it.
    EXPECT_FALSE(IconBarWindow().isVisible());
    toggle.Label1_Click();
    EXPECT_TRUE(IconBarWindow().isVisible());
    EXPECT_EQ(IconBarWindow().parentWidget(), &MainGameWindow());
    // The first toggle called the handler directly; this one goes through real mouse events, so
    // the label's connection to the handler is checked too.
    Press(toggle.Label1, QEvent::MouseButtonPress, {1, 1});
    Press(toggle.Label1, QEvent::MouseButtonRelease, {1, 1});
    EXPECT_FALSE(IconBarWindow().isVisible());
    // Showing and hiding the bar is silent, unlike the icons on it.
    EXPECT_TRUE(Sounds().empty());
}

} // namespace
} // namespace client
