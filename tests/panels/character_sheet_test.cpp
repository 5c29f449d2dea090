/*
 * Drives the character sheet window through the client's shared tables and checks what it shows.
 * The fixture makes room for items and classes, a test writes records for player 1 into those
 * tables, then calls the sheet and reads its labels, pictures or bar widths. Worn equipment takes
 * two steps: a worn field names an inventory slot, and that slot names the item whose template
 * gives bonuses and an icon. The stat buttons run the other way, from a click to a message
 * received by a local server. Since the tables and windows are shared, what a test fills has to be
 * emptied again.
 */
#include "screens_fixture.h"

#include "core/definitions.h"
#include "core/sheets.h"
#include "platform/clock.h"
#include "support/server_fixture.h"

namespace client {
namespace {

using test::ScreensTest;

// Items 1 to 10 and classes 0 to 3 exist while a test runs, so a record index outside those ranges
// must not be used here.
class CharacterSheetTest : public ScreensTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the tables are filled and
        // emptied while its game still stands.
        ScreensTest::SetUp();
        ItemTemplates.Resize(1, 10);
        ClassTemplates.Resize(0, 3);
    }
    void TearDown() override {
        // An upper bound one below the lower bound leaves the table empty, so bonuses, pictures
        // and names written by one test do not reach the next.
        ItemTemplates.Resize(1, 0);
        ClassTemplates.Resize(0, -1);
        ScreensTest::TearDown();
    }
    // Puts `item` in inventory slot `invSlot` of the local player.
    void Carry(int invSlot, int item) { StoreInvItem(1, invSlot, item); }
};

// The first argument is the total with the bonus already in it, so the base is total minus bonus:
// 25 with 5 gives "20 (+5)", and 25 with -3 gives 25 + 3, "28 (-3)". A zero bonus drops the
// brackets. The total is a double, so a half survives and 4294967296, one more than 32 unsigned
// bits hold, is printed in full.
TEST(StatText, BaseValueThenTheBonusInBrackets) {
    struct Case {
        double total;
        int bonus;
        const char* text;
    } cases[] = {{25, 5, "20 (+5)"}, {25, -3, "28 (-3)"}, {25, 0, "25"},          {0, 1, "-1 (+1)"},
                 {-4, 0, "-4"},      {25.5, 5, "20.5 (+5)"}, {4294967296.0, 0, "4294967296"}};
    for (const Case& c : cases)
        EXPECT_EQ(StatText(c.total, c.bonus), c.text) << c.total << " " << c.bonus;
}

TEST_F(CharacterSheetTest, StatsAndIdentityComeFromTheRecords) {
    ItemTemplates[2].AddStr = 5;
    ItemTemplates[2].AddSpeed = 2;
    ItemTemplates[3].AddStr = -3;
    ItemTemplates[3].AddDef = 4;
    ItemTemplates[4].AddMagi = 7;
    Carry(1, 2);
    Carry(2, 3);
    Carry(3, 4);
    // The second argument is an inventory slot, not an item: the weapon in slot 1 is item 2, the
    // helmet in slot 2 is item 3 and the VIP piece in slot 3 is item 4.
    StoreWornWeapon(1, 1);
    StoreWornHelmet(1, 2);
    StoreWornVip(1, 3);
    StoreWornShield(1, 9); // set, but the slot is empty: adds nothing
    EquipmentBonus bonus = EquipmentBonusOf(1);
    // Bonuses add up across the worn pieces, negative ones included: 5 from the weapon and -3 from
    // the helmet leave 2.
    EXPECT_EQ(bonus.strength, 2);
    EXPECT_EQ(bonus.defence, 4);
    EXPECT_EQ(bonus.energy, 7);
    EXPECT_EQ(bonus.speed, 2);

    FraInfo& sheet = CharacterSheetWindow();
    // The arguments are totals in the order strength, defence, speed, magic. Each label takes its
    // own bonus off: 30 - 2 = 28, 10 - 4 = 6, 12 - 2 = 10 and 7 - 7 = 0.
    sheet.ShowStats(30, 10, 12, 7);
    EXPECT_EQ(sheet.lblSTR->text(), "28 (+2)");
    EXPECT_EQ(sheet.lblDEF->text(), "6 (+4)");
    EXPECT_EQ(sheet.lblSPEED->text(), "10 (+2)");
    EXPECT_EQ(sheet.lblMAGI->text(), "0 (+7)");

    StorePlayerName(1, "Kaelen");
    // The class name is stored padded with spaces; the sheet has to show it without them.
    ClassTemplates[2].Name = "Guerrier            ";
    StorePlayerClass(1, 2);
    sheet.ShowIdentity();
    EXPECT_EQ(sheet.lblname->text(), "Kaelen");
    EXPECT_EQ(sheet.Personnage->text(), "Guerrier");
}

