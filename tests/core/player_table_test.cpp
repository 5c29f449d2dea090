/*
 * Checks the shared player table through its accessor functions: names, coordinates, vitals,
 * sprites, quests, inventory and worn items. The accessors work on global state such as
 * Characters, LocalSlot and the input locks, so the fixture builds a small table of five players
 * before a test and restores the default limits after it. Failures are compared by the number
 * carried in ClientError. The cases mix direct writes to Characters with calls to the accessors,
 * to see both what is stored and what is read back.
 */
#include "core/limits.h"
#include "core/player_table.h"
#include "platform/clock.h"
#include "platform/error.h"

#include <gtest/gtest.h>

#include <functional>

namespace client {
namespace {

class PlayerTableTest : public ::testing::Test {
protected:
    // The order counts: the limits go back to their defaults first, then MaxPlayers is lowered,
    // then the tables are sized from it. Restoring later would undo the 5, and resetting slots
    // before sizing could index a table of another length.
    void SetUp() override {
        RestoreDefaultLimits();
        MaxPlayers = 5;
        SizeLimitTables();
        for (int32_t s = 1; s <= MaxPlayers; ++s)
            ResetPlayer(s);
        // Slot 2 is the local player, which leaves slot 1 to stand for somebody else in the
        // knock-out test.
        LocalSlot = 2;
        InputLocked = InputLocked2 = false;
    }
    void TearDown() override {
        // The knock-out test installs a callback that captures a local counter by reference, so it
        // must be gone before another test can trigger it.
        OnLocalPlayerGetsUp = nullptr;
        RestoreDefaultLimits();
    }
};

// Returns the number of the ClientError that the action throws, or 0 when it finishes normally.
// Other exception types are not caught here and reach the test framework.
int ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ClientError& e) {
        return e.number;
    }
    return 0;
}

TEST_F(PlayerTableTest, NamesAreFittedToTwentyAndReadTrimmed) {
    // The 25 letters a to y are cut after the twentieth, t.
    StorePlayerName(1, "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(PlayerNameOf(1), "abcdefghijklmnopqrst");
    StorePlayerName(3, "Bob");
    // The stored name is padded to the full 20 characters, and the padding disappears when the
    // name is read.
    EXPECT_EQ(Characters[3].Name.size(), 20u);
    EXPECT_EQ(PlayerNameOf(3), "Bob");
    EXPECT_TRUE(SlotInUse(3));
    EXPECT_FALSE(SlotInUse(4)); // reset: all spaces

    // For names, a slot outside the table is an ordinary question with an empty answer, not an
    // error as it is for levels below.
    for (int32_t slot : {0, -1, MaxPlayers + 1}) {
        EXPECT_EQ(PlayerNameOf(slot), "") << slot;
        EXPECT_FALSE(SlotInUse(slot)) << slot;
    }
}

TEST_F(PlayerTableTest, IndexesOutsideTheTablesRaiseErrorNine) {
    // The lambdas capture nothing and read MaxPlayers and LocalSlot when they run, not when the
    // array is built. Inventory slots count from 1, so 0 is refused, and 25 is one past slot 24,
    // which other tests here use.
    const std::function<void()> cases[] = {
        [] { PlayerLevelOf(0); },
        [] { PlayerLevelOf(MaxPlayers + 1); },
        [] { StorePlayerHp(MaxPlayers + 1, 1); },
        [] { PlayerMapOf(MaxPlayers + 1); },
        [] { InvItemOf(1, 0); },
        [] { StoreInvAmount(1, 25, 3); },
        [] { ClearPlayerQuest(); }, // LocalSlot outside the table
    };
    // Must be set before the loop, because ClearPlayerQuest takes no slot and indexes with this
    // global.
    LocalSlot = 99;
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ErrorNumberOf(cases[i]), ErrIndexOutOfRange) << i;

    // Slot 0 or below is "no player" for the map, without touching the table.
    Characters.Resize(1, 0);
    EXPECT_EQ(PlayerMapOf(0), 0);
    EXPECT_EQ(PlayerMapOf(-3), 0);
}

TEST_F(PlayerTableTest, ByteStoresRefuseValuesOutsideAByte) {
    StorePlayerX(1, 255);
    EXPECT_EQ(PlayerXOf(1), 255);
    StorePlayerDir(1, 2.5); // rounds half to even
    EXPECT_EQ(PlayerDirOf(1), 2);

    // Rounding comes before the range check: -0.6 becomes -1 and is refused.
    const std::function<void()> cases[] = {
        [] { StorePlayerX(1, 256); },         [] { StorePlayerY(1, -1); },
        [] { StorePlayerAccess(1, 300); },    [] { StorePlayerPk(1, -0.6); },
        [] { StorePlayerGuildRank(1, 1e9); },
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ErrorNumberOf(cases[i]), ErrOverflow) << i;
    EXPECT_EQ(PlayerXOf(1), 255); // a refused store leaves the field as it was
}

