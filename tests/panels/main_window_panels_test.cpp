// The game's calls to its panels reach the real windows through the main game window (no fake
// installed): keys, icons and messages open, fill and hide the windows they name.
#include "panels/frmQuorin.h"

#include "core/definitions.h"
#include "core/game_keys.h"
#include "core/game_panels.h"
#include "core/game_view_windows.h"
#include "core/play_loop.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "net/dispatch.h"
#include "core/login_windows.h"
#include "panels/Amy.h"
#include "panels/DemandeTP.h"
#include "panels/FrmHDV.h"
#include "panels/FrmInv.h"
#include "panels/FrmPlayer.h"
#include "panels/InvDesc.h"
#include "panels/Menuico.h"
#include "panels/chat.h"
#include "panels/frmTournoi.h"
#include "panels/frmTrade.h"
#include "panels/frmVIP.h"
#include "panels/listjoueur.h"
#include "panels/hud_windows.h"
#include "panels/item_fixture.h"
#include "platform/keys.h"
#include "platform/text_encoding.h"
#include "screens/Chargement.h"
#include "panels/FraInfo.h"
#include "panels/FrmOptions.h"
#include "screens/frmMainMenu.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace client {
namespace {

// Clears both installed targets, so calls made through Panels() and ViewWindows() land in the main
// window itself. Each test starts with that window shown and ends with it unloaded.
class MainWindowPanels : public test::ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        InitKeyNames();
        folder.Write("Config/Touches.ini", "[TOUCHES]\r\nitem=8\r\n");
        SetGamePanels(nullptr);
        SetViewWindows(nullptr);
        // Qt counts a child widget as visible only when its ancestors are shown too, so the checks
        // on Shape1 need the main window shown.
        MainGameWindow().show();
    }
    void TearDown() override {
        // The Loaded accessors can return null, so a window the test never opened is skipped, not
        // created here. The casts give the braces a single element type.
        for (QWidget* w : {static_cast<QWidget*>(LoadedInventoryWindow()), static_cast<QWidget*>(LoadedShopMenuWindow()),
                           static_cast<QWidget*>(LoadedTradeWindow()), static_cast<QWidget*>(LoadedOptionsWindow()),
                           static_cast<QWidget*>(LoadedChatWindow())})
            if (w) w->hide();
        UnloadHudWindow<DemandeTP>();
        UnloadMainGameWindow();
        ItemWorld::TearDown();
    }
    static frmQuorin& Main() { return MainGameWindow(); }
    // A null pointer counts as not shown, so a test can ask about a window that was never made
    // without making it.
    static bool Shown(QWidget* w) { return w && w->isVisible(); }
};

TEST_F(MainWindowPanels, TheInventoryKeyAndTheIconToggleTheInventory) {
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"key", [] { Main().Form_KeyDown(ConfiguredKey("item"), 0); }},
        {"icon", [] { IconBarWindow().INV_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the icon case would still hold the sounds of the key case and the
        // one-sound check would fail.
        sound.effects.clear();
        c.press();
        ASSERT_TRUE(Shown(LoadedInventoryWindow()));
        EXPECT_EQ(sound.EffectNames(), std::vector<std::string>{"MENU_Valider.wav"}); // one sound, not two
        c.press();
        EXPECT_FALSE(Shown(LoadedInventoryWindow()));
        EXPECT_EQ(LastSound(), "MENU_Fermer.wav");
    }
    // Nothing opens over the auction house.
    AuctionHouseWindow().show();
    Main().Form_KeyDown(ConfiguredKey("item"), 0);
    IconBarWindow().INV_Click();
    EXPECT_FALSE(Shown(LoadedInventoryWindow()));
    AuctionHouseWindow().hide();
}

