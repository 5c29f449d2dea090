// The connection against a scripted server on loopback: sending, receiving in separate arrivals,
// handlers that yield while more arrives, the peer's close, reconnecting, and the connect wait.
#include "net/connection.h"

#include "net/dispatch.h"
#include "net/framing.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/tcp_client.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using namespace std::string_literals;
using test::ConnectedServer;
using test::MessageRecorder;
using test::PumpFor;
using test::PumpUntil;

TEST(Connection, EndpointComesFromIpConfig) {
    test::TempAppFolder folder;
    folder.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=127.0.13.9\r\nPORT=31309\r\n");
    ReceiveData("lan"); // an unended tail from before
    // Loading the settings also discards the unfinished "lan", which would otherwise be joined to
    // the first message of the next connection.
    InitTcpSettings();
    EXPECT_EQ(Socket().RemoteHost, "127.0.13.9");
    EXPECT_EQ(Socket().RemotePort, 31309);
    EXPECT_EQ(PendingReceivedBytes(), "");
    // Without its section the file must yield an empty host and port 0, not the values read
    // before.
    folder.Write("Config/IpConfig.ini", "[OTHER]\r\n");
    InitTcpSettings();
    EXPECT_EQ(Socket().RemoteHost, "");
    EXPECT_EQ(Socket().RemotePort, 0);
}

TEST(Connection, SendsAndReceivesWholeMessages) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.1", 31301);
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(SocketConnected());
    MessageRecorder rec({"sound", "lance", "maptiles"});

    SendMessage("playermove", {3, 1});
    // The byte \xED ends a message on the wire, so it is removed from the text: "tous \xED!"
    // arrives as "tous !".
    SendMessage("saymsg", {"bonjour \xE0 tous \xED!", 15});
    SendMessage("respawn");
    ASSERT_TRUE(PumpUntil([&] { return s.server.ReceivedMessages().size() == 3; }));
    // Arguments are sent as decimal text, each followed by a zero byte, and a message without
    // arguments has none. The literals are split because "\0" directly before a digit would be
    // read as a longer octal escape, and the s suffix keeps the embedded zeros.
    EXPECT_EQ(s.server.ReceivedBytes(), "playermove\0"
                                        "3\0"
                                        "1\0\xED"
                                        "saymsg\0bonjour \xE0 tous !\0"
                                        "15\0\xED"
                                        "respawn\xED"s);

    // A message split over writes, several in one write, empty pieces.
    s.SendAndWait("so~und|1|~$lance|a|$$sound|2|$~~map~tiles|1|2|$");
    // The script uses ~ to separate writes and $ to end a message. The empty piece between the two
    // $ signs gives no entry, so four messages are expected.
    ASSERT_TRUE(PumpUntil([&] { return rec.seen.size() == 4; }));
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"sound|1|", "lance|a|", "sound|2|", "maptiles|1|2|"}));
}

TEST(Connection, AHandlerThatYieldsKeepsReceiving) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.2", 31302);
    ASSERT_TRUE(s.ok());
    size_t seenInside = 0;
    // The lambda may refer to rec inside its own initializer because it runs later, when messages
    // arrive.
    MessageRecorder rec({"ingame", "sound"}, [&](const Message& m) {
        if (m.Name() != "ingame") return;
        // Waits inside the handler for itself and five sounds, six entries in all. If messages
        // were held back until the handler returned, this would time out and seenInside would be
        // 0.
        PumpUntil([&] { return rec.seen.size() == 6; }, 3000);
        seenInside = rec.seen.size() - 1;
    });
    // The pauses make the sounds arrive separately, while the first handler is still running.
    s.server.Send("ingame|$~!pause 20~sound|1|$~!pause 20~sound|2|$~!pause 20~sound|3|$~!pause 20~sound|4|$"
                  "~!pause 20~sound|5|$");
    ASSERT_TRUE(PumpUntil([&] { return rec.seen.size() == 6; }));
    EXPECT_EQ(seenInside, 5u);
}

TEST(Connection, EverythingSentBeforeThePeerClosesIsHandledFirst) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.3", 31303);
    ASSERT_TRUE(s.ok());
    size_t handledWhileConnected = 0;
    bool lost = false;
    MessageRecorder rec({"ingame", "sound", "lance"}, [&](const Message& m) {
        if (m.Name() != "ingame") return;
        // The play loop's check on every pass.
        lost = PumpUntil([] { return !SocketConnected(); }, 3000);
        // Counts what was handled by the time the loss became visible: ingame, two sounds and
        // lance, so 4. Reporting the close earlier would give a smaller number.
        handledWhileConnected = rec.seen.size();
    });
    s.server.Send("ingame|$sound|1|$sound|2|$lance|x|$~!close");
    ASSERT_TRUE(PumpUntil([&] { return lost; }));
    EXPECT_EQ(handledWhileConnected, 4u);
    EXPECT_FALSE(SocketConnected());
}

