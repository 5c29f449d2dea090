// The account windows against the sample server's scenario on this program's own loopback
// addresses (127.0.26.x, the game's port): a newcomer creates an account, logs in, creates a
// character and sees it in the choice; the password change reaches the server and its answer shows.
#include "client_tokens.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "platform/host_info.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/text_encoding.h"
#include "screens/FraCle.h"
#include "screens/FraNew.h"
#include "screens/FraNewPers.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "core/login_windows.h"
#include "support/login_fakes.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>

namespace client {
namespace {

using test::ListenOnFreeAddress;
using test::PumpUntil;

constexpr uint16_t kPort = 5236;

// Builds a message as it goes over the connection: the parts separated by zero bytes, then a zero
// byte and 0xED as the end. Wire({"a", "b"}) gives a, 00, b, 00, ED. The separator depends on out
// being non-empty, so the first part, the message's name, must not be empty.
std::string Wire(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : std::string(1, '\0')) + p;
    // The length 2 is needed because the literal starts with a zero byte; without it the string
    // would be built up to that zero and come out empty.
    return out + std::string("\0\xED", 2);
}

// Drives the real windows by calling their click handlers while the scripted server answers in the
// same event loop. Nothing arrives unless events run, so each expectation about the server goes
// through PumpUntil.
class AccountRoad : public ::testing::Test {
protected:
    AccountRoad() : address("127.0.26." + std::to_string(AddressOf(CurrentTest()))) {}
    static std::string CurrentTest() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // A new test of this fixture must be added to kTests; otherwise it is marked as failed here
    // and still goes on, with 200 as its number.
    static int AddressOf(const std::string& test) {
        static const char* const kTests[] = {"NewcomerCreatesAnAccountThenACharacter",
                                             "PasswordChangeReachesTheServer"};
        for (int i = 0; i < static_cast<int>(std::size(kTests)); ++i)
            if (test == kTests[i]) return 10 + i;
        ADD_FAILURE() << "no address for " << test;
        return 200;
    }

    void SetUp() override {
        // Listening comes before the ini file is written, since the file must name the address
        // returned here. An empty result means that none could be used.
        address = ListenOnFreeAddress(server, address, kPort);
        ASSERT_FALSE(address.empty());
        dir.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=" + address + "\r\nPORT=5236\r\n");
        tools::WriteClientTokens(dir.path());
        ClearIniCache();
        // These globals outlive a test. A ServerCapacity of 100 left from the previous one would
        // let the wait at the end of SetUp pass before the server had answered.
        AwaitingServerStatus = false;
        PlayersConnected = ServerCapacity = 0;
        LocalSlot = 0;
        Playing = false;
        SetPlayLoopForTests([] {});
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        std::string error;
        ASSERT_TRUE(
            server.LoadScenario(std::string_view(text.constData(), static_cast<size_t>(text.size())), &error))
            << error;
        // The scenario is already loaded at this point, so the server can answer the menu's first
        // request. The capacity of 100 from that answer shows that the connection works before the
        // test body starts.
        MainMenuWindow().Load();
        ASSERT_TRUE(PumpUntil([] { return ServerCapacity == 100; }));
    }
    void TearDown() override {
        SetPlayLoopForTests({});
        UnloadLoginRoadWindows();
        CloseSocket();
        ClearReceptionFailure();
    }

    // Searches everything received since the start of the test, so a message that came before the
    // call counts too. Returns false when the wait runs out.
    bool Received(const std::string& bytes) {
        return PumpUntil([&] { return server.ReceivedBytes().find(bytes) != std::string::npos; });
    }
    // The count is a total for the whole test, as the shown boxes are not cleared in between.
    bool BoxShown(size_t count) {
        return PumpUntil([&] { return dialogs.shown.size() >= count; });
    }

    std::string address;
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::ScriptedSecretStore secrets;
    FixedHostInfo host{"poste-26", std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x26}};
    TestExitGuard exits;
    tools::ScriptedServer server;
};

