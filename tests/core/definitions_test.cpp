/*
 * Tests the functions that put one entry of the item, NPC, spell, shop and quest tables back to
 * its defaults, the filling of the key table, and the sizing of the global tables from the limits.
 * A reset test first fills an entry with values unlike the defaults, resets it by index, then
 * checks the fields that must change and, for items, NPCs and quest requirements, those that must
 * stay. Tables and limits are globals shared by the tests, so the limits are put back and the
 * tables sized before entries are used.
 */
#include "core/definitions.h"

#include "core/limits.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// SetUp restores the limits before it sizes the tables, because the sizes are taken from them.
// TearDown restores only the limits; the tables keep their size until SizeLimitTables runs again.
class DefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultLimits();
        SizeLimitTables();
    }
    void TearDown() override { RestoreDefaultLimits(); }
};

TEST_F(DefinitionsTest, ResetItemSetsItsDefaultsAndKeepsTheRest) {
    ItemTemplate& t = ItemTemplates[3];
    t.Name = "Sabre";
    t.Type = 1;
    t.Data1 = t.AddHP = t.AddEXP = t.NameColour = 5;
    t.ClassReq = 2;
    t.Pic = 17;
    t.Sound = "clang.wav";
    t.LevelReq = 30;
    t.Text1 = "letter";
    t.SpeedPercent = 9;
    t.PaperdollPic = 4;

    ResetItem(3);

    // A blank name is 20 spaces and a blank description 150, not an empty string.
    EXPECT_EQ(t.Name, std::string(20, ' '));
    EXPECT_EQ(t.Desc, std::string(150, ' '));
    // These five fields summed to 21 before the reset: 1 for the type and four times 5.
    EXPECT_EQ(t.Type + t.Data1 + t.AddHP + t.AddEXP + t.NameColour, 0);
    EXPECT_EQ(t.ClassReq, -1);
    EXPECT_EQ(t.AttackSpeed, 1100);
    // From here on the fields are ones that ResetItem must leave as they were set above.
    EXPECT_EQ(t.Pic, 17);
    EXPECT_EQ(t.Sound, "clang.wav");
    EXPECT_EQ(t.LevelReq, 30);
    EXPECT_EQ(t.Text1, "letter");
    EXPECT_EQ(t.SpeedPercent, 9);
    EXPECT_EQ(t.PaperdollPic, 4);
}

TEST_F(DefinitionsTest, ResetNpcClearsTheMoneyRangeButKeepsTheOtherExtras) {
    NpcTemplate& t = NpcTemplates[1];
    t.QuestBlocks[5] = NpcQuestBlock{1, 2};
    t.Name = "Garde";
    t.AttackSay = "Halte";
    t.Drops[3] = NpcDrop{4, 5, 6};
    t.ScriptCase = t.ShotChance = 7;
    // Each extra holds its own index, so the checks after the reset can tell which were touched: 1
    // and 2 drop to 0, 3 to 8 still equal their index.
    for (long i = 1; i <= 8; ++i)
        t.NpcExtra[i] = static_cast<int32_t>(i);
    t.HideHP = t.HideName = t.CancelAttack = t.CancelVelsor = 1;

    ResetNpc(1);

    EXPECT_EQ(t.QuestBlocks[5].QuestNum, 0);
    EXPECT_EQ(t.Name, std::string(20, ' '));
    EXPECT_EQ(t.AttackSay, "");
    EXPECT_EQ(t.Drops[3].Chance, 0);
    EXPECT_EQ(t.ScriptCase + t.ShotChance, 0);
    EXPECT_EQ(t.NpcExtra[1] + t.NpcExtra[2], 0);
    for (long i = 3; i <= 8; ++i)
        EXPECT_EQ(t.NpcExtra[i], i);
    // Four flags of 1 still sum to 4 when the reset leaves them alone.
    EXPECT_EQ(t.HideHP + t.HideName + t.CancelAttack + t.CancelVelsor, 4);
}

TEST_F(DefinitionsTest, ResetSpellShopAndQuestDefaults) {
    SpellTemplates[2].Sound = "boom.wav";
    SpellTemplates[2].BigSpell = 1;
    ResetSpell(2);
    EXPECT_EQ(SpellTemplates[2].AnimFrameMs, 40);
    EXPECT_EQ(SpellTemplates[2].AnimFrames, 1);
    EXPECT_EQ(SpellTemplates[2].Sound, "");
    EXPECT_EQ(SpellTemplates[2].BigSpell, 0);
    EXPECT_EQ(SpellTemplates[2].Name, std::string(20, ' '));

    ShopTemplates[1].TradeLines[66] = ShopTradeLine{9, 9, 9, 9};
    ResetShop(1);
    EXPECT_EQ(ShopTemplates[1].FixItem, -1);
    EXPECT_EQ(ShopTemplates[1].JoinSay, std::string(100, ' '));
    for (const ShopTradeLine& line : ShopTemplates[1].TradeLines) {
        EXPECT_EQ(line.GiveItem, 0);
        // A blank trade line is not all zero: GiveValue goes back to 2.
        EXPECT_EQ(line.GiveValue, 2);
        EXPECT_EQ(line.GetItem, 0);
        EXPECT_EQ(line.GetValue, 0);
    }

    QuestTemplate& q = QuestTemplates[4];
    q.Target1 = q.Target2 = q.Target3 = 3;
    q.Steps[15] = QuestStep{0, 5, 6, "x"};
    q.RewardItem2 = 8;
    ResetQuest(4);
    EXPECT_EQ(q.Name, std::string(40, ' '));
    EXPECT_EQ(q.Target1 + q.Target2 + q.Target3, 0);
    // One of the three was set to 8, so a sum of 3 shows that it was reset too.
    EXPECT_EQ(q.RewardItem1 + q.RewardItem2 + q.RewardItem3, 3);
    for (const QuestStep& step : q.Steps)
        EXPECT_EQ(step, (QuestStep{1, 0, 0, ""}));
}

