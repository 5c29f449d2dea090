// The auction house: the server's pages and sale rows, paging and sorting, buying, the sale boxes,
// selling and withdrawing, and the refusal of hostile listings.
#include "panels/frmQuorin.h"
#include "core/game_panels.h"
#include "item_fixture.h"
#include "panels/FrmHDV.h"
#include "panels/FrmInv.h"
#include "panels/auction_rules.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "support/sent_messages.h"

namespace client::test {
namespace {

TEST(AuctionRules, SaleBoxesKeepANumberAboveZero) {
    // The leading number is kept and the rest cut, so "1e" leaves "1". A result of zero empties
    // the box, and decimals survive.
    const std::pair<const char*, const char*> cases[] = {
        {"12a", "12"}, {"0", ""}, {"00", ""}, {"10", "10"}, {"abc", ""}, {"1e", "1"}, {"-", ""}, {"2.5", "2.5"},
    };
    for (auto [typed, kept] : cases) EXPECT_EQ(KeepSaleNumber(typed), kept) << typed;
}

TEST(AuctionRules, TaxIsShownFromAThousandOn) {
    // The tax is 1.5 percent: 1234 * 0.015 = 18.51. Below 1000 the text is 0, although 999 would
    // come to 14.985. An empty price counts as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1000", "15"}, {"999", "0"}, {"1234", "18.51"}, {"", "0"}, {"100000", "1500"},
    };
    for (auto [price, tax] : cases) EXPECT_EQ(SaleTaxText(price), tax) << price;
}

TEST(AuctionRules, BuyAnswersAskForAWholePositiveQuantity) {
    // The answer is rounded before it is checked: 2.6 gives 3, 2.5 gives 2, and 0.4 becomes 0 and
    // is refused. Unlike the sale boxes, trailing text spoils the whole answer, so "3x" buys
    // nothing. A number beyond 32 bits is refused too.
    const std::pair<std::optional<std::string>, std::optional<int32_t>> cases[] = {
        {std::nullopt, std::nullopt}, {"", std::nullopt},   {"abc", std::nullopt}, {"2.6", 3},
        {"2.5", 2},                   {" 4 ", 4},           {"0", std::nullopt},   {"-3", std::nullopt},
        {"0.4", std::nullopt},        {"99999999999", std::nullopt}, {"3x", std::nullopt},
    };
    for (const auto& [answer, quantity] : cases) EXPECT_EQ(BuyQuantity(answer), quantity) << answer.value_or("<cancel>");
}

class AuctionHouse : public ItemWorld {
protected:
    void TearDown() override {
        // The windows go first, while the tables they show still hold their data. The tables are
        // global and must be emptied, or rows from one test would appear in the next.
        UnloadAuctionHouseWindow();
        UnloadInventoryWindow();
        AuctionListing = {};
        AuctionSales = {};
        AuctionPaging = {};
        ItemWorld::TearDown();
    }
    // "hdvitempage" for page `page` of `count` with rows of (item, amount, price, seller, id).
    static std::string ItemPage(int page, int count, std::vector<std::array<std::string, 5>> rows) {
        std::string text = "hdvitempage";
        // Adding a char to a string puts the zero byte in front of the number. Appending a "\0"
        // literal would add nothing, as it reads as an empty C string.
        text += '\0' + std::to_string(page) + '\0' + std::to_string(count);
        // The message carries seven rows whatever the caller gives: missing ones are filled with
        // item 0, an empty row, and an eighth would be cut off.
        rows.resize(7, {"0", "0", "0", "", "0"});
        // The wire row has six fields, one more than the caller's five: a constant 0 goes between
        // the amount and the price.
        for (const auto& r : rows) text += '\0' + r[0] + '\0' + r[1] + '\0' + "0" + '\0' + r[2] + '\0' + r[3] + '\0' + r[4];
        return text;
    }
    static std::string SaleRows(std::vector<std::array<std::string, 5>> rows) {
        std::string text = "hdvvente";
        // Sale messages have six rows and no page numbers in front.
        rows.resize(6, {"0", "0", "0", "", "0"});
        for (const auto& r : rows) text += '\0' + r[0] + '\0' + r[1] + '\0' + "0" + '\0' + r[2] + '\0' + r[3] + '\0' + r[4];
        return text;
    }
    FrmHDV& Shown() {
        FrmHDV& w = AuctionHouseWindow();
        // Opening the window this way sends no request, so a test may check the sent messages
        // straight afterwards.
        w.OpenOnBuyPage(nullptr);
        return w;
    }
    static std::string Text(const QLabel* l) { return FromQString(l->text()); }
    static std::string Text(const QLineEdit* l) { return FromQString(l->text()); }

