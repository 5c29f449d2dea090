#include "item_fixture.h"

#include "panels/FrmInv.h"
#include "panels/InvDesc.h"
#include "panels/frmInfoBulle.h"
#include "core/item_rules.h"
#include "core/play_state.h"
#include "platform/process.h"
#include "platform/text_encoding.h"

namespace client {
namespace {

using test::MessageText;
using test::Wire;

class InventoryMessages : public test::ItemWorld {
protected:
    void TearDown() override {
        UnloadInventoryWindow();
        ItemWorld::TearDown();
    }
};

std::string PlayerInv(int32_t slot, const std::vector<InventorySlot>& items) {
    std::string text = "playerinv";
    text += '\0' + std::to_string(slot);
    for (int i = 0; i < kInventorySlots; ++i) {
        InventorySlot s = i < static_cast<int>(items.size()) ? items[i] : InventorySlot{};
        text += '\0' + std::to_string(s.ItemNum) + '\0' + std::to_string(s.Value) + '\0' + std::to_string(s.Dur);
    }
    return text;
}

TEST_F(InventoryMessages, StoreSlotsAndWornItems) {
    // Another player's inventory is stored without touching the windows.
    HandleServerMessage(PlayerInv(2, {{2, 1, 40}, {1, 500, 0}}));
    EXPECT_EQ(Characters[2].Inventory[1], (InventorySlot{2, 1, 40}));
    EXPECT_EQ(Characters[2].Inventory[2], (InventorySlot{1, 500, 0}));
    EXPECT_EQ(Characters[2].Inventory[24], InventorySlot{});

    // The local player's inventory redraws the window: a filled slot shows an icon, the frames follow
    // the worn slots, and currency in a worn slot gets no frame.
    FrmInv& inv = InventoryWindow();
    HandleServerMessage(PlayerInv(1, {{2, 1, 40}, {1, 500, 0}, {4, 1, 10}}));
    EXPECT_EQ(InvItemOf(1, 3), 4);
    HandleServerMessage(MessageText({"playerworneq", "1", "3", "1", "0", "2", "0", "0"}));
    EXPECT_EQ(WornArmorOf(1), 3);
    EXPECT_EQ(WornWeaponOf(1), 1);
    EXPECT_EQ(WornShieldOf(1), 2);
    EXPECT_FALSE(inv.EquipS[0]->isHidden()); // weapon frame on slot 1
    EXPECT_EQ(inv.EquipS[0]->pos(), inv.picInv[0]->pos() - QPoint(2, 2));
    EXPECT_FALSE(inv.EquipS[1]->isHidden()); // armour frame on slot 3
    EXPECT_TRUE(inv.EquipS[3]->isHidden());  // the shield slot holds currency
    EXPECT_FALSE(inv.picInv[0]->Picture().isNull());

    // One slot.
    HandleServerMessage(MessageText({"playerinvupdate", "3", "1", "0", "0", "0"}));
    EXPECT_EQ(Characters[1].Inventory[3], InventorySlot{});
    EXPECT_TRUE(inv.EquipS[1]->isHidden());

    // Worn items of slot 0 or below: ignored, even with bad fields.
    HandleServerMessage(MessageText({"playerworneq", "0", "99"}));
    EXPECT_EQ(WornArmorOf(1), 3);
}

TEST_F(InventoryMessages, HostileIndexesTakeTheReceptionErrorPath) {
    const std::vector<std::string> cases = {
        PlayerInv(99, {}),                                          // player slot outside the table
        PlayerInv(1, {{51, 1, 0}}),                                 // item above MaxItems
        PlayerInv(1, {{-1, 1, 0}}),                                 // negative item
        MessageText({"playerinv", "1", "2", "1"}),                  // missing fields
        MessageText({"playerinvupdate", "25", "1", "2", "1", "0"}), // inventory slot 25
        MessageText({"playerinvupdate", "0", "1", "2", "1", "0"}),  // inventory slot 0
        MessageText({"playerinvupdate", "1", "1", "999", "1", "0"}),
        MessageText({"playerworneq", "1", "25", "0", "0", "0", "0", "0"}),
        MessageText({"playerworneq", "1", "0", "0", "0", "0", "0", "-1"}),
        MessageText({"playerworneq", "77", "1", "0", "0", "0", "0", "0"}),
    };
    for (const std::string& message : cases) {
        SCOPED_TRACE(message);
        ClearReceptionFailure();
        test::ScriptedDialogs boxes;
        TestExitGuard exit;
        EXPECT_THROW(HandleServerMessage(message), ProcessExit);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("9 Description"), std::string::npos);
    }
    // Nothing of a refused message was stored.
    EXPECT_EQ(Characters[1].Inventory[1], InventorySlot{});
    EXPECT_EQ(WornArmorOf(1), 0);
}

TEST(ItemTooltip, WearableItemShowsEveryLabel) {
    ItemTemplate sword;
    sword.Name = FitText("Epee", kNameWidth);
    sword.Desc = FitText("Une lame", 150);
    sword.Type = 1;
    sword.NameColour = 0x0000FF; // red, as a system colour number
    sword.Data1 = 12;
    sword.StrReq = 5;
    sword.AddHP = -3;
    sword.AddMP = 4;
    sword.AddDef = 0;
    sword.AttackSpeed = 250;
    sword.LevelReq = 30;
    ItemTooltip t = InventoryTooltip(sword, 1, 17);
    EXPECT_EQ(t.descName.text, "Epee");
    EXPECT_EQ(t.descName.colour, 0xFF0000);
    EXPECT_EQ(t.lbldura.text, "17/30");
    EXPECT_TRUE(t.lbldura.visible);
    EXPECT_EQ(t.lbllevelcap.text, "12");
    EXPECT_EQ(t.lblforce.text, "5");
    EXPECT_TRUE(t.lblforce.visible);
    EXPECT_EQ(t.descHpMp.colour, 0xFF0000);
    EXPECT_EQ(t.dscKI.colour, 0x07D693);
    EXPECT_EQ(t.descdefense.colour, 0x000000);
    EXPECT_EQ(t.lblprix.text, "250 Tavos");
    EXPECT_TRUE(t.lblprix.visible);
    EXPECT_EQ(t.Desc.text, "Une lame");
    EXPECT_EQ(t.Desc.colour, 0x07D693);

    // A positive HP bonus is green in the inventory, the bonus green in a shop; the shop shows the
    // stored name and full wear.
    sword.AddHP = 8;
    EXPECT_EQ(InventoryTooltip(sword, 1, 17).descHpMp.colour, 0x00FF00);
    ItemTooltip offer = OfferTooltip(sword);
    EXPECT_EQ(offer.descHpMp.colour, 0x07D693);
    EXPECT_EQ(offer.descName.text, "Epee                ");
    EXPECT_EQ(offer.lbldura.text, "30/30");

    // A description that begins with a negative number.
    sword.Desc = FitText("-5 de vie", 150);
    EXPECT_EQ(InventoryTooltip(sword, 1, 0).Desc.colour, 0x0F0100);
}

TEST(ItemTooltip, CurrencyShowsItsAmountAndNoStats) {
    ItemTemplate tavos;
    tavos.Name = FitText("Tavos", kNameWidth);
    tavos.Type = 11;
    tavos.LevelReq = 5; // uses never show for currency
    ItemTooltip t = InventoryTooltip(tavos, 1500, 3);
    EXPECT_EQ(t.descName.text, "Tavos (1500)");
    EXPECT_FALSE(t.lbldura.visible);
    for (const TooltipLabel* l : {&t.lbllevelcap, &t.lblforce, &t.lbldefense, &t.lblvitesse, &t.lblki, &t.descHpMp,
                                  &t.dscKI, &t.descSD, &t.descdefense, &t.descMS, &t.dexcvitesse, &t.lblprix})
        EXPECT_FALSE(l->visible);
    EXPECT_TRUE(t.Desc.visible);
}

class InventoryWindowTest : public test::ItemWorld {
protected:
    void TearDown() override {
        UnloadInventoryWindow();
        ItemWorld::TearDown();
    }
};

TEST_F(InventoryWindowTest, UseDropAndSellSendTheirMessages) {
    Listen(1);
    Give(1, 2);      // sword
    Give(2, 2);      // a second sword
    Give(3, 1, 700); // currency
    Give(4, 3);      // potion
    FrmInv& inv = InventoryWindow();

    inv.picInv_MouseDown(1, Qt::LeftButton);
    EXPECT_EQ(SelectedInvSlot, 2);
    EXPECT_EQ(inv.SelectedItem->pos(), inv.picInv[1]->pos() - QPoint(1, 1));
    inv.picInv_DblClick(1);
    EXPECT_EQ(Sent(), Wire("USEITEM|2|$"));

    // Right button: a non-currency item goes at once with amount 0.
    inv.picInv_MouseDown(0, Qt::RightButton);
    EXPECT_EQ(Sent(), Wire("MAPDROPITEM|1|0|$"));
    EXPECT_EQ(OpenDropQuantityWindow(), nullptr);

    // Selling carries the item number: two slots of the same item send the same message.
    StandAt(5, 5);
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    ItemTemplates[2].AttackSpeed = 120;
    inv.picInv_MouseDown(0, Qt::LeftButton);
    inv.Label2_Click();
    inv.picInv_MouseDown(1, Qt::LeftButton);
    inv.Label2_Click();
    EXPECT_EQ(Sent(2), Wire("SELLITEM|2|$SELLITEM|2|$"));
    EXPECT_EQ(dialogs.shown.at(0).text, "Veux-tu vraiment vendre cet objet pour 120");
    EXPECT_EQ(dialogs.shown.at(0).buttons, MsgButtons::YesNo);

    // Use label on an empty slot sends nothing.
    inv.picInv_MouseDown(10, Qt::LeftButton);
    inv.lblUseItem_Click();
    inv.lblDropItem_Click();
    EXPECT_EQ(Sent(0), "");
}

TEST_F(InventoryWindowTest, SaleRefusals) {
    Listen(2);
    Give(1, 3); // potion
    FrmInv& inv = InventoryWindow();
    SelectedInvSlot = 1;
    StandAt(4, 5); // outside the sale zone: refused before the slot is looked at
    inv.Label2_Click();
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), "Tu n'es pas dans une Zone de vente !");
    StandAt(5, 5);
    inv.Label2_Click();
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), "Cet objet ne peut \xEAtre vendu...");
    dialogs.messageAnswers = {MsgResult::No};
    Give(1, 2);
    inv.Label2_Click();
    EXPECT_EQ(Sent(0), "");
}