TEST_F(DefinitionsTest, ClearQuestRequirementsTouchesOnlyTheRequirements) {
    QuestTemplate& q = QuestTemplates[1];
    q.Name = "Q";
    q.Type = 3;
    q.Target2 = 4;
    q.NpcReply = "merci";
    q.Steps[1] = QuestStep{0, 0, 0, "s"};
    ClearQuestRequirements(1);
    EXPECT_EQ(q.Name, "Q");
    EXPECT_EQ(q.Type, 3);
    // The targets, the reply and the steps count as requirements and are cleared; name and type
    // survive.
    EXPECT_EQ(q.Target2, 0);
    EXPECT_EQ(q.NpcReply, "");
    EXPECT_EQ(q.Steps[1], (QuestStep{1, 0, 0, ""}));
}

TEST_F(DefinitionsTest, KeyNames) {
    InitKeyNames();
    // The cases take both ends of the letters (index 0 to 25, code 65 + index) and of the digits
    // (index 26 to 35, code 48 + index - 26, so 35 gives 57), then the three keys after them.
    struct Case {
        long index;
        const char* name;
        int code;
    } cases[] = {{0, "A", 65},     {25, "Z", 90},      {26, "0", 48},    {35, "9", 57},
                 {36, "Ctrl", 17}, {37, "Insert", 45}, {38, "Shift", 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyBindings[c.index].Name, c.name) << c.index;
        EXPECT_EQ(KeyBindings[c.index].KeyCode, c.code) << c.index;
    }
    EXPECT_EQ(KeyBindings.lower(), 0);
    EXPECT_EQ(KeyBindings.upper(), 38);
    EXPECT_THROW(KeyBindings[39], ClientError);
}

// Uses no fixture, so it restores the limits itself at both ends. The limits all get different
// values, so that a table sized from the wrong one shows up.
TEST(LimitTablesTest, EveryTableFollowsTheLimits) {
    RestoreDefaultLimits();
    MaxPlayers = 4;
    MaxItems = 5;
    MaxNpcs = 6;
    MaxShops = 7;
    MaxSpells = 8;
    MaxMaps = 2;
    MaxMapItems = 9;
    MaxMapX = 29;
    MaxMapY = 19;
    MaxEmoticons = 3;
    MaxQuests = 11;
    SizeLimitTables();

    // 551 is 29 * 19, the product of the two highest indexes, not the 600 cells of the grid.
    EXPECT_EQ(SpellAnimationCapacity, 551);
    EXPECT_EQ(FloatingTextCount, 5);
    // The bounds are read while this array is built, so it has to come after SizeLimitTables.
    struct Case {
        const char* table;
        long lower, upper, expectLower, expectUpper;
    } cases[] = {
        {"Characters", Characters.lower(), Characters.upper(), 1, 4},
        {"SpeechBalloons", SpeechBalloons.lower(), SpeechBalloons.upper(), 1, 4},
        {"ItemTemplates", ItemTemplates.lower(), ItemTemplates.upper(), 1, 5},
        {"NpcTemplates", NpcTemplates.lower(), NpcTemplates.upper(), 1, 6},
        {"ShopTemplates", ShopTemplates.lower(), ShopTemplates.upper(), 1, 7},
        {"SpellTemplates", SpellTemplates.lower(), SpellTemplates.upper(), 1, 8},
        {"WorldMaps", WorldMaps.lower(), WorldMaps.upper(), 1, 2},
        {"GroundItems", GroundItems.lower(), GroundItems.upper(), 1, 9},
        {"IncomingGroundItems", IncomingGroundItems.lower(), IncomingGroundItems.upper(), 1, 9},
        {"Emoticons", Emoticons.lower(), Emoticons.upper(), 0, 3},
        {"QuestTemplates", QuestTemplates.lower(), QuestTemplates.upper(), 1, 11},
        {"FloatingTextsA", FloatingTextsA.lower(), FloatingTextsA.upper(), 1, 5},
        {"FloatingTextsB", FloatingTextsB.lower(), FloatingTextsB.upper(), 1, 5},
        {"SpellAnimations", Characters[4].SpellAnimations.lower(), Characters[4].SpellAnimations.upper(), 1,
         551},
        {"MapNpcSlots", MapNpcSlots.lower(), MapNpcSlots.upper(), 1, 15},
        {"ArrowTemplates", ArrowTemplates.lower(), ArrowTemplates.upper(), 1, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lower, c.expectLower) << c.table;
        EXPECT_EQ(c.upper, c.expectUpper) << c.table;
    }
    for (const WorldMap& m : WorldMaps) {
        // MaxMapX and MaxMapY are highest indexes, not counts: columns 0 to 29 make 30 and rows 0
        // to 19 make 20.
        EXPECT_EQ(m.Cells.width(), 30);
        EXPECT_EQ(m.Cells.height(), 20);
    }
    EXPECT_EQ(DoorOpen.size(), 600u);
    // Column 30 and row 20 are the first ones past the grid.
    EXPECT_THROW(WorldMaps[1].Cell(30, 0), ClientError);
    EXPECT_THROW(DoorOpen(0, 20), ClientError);

    // A grid too large for the animation tables is refused before anything is resized.
    MaxMapX = MaxMapY = 70000;
    EXPECT_THROW(SizeLimitTables(), ClientError);
    // The old width shows that the refused call left the maps as they were.
    EXPECT_EQ(WorldMaps[1].Cells.width(), 30);
    RestoreDefaultLimits();
}

} // namespace
} // namespace client