TEST_F(PlayerTableTest, VitalsAreClampedToTheirMaxima) {
    // Clamping works only from above. A maximum of 0 turns 500 into 0, while -5 is stored as it
    // is.
    struct Case {
        int32_t max, value, stored;
    } cases[] = {{300, 500, 300}, {0, 500, 0}, {300, 200, 200}, {300, 300, 300}, {300, -5, -5}};
    for (const Case& c : cases) {
        // The maxima go in first because the stores compare against whatever maximum the slot
        // holds at that moment.
        Characters[1].MaxHP = c.max;
        Characters[1].MaxMP = c.max;
        StorePlayerHp(1, c.value);
        StorePlayerMp(1, c.value);
        EXPECT_EQ(PlayerHpOf(1), c.stored) << c.max << " " << c.value;
        EXPECT_EQ(PlayerMpOf(1), c.stored) << c.max << " " << c.value;
    }
}

TEST_F(PlayerTableTest, KnockOutLocksTheLocalPlayerUntilItGetsUp) {
    // Tick values come from this clock: knocking out at 5000 records 5000, and after advancing by
    // 100 the next one records 5100.
    FakeClock clock(5000);
    int getsUp = 0;
    OnLocalPlayerGetsUp = [&] { ++getsUp; };

    // A non-zero step makes it visible that the knock-out sets it back to 0.
    Characters[LocalSlot].KnockoutStep = 3;
    StorePlayerSprite(LocalSlot, kKnockedOutSprite);
    EXPECT_TRUE(InputLocked && InputLocked2);
    EXPECT_EQ(Characters[LocalSlot].SpriteChangeTick, 5000);
    EXPECT_EQ(Characters[LocalSlot].KnockoutStep, 0);

    clock.Advance(100);
    StorePlayerSprite(LocalSlot, kKnockedOutSprite); // knocked out again: still locked, no get-up
    EXPECT_TRUE(InputLocked && InputLocked2);
    EXPECT_EQ(getsUp, 0);
    EXPECT_EQ(Characters[LocalSlot].SpriteChangeTick, 5100);

    // Any change from the knocked-out sprite to another one is the get-up: both locks open and the
    // callback runs once.
    StorePlayerSprite(LocalSlot, 4);
    EXPECT_FALSE(InputLocked || InputLocked2);
    EXPECT_EQ(getsUp, 1);
    EXPECT_EQ(PlayerSpriteOf(LocalSlot), 4);

    // Other players' knock-outs never touch the local locks or the death window.
    StorePlayerSprite(1, kKnockedOutSprite);
    // Slot 1 passes through the same two sprite changes as the local player did, yet the counter
    // stays at 1.
    StorePlayerSprite(1, 3);
    EXPECT_FALSE(InputLocked || InputLocked2);
    EXPECT_EQ(getsUp, 1);
}

