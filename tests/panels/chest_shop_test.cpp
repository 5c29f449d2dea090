/*
 * Plays the server's side of the chest and the shop: builds the "opencoffre" and "trade" messages,
 * hands them to the message handler, then clicks in the windows they open. The checks follow the
 * data from the message into the player's record or the offer table, on to the captions, and back
 * out as the request sent. Clicks count slots from 0 while the records count from 1. Malformed
 * messages must end in ProcessExit and leave the earlier data standing. Both fixtures unload their
 * windows before the item world they build on is torn down.
 */
#include "item_fixture.h"

#include "panels/FrmCoffre.h"
#include "panels/FrmInv.h"
#include "panels/InvDesc.h"
#include "panels/frmTrade.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "support/nested_messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace client {
namespace {

using test::Wire;

// Writes the message with its full 20 pairs of item and value: slots not given are sent as 0 and
// 0, and pairs past the twentieth are left out.
std::string OpenCoffre(const std::vector<std::pair<int, int>>& chest) {
    std::string text = "opencoffre";
    for (int i = 0; i < 20; ++i) {
        auto [item, value] = i < static_cast<int>(chest.size()) ? chest[i] : std::pair<int, int>{0, 0};
        // The separator is a zero byte added as a char, which std::string keeps; inside a plain
        // string literal the text would end there.
        text += '\0' + std::to_string(item) + '\0' + std::to_string(value);
    }
    return text;
}

// "trade" for shop `shop`; each offer as (item paid, amount paid, item obtained, unshown value).
std::string Trade(int shop, const std::vector<std::array<int, 4>>& offers) {
    std::string text = "trade";
    text += '\0' + std::to_string(shop);
    // A trade message has a fixed length: the shop, then 66 offers of four numbers, so 265 fields
    // after the name, with zeros for the offers not given.
    for (int i = 0; i < 66; ++i) {
        std::array<int, 4> o = i < static_cast<int>(offers.size()) ? offers[i] : std::array<int, 4>{};
        for (int v : o) text += '\0' + std::to_string(v);
    }
    return text;
}

class ChestTest : public test::ItemWorld {
protected:
    void TearDown() override {
        UnloadChestWindow();
        ItemWorld::TearDown();
    }
};

TEST_F(ChestTest, OpenCoffreFillsTheChestAndShowsTheWindow) {
    HandleServerMessage(OpenCoffre({{2, 1}, {1, 300}}));
    // The first pair lands in slot 1 and the second in slot 2, so index 0 of the list is index 1
    // of the record.
    EXPECT_EQ(Characters[1].ChestItems[1], 2);
    EXPECT_EQ(Characters[1].ChestValues[2], 300);
    ASSERT_NE(LoadedChestWindow(), nullptr);
    EXPECT_TRUE(LoadedChestWindow()->isVisible());
    EXPECT_EQ(LoadedChestWindow()->Alpha(), 245);
    EXPECT_EQ(LastSound(), "MENU_Valider.wav");

    // One item number too high, one negative, and one message that stops after a single field. The
    // length 12 is given because the text holds a zero byte: 10 letters, the zero and the "1".
    for (const std::string& bad : {OpenCoffre({{51, 1}}), OpenCoffre({{-2, 1}}), std::string("opencoffre\0" "1", 12)}) {
        ClearReceptionFailure();
        test::ScriptedDialogs boxes;
        TestExitGuard exit;
        EXPECT_THROW(HandleServerMessage(bad), ProcessExit);
    }
    // The first bad message carried item 51 for this very slot, so the old 2 shows that nothing
    // was written before the refusal.
    EXPECT_EQ(Characters[1].ChestItems[1], 2);
}

// The amount dialog lets other messages run while it is open, and one of them resizes the player
// table, which may move the records. The move must therefore look the player up again after the
// dialog and not hold a reference across it.
TEST_F(ChestTest, ATableRebuiltWhileTheAmountIsAskedStillSendsTheMove) {
    HandleServerMessage(OpenCoffre({{1, 50}}));
    FrmCoffre& chest = *LoadedChestWindow();
    chest.picItem_Click(0); // the chest's currency
    test::NestedMessages sends("", "");
    dialogs.inputAnswers = {std::string("12")};
    // A "maxinfo" with more players arrives while the amount is asked.
    dialogs.whileOpen = [] { test::DeliverNow(test::TableResizingMaxInfo(40)); };
    chest.PicInv_Click(10);
    EXPECT_EQ(Characters.size(), 40u);
    EXPECT_EQ(sends.messages, std::vector<std::string>{"21348641|0|1|12|$"});
    EXPECT_EQ(Characters[1].ChestSelectedItem, 0);
}

TEST_F(ChestTest, MovesSendTheItemAndTheTypedQuantity) {
    Listen(11);
    Give(1, 2);
    Give(2, 1, 900);
    HandleServerMessage(OpenCoffre({{3, 1}, {1, 50}}));
    FrmCoffre& chest = *LoadedChestWindow();

    // Inventory sword to an empty chest slot.
    chest.PicInv_Click(0);
    // The choice is kept as an item number, not as a slot: index 0 is inventory slot 1, which
    // holds item 2.
    EXPECT_EQ(Characters[1].ChestSelectedItem, 2);
    EXPECT_FALSE(chest.Desc->isHidden());
    EXPECT_EQ(FromQString(chest.lblval->text()), "Quantit\xE9 : 1");
    chest.picItem_Click(1); // occupied
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Slot occup\xE9."});
    chest.picItem_Click(5);
    // The sword is no currency, so no amount is asked and the message ends with the item number.
    // The refused click on the occupied slot sent nothing, or it would show up here.
    EXPECT_EQ(Sent(), Wire("21348642|0|2|$"));
    EXPECT_EQ(Characters[1].ChestSelecting, 0);
    EXPECT_TRUE(chest.Shape1->isHidden());

    // Chest currency to the inventory: the answer goes as typed; 0 and empty are refused and keep
    // the choice.
    chest.picItem_Click(1);
    chest.PicInv_Click(0); // occupied inventory slot: error sound only
    EXPECT_EQ(LastSound(), "MENU_Erreur.wav");
    // One answer for each of the three clicks on slot 10: a zero, a dialog left without an answer,
    // and a text that only starts with a number.
    dialogs.inputAnswers = {std::string("0"), std::nullopt, std::string("12abc")};
    chest.PicInv_Click(10);
    chest.PicInv_Click(10);
    EXPECT_EQ(Characters[1].ChestSelectedItem, 1);
    chest.PicInv_Click(10);
    EXPECT_EQ(Sent(), Wire("21348641|0|1|12abc|$"));
    // Index 0 is the "Slot occupé." box from before, so index 1 is the first question for an
    // amount.
    EXPECT_EQ(dialogs.shown.at(1).text, "Combien veux-tu en d\xE9poser?");
    EXPECT_EQ(dialogs.shown.at(1).title, "Echange");
    EXPECT_EQ(dialogs.MessageTexts().size(), 3u); // "Slot occupé." then twice "Nombre inférieur à 0!"
    EXPECT_EQ(dialogs.MessageTexts().back(), "Nombre inf\xE9rieur \xE0 0!");

    // A click on an empty slot of the same grid keeps the choice; another filled slot takes it.
    chest.picItem_Click(0);
    chest.picItem_Click(7);
    EXPECT_EQ(Characters[1].ChestSelectedItem, 3);
    chest.picItem_Click(1);
    EXPECT_EQ(Characters[1].ChestSelectedItem, 1);
    chest.Label3_Click();
    EXPECT_EQ(Characters[1].ChestSelecting, 0);
    EXPECT_EQ(Sent(0), "");
}

TEST_F(ChestTest, CloseForgetsTheChoiceAndKeepsTheFrames) {
    Give(1, 2);
    HandleServerMessage(OpenCoffre({{3, 1}}));
    FrmCoffre& chest = *LoadedChestWindow();
    chest.PicInv_Click(0);
    ASSERT_NE(Characters[1].ChestSelecting, 0);
    // isVisibleTo tells whether a frame would show if the chest were open. Plain isVisible would
    // be false for both frames once the window is hidden and could not be compared.
    const bool inventoryFrame = chest.Shape1->isVisibleTo(&chest), chestFrame = chest.Shape2->isVisibleTo(&chest);
    EXPECT_TRUE(inventoryFrame);
    chest.Label2_Click();
    EXPECT_FALSE(chest.isVisible());
    EXPECT_EQ(LastSound(), "MENU_Fermer.wav");
    EXPECT_EQ(Characters[1].ChestSelecting, 0);
    EXPECT_EQ(Characters[1].ChestFromInventory, 0);
    EXPECT_EQ(Characters[1].ChestFromChest, 0);
    EXPECT_EQ(Characters[1].ChestSelectedItem, 0);
    EXPECT_TRUE(chest.Desc->isHidden());
    EXPECT_EQ(FromQString(chest.lblname->text()), "Nom : ");
    EXPECT_EQ(FromQString(chest.lblval->text()), "Quantit\xE9 : ");
    EXPECT_EQ(chest.Shape1->isVisibleTo(&chest), inventoryFrame);
    EXPECT_EQ(chest.Shape2->isVisibleTo(&chest), chestFrame);
}

// The inventory is unloaded too, because selling from the shop menu opens it.
class ShopTest : public test::ItemWorld {
protected:
    void TearDown() override {
        UnloadTradeWindow();
        UnloadInventoryWindow();
        ItemWorld::TearDown();
    }
};

TEST_F(ShopTest, TradeFillsTheOffersInItsFieldOrder) {
    OpenShopMenu(4);
    HandleServerMessage(Trade(4, {{1, 250, 2, 9}, {1, 10, 0, 0}}));
    EXPECT_EQ(Characters[1].TradeShop, 4);
    EXPECT_EQ(OpenShopNum, 4);
    EXPECT_EQ(OpenShop, 1);
    // The record's field names do not match the meaning of the values: GiveValue holds the item
    // paid, GetValue the amount paid and GiveItem the item obtained. Code that reads an offer must
    // go by this order.
    EXPECT_EQ(ShopOffers[1].GiveValue, 1);
    EXPECT_EQ(ShopOffers[1].GetValue, 250);
    EXPECT_EQ(ShopOffers[1].GiveItem, 2);
    EXPECT_EQ(ShopOffers[1].GetItem, 9);
    frmTrade* trade = LoadedTradeWindow();
    ASSERT_NE(trade, nullptr);
    EXPECT_TRUE(trade->isVisible());
    EXPECT_FALSE(ShopMenuWindow().isVisible());
    EXPECT_EQ(FromQString(trade->lblTradeFor->text()), "Tavos");
    EXPECT_EQ(FromQString(trade->lblQuantity->text()), "250");
    // The tooltip keeps the padding spaces of the stored item name, so the comparison includes
    // them.
    EXPECT_EQ(FromQString(ItemTooltipWindow().descName->text()), "Epee                ");

    // A second "trade" rebuilds the window with offer 1 selected.
    trade->picItem_Click(1);
    // OpenShop is the selected offer counted from 1, so a click on box 1 selects offer 2, which
    // has no second price here and leaves the quantity empty.
    EXPECT_EQ(OpenShop, 2);
    EXPECT_EQ(FromQString(trade->lblQuantity->text()), "");
    HandleServerMessage(Trade(5, {{1, 5, 4, 0}}));
    // Only the address of the first window is compared; the next checks fetch the new window
    // again, and `trade` is not to be used from here on.
    EXPECT_NE(LoadedTradeWindow(), trade);
    EXPECT_EQ(OpenShop, 1);
    EXPECT_EQ(FromQString(LoadedTradeWindow()->lblQuantity->text()), "5");

    ClearReceptionFailure();
    test::ScriptedDialogs boxes;
    TestExitGuard exit;
    // Item 60 is refused, and the shop number stays at 5, not 6.
    EXPECT_THROW(HandleServerMessage(Trade(6, {{1, 5, 60, 0}})), ProcessExit);
    EXPECT_EQ(OpenShopNum, 5);
}

TEST_F(ShopTest, ADraggedTradeWindowComesBackToTheScreensMiddle) {
    frmTrade& trade = TradeWindow();
    trade.move(100, 100);
    trade.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Sends a mouse event with matching local and global positions. As Qt has it, a move names no
    // button but reports the left one as held, and a release names the button but reports none
    // held.
    auto mouse = [&](QEvent::Type type, QPoint global) {
        const QPointF local = trade.mapFromGlobal(QPointF(global));
        QMouseEvent e(type, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
        QApplication::sendEvent(&trade, &e);
    };
    // Within the screen it goes where it is dragged.
    mouse(QEvent::MouseButtonPress, QPoint(110, 110));
    // The pointer goes from 110, 110 to 160, 130, so the window moves by 50 and 20, from 100, 100
    // to 150, 120.
    mouse(QEvent::MouseMove, QPoint(160, 130));
    EXPECT_EQ(trade.pos(), QPoint(150, 120));
    // Its corner past the right edge: back to the middle, or as near as it goes shown whole.
    mouse(QEvent::MouseMove, QPoint(screen.width() + 50, 130));
    // With a screen 800 wide and a window 600 wide, half the screen is 400 but only 200 keeps the
    // window whole, so 200 is taken.
    EXPECT_EQ(trade.pos(), QPoint(std::min(screen.width() / 2, screen.width() - trade.width()),
                                  std::min(screen.height() / 2, screen.height() - trade.height())));
    mouse(QEvent::MouseButtonRelease, QPoint(screen.width() / 2, screen.height() / 2));
}

TEST_F(ShopTest, BuyAndMenuRequests) {
    Listen(12);
    OpenShopMenu(0);
    ShopMenuWindow().Acheter_Click(); // a zone without shop asks nothing
    OpenShopMenu(3);
    ShopMenuWindow().Acheter_Click();
    EXPECT_EQ(Sent(), Wire("demandemagasin|3|$"));

    HandleServerMessage(Trade(3, {{1, 250, 2, 0}, {1, 10, 0, 0}, {1, 10, 4, 0}}));
    frmTrade& trade = *LoadedTradeWindow();
    // The 66 offers are boxes 0 to 65, so 66 is the box after the last offer.
    trade.picItem_Click(66); // the price box takes no click
    EXPECT_EQ(OpenShop, 1);
    trade.picItem_DblClick(66); // but a double click buys the selected offer
    trade.picItem_Click(2);
    trade.lblDeal_Click();
    // Offer 2 has a price but item 0 as the item obtained, and that makes it empty.
    trade.picItem_Click(1); // an empty offer is never bought
    trade.lblDeal_Click();
    // Two purchases are expected: offer 1 from the double click and offer 3 from box 2. A third
    // would mean that the empty offer was sent.
    EXPECT_EQ(Sent(2), Wire("traderequest|0|1|$traderequest|0|3|$"));

    trade.Label1_Click();
    // Closing unloads the window, so the `trade` reference must not be used after this.
    EXPECT_EQ(LoadedTradeWindow(), nullptr);

    ShopMenuWindow().Vendre_Click();
    EXPECT_FALSE(ShopMenuWindow().isVisible());
    EXPECT_TRUE(InventoryWindow().isVisible());
}

} // namespace
} // namespace client