    SentMessages sent;
};

TEST_F(AuctionHouse, PagesAreShownAndPagedWithoutSort) {
    FrmHDV& w = Shown();
    HandleServerMessage(ItemPage(1, 1, {{"2", "5", "300", "Victor", "41"}, {"0", "9", "9", "X", "9"}}));
    EXPECT_EQ(Text(w.Page), "1 / 1");
    EXPECT_EQ(Text(w.Descrip[0]), "Epee en vente par Victor Pour 300 Tavos");
    EXPECT_FALSE(w.picInv[0]->Picture().isNull());
    EXPECT_EQ(Text(w.Descrip[1]), ""); // item 0: empty whatever the other fields hold
    // The id 9 sent with the empty row is dropped and not kept, so the row cannot be bought by
    // mistake.
    EXPECT_EQ(AuctionListing[1].ListingId, 0);
    EXPECT_EQ(AuctionListing[0].ListingId, 41);
    // On page 1 of 1 there is no page either way, so neither arrow sends a request.
    w.Droite_Click();
    w.Gauche_Click();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(w.SelectedItem->isHidden());

    w.Recherche->setText("ep");
    w.TriePrix->click();
    // The fields are the search text, the sort (1 for price, 2 for level, 0 for none) and the page
    // counted from 0.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvachat|ep|1|0$"});
    w.TrieLevel->click(); // ticking one clears the other
    EXPECT_FALSE(w.TriePrix->isChecked());
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvachat|ep|2|0$"});

    HandleServerMessage(ItemPage(2, 5, {}));
    EXPECT_EQ(Text(w.Page), "2 / 5");
    w.Droite_Click();
    w.Gauche_Click();
    // From page 2, right asks for index 2 (page 3) and left for index 0 (page 1). The first click
    // does not move the current page; that waits for the server's answer. The sort goes out as 0
    // although the level box is still ticked.
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{"whdvachat|ep|0|2$", "whdvachat|ep|0|0$"}));
}

TEST_F(AuctionHouse, BuyingAsksTheQuantity) {
    FrmHDV& w = Shown();
    HandleServerMessage(ItemPage(1, 1, {{"2", "5", "300", "Victor", "41"}}));
    // The answers are used in order, one per click. A cancel, an empty text, letters and a
    // negative number send nothing; only 2.6, rounded to 3, becomes a request.
    dialogs.inputAnswers = {std::nullopt, "", "abc", "-2", "2.6"};
    for (int i = 0; i < 5; ++i) w.picInv_Click(0);
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].text, "Combien de Epee(5) voulez vous acheter ");
    EXPECT_EQ(dialogs.shown[0].defaultText, "1");
    EXPECT_EQ(dialogs.shown[0].title, "");
    // The box opens on the window's top-left corner.
    const QPoint corner = w.mapToGlobal(QPoint(0, 0));
    // The position is in screen coordinates, so the window's corner has to be mapped before it is
    // compared.
    EXPECT_EQ(dialogs.shown[0].at, (std::pair{corner.x(), corner.y()}));
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"wachatitem|41|3$"});
    w.picInv_Click(3); // an empty row asks nothing
    EXPECT_EQ(dialogs.shown.size(), 5u);
}

