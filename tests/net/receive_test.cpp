// Cutting the received stream into messages: arrivals in any chunking, empty pieces, arrivals
// nested inside a handler, messages buffered behind a handler that does not return, the bound.
#include "net/connection.h"

#include "net/dispatch.h"
#include "platform/events.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using namespace std::string_literals;
using test::MessageRecorder;

struct ChunkCase {
    std::string name;
    std::vector<std::string> arrivals;
    std::vector<size_t> seenAfter; // messages dispatched after each arrival
    std::vector<std::string> expected;
    std::string left; // bytes still waiting at the end
};

TEST(ReceiveData, CutsMessagesHoweverTheyArrive) {
    const ChunkCase cases[] = {
        {"one whole", {"sound\0a\0\xED"s}, {1}, {"sound|a|"}, ""},
        {"split over three",
         {"so",
          "und\0"
          "a"s,
          "\0\xED"s},
         {0, 0, 1},
         {"sound|a|"},
         ""},
        {"several in one",
         {"sound\xED"
          "lance\0x\xED"
          "qmsg\0\xED"s},
         {3},
         {"sound", "lance|x", "qmsg|"},
         ""},
        {"empty pieces",
         {"\xED\xED"
          "sound\xED\xED\xED"s},
         {1},
         {"sound"},
         ""},
        {"end mark first", {"\xED", "sound\xED"}, {0, 1}, {"sound"}, ""},
        {"empty arrival", {"", "sound\xED", ""}, {0, 1, 1}, {"sound"}, ""},
        {"tail waits",
         {"sound\xED"
          "lan",
          "ce\xED"
          "qm"},
         {1, 2},
         {"sound", "lance"},
         "qm"},
        {"end mark alone closes", {"lance\0x"s, "\xED"}, {0, 1}, {"lance|x"}, ""},
    };
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.name);
        InitTcpSettings();
        MessageRecorder rec({"sound", "lance", "qmsg"});
        for (size_t i = 0; i < c.arrivals.size(); ++i) {
            ReceiveData(c.arrivals[i]);
            EXPECT_EQ(rec.seen.size(), c.seenAfter[i]) << "after arrival " << i;
        }
        EXPECT_EQ(rec.seen, c.expected);
        EXPECT_EQ(PendingReceivedBytes(), c.left);
    }
}

TEST(ReceiveData, ArrivalInsideAHandlerIsCutFromTheSameBuffer) {
    InitTcpSettings();
    bool nestedDone = false;
    MessageRecorder rec({"sound", "lance", "qmsg"}, [&](const Message& m) {
        if (m.Name() == "sound" && !nestedDone) {
            nestedDone = true;
            ReceiveData("lance\xED"
                        "qm");
        }
    });
    ReceiveData("sound\xED"
                "BANKPORT\xED"
                "sound\xED");
    ReceiveData("sg\xED"
                "sound\0"
                "2\xED"s);
    // The nested arrival takes the next messages in buffer order; the outer cutting then goes on
    // where the nested one stopped, and nothing is handled twice.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"sound", "sound", "lance", "qmsg", "sound|2"}));
    EXPECT_EQ(PendingReceivedBytes(), "");
}

TEST(ReceiveData, MessagesBehindAHandlerThatYieldsAreHandledWithoutNewBytes) {
    InitTcpSettings();
    bool sawMapCheck = false;
    bool connectedMeanwhile = false;
    MessageRecorder rec({"ingame", "checkformap"}, [&](const Message& m) {
        if (m.Name() != "ingame") return;
        // The play loop: it never returns while the game runs, and yields on every pass.
        connectedMeanwhile = SocketConnected();
        test::PumpUntil([&] { return rec.seen.size() == 3; }, 2000);
        sawMapCheck = rec.seen.size() == 3;
    });
    ReceiveData("ingame\xED"
                "checkformap\0"
                "1\xED"
                "checkformap\0"
                "2\xED"s);
    EXPECT_TRUE(sawMapCheck);
    // Messages waiting in the buffer keep the connection counted as alive until they are handled.
    EXPECT_TRUE(connectedMeanwhile);
    EXPECT_FALSE(SocketConnected());
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ingame", "checkformap|1", "checkformap|2"}));
}

TEST(ReceiveData, MoreThanTheBoundUnendedIsAReceptionError) {
    InitTcpSettings();
    MessageRecorder rec({"sound"});
    int maps = 0;
    MessageHandler previous = SetMessageHandler("maptiles", [&](const Message&) { ++maps; });
    std::string big = "maptiles\0"s + std::string(ReceiveBufferLimit - 10, '1') + "\xED";
    ReceiveData(big); // exactly at the bound: still fine
    SetMessageHandler("maptiles", previous);
    ASSERT_EQ(maps, 1);
    ReceiveData(std::string(ReceiveBufferLimit - 1, '2'));
    test::ScriptedDialogs dialogs;
    TestExitGuard exit;
    EXPECT_THROW(ReceiveData("22"), ProcessExit);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("Num\xE9ros de l'erreur : 7 Description : M\xE9moire insuffisante"),
              std::string::npos);
    ReceiveData("sound\xED");
    EXPECT_TRUE(rec.seen.empty());
    ClearReceptionFailure();
}

} // namespace
} // namespace client
