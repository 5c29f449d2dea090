// The login road against a scripted server on this test program's own loopback addresses
// (127.0.18.x, the game's port): status request and poll, the connect button's refusals, the exact
// login request, the remembered account, the links, and the road to the character choice and into
// the game.
#include "client_tokens.h"
#include "core/definitions.h"
#include "panels/enter_world.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/account_senders.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "platform/clock.h"
#include "platform/host_info.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/tcp_client.h"
#include "screens/remembered_password.h"
#include "platform/text_encoding.h"
#include "screens/FraNewPers.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "core/login_windows.h"
#include "support/login_fakes.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace client {
namespace {

using test::ListenOnFreeAddress;
using test::PumpUntil;
using tools::ScriptedServer;

// SetUp writes the same number as text into Config/IpConfig.ini, so the two must change together.
constexpr uint16_t kPort = 5236;
// The length is given because the first byte is a NUL: built from the bare literal, the string
// would stop there and be empty.
const std::string kTrailer = std::string("\0\xED", 2);

// Puts one NUL between parts and none at either end. An empty part still counts, so {"", "0",
// "4021"} gives NUL 0 NUL 4021, which can follow a command word directly.
std::string Joined(std::initializer_list<std::string> parts) {
    std::string out;
    // A flag and not out.empty(), because an empty first part must still be followed by its
    // separator.
    bool first = true;
    for (const std::string& p : parts) {
        if (!first) out += '\0';
        out += p;
        first = false;
    }
    return out;
}

// The windows, the socket and the counters are globals that outlive a test, so SetUp puts the
// counters back to their start values and TearDown removes windows, hooks and connection.
class LoginRoad : public ::testing::Test {
protected:
    // Each test its own address, so the tests of this program can run side by side.
    LoginRoad() : address("127.0.18." + std::to_string(AddressOf(CurrentTest()))) {}
    static std::string CurrentTest() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // The last byte is 10 plus the test's place in the table: ConnectButtonRefusals, at index 2,
    // asks for 127.0.18.12. A new or renamed LoginRoad test needs its exact name here, and
    // inserting one in the middle shifts those after it.
    static int AddressOf(const std::string& test) {
        static const char* const kTests[] = {"StatusRequestAtLoadKeepsTheSeparatorThePollDoesNot",
                                             "PollMarksTheServerClosedWhenItCannotConnect",
                                             "ConnectButtonRefusals",
                                             "ConnectButtonWithoutServer",
                                             "LoginRequestFieldsAndTheRememberedAccount",
                                             "AnOldPlainPasswordStillFillsTheBox",
                                             "LinkButtonsOpenOnlyWebAddresses",
                                             "PasswordChangeIsRefusedWhileTheServerShowsClosed",
                                             "FromLoginToTheGame",
                                             "CharacterChoiceCloseAndCreation",
                                             "SampleScenarioLeadsToTheCharacterChoice",
                                             "TypingWhileTheStatusAnswerArrives"};
        for (int i = 0; i < static_cast<int>(std::size(kTests)); ++i)
            if (test == kTests[i]) return 10 + i;
        // This failure doesn't stop the function, so a value must still be returned; 200 lies
        // outside the 10 to 21 given to the listed tests.
        ADD_FAILURE() << "no address for " << test;
        return 200;
    }

    void SetUp() override {
        // The constructor's address is only a proposal. What comes back replaces it and goes into
        // both IpConfig.ini and ConnectedMenu, so listening has to come before the file is
        // written.
        address = ListenOnFreeAddress(server, address, kPort);
        ASSERT_FALSE(address.empty());
        dir.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=" + address + "\r\nPORT=5236\r\n");
        tools::WriteClientTokens(dir.path());
        ClearIniCache();
        AwaitingServerStatus = false;
        // Zero players out of zero places is the state before any status answer, in which the
        // connect button refuses.
        PlayersConnected = ServerCapacity = 0;
        LocalSlot = 0;
        Playing = false;
        SetEnterWorldForTests([] {});
        // Counts entries into the play loop in place of running it, so a test can wait for loops
        // == 1. The hook holds this fixture's pointer, so TearDown must take it out before the
        // fixture is destroyed.
        SetPlayLoopForTests([this] { ++loops; });
    }
    void TearDown() override {
        SetPlayLoopForTests({});
        SetEnterWorldForTests({});
        UnloadLoginRoadWindows();
        CloseSocket();
        ClearReceptionFailure();
    }