TEST_F(InventoryWindowTest, CurrencyDropAsksTheQuantity) {
    Listen(3);
    Give(3, 1, 700);
    FrmInv& inv = InventoryWindow();
    struct Case {
        const char* typed;
        std::string sent;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", ""},
        {"0", ""},
        {"-4", ""},
        {"12abc", Wire("MAPDROPITEM|3|12|$")},
        {"2.5", Wire("MAPDROPITEM|3|2|$")}, // whole number, half to even
        {"5000", Wire("MAPDROPITEM|3|5000|$")}, // above the amount owned: the server decides
        {"3000000000", ""},                 // does not fit the message: refused with a box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        inv.picInv_MouseDown(2, Qt::RightButton);
        FrmJeter* dialog = OpenDropQuantityWindow();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(FromQString(dialog->lblname->text()), "Tavos");
        EXPECT_EQ(dialog->lblquantite->text(), "");
        dialog->lblquantite->setText(ToQString(c.typed));
        dialog->Label3_Click();
        EXPECT_EQ(OpenDropQuantityWindow(), nullptr);
        EXPECT_EQ(Sent(c.sent.empty() ? 0 : 1), c.sent);
    }
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Trop grande quantiter(erreur du logiciel)"});
}

TEST_F(InventoryWindowTest, TheDropDialogDropsTheSlotItWasOpenedFor) {
    Listen(31);
    Give(3, 1, 700); // currency
    Give(5, 2);      // sword
    FrmInv& inv = InventoryWindow();
    inv.picInv_MouseDown(2, Qt::RightButton);
    FrmJeter* dialog = OpenDropQuantityWindow();
    ASSERT_NE(dialog, nullptr);
    // While the dialog is open the player selects other slots, an empty one last.
    inv.picInv_MouseDown(4, Qt::LeftButton);
    inv.picInv_MouseDown(10, Qt::LeftButton);
    EXPECT_EQ(SelectedInvSlot, 11);
    dialog->lblquantite->setText("40");
    dialog->Label3_Click();
    EXPECT_EQ(Sent(), Wire("MAPDROPITEM|3|40|$"));
}