TEST_F(AuctionHouse, SaleRowIsFilledTypedAndSent) {
    FrmHDV& w = Shown();
    w.vendree_Click();
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvvente$"});
    EXPECT_TRUE(w.Vendre->isVisible());
    EXPECT_FALSE(w.Acheter->isVisible());
    EXPECT_TRUE(InventoryWindow().isVisible());

    SelectedInvSlot = 1; // empty slot: the row stays empty
    w.PicVend_Click(0);
    EXPECT_EQ(Text(w.NomObjet[0]), "Nom de l'objet");
    // With no item in the row the button sends nothing, though the click itself is accepted.
    w.Ajouter_Click(0);
    EXPECT_TRUE(sent.messages.empty());

    // The item has to be in the slot before the row is clicked, because the row is filled from the
    // selected slot at that moment.
    Give(2, 4);
    SelectedInvSlot = 2;
    w.PicVend_Click(0);
    EXPECT_EQ(Text(w.NomObjet[0]), ItemTemplates[4].Name);
    // A fresh row proposes one piece, and its tax is 0 since no price has been typed.
    EXPECT_EQ(Text(w.Nombre[0]), "1");
    EXPECT_EQ(Text(w.TaxeVente[0]), "0");
    EXPECT_FALSE(w.PicVend[0]->Picture().isNull());

    // Setting the text runs the same filter as typing: "12a" is cut to "12" in the box itself.
    w.Nombre[0]->setText("12a");
    EXPECT_EQ(Text(w.Nombre[0]), "12");
    w.PrixUnite[0]->setText("0");
    EXPECT_EQ(Text(w.PrixUnite[0]), "");
    w.PrixUnite[0]->setText("999");
    EXPECT_EQ(Text(w.TaxeVente[0]), "0");
    w.PrixUnite[0]->setText("1000");
    EXPECT_EQ(Text(w.TaxeVente[0]), "15");
    w.Ajouter_Click(0);
    // The request names the inventory slot, not the item, and puts the price before the amount:
    // slot 2, 1000 each, 12 pieces.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"wajoutvente|2|1000|12$"});

    w.achetee_Click();
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvachat||0|0$"});
    // Going back to the buy page also closes the inventory that the sale page opened.
    EXPECT_FALSE(InventoryWindow().isVisible());
}

TEST_F(AuctionHouse, ListedRowIsWithdrawnOnly) {
    FrmHDV& w = Shown();
    w.vendree_Click();
    // Drops the request sent by opening the sale page, so that the later check sees the withdrawal
    // alone.
    sent.Take();
    HandleServerMessage(SaleRows({{"2", "3abc", "500", "Moi", "0"}}));
    // The wire id 0 is stored as 1, which leaves 0 to mark a row that is not listed.
    EXPECT_EQ(AuctionSales[0].ListingId, 1);
    // The amount from the server passes through the number filter as well, so "3abc" shows as 3.
    EXPECT_EQ(Text(w.Nombre[0]), "3");
    EXPECT_TRUE(w.Nombre[0]->isReadOnly());
    EXPECT_EQ(Text(w.PrixUnite[0]), "500");
    EXPECT_EQ(Text(w.TaxeVente[0]), "En cours");
    EXPECT_EQ(FromQString(w.Ajouter[0]->text()), "Retirer");
    EXPECT_EQ(FromQString(w.Ajouter[1]->text()), "Vendre");
    EXPECT_EQ(Text(w.NomObjet[1]), "Nom de l'objet");

    Give(3, 3);
    SelectedInvSlot = 3;
    w.PicVend_Click(0); // a listed row is not refilled
    // Had the click refilled the row, the item would now be 3, taken from slot 3.
    EXPECT_EQ(AuctionSales[0].ItemNum, 2);
    w.Ajouter_Click(0);
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"wanulvente|1$"});

    // Withdrawn: the row is free again and unlocked.
    HandleServerMessage(SaleRows({}));
    EXPECT_FALSE(w.Nombre[0]->isReadOnly());
    EXPECT_EQ(Text(w.Nombre[0]), "");
    EXPECT_EQ(Text(w.TaxeVente[0]), "");
}