TEST_F(CharacterSheetTest, PlayLoopLabelsReachTheSheet) {
    GameViewWindows& windows = MainGameWindow();
    windows.SetLabel(LoopLabel::InfoName, "Kaelen");
    windows.SetLabel(LoopLabel::InfoClass, "Mage");
    windows.SetLabel(LoopLabel::Currency, "1250");
    FraInfo& sheet = CharacterSheetWindow();
    EXPECT_EQ(sheet.lblname->text(), "Kaelen");
    EXPECT_EQ(sheet.Personnage->text(), "Mage");
    EXPECT_EQ(sheet.lblpiece->text(), "1250");
    // The currency label receives its text although it stays hidden, so its visibility says
    // nothing about whether the value is current.
    EXPECT_TRUE(sheet.lblpiece->isHidden());
}

TEST_F(CharacterSheetTest, OrbsAndTrainingBars) {
    FraInfo& sheet = CharacterSheetWindow();
    // Orbs are numbered from 1 while VQ counts from 0, so orb 3 is VQ[2]. The calls with 0 and 8
    // fall outside 1 to 7 and must leave orb 3 as the one shown.
    sheet.ShowOrb(3);
    sheet.ShowOrb(0);
    sheet.ShowOrb(8);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sheet.VQ[static_cast<size_t>(i)]->isHidden(), i != 2) << i;
    FraInfo::SetBarWidthTwips(sheet.barreDEFENSE, 4 * kTrainingStepTwips);
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreDEFENSE), 900);
    // A width beyond the full bar is cut to kTrainingBarTwips instead of growing past its frame.
    FraInfo::SetBarWidthTwips(sheet.barreDEFENSE, 99999);
    EXPECT_EQ(FraInfo::BarWidthTwips(sheet.barreDEFENSE), kTrainingBarTwips);
}

TEST_F(CharacterSheetTest, StatButtonsSendTheStatAndAmountAndStartTheRefreshWait) {
    test::ConnectedServer connected("127.0.21.2", 21102);
    ASSERT_TRUE(connected.ok());
    FakeClock clock(5000);
    FraInfo& sheet = CharacterSheetWindow();
    Characters[1].StatPoints = 3; // fewer than asked for: the server decides
    // The first field is the stat (0 strength, 1 defence, 2 magic, 3 speed) and the second the
    // number of points, 1, 10 or 100.
    struct Case {
        ClickLabel* button;
        const char* fields;
    } cases[] = {
        {sheet.AddStr, "0|1"},   {sheet.Label2, "0|10"},  {sheet.Label3, "0|100"}, {sheet.AddDef, "1|1"},
        {sheet.Label4, "1|10"},  {sheet.Label5, "1|100"}, {sheet.AddMagi, "2|1"},  {sheet.Label6, "2|10"},
        {sheet.Label7, "2|100"}, {sheet.AddSpeed, "3|1"}, {sheet.Label8, "3|10"},  {sheet.Label9, "3|100"},
    };
    for (const Case& c : cases) {
        // Bytes, pending flag and clock are all changed before the click, so a result left by the
        // previous button cannot satisfy the checks for this one.
        connected.server.ClearReceived();
        Characters[1].RequestPending = 0;
        clock.Advance(7);
        Click(c.button);
        std::string want = test::DecodeNotation(std::string("usestatpoint|") + c.fields + "$");
        // The wait ends once enough bytes are in; the comparison after it then catches wrong bytes
        // as well as extra ones.
        ASSERT_TRUE(test::PumpUntil([&] { return connected.server.ReceivedBytes().size() >= want.size(); }));
        EXPECT_EQ(connected.server.ReceivedBytes(), want) << c.fields;
        EXPECT_EQ(Characters[1].RequestPending, 1);
        EXPECT_EQ(Characters[1].RequestTick, static_cast<int32_t>(clock.Now()));
    }
    // Two quick clicks: two messages, the second stamps again.
    connected.server.ClearReceived();
    // RequestPending is still 1 from the last case, so these clicks also show that a pending
    // request does not block the next one.
    Click(sheet.Label3);
    clock.Advance(30);
    Click(sheet.Label3);
    std::string one = test::DecodeNotation("usestatpoint|0|100$");
    ASSERT_TRUE(test::PumpUntil([&] { return connected.server.ReceivedBytes().size() >= 2 * one.size(); }));
    EXPECT_EQ(connected.server.ReceivedBytes(), one + one);
    EXPECT_EQ(Characters[1].RequestTick, static_cast<int32_t>(clock.Now()));
}

