// The bytes of the play and administration senders, captured without a socket: field order, the
// names sent without the separator before the end mark, the values read from the player table, the
// locks that silence the facing message and the map remembered before a warp.
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/admin_senders.h"
#include "core/play_senders.h"
#include "support/sent_messages.h"
#include "support/server_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace client {
namespace {

using test::DecodeNotation;
using test::EncodeNotation;
using test::SentMessages;

// One sender call and the single message it must produce; the call is stored as a function so that
// it runs only once the capture is in place.
struct SenderCase {
    const char* what;
    std::function<void()> send;
    const char* notation; // "|" byte 0, "$" the end mark
};

class Senders : public ::testing::Test {
protected:
    // The limits come first because the tables take their sizes from them, and slot 3 must exist
    // before it is filled. The values set here come back in the expected messages: direction 2 in
    // "playerdir|2|$", map 7 as the map remembered by the warps.
    void SetUp() override {
        RestoreDefaultLimits();
        SizeLimitTables();
        LocalSlot = 3;
        InputLocked = InputLocked2 = false;
        PreviousMap = 0;
        Characters[3].Dir = 2;      // left
        Characters[3].MoveKind = 2; // running
        Characters[3].Map = 7;
    }

    // Runs each case with a fresh capture, so a sender that sends nothing or sends twice is caught
    // in its own case.
    void Expect(const std::vector<SenderCase>& cases) {
        for (const SenderCase& c : cases) {
            SentMessages sent;
            c.send();
            // A failure here leaves the helper at once, since messages[0] may not exist; the
            // remaining cases of the list are then not run.
            ASSERT_EQ(sent.messages.size(), 1u) << c.what;
            EXPECT_EQ(EncodeNotation(sent.messages[0]), c.notation) << c.what;
            // The comparison above prints a readable difference; this one compares the raw bytes,
            // so the result does not rest on the encoder alone.
            EXPECT_EQ(sent.messages[0], DecodeNotation(c.notation)) << c.what;
        }
    }
};

// Chat text travels with its blanks, as " salut  " shows. SendPrivateChat takes the text first but
// sends the name first.
TEST_F(Senders, PlayMessagesCarryTheirFieldsInOrder) {
    Expect({
        {"step", [] { SendStep(); }, "playermove|2|2|$"},
        {"facing", [] { SendFacing(); }, "playerdir|2|$"},
        {"say", [] { SendSayChat(" salut  "); }, "saymsg| salut  |$"},
        {"global", [] { SendGlobalChat("a tous"); }, "globalmsg|a tous$"},
        {"admin", [] { SendAdminChat("reboot"); }, "adminmsg|reboot$"},
        {"guild", [] { SendGuildChat("hop"); }, "guildemsg|hop|$"},
        {"broadcast", [] { SendBroadcastChat("oyez"); }, "broadcastmsg|oyez|$"},
        {"private", [] { SendPrivateChat("coucou", "Bob"); }, "playermsg|Bob|coucou|$"},
        {"use", [] { SendItemUse(24); }, "USEITEM|24|$"},
        {"sell", [] { SendItemSale(1234); }, "SELLITEM|1234|$"},
        {"drop", [] { SendItemDrop(5, 0); }, "MAPDROPITEM|5|0|$"},
        // Framing bytes typed into a chat line are dropped: still one field of one message.
        {"clean", [] { SendGlobalChat(DecodeNotation("x|y$z")); }, "globalmsg|xyz$"},
    });
}

TEST_F(Senders, FacingIsSilentWhileEitherLockIsSet) {
    // Both locks are cleared before one is set, so each round proves that this lock alone is
    // enough to silence the message.
    for (bool* lock : {&InputLocked, &InputLocked2}) {
        InputLocked = InputLocked2 = false;
        *lock = true;
        SentMessages sent;
        SendFacing();
        EXPECT_TRUE(sent.messages.empty());
    }
}

TEST_F(Senders, NeighbourMapRequestLocksTheKeysFirst) {
    bool lockedWhenSent = false;
    SentMessages sent;
    // The lock is read inside the hook, at the moment of sending; read after the call it would be
    // set either way and the order would go unchecked. The flag starts false, so a request that
    // sends nothing fails too.
    SendHook capture = SetSendHook([&](std::string_view m) {
        lockedWhenSent = InputLocked;
        sent.messages.emplace_back(m);
    });
    RequestNeighbourMap();
    // Puts back the hook that was in place before, so the capture below starts from the usual
    // state.
    SetSendHook(std::move(capture));
    EXPECT_TRUE(lockedWhenSent);
    // The 2 is the direction of the local character from SetUp.
    EXPECT_EQ(EncodeNotation(sent.Only()), "requestnewmap|2|$");
    // The lock it set silences the facing message until the map transfer ends.
    SentMessages after;
    SendFacing();
    EXPECT_TRUE(after.messages.empty());
}

// Text arguments travel as given, so the day "09" keeps its zero, while numbers are written in
// decimal with their sign, up to the largest 32-bit value.
TEST_F(Senders, AdministrationMessages) {
    Expect({
        {"panel", [] { RequestAdminPanel(); }, "PANNELSIACCES|$"},
        {"item list", [] { RequestAdminItemList(); }, "REQUESTEDITITEM2|$"},
        {"online", [] { RequestOnlineList(); }, "ONLINELIST|$"},
        {"respawn", [] { RequestMapRespawn(); }, "MAPRESPAWN|$"},
        {"location", [] { RequestPositionReport(); }, "REQUESTLOCATION|$"},
        {"map editor", [] { RequestMapEditor(); }, "REQUESTEDITMAP|$"},
        {"quests", [] { RequestQuestEditor(); }, "REQUESTEDITQUETES|$"},
        {"emoticons", [] { RequestEmoticonEditor(); }, "REQUESTEDITEMOTICON|$"},
        {"arrows", [] { RequestArrowEditor(); }, "REQUESTEDITARROW|$"},
        {"kick", [] { AdminKickPlayer("Bob"); }, "KICKPLAYER|Bob|$"},
        {"ban account", [] { AdminBanAccount("Bob"); }, "bancompte2|Bob|$"},
        {"adapter", [] { AdminAskAdapterAddress("Bob"); }, "daccord|Bob|$"},
        {"computer", [] { AdminAskComputerName("Bob"); }, "daccord1|Bob|$"},
        {"unmute", [] { AdminUnmutePlayer("Bob"); }, "getdemutele|Bob|$"},
        {"release", [] { AdminReleasePlayer("Bob"); }, "liberation|Bob|$"},
        {"prison", [] { AdminImprisonPlayer("Bob", 4, "09", "Mars", "2031"); },
         "hopenprison|Bob|4|09|Mars|2031|$"},
        {"ban pc", [] { AdminBanComputer("PC-1"); }, "banpct|PC-1|$"},
        {"ban mac", [] { AdminBanAdapter("00-1A-2B"); }, "banmact|00-1A-2B|$"},
        {"strength", [] { AdminSetStrength("Bob", -5); }, "SETPLAYERSTR|Bob|-5|$"},
        {"level", [] { AdminSetLevel("Bob", 2147483647); }, "SETPLAYERNIVEAU|Bob|2147483647|$"},
        {"max mp", [] { AdminSetMaxMp("Bob", 300); }, "SETPLAYERMAXPM|Bob|300|$"},
        {"points", [] { AdminSetPoints("Bob", 12); }, "SETPLAYERPOINT|Bob|12|$"},
    });
}

// The remembered map is the one the local character stands on, 7, whatever the target: the warp to
// map 9 stores 7, and so does summoning another player.
TEST_F(Senders, WarpsRememberTheMapBeforeSending) {
    const std::vector<SenderCase> warps = {
        {"to map", [] { AdminWarpToMap(9); }, "WARPTO|9|$"},
        {"to player", [] { AdminWarpToPlayer("Bob"); }, "WARPMETO|Bob|$"},
        {"summon", [] { AdminSummonPlayer("Bob"); }, "WARPTOME|Bob|$"},
    };
    for (const SenderCase& c : warps) {
        // Without this reset the 7 left by the previous case would satisfy the check even if the
        // next sender stored nothing.
        PreviousMap = 0;
        // -1 is neither the reset value 0 nor the expected 7, so it shows that the hook never ran.
        int32_t rememberedWhenSent = -1;
        SentMessages sent;
        SendHook capture = SetSendHook([&](std::string_view m) {
            rememberedWhenSent = PreviousMap;
            sent.messages.emplace_back(m);
        });
        c.send();
        SetSendHook(std::move(capture));
        EXPECT_EQ(rememberedWhenSent, 7) << c.what;
        EXPECT_EQ(EncodeNotation(sent.Only()), c.notation) << c.what;
    }
}

} // namespace
} // namespace client
