/*
 * Feeds server messages straight to the dispatcher, with no connection between, and reads their
 * effect in the shared world tables, the panel calls and the messages sent back. Dispatch turns
 * the `|` notation into zero-separated text, and each test then looks at the slot its message
 * named. Bad input takes two roads: an unknown direction or a tile off the map leaves the state as
 * it was, while a slot outside its table, a missing field or an oversized byte ends in the
 * reception error.
 */
#include "core/movement.h"
#include "net/dispatch.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using Sent = std::vector<std::string>;

// "a|b|c" as the message text the connection hands to the dispatcher.
void Dispatch(std::string_view notation) {
    // The text is copied because its separators are replaced in place, so a field cannot hold a
    // `|` of its own.
    std::string text(notation);
    for (char& c : text)
        if (c == '|') c = '\0';
    HandleServerMessage(text);
}

class WorldMessages : public test::WorldTest {
protected:
    // The reception failure is kept outside the fixture, so it is cleared here before it can reach
    // the next test.
    void TearDown() override {
        ClearReceptionFailure();
        WorldTest::TearDown();
    }
};

TEST_F(WorldMessages, NpcLifeFromSpawnToDeath) {
    Dispatch("spawnnpc|3|12|7|8|2|0");
    MapNpcSlot& n = MapNpcSlots[3];
    EXPECT_EQ(n.NpcNum, 12);
    EXPECT_EQ(n.X, 7);
    EXPECT_EQ(n.Y, 8);
    EXPECT_EQ(n.Dir, 2);

    // The NPC takes tile 6 at once, and an offset of +32 pixels keeps its sprite on tile 7, from
    // where it slides. 32 pixels over the 16 ticks counted below make 2 pixels a tick.
    Dispatch("npcmove|3|6|8|2|1");
    EXPECT_EQ(n.X, 6);
    EXPECT_EQ(n.XOffset, 32);
    EXPECT_EQ(NpcWalkFrames[3], 2);
    int ticks = 0;
    while (n.Moving && ticks < 100) {
        AdvanceNpcOffset(3);
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(n.XOffset, 0);

    for (const char* bad : {"npcdir|3|4", "npcdir|3|-1"}) Dispatch(bad);
    EXPECT_EQ(n.Dir, 2);
    Dispatch("npcdir|3|0");
    EXPECT_EQ(n.Dir, 0);

    Dispatch("npchp|3|40|90");
    EXPECT_EQ(n.HP, 40);
    EXPECT_EQ(n.MaxHP, 90);
    Dispatch("npcattack|3");
    EXPECT_EQ(n.Attacking, 1);
    EXPECT_EQ(n.AttackTick, static_cast<int32_t>(clock.Now()));

    // The target is slot 4, so the death in slot 3 leaves it alone and sends nothing; only the
    // second death clears it.
    Me().TargetNpc = 4;
    Dispatch("mortpnj|3");
    EXPECT_EQ(n.NpcNum, 0);
    EXPECT_EQ(Me().TargetNpc, 4);
    EXPECT_TRUE(sent.messages.empty());
    Dispatch("mortpnj|4");
    EXPECT_EQ(Me().TargetNpc, 0);
    EXPECT_EQ(sent.Take(), Sent{"45466464|$"});
}

TEST_F(WorldMessages, WalkFramesToggleForEverySlotTheLastIncluded) {
    // Each move flips the frame between 2 and 0, so three moves give 2, 0, 2. Slot 15 is the last
    // one: 16 is refused further down.
    Dispatch("npcmove|15|1|1|1|1");
    Dispatch("npcmove|15|1|2|1|1");
    Dispatch("npcmove|15|1|3|1|1");
    EXPECT_EQ(NpcWalkFrames[15], 2);
    // The messages that follow name slot 5, so this relies on the fixture setting MaxPlayers to 5.
    PlacePlayer(MaxPlayers, 2, 2);
    Dispatch("playermove|5|2|3|1|1");
    EXPECT_EQ(Characters[5].WalkFrame, 2);
    Dispatch("playermove|5|2|4|1|2");
    EXPECT_EQ(Characters[5].WalkFrame, 0);
    EXPECT_EQ(Characters[5].YOffset, -32);
    EXPECT_EQ(Characters[5].MoveKind, 2);
}

TEST_F(WorldMessages, PlayerDataInItsFieldOrder) {
    DirUp = DirLeft = true;
    Dispatch("playerdata|2|Bob|4|1|9|10|3|0|1|Les Loups|2|1|33|7|2|1|5|11|12|13|14|15|16");
    const CharacterState& p = Characters[2];
    EXPECT_EQ(PlayerNameOf(2), "Bob");
    EXPECT_EQ(p.Sprite, 4);
    EXPECT_EQ(p.Map, 1);
    EXPECT_EQ(p.X, 9);
    EXPECT_EQ(p.Y, 10);
    EXPECT_EQ(p.Dir, 3);
    EXPECT_EQ(p.Access, 0);
    EXPECT_EQ(p.PK, 1);
    EXPECT_EQ(PlayerGuildOf(2), "Les Loups");
    EXPECT_EQ(p.GuildRank, 2);
    EXPECT_EQ(p.ClassNum, 1);
    EXPECT_EQ(p.Level, 33);
    EXPECT_EQ(p.ExtraValue, 7);
    EXPECT_EQ(p.KnockoutColumn, 2);
    EXPECT_EQ(p.AuraOn, 1);
    EXPECT_EQ(p.RankIcon, 5);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.PaperdollPics[i], 10 + i);
    EXPECT_TRUE(DirUp && DirLeft); // another player's data keeps the local keys

    // A step in progress is set up by hand, to show that the local player's own data stops it as
    // well as letting go of the arrow keys.
    Me().XOffset = 20;
    Me().MoveKind = 1;
    Dispatch("playerdata|1|Moi|4|1|5|5|1|0|0||0|1|5|0|0|0|0|0|0|0|0|0|0");
    EXPECT_FALSE(DirUp || DirDown || DirLeft || DirRight);
    EXPECT_EQ(Me().XOffset, 0);
    EXPECT_EQ(Me().MoveKind, 0);
}

