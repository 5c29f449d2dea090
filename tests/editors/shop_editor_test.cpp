// The shop editor: its trade lines as listed, a line rewritten in the local record, the whole shop
// sent on save with the repair item only when the shop repairs, and cancelling sending nothing.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "editors/editing_exchange.h"
#include "editors/frmShopEditor.h"
#include "platform/text_encoding.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace client::test {
namespace {

// Every test starts from shop 7 with the same settings and four filled trade lines. The record
// lives in a global table and the tests rewrite it, so SetUp fills it again each time, and
// TearDown unloads the windows so none carries over.
class ShopEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // The limits come first because the tables are sized from them, and the records below can
        // be written only once their tables exist.
        RestoreDefaultLimits();
        SizeLimitTables();
        ItemTemplates[2].Name = FitText("Epee", 20);
        // The leading space is deliberate: the lists must show "Or", as in "3 Epee pour 40 Or" and
        // "5 : Or".
        ItemTemplates[5].Name = FitText(" Or", 20);
        ItemTemplates[9].Name = FitText("Bouclier", 20);
        EditIndex = 7;
        ShopTemplate& r = ShopTemplates[7];
        r.Name = FitText("Forge", 20);
        r.JoinSay = FitText("  Bienvenue", kShopSayWidth);
        r.LeaveSay = FitText("Adieu", kShopSayWidth);
        r.FixesItems = 1;
        r.FixItem = 9;
        // A trade line holds GiveItem, GiveValue, GetItem, GetValue, so this one reads "3 Epee
        // pour 40 Or": three of item 2 for forty of item 5.
        r.TradeLines[1] = {2, 3, 5, 40};
        r.TradeLines[2] = {5, 1, 0, 10}; // nothing asked in exchange: an empty slot
        r.TradeLines[3] = {9, 1, 2, 2};
        r.TradeLines[4] = {60, 1, 5, 1}; // an item the table does not hold
    }
    void TearDown() override {
        UnloadShopEditor();
        UnloadMainGameWindow();
    }

    // Valid only between FillShopEditor and the save or cancel that unloads the window; outside
    // that span the pointer is null.
    static frmShopEditor& Window() { return *LoadedShopEditor(); }
    // Rows count from 0 and trade lines from 1, so Line(2) shows TradeLines[3].
    static std::string Line(int row) { return FromQString(Window().lstTradeItem->item(row)->text()); }

    TempAppFolder folder;
};

TEST_F(ShopEditor, FillListsEveryTradeLineAndTheRepairSettings) {
    FillShopEditor(EditIndex);
    frmShopEditor& w = Window();
    ASSERT_EQ(w.lstTradeItem->count(), kShopTradeLineCount);
    EXPECT_EQ(Line(0), "1 : 3 Epee pour 40 Or");
    EXPECT_EQ(Line(1), "Slot vide");
    EXPECT_EQ(Line(2), "3 : 1 Bouclier pour 2 Epee");
    // Item 60 has no name to show, which leaves two spaces in a row; the line still counts as
    // filled because something is asked in exchange.
    EXPECT_EQ(Line(3), "4 : 1  pour 1 Or");
    EXPECT_EQ(Line(65), "Slot vide");
    EXPECT_EQ(w.lstTradeItem->currentRow(), 0);
    EXPECT_EQ(FromQString(w.txtName->text()), "Forge");
    EXPECT_EQ(FromQString(w.txtJoinSay->text()), "Bienvenue");
    // "Aucun" takes entry 0, so an entry's index equals its item number and the list is one longer
    // than MaxItems.
    EXPECT_EQ(w.cmbItemGive->count(), MaxItems + 1);
    EXPECT_EQ(FromQString(w.cmbItemGive->itemText(0)), "Aucun");
    EXPECT_EQ(FromQString(w.cmbItemGive->itemText(5)), "5 : Or");
    EXPECT_EQ(w.cmbItemGive->currentIndex(), 0);
    EXPECT_EQ(w.cmbItemGet->currentIndex(), 0);
    EXPECT_EQ(w.cmbItemFix->currentIndex(), 9);
    EXPECT_FALSE(w.cmbItemFix->isHidden());
    // The greeting box is filled but hidden; its text still travels when the shop is saved.
    EXPECT_TRUE(w.txtJoinSay->isHidden());

    // A repair item outside the list selects nothing.
    for (int32_t fixItem : {-1, MaxItems + 1}) {
        ShopTemplates[7].FixItem = fixItem;
        FillShopEditor(EditIndex);
        EXPECT_EQ(w.cmbItemFix->currentIndex(), -1) << fixItem;
    }
}