    // The login screen pointed at the scripted server and connected.
    frmMainMenu& ConnectedMenu() {
        // Sets the address directly and skips Load(), so no account is filled in. The checks are
        // EXPECT and not ASSERT because ASSERT can't be used in a function that returns a value.
        frmMainMenu& menu = MainMenuWindow();
        menu.ServerAddress = address;
        EXPECT_TRUE(menu.CheckServerStatus());
        EXPECT_TRUE(PumpUntil([&] { return server.HasClient(); }));
        return menu;
    }
    // Searches everything received since the last ClearReceived, so earlier bytes can satisfy it
    // and extra bytes go unnoticed. Tests that need the exact traffic clear first and then compare
    // ReceivedBytes as a whole.
    bool Received(const std::string& bytes) {
        return PumpUntil([&] { return server.ReceivedBytes().find(bytes) != std::string::npos; });
    }

    std::string address;
    // The folder and the fakes below are members, so they last until after TearDown and are still
    // in place while it unloads the windows.
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::ScriptedSecretStore secrets;
    test::RecordingWebOpener links;
    // LoginRequestFieldsAndTheRememberedAccount expects this name and these six bytes, as
    // 00-1A-2B-3C-4D-5E, at the end of the login request.
    FixedHostInfo host{"poste-18", std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
    TestExitGuard exits;
    ScriptedServer server;
    int loops = 0;
};

// Both requests carry the same fields, but the one from Load ends in NUL and 0xED and the one from
// the timer in 0xED alone. In the answer the capacity, 50, comes before the player count, 3, while
// the status line shows them the other way round.
TEST_F(LoginRoad, StatusRequestAtLoadKeepsTheSeparatorThePollDoesNot) {
    server.AddRule("demandedeconnexion", "demandedeconnexion|0|0|50|3|$");
    frmMainMenu& menu = MainMenuWindow();
    menu.Load();
    ASSERT_TRUE(Received("demandedeconnexion" + Joined({"", "0", "4021"}) + kTrailer));
    ASSERT_TRUE(PumpUntil([&] { return ServerCapacity == 50; }));
    EXPECT_EQ(FromQString(menu.enligne->text()),
              "Serveur en ligne - Nombre de joueurs connect\xE9s : 3 / 50");
    EXPECT_FALSE(menu.connexionOK->isHidden());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(GetIniValue("INFO", "back", "Config/Account.ini"), "0");

    // Without this the load's request would still be in the buffer and the whole-buffer comparison
    // below would fail.
    server.ClearReceived();
    menu.tmr_etatserveur_Timer();
    ASSERT_TRUE(Received("demandedeconnexion" + Joined({"", "0", "4021"}) + "\xED"));
    EXPECT_EQ(server.ReceivedBytes(), "demandedeconnexion" + Joined({"", "0", "4021"}) + "\xED");
}

TEST_F(LoginRoad, PollMarksTheServerClosedWhenItCannotConnect) {
    frmMainMenu& menu = MainMenuWindow();
    menu.ServerAddress = "127.0.18.250"; // nobody listens there
    // The button is shown first so that finding it hidden afterwards proves the poll hid it.
    menu.connexionOK->show();
    FakeClock clock; // the connection waits run on this clock: no real 3 s waits
    menu.tmr_etatserveur_Timer();
    EXPECT_EQ(FromQString(menu.enligne->text()), std::string(26, ' ') + "...::: Jeux fermer :::...");
    EXPECT_TRUE(menu.connexionOK->isHidden());
}

// Each row sets the whole state the button looks at and says whether a box appears, a request
// leaves and the wait box stays. Blanks around the password don't count: " pw " is refused as two
// characters. Three are enough, since "Bob" passes and "ab" doesn't. A player who already has a
// slot gets the wait box but no second request.
TEST_F(LoginRoad, ConnectButtonRefusals) {
    struct Case {
        const char* what;
        int players, capacity;
        const char *name, *password;
        int localSlot;
        const char* box; // nullptr: no box
        bool sent, waitBoxAfter;
    } cases[] = {
        {"before any status", 0, 0, "Bob", "secret", 0,
         "Aucune place disponible ou le serveur est actuellement hors ligne", false, false},
        {"server full", 50, 50, "Bob", "secret", 0,
         "Aucune place disponible ou le serveur est actuellement hors ligne", false, false},
        {"blank name", 3, 50, "   ", "secret", 0, nullptr, false, false},
        {"empty password", 3, 50, "Bob", "", 0, nullptr, false, false},
        {"short name", 3, 50, "ab", "secret", 0,
         "Votre nom et votre mot de passe doivent contenir plus de 3 caract\xE9res", false, false},
        {"short password", 3, 50, "Bob", " pw ", 0,
         "Votre nom et votre mot de passe doivent contenir plus de 3 caract\xE9res", false, false},
        {"already in", 3, 50, "Bob", "secret", 2, nullptr, false, true},
        {"accepted", 3, 50, "Bob", "secret", 0, nullptr, true, true},
    };
    frmMainMenu& menu = ConnectedMenu();
    for (const Case& c : cases) {
        // The scripted server has no status rule here, so the counts are set by hand and no answer
        // overwrites them.
        PlayersConnected = c.players;
        ServerCapacity = c.capacity;
        LocalSlot = c.localSlot;
        // A wait box left by the row before would make the button do nothing, and this row would
        // test nothing.
        HideWaitBox();
        dialogs.shown.clear();
        server.ClearReceived();
        menu.txtName->setText(ToQString(c.name));
        menu.txtPassword->setText(ToQString(c.password));
        menu.picConnect_Click();
        // A request that should come can be waited for; one that should not come can only be given
        // time, here 30 ms, before the check that it is absent.
        if (c.sent)
            EXPECT_TRUE(Received("demandelogin")) << c.what;
        else
            test::PumpFor(30);
        EXPECT_EQ(server.ReceivedBytes().find("demandelogin") != std::string::npos, c.sent) << c.what;
        if (c.box) {
            // An ASSERT, because the next line reads the first box and there must be one.
            ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
            EXPECT_EQ(dialogs.shown[0].text, c.box) << c.what;
        } else {
            EXPECT_TRUE(dialogs.shown.empty()) << c.what;
        }
        EXPECT_EQ(WaitBoxVisible(), c.waitBoxAfter) << c.what;
    }
    // While the wait box shows, the button does nothing.
    server.ClearReceived();
    // Relies on "accepted" being the last row, as it leaves the wait box showing.
    menu.picConnect_Click();
    test::PumpFor(30);
    EXPECT_EQ(server.ReceivedBytes(), "");
}

// The counts are 0 and 0 here too, yet the box speaks of the connection and not of free places, so
// the connection is tested before the capacity.
TEST_F(LoginRoad, ConnectButtonWithoutServer) {
    frmMainMenu& menu = MainMenuWindow();
    menu.ServerAddress = "127.0.18.250";
    FakeClock clock;
    menu.CheckServerStatus();
    menu.picConnect_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Tu n'es pas connect\xE9 au serveur");
    EXPECT_FALSE(WaitBoxVisible());
}

// The name is sent without its outer blanks, the password exactly as typed. Without an adapter its
// field is empty but keeps its separators, so the host name stays in the same position.
TEST_F(LoginRoad, LoginRequestFieldsAndTheRememberedAccount) {
    const auto& t = tools::SampleClientTokens();
    struct Case {
        std::optional<std::vector<uint8_t>> adapter;
        std::string adapterText;
    } cases[] = {{std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, "00-1A-2B-3C-4D-5E"},
                 {std::nullopt, ""}};
    frmMainMenu& menu = ConnectedMenu();
    PlayersConnected = 3;
    ServerCapacity = 50;
    for (const Case& c : cases) {
        host.adapter = c.adapter;
        // The first pass leaves the wait box up, which would block the second click.
        HideWaitBox();
        server.ClearReceived();
        menu.txtName->setText("  Bob ");
        menu.txtPassword->setText(" pass word ");
        menu.Check2->setChecked(true);
        menu.picConnect_Click();
        std::string want =
            "demandelogin" + std::string(1, '\0') +
            Joined({"Bob", " pass word ", "0", "1", "0", t[0], t[1], t[2], t[3], c.adapterText, "poste-18"}) +
            kTrailer;
        ASSERT_TRUE(Received(want)) << tools::EncodeNotation(server.ReceivedBytes());
        // Received only proves the request is in there; this proves nothing else was sent with it.
        EXPECT_EQ(server.ReceivedBytes(), want);
    }
    // Pins the lengths of the sample tokens, so a change to the sample data shows up here.
    EXPECT_EQ(t[0].size(), 87u);
    EXPECT_EQ(t[1].size(), 93u);
    EXPECT_EQ(t[2].size(), 91u);
    EXPECT_EQ(t[3].size(), 93u);

    // The account as typed; the password only in the secret store.
    EXPECT_EQ(dir.Read("Config/Account.ini").find("pass word"), std::string::npos);
    // Stored under the trimmed account name, with the password's blanks kept.
    EXPECT_EQ(secrets.secrets.at("Bob"), " pass word ");
    // Unloading makes the next MainMenuWindow() a new window, so the boxes below are filled from
    // what was saved and not left over from typing. The password comes back trimmed, although it
    // was stored and sent with its blanks.
    UnloadLoginRoadWindows();
    MainMenuWindow().Load();
    EXPECT_EQ(MainMenuWindow().txtName->text(), "Bob");
    EXPECT_EQ(MainMenuWindow().txtPassword->text(), "pass word");
    EXPECT_TRUE(MainMenuWindow().Check2->isChecked());
}

// A key with a blank value counts as missing just like an absent one, and the message ends in "it"
// for one missing token and "them" for several.
TEST(ClientTokens, MissingOnesAreEmptyAndNamedOnStandardError) {
    struct Case {
        const char* what;
        const char* file; // nullptr: no file at all
        const char* line;
    } cases[] = {
        {"no file", nullptr,
         "Config/ClientId.ini [CLIENT]: no Token1, Token2, Token3, Token4; the login request sends them empty.\n"},
        {"two keys", "[CLIENT]\r\nToken1=a\r\nToken3=c\r\n",
         "Config/ClientId.ini [CLIENT]: no Token2, Token4; the login request sends them empty.\n"},
        {"one key blank", "[CLIENT]\r\nToken1=a\r\nToken2=b\r\nToken3=\r\nToken4=d\r\n",
         "Config/ClientId.ini [CLIENT]: no Token3; the login request sends it empty.\n"},
        {"all four", "[CLIENT]\r\nToken1=a\r\nToken2=b\r\nToken3=c\r\nToken4=d\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAppFolder dir;
        ClearIniCache();
        if (c.file) dir.Write("Config/ClientId.ini", c.file);
        ::testing::internal::CaptureStderr();
        // Only this call runs while standard error is captured, so the comparison sees its message
        // alone.
        const auto tokens = ClientTokens();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
        // c.file is tested first because a std::string can't be built from a null pointer. The
        // second token is "b" in the rows that define it and empty in the others.
        EXPECT_EQ(tokens[1], c.file && std::string(c.file).find("Token2=b") != std::string::npos ? "b" : "");
    }
    ClearIniCache();
}

// The file holds the password itself and not kSecretStoreMarker, so it is used as it stands and
// the secret store stays out of it. Blanks around the account name are dropped.
TEST_F(LoginRoad, AnOldPlainPasswordStillFillsTheBox) {
    dir.Write("Config/Account.ini", "[INFO]\r\nAccount= Bob \r\nPassword=oldpass\r\n");
    MainMenuWindow().Load();
    EXPECT_EQ(MainMenuWindow().txtName->text(), "Bob");
    EXPECT_EQ(MainMenuWindow().txtPassword->text(), "oldpass");
    EXPECT_TRUE(MainMenuWindow().Check2->isChecked());
}

TEST_F(LoginRoad, LinkButtonsOpenOnlyWebAddresses) {
    struct Case {
        const char* value;
        bool opened;
    } cases[] = {{"https://forum.example.org/", true},
                 {"", false},
                 {"file:///etc/passwd", false},
                 {"Updater.exe", false}};
    // The same value goes under both keys and both buttons are clicked, hence two openings or
    // none. The window isn't reloaded between rows, so the buttons must read the file when
    // clicked.
    for (const Case& c : cases) {
        links.opened.clear();
        dir.Write("Config/Serveur.ini",
                  std::string("[SERVER0]\r\nforum=") + c.value + "\r\nfacebook=" + c.value + "\r\n");
        MainMenuWindow().ucAniGIF3_Click();
        MainMenuWindow().ucAniGIF4_Click();
        EXPECT_EQ(links.opened.size(), c.opened ? 2u : 0u) << c.value;
    }
}

// The socket is connected but no status answer has come, so the refusal depends on the status
// shown and not on the connection.
TEST_F(LoginRoad, PasswordChangeIsRefusedWhileTheServerShowsClosed) {
    frmMainMenu& menu = ConnectedMenu();
    menu.ucAniGIF2_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Jeux fermer ou version du jeux non \xE0 jour!");
    EXPECT_EQ(PasswordChangeWindow(), nullptr);
}

TEST_F(LoginRoad, FromLoginToTheGame) {
    server.AddRule("demandedeconnexion", "demandedeconnexion|0|0|100|3|$");
    // Stands before the general demandelogin rule, which would match this account's request as
    // well.
    server.AddRule("demandelogin|Mauvais|", "plainmsg|Mot de passe incorrect|1|$");
    // One answer carries three messages. The 1 after classesdata is the highest class index, so
    // two classes follow. allchars has three fields per slot, and the run of empty ones is the
    // free second slot.
    server.AddRule("demandelogin", "maxinfo|Le Jeu|20|50|50|10|50|5|20|29|19|10|100|20|$"
                                   "classesdata|1|Guerrier|1|2|3|4|5|6|7|Mage|1|2|3|4|5|6|7|$"
                                   "allchars|Yann|Guerrier|12||||Victor|Mage|30|$");
    server.AddRule("usagatovel", "loginok|2|$ingame|1|$");
    frmMainMenu& menu = MainMenuWindow();
    menu.Load();
    ASSERT_TRUE(PumpUntil([&] { return ServerCapacity == 100; }));

    // Refused through a notice: the box, then the wait box goes.
    menu.txtName->setText("Mauvais");
    menu.txtPassword->setText("secret");
    menu.picConnect_Click();
    ASSERT_TRUE(PumpUntil([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(dialogs.shown[0].text, "Mot de passe incorrect");
    EXPECT_TRUE(PumpUntil([] { return !WaitBoxVisible(); }));

    // Accepted: limits, classes, the character choice; START plays the first character.
    bool choiceShown = false;
    QTimer poll;
    // The character choice keeps control while it is open, so the steps on it run from a timer set
    // up before the click.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        fraPers* choice = CharacterChoiceWindow();
        if (!choice || !choice->isVisible()) return;
        // Stopped before anything else, so these steps run once even if Use_Click lets events
        // through.
        poll.stop();
        choiceShown = true;
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(choice->lblname[2]->text(), "Pseudo : Victor");
        EXPECT_EQ(choice->Use[1]->text(), "CREER");
        // Buttons count from 0 and slots from 1: button 0 gives ChosenSlot 1 and sends "1" in
        // usagatovel.
        choice->Use_Click(0);
    });
    poll.start(5);
    // Only the name changes; "secret" is still in the password box from the refused try.
    menu.txtName->setText("Bob");
    menu.picConnect_Click();
    ASSERT_TRUE(PumpUntil([&] { return loops == 1; }, 5000));
    EXPECT_TRUE(choiceShown);
    EXPECT_EQ(GameTitle, "Le Jeu");
    EXPECT_EQ(MaxMaps, 5);
    EXPECT_EQ(MaxClassIndex, 1);
    // The 2 comes from the loginok answer to usagatovel, and is not the chosen character's slot.
    EXPECT_EQ(LocalSlot, 2);
    EXPECT_TRUE(Playing);
    EXPECT_EQ(ChosenSlot, 1);
    EXPECT_EQ(CharacterChoiceWindow(), nullptr);
    EXPECT_FALSE(menu.tmr_etatserveur->isActive());
    EXPECT_NE(server.ReceivedBytes().find("usagatovel" + Joined({"", "1"}) + kTrailer), std::string::npos)
        << tools::EncodeNotation(server.ReceivedBytes());
}

TEST_F(LoginRoad, CharacterChoiceCloseAndCreation) {
    ClassTemplates.Resize(0, 2);
    // The names are padded with blanks as test data; the creation window's list must show them
    // trimmed.
    ClassTemplates[0].Name = "Guerrier            ";
    ClassTemplates[1].Name = "Mage                ";
    ClassTemplates[2].Name = "Archer              ";
    MaxClassIndex = 2;
    ConnectedMenu();
    // Slot 0 stays empty so that Enter leads to creation, while slot 1 is filled for the START
    // check at the end.
    std::array<CharacterSlotInfo, 3> entries{};
    entries[1] = {"Yann", "Guerrier", "12"};

    // Enter on an empty first slot opens the creation for slot 1 with every class.
    QTimer::singleShot(0, [&] {
        // Queued before Enter is sent, so that it still runs if the creation window holds control
        // inside sendEvent.
        QTimer::singleShot(0, [&] {
            FraNewPers* creation = CharacterCreationWindow();
            ASSERT_NE(creation, nullptr);
            EXPECT_EQ(creation->cmbClass->count(), 3);
            EXPECT_EQ(creation->cmbClass->itemText(0), "Guerrier");
            EXPECT_EQ(creation->cmbClass->itemText(2), "Archer");
            EXPECT_EQ(creation->cmbClass->currentIndex(), 0);
            creation->hide();
            // Closing the choice closes the connection and brings the login screen back.
            QTimer::singleShot(0, [] { CharacterChoiceWindow()->Label2_Click(); });
        });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(CharacterChoiceWindow(), &enter);
    });
    // Returns only once the choice is closed, so the steps that close it must be queued
    // beforehand.
    ShowCharacterChoice(entries);
    EXPECT_EQ(ChosenSlot, 1);
    EXPECT_EQ(CharacterChoiceWindow(), nullptr);
    EXPECT_TRUE(MainMenuWindow().isVisible());
    EXPECT_NE(Socket().State(), TcpClient::StateConnected);

    // After the server accepted a character, START does nothing.
    ConnectedMenu();
    // A slot other than 0 means the server has already accepted a character.
    LocalSlot = 2;
    server.ClearReceived();
    QTimer::singleShot(0, [&] {
        // Slot 1 holds Yann, so without the accepted slot this click would ask to play him.
        CharacterChoiceWindow()->Use_Click(1);
        EXPECT_NE(CharacterChoiceWindow(), nullptr);
        UnloadCharacterChoice();
    });
    ShowCharacterChoice(entries);
    test::PumpFor(30);
    EXPECT_EQ(server.ReceivedBytes().find("usagatovel"), std::string::npos);
}

// The sample server's scenario knows the sample folder's identification texts: its account gets
// through to the character choice, with the status line online.
TEST_F(LoginRoad, SampleScenarioLeadsToTheCharacterChoice) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/scenarios/sample.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    std::string error;
    ASSERT_TRUE(
        server.LoadScenario(std::string_view(text.constData(), static_cast<size_t>(text.size())), &error))
        << error;
    frmMainMenu& menu = MainMenuWindow();
    menu.Load();
    ASSERT_TRUE(PumpUntil([&] { return ServerCapacity == 100; }));
    EXPECT_EQ(FromQString(menu.enligne->text()).substr(0, 16), "Serveur en ligne");

    std::array<std::string, 3> names;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        fraPers* choice = CharacterChoiceWindow();
        if (!choice || !choice->isVisible()) return;
        poll.stop();
        // The texts are copied before the unload, because the labels go away with the window.
        for (int i = 0; i < 3; ++i)
            names[i] = FromQString(choice->lblname[i]->text());
        UnloadCharacterChoice();
    });
    poll.start(5);
    menu.txtName->setText("essai");
    menu.txtPassword->setText("essai");
    menu.picConnect_Click();
    // The first name serves as the sign that the timer has done its work. The second can't, since
    // a free slot leaves its label empty.
    ASSERT_TRUE(PumpUntil([&] { return !names[0].empty(); }, 5000))
        << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_EQ(names, (std::array<std::string, 3>{"Pseudo : Yann", "", "Pseudo : Chloe"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A player clicks into the account box and types during the first seconds, while the login screen
// starts (its background animation, the remembered password) and while the status answers of the
// load and of a poll come in, piece by piece: the answers are all read, the typed keys all land in
// the box, and no box shows.
TEST_F(LoginRoad, TypingWhileTheStatusAnswerArrives) {
    // The ~ marks cut the answer into pieces sent apart, at awkward places: the capacity 100
    // arrives as "1" and "00", the second message is glued to the end of the first, and the third
    // is cut inside its command word. The player counts are 3, 4, then 5, so 5 shows that the last
    // message was read.
    server.AddRule("demandedeconnexion",
                   "!pause 60~demandedeconnexion~|0|~1|1~00|~3~|~$demandedeconnexion|0|1|100|4|$~!pause 40~"
                   "demande~deconnexion|0|1|100|5|$");
    // The marker in place of a password sends the lookup to the secret store, where the next line
    // puts the real one.
    dir.Write("Config/Account.ini",
              "[INFO]\r\nAccount=essai\r\nPassword=" + std::string(kSecretStoreMarker) + "\r\n");
    secrets.secrets["essai"] = "motdepasse";
    frmMainMenu& menu = MainMenuWindow();
    menu.Load();
    EXPECT_EQ(FromQString(menu.txtPassword->text()), "motdepasse");

    std::string typed;
    const std::string keys = "abcdefghijklmno";
    bool polled = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The click puts the cursor where the mouse is, so End follows to make the keys land after
        // "essai". Doing it again at the ninth key checks that a click in mid-typing loses
        // nothing.
        if (i == 0 || i == 8) {
            QTest::mouseClick(menu.txtName, Qt::LeftButton, {}, QPoint(menu.txtName->width() - 2, 3));
            QTest::keyClick(menu.txtName, Qt::Key_End);
        }
        if (i == 6) {
            // The poll comes round while the player types.
            QTimer::singleShot(0, &menu, [&] {
                menu.tmr_etatserveur_Timer();
                polled = true;
            });
        }
        QTest::keyClick(menu.txtName, keys[i]);
        typed += keys[i];
        // Fifteen keys at 25 ms make at least 375 ms of typing, longer than the 100 ms of pauses
        // in one answer, so pieces arrive between keys.
        test::PumpFor(25);
    }
    // The load's own answer can already bring the count to 5, so polled is needed to be sure the
    // poll has run too.
    ASSERT_TRUE(PumpUntil([&] { return polled && PlayersConnected == 5; }))
        << tools::EncodeNotation(server.ReceivedBytes());
    EXPECT_EQ(FromQString(menu.txtName->text()), "essai" + typed);
    EXPECT_EQ(ServerCapacity, 100);
    EXPECT_EQ(FromQString(menu.enligne->text()), "Serveur en ligne - Nombre de joueurs connect\xE9s : 5 / 100");
    EXPECT_FALSE(ReceptionFailed());
    // The message after << is evaluated only on failure, so shown[0] isn't read when the list is
    // empty.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
    EXPECT_EQ(exits.exits(), 0);
}

} // namespace
} // namespace client