TEST_F(AccountRoad, NewcomerCreatesAnAccountThenACharacter) {
    frmMainMenu& menu = MainMenuWindow();
    menu.ucAniGIF1_Click();
    FraNew* creation = AccountCreationWindow();
    ASSERT_NE(creation, nullptr);
    ASSERT_TRUE(creation->isVisible());
    EXPECT_FALSE(menu.isVisible());
    creation->compte->setText("Nouveau1");
    creation->motdepasse->setText("secret1");
    creation->confirm->setText("secret1");
    creation->cledesecurite->setText("cle1234");
    // The confirmation is checked in the window but not sent: the message holds the name, the
    // password and the key.
    creation->Label8_Click();
    ASSERT_TRUE(Received(Wire({"addcompte", "Nouveau1", "secret1", "cle1234"})))
        << tools::EncodeNotation(server.ReceivedBytes());
    ASSERT_TRUE(BoxShown(1));
    // Only the first 13 bytes are compared, one byte per accented letter; the rest of the text is
    // left open.
    EXPECT_EQ(dialogs.shown[0].text.substr(0, 13), "Compte cr\xE9\xE9 !");
    EXPECT_TRUE(PumpUntil([] { return !WaitBoxVisible(); }));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(FromQString(menu.txtName->text()), "Nouveau1");
    EXPECT_EQ(FromQString(menu.txtPassword->text()), "secret1");

    // The sample account's empty second slot: a character is created and the choice comes back
    // with it.
    // Each step runs from its own one-shot timer: the choice and the creation wait modally inside
    // the step that opened them, and the poll must keep running meanwhile.
    std::string secondSlot;
    // Goes from 0 (waiting for the choice) to 1 (creation asked for) to 2 (character sent). It
    // advances before the step's timer is queued, so the next tick, 5 ms later, cannot queue the
    // same click twice.
    int stage = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        fraPers* choice = CharacterChoiceWindow();
        FraNewPers* character = CharacterCreationWindow();
        if (stage == 0 && choice && choice->isVisible() && FromQString(choice->Use[1]->text()) == "CREER") {
            stage = 1;
            QTimer::singleShot(0, [] { CharacterChoiceWindow()->Use_Click(1); });
        } else if (stage == 1 && character && character->isVisible()) {
            stage = 2;
            QTimer::singleShot(0, [] {
                FraNewPers* window = CharacterCreationWindow();
                // Portrait 8 is sent as number 4, and slot index 1 as 2, which gives the "4" and
                // "2" expected below. The blanks around the name are trimmed.
                window->perso_Click(8);
                window->txtname->setText(" Kilian ");
                window->Label8_Click();
            });
        } else if (stage == 2 && choice && choice->isVisible() &&
                   FromQString(choice->Use[1]->text()) == "START") {
            poll.stop();
            // The name is copied while the window still exists. A non-empty secondSlot is also
            // what ends the wait after picConnect_Click.
            secondSlot = FromQString(choice->lblname[1]->text());
            QTimer::singleShot(0, [] { UnloadCharacterChoice(); });
        }
    });
    poll.start(5);
    menu.txtName->setText("essai");
    menu.txtPassword->setText("essai");
    menu.picConnect_Click();
    ASSERT_TRUE(PumpUntil([&] { return !secondSlot.empty(); }))
        << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_EQ(secondSlot, "Pseudo : Kilian");
    EXPECT_NE(server.ReceivedBytes().find(Wire({"addachara", "Kilian", "4", "2"})), std::string::npos)
        << tools::EncodeNotation(server.ReceivedBytes());
    // The one box is still that of the account creation: neither the login nor the new character
    // showed another.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(AccountRoad, PasswordChangeReachesTheServer) {
    frmMainMenu& menu = MainMenuWindow();
    bool answered = false;
    // Queued before the click that opens the window, because ucAniGIF2_Click returns only after
    // the modal window has closed. A failed ASSERT leaves just this lambda, so answered stays
    // false and the test stops on it afterwards.
    QTimer::singleShot(0, [&] {
        FraCle* window = PasswordChangeWindow();
        ASSERT_NE(window, nullptr);
        window->login->setText("essai");
        window->clesecu->setText("cle12");
        window->motdepasse->setText("nouveau1");
        window->Label8_Click();
        // Both waits run inside the modal one. The box is waited for only once the message has
        // arrived, and quitte_Click follows in either case, since without it the modal wait would
        // not end.
        answered = Received(Wire({"changementmotdepasse", "essai", "nouveau1", "cle12"})) && BoxShown(1);
        window->quitte_Click();
    });
    menu.ucAniGIF2_Click();
    ASSERT_TRUE(answered) << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Mot de passe chang\xE9."});
    ASSERT_NE(PasswordChangeWindow(), nullptr);
    // The close button hides the window without destroying it, so the pointer is still there.
    EXPECT_FALSE(PasswordChangeWindow()->isVisible());
    EXPECT_TRUE(menu.isVisible());
}

} // namespace
} // namespace client