TEST_F(WorldMessages, PlayerStepsTurnsAndCorrections) {
    PlacePlayer(2, 3, 3);
    Dispatch("playermove|2|3|2|0|1");
    EXPECT_EQ(Characters[2].Y, 2);
    EXPECT_EQ(Characters[2].YOffset, 32);
    Dispatch("playermove|2|9|9|4|1"); // no such direction
    EXPECT_EQ(Characters[2].X, 3);
    Dispatch("playerdir|2|2");
    EXPECT_EQ(Characters[2].Dir, 2);
    EXPECT_EQ(Characters[2].YOffset, 0);
    EXPECT_EQ(Characters[2].MoveKind, 0);
    Dispatch("playerdir|2|7");
    EXPECT_EQ(Characters[2].Dir, 2);

    Dispatch("playerxy|20|3"); // one beyond the last column
    EXPECT_EQ(Me().X, 5);
    Me().MoveKind = 1;
    Dispatch("playerxy|19|14");
    EXPECT_EQ(Me().X, 19);
    EXPECT_EQ(Me().Y, 14);
    EXPECT_EQ(Me().MoveKind, 0);
}

TEST_F(WorldMessages, MeleeOfOtherPlayersOnly) {
    PlacePlayer(2, 3, 3);
    Dispatch("attack1|1");
    EXPECT_EQ(Me().MeleeOn, 0);
    Dispatch("attack1|2");
    EXPECT_EQ(Characters[2].MeleeOn, 1);
    EXPECT_EQ(Characters[2].AttackState, 2);
    // The frame is moved on by hand, so that a restarted animation would show as a changed frame.
    Characters[2].MeleeFrame = 2;
    Dispatch("attack1|2"); // its animation still runs
    EXPECT_EQ(Characters[2].MeleeFrame, 2);
}

TEST_F(WorldMessages, FaceAndAuctionHouse) {
    Dispatch("picnpc|2");
    EXPECT_EQ(panels.calls, std::vector<std::string>{"face:2"});
    AuctionPaging.CurrentPage = 4;
    Dispatch("hotel");
    EXPECT_EQ(AuctionPaging.CurrentPage, 1);
    EXPECT_EQ(sent.Take(), Sent{"whdvachat|epee|0|0$"});
}

TEST_F(WorldMessages, SlotsOutsideTheirTablesEndInTheReceptionError) {
    test::ScriptedDialogs dialogs;
    TestExitGuard exits;
    for (const char* bad : {"npcmove|16|1|1|1|1", "playermove|6|1|1|1|1", "picnpc|9", "spawnnpc|1|1|300|1|1|0"}) {
        SCOPED_TRACE(bad);
        // The round before left the failure set, and the last check of this round could pass on
        // that old one.
        ClearReceptionFailure();
        EXPECT_THROW(Dispatch(bad), ProcessExit);
        EXPECT_TRUE(ReceptionFailed());
    }
}

TEST_F(WorldMessages, AMissingFieldOrAByteOf300EndsInTheReceptionBoxAndTheShutdown) {
    struct Case {
        const char* message;
        // The accented letters are single bytes, so the box's text is compared in a one-byte
        // encoding and not in UTF-8.
        const char* error; // what the box shows after "erreur : "
    } cases[] = {
        {"playerhp|1|2", "9 Description : L'indice n'appartient pas \xE0 la s\xE9lection"}, // field 3 is read
        {"playermove|2|300|1|1|1", "6 Description : D\xE9passement de capacit\xE9"},      // a tile X
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClearReceptionFailure();
        // A new dialog script and exit guard for each case start their counts at zero, so exactly
        // one box and one exit can be asked for.
        test::ScriptedDialogs dialogs;
        TestExitGuard exits;
        const int32_t x = Characters[2].X;
        EXPECT_THROW(Dispatch(c.message), ProcessExit);
        EXPECT_EQ(exits.exits(), 1);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_NE(dialogs.shown[0].text.find(std::string("erreur : ") + c.error), std::string::npos)
            << dialogs.shown[0].text;
        EXPECT_EQ(Characters[2].X, x);
    }
    ClearReceptionFailure();
}

} // namespace
} // namespace client
