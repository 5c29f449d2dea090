// The scripted server's notation and scenario rules, which every network test relies on.
#include "support/server_fixture.h"

#include "net/connection.h"
#include "net/framing.h"
#include "sample_world.h"

#include <QFile>
#include <QTcpSocket>

#include <set>

#include <gtest/gtest.h>

namespace client {
namespace {

using namespace std::string_literals;
using test::ConnectedServer;
using test::PumpUntil;

TEST(ScriptedServer, NotationStandsForTheWireBytes) {
    // Each \0 closes its own literal because "\03" and "\012" would be read as octal escapes of
    // one byte. The s suffix keeps the zero bytes inside the string; a plain const char* would end
    // after "playermove".
    EXPECT_EQ(test::DecodeNotation("playermove|3|12|$"), "playermove\0"
                                                         "3\0"
                                                         "12\0\xED"s);
    EXPECT_EQ(test::DecodeNotation("a\\|b\\$c\\\\d\\~\\!\\x41\\xe9\\n"), "a|b$c\\d~!A\xE9\n");
    // The way back: a zero byte becomes a bare bar and 0xED a bare $, so a bar that is real text
    // needs its backslash, and byte 1 has to go out as \x01.
    EXPECT_EQ(test::EncodeNotation("x\0y|\xED\x01"s), "x|y\\|$\\x01");
    std::vector<tools::ScriptAction> actions;
    // The six actions are a, a gap, b, a 40 ms pause, c and close. Two sends in a row get
    // kPieceGapMs between them, while an explicit pause stands in for that gap and none is added
    // before close.
    ASSERT_TRUE(tools::ParseScript("a$~b$~!pause 40~c$~!close", actions));
    ASSERT_EQ(actions.size(), 6u);
    EXPECT_EQ(actions[1].kind, tools::ScriptAction::Pause);
    EXPECT_EQ(actions[1].milliseconds, tools::ScriptedServer::kPieceGapMs);
    EXPECT_EQ(actions[3].milliseconds, 40);
    EXPECT_EQ(actions[4].bytes, "c\xED");
    EXPECT_EQ(actions[5].kind, tools::ScriptAction::Close);
    std::string error;
    EXPECT_FALSE(tools::ParseScript("!pause soon", actions, &error));
    EXPECT_FALSE(tools::ParseScript("!explode", actions, &error));
}

TEST(ScriptedServer, ScenarioAnswersTheClient) {
    InitTcpSettings();
    ConnectedServer s("127.0.13.20", 31320);
    ASSERT_TRUE(s.ok());
    std::string error;
    // Rules are tried from the top, so the one asking for field 2 has to precede the bare name,
    // which would otherwise answer both messages.
    ASSERT_TRUE(s.server.LoadScenario("# comment\n"
                                      "\n"
                                      "@define second => sound|second|$\n"
                                      "usagatovel|2| => @second\n"
                                      "usagatovel => sound|other|$~sound|\xC3\xA9t\xC3\xA9|$\n",
                                      &error))
        << error;
    test::MessageRecorder rec({"sound"});
    SendMessage("usagatovel", {2});
    SendMessage("usagatovel", {1});
    // The first request brings one message and the second brings two, hence three.
    ASSERT_TRUE(PumpUntil([&] { return rec.seen.size() == 3; }));
    // The scenario text is UTF-8, but the client receives é as the single byte E9.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"sound|second|", "sound|other|", "sound|\xE9t\xE9|"}));

    EXPECT_FALSE(s.server.LoadScenario("no arrow here\n", &error));
    EXPECT_EQ(error.substr(0, 7), "line 1:");
}

// A rule's script read from a scenario's text, as a tool plays it without a server.
TEST(ScriptedServer, ScenarioScriptIsTheFirstMatchingRulesWithItsNamedScripts) {
    const std::string scenario = "@define map => maptiles|1|$\n"
                                 "usagatovel|2| => loginok|2|$~@map\n"
                                 "usagatovel => loginok|\xC3\xA9|$\n";
    // The bare name picks the first rule although that rule also asks for |2|, and usagatovel\|1
    // finds nothing although a bare rule stands below.
    EXPECT_EQ(tools::ScenarioScript(scenario, "usagatovel"), "loginok|2|$~maptiles|1|$");
    EXPECT_EQ(tools::ScenarioScript(scenario, "usagatovel|1"), std::nullopt);
    EXPECT_EQ(tools::ScenarioScript("usagatovel => loginok|\xC3\xA9|$\n", "usagatovel"), "loginok|\xE9|$");
    EXPECT_EQ(tools::ScenarioScript(scenario, "sync"), std::nullopt);
}

// The committed scenario is the one the sample world writes (make_scenario), and it loads.
TEST(ScriptedServer, SampleScenarioIsTheSampleWorldsAndLoads) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    // The comparison is byte for byte, line endings included, since the file is opened without
    // text translation. A mismatch prints the command to run, not both texts.
    EXPECT_TRUE(text.toStdString() == tools::SampleScenario())
        << "tools/scenarios/sample.txt is out of date: build/release/make_scenario tools/scenarios/sample.txt";
    tools::ScriptedServer server;
    std::string error;
    EXPECT_TRUE(
        server.LoadScenario(std::string_view(text.constData(), static_cast<size_t>(text.size())), &error))
        << error;
}

// In play the sample server answers with the game's own messages: "plainmsg" is the login road's
// refusal, and in play it takes the game window away. Only the messages of the login road (the
// status poll, the login, a new account or character, a password change) may get it.
TEST(ScriptedServer, SampleScenarioNeverRefusesInPlay) {
    const std::set<std::string, std::less<>> loginRoad = {"demandedeconnexion", "demandelogin", "addcompte",
                                                          "addachara", "changementmotdepasse"};
    const auto rules = tools::ScenarioRules(tools::SampleScenario());
    ASSERT_GT(rules.size(), 10u);
    bool purchaseAnswered = false;
    for (const auto& [trigger, script] : rules) {
        const std::string name = trigger.substr(0, trigger.find('|'));
        if (loginRoad.count(name) || name == "@connect") continue;
        std::vector<tools::ScriptAction> actions;
        ASSERT_TRUE(tools::ParseScript(script, actions)) << trigger;
        for (const tools::ScriptAction& a : actions) {
            if (a.kind != tools::ScriptAction::Write) continue;
            for (size_t from = 0; from < a.bytes.size();) {
                const size_t end = std::min(a.bytes.find('\xED', from), a.bytes.size());
                const std::string message = a.bytes.substr(from, end - from);
                EXPECT_NE(message.substr(0, message.find('\0')), "plainmsg") << trigger;
                if (name == "traderequest" && message.rfind("msgbull", 0) == 0) purchaseAnswered = true;
                from = end + 1;
            }
        }
    }
    EXPECT_TRUE(purchaseAnswered);
}

// A client that goes while the answer to its message is paused leaves nothing to the next one: not
// the rest of that answer, not its unfinished message, and the next answer still plays.
TEST(ScriptedServer, ANewConnectionStartsClean) {
    tools::ScriptedServer server;
    const std::string address = test::ListenOnFreeAddress(server, "127.0.13.21", 31321);
    ASSERT_FALSE(address.empty());
    server.AddRule("sync", "first|$~!pause 300~rest|$~last|$");
    auto connect = [&](QTcpSocket& socket) {
        socket.connectToHost(QString::fromStdString(address), 31321);
        return socket.waitForConnected(5000);
    };
    auto arrived = [](QTcpSocket& socket, std::string& into) {
        const QByteArray bytes = socket.readAll();
        into.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    };

    QTcpSocket first;
    ASSERT_TRUE(connect(first));
    std::string firstGot;
    const std::string syncAndPart = test::DecodeNotation("sync|$unfini");
    first.write(syncAndPart.data(), static_cast<qint64>(syncAndPart.size()));
    ASSERT_TRUE(PumpUntil([&] {
        arrived(first, firstGot);
        return !firstGot.empty();
    }));
    EXPECT_EQ(firstGot, test::DecodeNotation("first|$"));
    EXPECT_FALSE(server.Idle()); // the pause runs
    first.abort();

    QTcpSocket second;
    ASSERT_TRUE(connect(second));
    ASSERT_TRUE(PumpUntil([&] { return server.Connections() == 2; }));
    const std::string hello = test::DecodeNotation("hello|$");
    second.write(hello.data(), static_cast<qint64>(hello.size()));
    ASSERT_TRUE(PumpUntil([&] { return !server.ReceivedMessages().empty(); }));
    EXPECT_EQ(server.ReceivedMessages(), std::vector<std::string>{test::DecodeNotation("hello|")});
    std::string secondGot;
    test::PumpFor(500); // past the end of the first connection's pause
    arrived(second, secondGot);
    EXPECT_EQ(secondGot, "");
    EXPECT_TRUE(server.Idle());

    const std::string sync = test::DecodeNotation("sync|$");
    second.write(sync.data(), static_cast<qint64>(sync.size()));
    ASSERT_TRUE(PumpUntil([&] {
        arrived(second, secondGot);
        return secondGot.size() >= test::DecodeNotation("first|$rest|$last|$").size();
    }));
    EXPECT_EQ(secondGot, test::DecodeNotation("first|$rest|$last|$"));
}

} // namespace
} // namespace client