TEST(Connection, CloseInsideAMessageLeavesNoTailForTheNextConnection) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.4", 31304);
    ASSERT_TRUE(s.ok());
    MessageRecorder rec({"sound", "lance"});
    s.server.Send("sound|1|$sou~!close");
    ASSERT_TRUE(PumpUntil([] { return !SocketConnected(); }));
    EXPECT_EQ(rec.seen, std::vector<std::string>{"sound|1|"});
    // The tail survives the close itself; connecting again is what drops it.
    EXPECT_EQ(PendingReceivedBytes(), "sou");

    ASSERT_TRUE(ConnectSocket());
    ASSERT_TRUE(PumpUntil([&] { return s.server.Connections() == 2 && s.server.HasClient(); }));
    // With the old tail still in place this would be read as "soulance" and never reach the
    // recorder.
    s.server.Send("lance|$");
    ASSERT_TRUE(PumpUntil([&] { return rec.seen.size() == 2; }));
    EXPECT_EQ(rec.seen[1], "lance|");
}

TEST(Connection, ConnectKeepsAnOpenConnectionAndSendingClosedDropsTheText) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.5", 31305);
    ASSERT_TRUE(s.ok());
    // Reports success without opening a second connection, as the server's count of 1 confirms.
    EXPECT_TRUE(ConnectSocket());
    SendToServer("first\0\xED"s);
    ASSERT_TRUE(PumpUntil([&] { return !s.server.ReceivedBytes().empty(); }));
    EXPECT_EQ(s.server.Connections(), 1);

    CloseSocket();
    EXPECT_FALSE(SocketConnected());
    SendToServer("second\0\xED"s);
    // Leaves time for stray bytes to arrive, since the check that follows expects nothing new.
    PumpFor(50);
    EXPECT_EQ(s.server.ReceivedBytes(), "first\0\xED"s);
}

TEST(Connection, ConnectGivesUpAfterThreeSeconds) {
    InitTcpSettings();
    Socket().RemoteHost = "127.0.13.6";
    Socket().RemotePort = 31306; // nobody listens
    // The wait is measured in fake time; the upper bound leaves 2 ms for the last step of the wait
    // loop.
    FakeClock clock;
    uint32_t t0 = clock.Now();
    EXPECT_FALSE(ConnectSocket());
    EXPECT_GE(clock.Now() - t0, 3000u);
    EXPECT_LE(clock.Now() - t0, 3002u);
}

TEST(Connection, APortOutsideItsRangeNamesNoServer) {
    InitTcpSettings();
    tools::ScriptedServer server;
    const std::string address = test::ListenOnFreeAddress(server, "127.0.13.8", 31308);
    ASSERT_FALSE(address.empty());
    Socket().RemoteHost = address;
    // These would wrap onto the listening port as 16-bit numbers.
    for (int port : {31308 + 65536, 31308 - 65536}) {
        SCOPED_TRACE(port);
        // 31308 + 65536 is 96844 and 31308 - 65536 is -34228; both keep 31308 in their low 16
        // bits, where the server really listens.
        Socket().RemotePort = port;
        FakeClock clock;
        EXPECT_FALSE(ConnectSocket());
        EXPECT_EQ(server.Connections(), 0);
    }
    CloseSocket();
}

TEST(Connection, NothingIsSentOrHandledAfterTheReceptionError) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.7", 31307);
    ASSERT_TRUE(s.ok());
    MessageRecorder rec({"sound"});
    {
        test::ScriptedDialogs dialogs;
        TestExitGuard exit;
        // Reading a field that the bare message lacks triggers the reception error.
        MessageHandler previous = SetMessageHandler("lance", [](const Message& m) { m.Byte(9); });
        EXPECT_THROW(HandleServerMessage("lance"), ProcessExit);
        // Handlers are shared by the whole process, so the previous one is put back for later
        // tests.
        SetMessageHandler("lance", previous);
    }
    // With the failure set, neither direction may work: this message must not reach the server,
    // nor the server's sound the recorder.
    SendMessage("sync", {1, 2});
    s.server.Send("sound|$");
    PumpFor(100);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_EQ(s.server.ReceivedBytes(), "");
    // The failure outlives the connection and would silence the tests that run afterwards.
    ClearReceptionFailure();
}

} // namespace
} // namespace client