TEST_F(MainWindowPanels, EscapeHidesThePanelsAndArrowsHideTheStepWindows) {
    InventoryWindow().show();
    ItemTooltipWindow().show();
    OptionsWindow().show();
    ChatWindow().show();
    Main().Shape1->show();
    // Form_KeyPress takes the key by reference and sets it to 0 once handled, so a variable is
    // needed here and not a literal.
    int key = 27;
    Main().Form_KeyPress(key);
    EXPECT_EQ(key, 0);
    for (QWidget* w : {static_cast<QWidget*>(&InventoryWindow()), static_cast<QWidget*>(&ItemTooltipWindow()),
                       static_cast<QWidget*>(&OptionsWindow()), static_cast<QWidget*>(&ChatWindow()),
                       static_cast<QWidget*>(Main().Shape1)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    HudWindow<DemandeTP>().show();
    ShopMenuWindow().show();
    TradeWindow().show();
    // One arrow press has two effects: it hides the three windows shown above and still sets
    // DirLeft, so closing them does not use up the step.
    Main().Form_KeyDown(VkLeft, 0);
    EXPECT_FALSE(HudWindow<DemandeTP>().isVisible());
    EXPECT_FALSE(ShopMenuWindow().isVisible());
    EXPECT_FALSE(TradeWindow().isVisible());
    EXPECT_TRUE(DirLeft);
}

TEST_F(MainWindowPanels, EnterOnAShopZoneOpensTheShopMenu) {
    // Data1 carries the shop number: the 3 stored here comes back as TradeShop when Enter is
    // pressed on that cell.
    WorldMaps[1].Cell(5, 5).Data1 = 3;
    StandAt(5, 5);
    Main().Form_KeyDown(VkReturn, 0);
    EXPECT_TRUE(Shown(LoadedShopMenuWindow()));
    EXPECT_EQ(Characters[1].TradeShop, 3);
    EXPECT_EQ(LastSound(), "MENU_Valider.wav");
}

TEST_F(MainWindowPanels, TheLoopFillsTheHudAndTheAuctionCurrencyAndUnloadsTheLoadingWindow) {
    GameViewWindows* view = ViewWindows();
    ASSERT_EQ(view, static_cast<GameViewWindows*>(&Main()));
    view->SetLabel(LoopLabel::HudLevel, "12");
    EXPECT_EQ(PlayerHudWindow().lbllevel->text(), "12");
    // The auction window is made before the label is set, so that it is there to receive the text.
    // One Currency call fills two of its fields and lblpiece on the character sheet.
    FrmHDV& auction = AuctionHouseWindow();
    view->SetLabel(LoopLabel::Currency, "250");
    EXPECT_EQ(auction.TavosAchat->text(), "250");
    EXPECT_EQ(auction.TavosVendre->text(), "250");
    EXPECT_EQ(CharacterSheetWindow().lblpiece->text(), "250");
    UnloadAuctionHouseWindow();

    ShowLoadingWindow();
    // Proves that the window existed; otherwise the null check after BeginPlayLoop would pass with
    // nothing unloaded.
    ASSERT_NE(LoadingWindow(), nullptr);
    PlayLoopRun run;
    BeginPlayLoop(run);
    EXPECT_EQ(LoadingWindow(), nullptr);
}

TEST_F(MainWindowPanels, TheShakeMessageStartsTheShakeAndChatResetsTheIdleCount) {
    HandleServerMessage(test::MessageText({"quorinmouve"}));
    EXPECT_TRUE(Main().quorinmouve->isActive());
    StopScreenShake();
    EXPECT_FALSE(Main().quorinmouve->isActive());

    Characters[1].IdleCount = 4000;
    Panels().OpenChatBox();
    EXPECT_EQ(Characters[1].IdleCount, 0);
    EXPECT_TRUE(Shown(LoadedChatWindow()));
}

void Mouse(QWidget* w, QEvent::Type type, QPoint local) {
    // A move reports no changed button but still carries the left one as held; a release reports
    // the left button and none held. The global point follows the widget's place at the moment of
    // sending, which matters once a drag has moved it.
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Drag(QWidget* surface, QPoint by) {
    Mouse(surface, QEvent::MouseButtonPress, {5, 5});
    Mouse(surface, QEvent::MouseMove, QPoint(5, 5) + by);
    Mouse(surface, QEvent::MouseButtonRelease, QPoint(5, 5) + by);
}

TEST_F(MainWindowPanels, DragsCarryThePlayerListAndBringTheShopWindowsBackOnScreen) {
    chat& window = ChatWindow();
    window.move(100, 100);
    window.show();
    listjoueur& list = PlayerListWindow();
    list.move(400, 100);
    list.show();
    // Both windows move by the same (30, 20), so the 300 pixels between their left edges stay.
    Drag(window.Picture1, {30, 20});
    EXPECT_EQ(window.pos(), QPoint(130, 120));
    EXPECT_EQ(list.pos(), QPoint(430, 120));
    list.hide();
    window.hide();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (QWidget* w : {static_cast<QWidget*>(&VipShopWindow()), static_cast<QWidget*>(&TournamentWindow())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->move(10, 10);
        w->show();
        // From x = 10 this carries the window wholly past the right edge, and letting go brings it
        // back. On a screen 1000 wide, a window 300 wide lands at min(500, 700) = 500, while one
        // 800 wide lands at min(500, 200) = 200 so that its right side still fits.
        Drag(w, {screen.width() + 50, 0});
        // Back to the middle, or as near as it goes shown whole.
        EXPECT_EQ(w->pos(), QPoint(std::min(screen.width() / 2, screen.width() - w->width()),
                                   std::min(screen.height() / 2, screen.height() - w->height())));
        w->hide();
    }
    UnloadVipShopWindow();
    UnloadTournamentWindow();
}

TEST_F(MainWindowPanels, ALetterMadeAgainIsGluedAtOnce) {
    Main().move(300, 200);
    const TwipsRect m = Main().MainWindow();
    HandleServerMessage(test::MessageText({"lettres", "Bonjour"}));
    Lettre* letter = LoadedHudWindow<Lettre>();
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->isVisible());
    // The letter's corner lies 9500 twips left of the main window's right edge and 6000 above its
    // bottom. The sums stay in twips and are converted once, as rounding each term by itself could
    // shift the result by a pixel.
    EXPECT_EQ(letter->pos(), QPoint(TwipsToPixels(m.left + m.width - 9500), TwipsToPixels(m.top + m.height - 6000)));
    UnloadHudWindow<Lettre>();
}

// Window calls that arrive while the main window is minimised or the map editor is open take their
// usual path: the windows are made and filled, nothing is raised.
TEST_F(MainWindowPanels, WindowCallsWhileTheMainWindowCannotShowThemTakeTheirUsualPath) {
    // Each state is entered, tested and left within one round, so the second runs without the
    // first and MapEditing, which outlives the test, goes back to false.
    struct State {
        const char* name;
        std::function<void()> enter, leave;
    };
    const State states[] = {
        {"minimised", [] { Main().showMinimized(); }, [] { Main().showNormal(); }},
        {"map editor open", [] { MapEditing = true; }, [] { MapEditing = false; }},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.name);
        st.enter();
        HandleServerMessage(test::MessageText({"lettres", "Bonjour"}));
        HandleServerMessage(test::MessageText({"quorinmouve"}));
        Main().Form_KeyDown(ConfiguredKey("item"), 0);
        int escape = 27;
        Main().Form_KeyPress(escape);
        EXPECT_FALSE(ReceptionFailed());
        ASSERT_NE(LoadedHudWindow<Lettre>(), nullptr);
        EXPECT_FALSE(Shown(LoadedInventoryWindow())); // opened by the key, hidden by Escape
        StopScreenShake();
        UnloadHudWindow<Lettre>();
        st.leave();
    }
}

} // namespace
} // namespace client