TEST_F(InventoryWindowTest, HoverShowsTheTooltipAboveTheInventory) {
    Give(1, 2, 1, 9);
    FrmInv& inv = InventoryWindow();
    inv.move(200, 300);
    inv.picInv_MouseMove(0);
    InvDesc& tip = ItemTooltipWindow();
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.y() + tip.height(), 300);
    EXPECT_EQ(FromQString(tip.descName->text()), "Epee");
    inv.picInv_MouseMove(5); // empty slot
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(InventoryWindowTest, GroundHoverNamesTheLastItemOfTheTile) {
    GroundItems[3] = {2, 1, 7, 4, 4};
    GroundItems[8] = {1, 250, 0, 4, 4};
    GroundItems[9] = {0, 5, 0, 4, 4}; // empty entries do not count
    MouseViewX = 100;
    MouseViewY = 60;
    SetItemHoverText(4, 4);
    EXPECT_EQ(Characters[1].HoverText, "Tavos(250)");
    EXPECT_EQ(Characters[1].HoverY, 76);
    ItemTemplates[2].LevelReq = 20;
    GroundItems[8] = {};
    SetItemHoverText(4, 4);
    EXPECT_EQ(Characters[1].HoverText, "Epee - Usure : 7/20");
    SetItemHoverText(6, 6);
    EXPECT_EQ(Characters[1].HoverText, "");
}

// A mouse move runs outside every trap: a hover over an item the table does not hold, or before
// the local slot is in the table, shows nothing and raises nothing.
TEST_F(InventoryWindowTest, GroundHoverOverUnknownItemsOrWithoutALocalSlotShowsNothing) {
    GroundItems[3] = {MaxItems + 5, 1, 0, 4, 4};
    Characters[1].HoverText = "old";
    EXPECT_NO_THROW(SetItemHoverText(4, 4));
    EXPECT_EQ(Characters[1].HoverText, "");
    LocalSlot = Characters.upper() + 1;
    EXPECT_NO_THROW(SetItemHoverText(4, 4));
    LocalSlot = 1;
}

TEST_F(InventoryWindowTest, ToggleOpensAndClosesItsWindow) {
    EXPECT_TRUE(ToggleInventoryWindow());
    EXPECT_TRUE(InventoryWindow().isVisible());
    EXPECT_FALSE(ToggleInventoryWindow());
    EXPECT_FALSE(InventoryWindow().isVisible());
    // The callers play the sound: the toggle plays none.
    EXPECT_TRUE(sound.EffectNames().empty());
}

} // namespace
} // namespace client