TEST_F(AuctionHouse, RefreshAsksForTheVisiblePage) {
    // No auction window is loaded yet, and the message must pass without sending anything.
    HandleServerMessage("refreshhdv");
    AuctionHouseWindow(); // loaded but hidden: neither page is visible
    HandleServerMessage("refreshhdv");
    EXPECT_TRUE(sent.messages.empty());
    FrmHDV& w = Shown();
    w.Recherche->setText("a");
    AuctionPaging.CurrentPage = 3;
    HandleServerMessage("refreshhdv");
    w.vendree_Click();
    // Discards both the search repeated by the refresh and the list request made on switching to
    // the sale page.
    sent.Take();
    HandleServerMessage("refreshhdv");
    w.Ferme_Click();
    HandleServerMessage("refreshhdv");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(InventoryWindow().isVisible());
    // One request remains: the refresh on the sale page sent it, and the one after closing added
    // nothing.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvvente$"});
}

TEST_F(AuctionHouse, RefreshOnTheBuyPageKeepsTheSearch) {
    FrmHDV& w = Shown();
    w.Recherche->setText("a");
    AuctionPaging.CurrentPage = 3;
    HandleServerMessage("refreshhdv");
    // The current page 3 goes out as index 2, and the search text is read from the box again.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvachat|a|0|2$"});
}

TEST_F(AuctionHouse, HotelOpensTheBuyPageOnPageOne) {
    MainGameWindow();
    AuctionPaging.CurrentPage = 4;
    HandleServerMessage("hotel");
    ASSERT_TRUE(AuctionHouseVisible());
    EXPECT_TRUE(Panels().AuctionVisible());
    EXPECT_TRUE(AuctionHouseWindow().Acheter->isVisible());
    // Page 4 was left over from before; opening starts again at page 1, index 0, with an empty
    // search.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{"whdvachat||0|0$"});
    UnloadAuctionHouseWindow();
    UnloadMainGameWindow();
}

TEST_F(AuctionHouse, HostileListingsTakeTheReceptionErrorPath) {
    // The number beside each message is the one its error box must show: 9 for an item out of
    // range or missing fields, 6 for overflow. Ids are stored one higher, and 2147483647 + 1 does
    // not fit in 32 bits. In the second message the bad item stands in the seventh row, so the
    // earlier rows have been read by then.
    const std::vector<std::pair<std::string, int>> cases = {
        {ItemPage(1, 1, {{"51", "1", "1", "X", "1"}}), 9},  // item above MaxItems
        {ItemPage(1, 1, {{}, {}, {}, {}, {}, {}, {"999", "1", "1", "X", "1"}}), 9},
        {MessageText({"hdvitempage", "1", "1", "2", "1"}), 9}, // missing fields
        {SaleRows({{"77", "1", "1", "X", "1"}}), 9},
        {MessageText({"hdvvente", "2"}), 9},
        {SaleRows({{"2", "1", "1", "X", "2147483647"}}), 6}, // the stored id would overflow
    };
    for (const auto& [message, number] : cases) {
        // The notation makes the zero bytes readable in a failure's trace.
        SCOPED_TRACE(EncodeNotation(message));
        ClearReceptionFailure();
        // A new recorder for each message lets the count below be exactly one box.
        ScriptedDialogs boxes;
        TestExitGuard exit;
        EXPECT_THROW(HandleServerMessage(message), ProcessExit);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find(std::to_string(number) + " Description"), std::string::npos);
    }
    // A refused message leaves nothing behind: no row stays filled, and the page count of 1 that
    // came with the bad pages is not kept.
    for (const AuctionEntry& e : AuctionListing) EXPECT_EQ(e.ItemNum, 0);
    for (const AuctionEntry& e : AuctionSales) EXPECT_EQ(e.ItemNum, 0);
    EXPECT_EQ(AuctionPaging.PageCount, 0);
}

} // namespace
} // namespace client::test