TEST_F(PlayerTableTest, ResetEmptiesTheNamedFieldsAndKeepsTheOthers) {
    // The reference is used again after ResetPlayer, so the reset has to clear the entry in place
    // and not reallocate the table.
    CharacterState& c = Characters[1];
    StorePlayerName(1, "Zed");
    c.Guild = "G";
    c.GuildRank = c.Access = c.PK = 1;
    c.ClassNum = c.Sprite = c.Level = c.HP = c.MP = c.SP = 7;
    c.QuestNum = 3;
    c.QuestProgress.Target3 = 9;
    c.QuestProgress.Reply = "r";
    c.QuestProgress.Steps[15] = QuestStep{1, 2, 3, "t"};
    c.Inventory[24] = InventorySlot{5, 6, 7};
    c.WornVip = c.WornArmor = 24;
    c.Map = 4;
    c.X = c.Y = c.Dir = 2;
    c.MaxHP = c.MaxSP = 100;
    c.XOffset = -32;
    c.MoveKind = 2;
    c.AttackState = 4;
    c.AttackTick = c.LastPickUpTick = 11;
    c.EmoticonNum = 3;
    c.EmoticonFrame = 2;
    c.SpellAnimSpell = 8;
    // SpellAnimationCapacity is itself a valid index, so the array has room for one element more
    // than that number.
    c.SpellAnimations[SpellAnimationCapacity] = SpellAnimation{1, 2, 3, 4, 5, 6};
    // Not named by the reset:
    c.StatPoints = 12;
    c.Spells[50] = 33;
    c.ChestItems[20] = 44;
    c.FriendLabel = "friend";
    c.Projectiles[100].Active = 1;
    c.TargetNpc = 6;
    // This is a global, not a field of the character, and unlike the fields just above it does
    // change: the reset puts it back to 1.
    SelectedInvSlot = 17;

    ResetPlayer(1);

    EXPECT_EQ(c.Name, std::string(20, ' '));
    EXPECT_FALSE(SlotInUse(1));
    EXPECT_EQ(c.Guild, "");
    EXPECT_EQ(c.GuildRank + c.Access + c.PK, 0);
    EXPECT_EQ(c.ClassNum + c.Sprite + c.Level + c.HP + c.MP + c.SP + c.QuestNum, 0);
    EXPECT_EQ(c.QuestProgress.Target3, 0);
    EXPECT_EQ(c.QuestProgress.Reply, "");
    EXPECT_EQ(c.QuestProgress.Steps[15], QuestStep{});
    EXPECT_EQ(c.Inventory[24], InventorySlot{});
    EXPECT_EQ(c.WornVip + c.WornArmor, 0);
    EXPECT_EQ(c.Map + c.X + c.Y + c.Dir + c.MaxHP + c.MaxSP + c.XOffset + c.MoveKind, 0);
    EXPECT_EQ(c.AttackState + c.AttackTick + c.LastPickUpTick, 0);
    // The empty value is -1 here, not 0, which is why this field is checked apart from the sums.
    EXPECT_EQ(c.EmoticonNum, -1);
    EXPECT_EQ(c.EmoticonFrame, 0);
    EXPECT_EQ(c.SpellAnimSpell, 0);
    EXPECT_EQ(c.SpellAnimations[SpellAnimationCapacity], SpellAnimation{});
    EXPECT_EQ(SelectedInvSlot, 1);

    EXPECT_EQ(c.StatPoints, 12);
    EXPECT_EQ(c.Spells[50], 33);
    EXPECT_EQ(c.ChestItems[20], 44);
    EXPECT_EQ(c.FriendLabel, "friend");
    EXPECT_EQ(c.Projectiles[100].Active, 1);
    EXPECT_EQ(c.TargetNpc, 6);
}

// ClearPlayerQuest acts on the local slot and leaves the step texts as "0", whereas ResetPlayer
// leaves default QuestStep values. Code that compares steps has to allow for both forms.
TEST_F(PlayerTableTest, ClearPlayerQuestMarksEveryStepWithZeroText) {
    CharacterState& me = Characters[LocalSlot];
    me.QuestNum = 4;
    me.QuestProgress.Target1 = 2;
    me.QuestProgress.Reply = "done";
    me.QuestProgress.Steps[1] = QuestStep{5, 6, 7, "x"};
    me.QuestCount = 3;
    QuestPending = true;

    ClearPlayerQuest();

    EXPECT_EQ(me.QuestNum, 0);
    EXPECT_EQ(me.QuestProgress.Target1, 0);
    EXPECT_EQ(me.QuestProgress.Reply, "");
    for (const QuestStep& step : me.QuestProgress.Steps)
        EXPECT_EQ(step, (QuestStep{0, 0, 0, "0"}));
    EXPECT_FALSE(QuestPending);
    // The quest count survives, so clearing the current quest does not change it.
    EXPECT_EQ(me.QuestCount, 3);
}

TEST_F(PlayerTableTest, InventoryAndWornAccessorsReachTheirFields) {
    StoreInvItem(2, 24, 10);
    StoreInvAmount(2, 24, 20);
    StoreInvDurability(2, 1, 30);
    EXPECT_EQ(InvItemOf(2, 24), 10);
    EXPECT_EQ(InvAmountOf(2, 24), 20);
    EXPECT_EQ(InvDurabilityOf(2, 1), 30);
    // Only the durability of slot 1 was stored, so its item number is still the 0 left by the
    // reset.
    EXPECT_EQ(InvItemOf(2, 1), 0);

    StoreWornArmor(2, 1);
    StoreWornWeapon(2, 2);
    StoreWornHelmet(2, 3);
    StoreWornShield(2, 4);
    StoreWornPaperdoll(2, 5);
    StoreWornVip(2, 6);
    // Six different values are stored first and read together afterwards, so two accessors sharing
    // a field would show up as a wrong number.
    EXPECT_EQ((std::array{WornArmorOf(2), WornWeaponOf(2), WornHelmetOf(2), WornShieldOf(2),
                          WornPaperdollOf(2), WornVipOf(2)}),
              (std::array{1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace client