TEST_F(ShopEditor, UpdatingALineRewritesTheLocalRecordAndSelectsTheFirstLineAgain) {
    FillShopEditor(EditIndex);
    frmShopEditor& w = Window();
    test::SentMessages sent;

    w.lstTradeItem->setCurrentRow(2);
    w.cmbItemGive->setCurrentIndex(0); // "Aucun"
    w.cmbItemGet->setCurrentIndex(5);
    // Text boxes are read up to the first character that is no digit: "12abc" gives 12 and "rien"
    // gives 0. The line then shows as empty although GetItem 5 is stored.
    w.txtItemGiveValue->setText("12abc");
    w.txtItemGetValue->setText("rien");
    w.Label8->clicked();
    const ShopTradeLine& third = ShopTemplates[7].TradeLines[3];
    EXPECT_EQ(third.GiveItem, 0);
    EXPECT_EQ(third.GiveValue, 12);
    EXPECT_EQ(third.GetItem, 5);
    EXPECT_EQ(third.GetValue, 0);
    EXPECT_EQ(Line(2), "Slot vide");
    EXPECT_EQ(w.lstTradeItem->currentRow(), 0);

    // A value beyond 32 bits leaves the line as it was.
    w.lstTradeItem->setCurrentRow(0);
    w.cmbItemGive->setCurrentIndex(9);
    // 99999999999 is above 2147483647, the largest 32-bit value. The item chosen just before is
    // not stored either, so the line never ends up half rewritten.
    w.txtItemGiveValue->setText("99999999999");
    w.Label9->clicked();
    EXPECT_EQ(ShopTemplates[7].TradeLines[1].GiveItem, 2);
    EXPECT_EQ(ShopTemplates[7].TradeLines[1].GiveValue, 3);

    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ShopEditor, SaveSendsTheWholeShopThenAsksForTheList) {
    FillShopEditor(EditIndex);
    frmShopEditor& w = Window();
    w.txtName->setText("Forge neuve");
    w.txtLeaveSay->setText(ToQString("\xC0 bient\xF4t"));
    w.cmbItemFix->setCurrentIndex(2);
    test::SentMessages sent;
    w.Label18->clicked();

    std::string lines = "|2|3|5|40|5|1|0|10|9|1|2|2|60|1|5|1";
    for (int i = 5; i <= kShopTradeLineCount; ++i) lines += "|0|0|0|0";
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{"SAVESHOP|7|Forge neuve|Bienvenue|\xC0 bient\xF4t|1|2" +
                                                         lines + "|$",
                                                     "REQUESTEDITSHOP|$"}));
    // The record keeps its texts padded to a fixed width, while the message carries them without
    // the padding.
    EXPECT_EQ(ShopTemplates[7].Name, FitText("Forge neuve", 20));
    EXPECT_EQ(ShopTemplates[7].LeaveSay.size(), kShopSayWidth);
    EXPECT_EQ(LoadedShopEditor(), nullptr);
}

TEST_F(ShopEditor, AShopThatDoesNotRepairSavesNoRepairItem) {
    ShopTemplates[7].FixesItems = 0;
    FillShopEditor(EditIndex);
    EXPECT_TRUE(Window().cmbItemFix->isHidden());
    // The hidden list still points at item 9, so the -1 stored below comes from the shop not
    // repairing and not from the selection.
    EXPECT_EQ(Window().cmbItemFix->currentIndex(), 9);
    SaveShopEditor();
    EXPECT_EQ(ShopTemplates[7].FixesItems, 0);
    EXPECT_EQ(ShopTemplates[7].FixItem, -1);
}

TEST_F(ShopEditor, CancellingSendsNothingAndKeepsTheUpdatedLines) {
    for (bool byCloseBox : {false, true}) {
        FillShopEditor(EditIndex);
        frmShopEditor& w = Window();
        w.txtName->setText("Autre");
        w.lstTradeItem->setCurrentRow(0);
        w.cmbItemGive->setCurrentIndex(9);
        // The update writes to the record at once, before any save. Cancelling therefore drops the
        // new name, which was only in its box, but not the new item.
        w.Label8_Click();
        test::SentMessages sent;
        if (byCloseBox) {
            w.close();
            // Closing by the box gets a turn of the event loop before the window is expected to be
            // gone.
            QCoreApplication::processEvents();
        } else {
            w.Label29->clicked();
        }
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(LoadedShopEditor(), nullptr);
        EXPECT_EQ(ShopTemplates[7].Name, FitText("Forge", 20));
        EXPECT_EQ(ShopTemplates[7].TradeLines[1].GiveItem, 9);
        // Puts item 2 back so that the second pass again has a change to observe; otherwise the
        // line would already hold 9.
        ShopTemplates[7].TradeLines[1].GiveItem = 2;
    }
}

} // namespace
} // namespace client::test