TEST_F(CharacterSheetTest, ToggleOpensAgainstTheMainWindowAndClosesAgain) {
    frmQuorin& main = MainGameWindow();
    main.SetGeometryTwips(1500, 900, 10710, 7290);
    listjoueur& list = PlayerListWindow();
    list.show();

    FraInfo& sheet = CharacterSheetWindow();
    // Red pictures are planted first, so finding them empty later proves that opening the sheet
    // redrew them, not merely that they were never set.
    QPixmap stale(32, 32);
    stale.fill(Qt::red);
    for (QLabel* picture : {sheet.WeaponImage, sheet.ArmorImage, sheet.HelmetImage, sheet.ShieldImage,
                            sheet.PaperdolleImage, sheet.VIPSImage})
        picture->setPixmap(stale);

    ToggleInfoWindow();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.parentWidget(), &main);
    // Positions are in twips and are rounded to whole pixels on the way; 15 twips, one pixel at 96
    // dpi, is the leeway for that.
    EXPECT_NEAR(sheet.TopTwips(), 900 + 4755 - 1000, 15);
    EXPECT_NEAR(sheet.LeftTwips(), 1500 + 300, 15);
    EXPECT_FALSE(list.isVisible());
    // The equipment pictures were redrawn: nothing is worn, so all six are empty.
    for (QLabel* picture : {sheet.WeaponImage, sheet.ArmorImage, sheet.HelmetImage, sheet.ShieldImage,
                            sheet.PaperdolleImage, sheet.VIPSImage})
        EXPECT_TRUE(picture->pixmap().isNull());

    ToggleInfoWindow();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sound.EffectNames(), (std::vector<std::string>{"MENU_Valider.wav", "MENU_Fermer.wav"}));
}

TEST_F(CharacterSheetTest, WornItemsShowTheirIconsInTheSheet) {
    ItemIconSurface.Create(6 * 32, 2 * 32);
    // Icons lie in rows of six, 32 pixels square, counted from 0: x 32, y 32 is column 1 of row 1,
    // so 1 * 6 + 1 = 7, and x 96, y 0 is column 3 of row 0.
    FillRect(ItemIconSurface, {32, 32, 32, 32}, Rgb(10, 200, 30)); // icon 7
    FillRect(ItemIconSurface, {96, 0, 32, 32}, Rgb(200, 0, 0));    // icon 3
    ItemTemplates[2].Pic = 7;
    ItemTemplates[4].Pic = 3;
    Carry(1, 2);
    Carry(5, 4);
    StoreWornWeapon(1, 1);
    StoreWornHelmet(1, 5);
    MainGameWindow();
    FraInfo& sheet = CharacterSheetWindow();
    ToggleInfoWindow();
    const std::pair<QLabel*, QRgb> shown[] = {{sheet.WeaponImage, qRgb(10, 200, 30)}, {sheet.HelmetImage, qRgb(200, 0, 0)}};
    for (const auto& [picture, colour] : shown) {
        const QImage icon = picture->pixmap().toImage();
        ASSERT_EQ(icon.size(), QSize(32, 32));
        // The mask drops the alpha byte, so only the colour counts. Two opposite corners are read
        // because a cell cut at the wrong offset would miss the colour in one of them.
        EXPECT_EQ(icon.pixel(0, 0) & 0xFFFFFFu, colour & 0xFFFFFFu);
        EXPECT_EQ(icon.pixel(31, 31) & 0xFFFFFFu, colour & 0xFFFFFFu);
    }
    for (QLabel* picture : {sheet.ArmorImage, sheet.ShieldImage, sheet.PaperdolleImage, sheet.VIPSImage})
        EXPECT_TRUE(picture->pixmap().isNull());
    // The worn slots and the icon surface are shared by the whole program, so the test puts them
    // back itself.
    StoreWornWeapon(1, 0);
    StoreWornHelmet(1, 0);
    ItemIconSurface.Release();
}

} // namespace
} // namespace client
