/*
 * Feeds server messages, already split into fields, to the dispatcher and checks the globals,
 * windows and message boxes they leave behind. Entering the world and the play loop are replaced
 * by counters, so a login can run to its end and return to the test. Where a message ends the
 * client, the tests expect a ProcessExit exception, usually after a box has been shown. One test
 * goes through a real connection instead, because it needs two messages to arrive together.
 */
#include "support/dispatch_parts.h"
#include "core/login_messages.h"

#include "net/dispatch.h"

#include "core/definitions.h"
#include "core/map_cache.h"
#include "core/play_loop.h"
#include "panels/enter_world.h"
#include "panels/frmQuorin.h"
#include "core/world_map.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/process.h"
#include "screens/Chargement.h"
#include "screens/FraWAIT.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "core/login_windows.h"
#include "support/login_fakes.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <utility>

namespace client {
namespace {

using test::TempAppFolder;

using Parts = std::vector<std::string>;

using test::Dispatch;

// The reception error box's text for error `number`, as the dispatcher shows it.
bool ShowsReceptionError(const test::ScriptedDialogs& dialogs, int number) {
    // Only the latest box is examined, since a notice may have been shown before the error.
    if (dialogs.shown.empty()) return false;
    const std::string& text = dialogs.shown.back().text;
    // The space after the number keeps error 7 from matching 70. The accented letter is accepted
    // either as written in this source or as the single byte E9.
    return text.find("Numéros de l'erreur : " + std::to_string(number) + " ") != std::string::npos ||
           text.find("Num\xE9ros de l'erreur : " + std::to_string(number) + " ") != std::string::npos;
}

class LoginMessages : public ::testing::Test {
protected:
    void SetUp() override {
        LocalSlot = 0;
        Playing = false;
        EnterWorldCalls = RunPlayLoopCalls = 0;
        // The replacements count calls in this fixture, so TearDown must remove them before the
        // object is gone.
        SetEnterWorldForTests([this] { ++EnterWorldCalls; });
        SetPlayLoopForTests([this] { ++RunPlayLoopCalls; });
    }
    void TearDown() override {
        SetPlayLoopForTests({});
        SetEnterWorldForTests({});
        UnloadLoginRoadWindows();
    }
    int EnterWorldCalls = 0;
    int RunPlayLoopCalls = 0;
    TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    TestExitGuard exits;
};

TEST_F(LoginMessages, StatusAnswerSetsTheCountsAndTheCaption) {
    // The third field is the capacity and the fourth the number of players; the second has no
    // effect on either, as the case with 7 shows. A negative count becomes 0, and so does text
    // that is not a number.
    struct Case {
        const char *f2, *f3, *f4;
        int32_t players, capacity;
    } cases[] = {
        {"0", "50", "3", 3, 50}, {"0", "50", "-2", 0, 50}, {"7", "10", "4", 4, 10}, {"x", "", "", 0, 0}};
    for (const Case& c : cases) {
        // Raised again in every pass, so that each answer is shown to clear it.
        AwaitingServerStatus = true;
        Dispatch(Parts({"demandedeconnexion", "0", c.f2, c.f3, c.f4}));
        EXPECT_FALSE(AwaitingServerStatus);
        EXPECT_EQ(PlayersConnected, c.players) << c.f4;
        EXPECT_EQ(ServerCapacity, c.capacity) << c.f3;
    }
    Dispatch(Parts({"demandedeconnexion", "0", "0", "50", "3", ""}));
    frmMainMenu& menu = MainMenuWindow();
    EXPECT_EQ(menu.enligne->text(),
              QString::fromUtf8("Serveur en ligne - Nombre de joueurs connectés : 3 / 50"));
    EXPECT_FALSE(menu.connexionOK->isHidden());
}

TEST_F(LoginMessages, PlainMsgCodesHideTheWaitBoxAndBringBackTheLogin) {
    // Code 6 is left out because it ends the client. Only 2 and 3 bring back the login, and only 9
    // leaves the wait box up.
    for (int code : {1, 2, 3, 4, 5, 9}) {
        ShowWaitBox();
        // Hidden again for each code; otherwise the login brought back by code 2 would still be
        // visible when code 4 is checked.
        HideLoginScreen();
        Dispatch(Parts({"plainmsg", "Compte inconnu", std::to_string(code), ""}));
        EXPECT_EQ(WaitBoxVisible(), code == 9) << code;
        EXPECT_EQ(MainMenuWindow().isVisible(), code == 2 || code == 3) << code;
    }
    EXPECT_EQ(dialogs.shown.size(), 6u);
    // An empty text does nothing, whatever the code.
    ShowWaitBox();
    Dispatch(Parts({"plainmsg", "", "1"}));
    EXPECT_TRUE(WaitBoxVisible());
    EXPECT_EQ(dialogs.shown.size(), 6u);
    // The notice is shown before its code is read: a missing or overflowing code still lets the
    // player read it, then takes the reception error path.
    for (const auto& [parts, error] : {std::pair{Parts{"plainmsg", "Compte bloqu\xE9"}, 9},
                                       std::pair{Parts{"plainmsg", "Compte bloqu\xE9", "1e400"}, 6}}) {
        dialogs.shown.clear();
        EXPECT_THROW(Dispatch(parts), ProcessExit);
        // Stops here if a box is missing, as the next lines read both entries.
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].text, "Compte bloqu\xE9");
        EXPECT_TRUE(ShowsReceptionError(dialogs, error)) << dialogs.shown[1].text;
        ClearReceptionFailure();
    }
}

TEST_F(LoginMessages, PlainMsgHidesAVisibleGameWindowUnlessTheClientIsOutdated) {
    frmQuorin& game = MainGameWindow();
    game.show();
    Dispatch(Parts({"plainmsg", "Serveur en maintenance", "2", ""}));
    EXPECT_FALSE(game.isVisible());
    EXPECT_TRUE(MainMenuWindow().isVisible());

    game.show();
    // Code 6 leaves by ending the client, so the game window is not put away first.
    EXPECT_THROW(Dispatch(Parts({"plainmsg", "Mise a jour", "6"})), ProcessExit);
    EXPECT_TRUE(game.isVisible());
    // TearDown unloads only the login windows, so this one is unloaded here.
    UnloadMainGameWindow();
}

TEST_F(LoginMessages, OutdatedClientStartsTheUpdaterOrSaysItIsMissing) {
    test::RecordingLauncher launcher;
    EXPECT_THROW(Dispatch(Parts({"plainmsg", "Mise a jour", "6"})), ProcessExit);
    EXPECT_TRUE(launcher.started.empty());
    // The notice comes first and the missing updater second; the client ends in either case.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "L'updateur est introuvable !");
    EXPECT_EQ(dialogs.shown[1].title, "Erreur");
    EXPECT_EQ(dialogs.shown[1].icon, MsgIcon::Critical);

    // The file's name differs in case from the Updater.exe that is started, so the lookup must not
    // depend on case.
    dir.Write("updater.EXE", "#!/bin/sh\n");
    EXPECT_THROW(Dispatch(Parts({"plainmsg", "Mise a jour", "6"})), ProcessExit);
    EXPECT_EQ(launcher.started, std::vector<std::string>{"Updater.exe"});
    // One more than before: the notice alone, with no complaint about the updater.
    EXPECT_EQ(dialogs.shown.size(), 3u);
}

TEST_F(LoginMessages, MaxInfoSetsTheLimitsAndTheTitle) {
    Dispatch(Parts(
        {"maxinfo", "  Le Jeu ", "10", "20", "30", "4", "50", "3", "6", "29", "19", "7", "99", "12", ""}));
    // The spaces around the title are trimmed before it is stored in both places.
    EXPECT_EQ(GameTitle, "Le Jeu");
    EXPECT_EQ(ApplicationTitle, "Le Jeu");
    EXPECT_EQ(MaxPlayers, 10);
    EXPECT_EQ(MaxMaps, 3);
    EXPECT_EQ(MaxMapX, 29);
    EXPECT_EQ(MaxMapY, 19);
    EXPECT_EQ(MaxQuests, 12);
    // 551 is 29 * 19, the two map limits multiplied as they stand, without adding one for index 0.
    EXPECT_EQ(SpellAnimationCapacity, 551);
    EXPECT_EQ(FloatingTextCount, 5);
    EXPECT_EQ(Emoticons.lower(), 0);
    // The limit is the highest index, so a 7 gives eight entries, 0 to 7.
    EXPECT_EQ(Emoticons.upper(), 7);
}

TEST_F(LoginMessages, AMaxInfoHandledWhileTheMapsAreReadEndsTheReading) {
    // Both arrive in one piece: the second is handled inside the first's yield before its first
    // map, and leaves no map to read.
    dir.Write(MapCacheFileName(1), "cache of the first world");
    test::ConnectedServer s("127.0.121.31", 32121);
    ASSERT_TRUE(s.ok());
    // A single send, with $ ending each message, so the second is already waiting when the first
    // yields. They differ in title and in the map limit, 3 against 0.
    s.server.Send("maxinfo|Grand|10|20|30|4|50|3|6|29|19|7|99|12|$maxinfo|Vide|10|20|30|4|50|0|6|29|19|7|99|12|$");
    ASSERT_TRUE(test::PumpUntil([] { return ApplicationTitle == "Vide"; }));
    // An outer handler that went on to map 1 after the table was emptied would show up here as an
    // error box. The streamed text is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
    EXPECT_EQ(MaxMaps, 0);
    EXPECT_TRUE(WorldMaps.empty());
    EXPECT_EQ(GameTitle, "Vide");
}

TEST_F(LoginMessages, HostileLimitsTakeTheErrorPathAndChangeNothing) {
    // Sets known good limits first, which the checks in the loop compare against.
    Dispatch(Parts({"maxinfo", "Jeu", "10", "20", "30", "4", "50", "3", "6", "29", "19", "7", "99", "12"}));
    struct Case {
        size_t field;
        const char* value;
        int error;
    } cases[] = {
        {2, "-1", ErrOverflow},         // negative player count
        {9, "-5", ErrOverflow},         // negative map width
        {2, "3000000000", ErrOverflow}, // beyond 32 bits
        {9, "70000", ErrOverflow},      // wider than a tile position can address
        {7, "2000000000", 7},           // two thousand million maps
        {2, "2147483647", 7},           // as many player slots
        {4, "2000000000", 7},           // NPC definitions
    };
    // A value outside its range gives ErrOverflow, while one that fits 32 bits but asks for far
    // too many entries gives error 7: 2147483647 is a valid number and fails only on size.
    for (const Case& c : cases) {
        // Built afresh so that just one field is bad. The title differs from the one in force,
        // which reveals a handler that stores the title before it has checked the limits.
        Parts parts{"maxinfo", "Autre", "10", "20", "30", "4", "50", "3", "6", "29", "19", "7", "99", "12"};
        parts[c.field] = c.value;
        EXPECT_THROW(Dispatch(parts), ProcessExit) << "accepted field " << c.field << " = " << c.value;
        EXPECT_TRUE(ShowsReceptionError(dialogs, c.error)) << c.value;
        ClearReceptionFailure();
        EXPECT_EQ(MaxPlayers, 10);
        EXPECT_EQ(MaxMaps, 3);
        EXPECT_EQ(GameTitle, "Jeu");
        // The table itself must keep its size, not just the limit that describes it.
        EXPECT_EQ(WorldMaps.upper(), 3);
    }
}

TEST_F(LoginMessages, ClassesDataFillsTheClassTable) {
    // The first number is the highest class index, so 1 announces two classes, each a name
    // followed by seven values.
    Dispatch(Parts({"classesdata", "1", "Guerrier", "1", "2", "3", "4", "5", "6", "7",
                    "Un nom de classe bien trop long", "0", "0", "0", "0", "0", "0", "70", ""}));
    EXPECT_EQ(MaxClassIndex, 1);
    ASSERT_EQ(ClassTemplates.upper(), 1);
    // Names have a fixed width of 20: shorter ones are padded with spaces and longer ones cut.
    EXPECT_EQ(ClassTemplates[0].Name, "Guerrier            ");
    EXPECT_EQ(ClassTemplates[1].Name, "Un nom de classe bie");
    // The values are not stored in the order they arrive: the seventh goes to slot 1, the third to
    // sixth go to slots 2 to 5, and the first two go to slots 6 and 7. Slot 8 is not sent and
    // stays 0. Entry 0 of this array is filler, as the loop starts at 1.
    const int want[9] = {0, 7, 3, 4, 5, 6, 1, 2, 0};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(ClassTemplates[0].ClassValues[i], want[i]) << i;
    EXPECT_EQ(ClassTemplates[1].ClassValues[1], 70);
    // No class follows, yet the error is an overflow and not a missing field, so the index is
    // checked before any class is read.
    EXPECT_THROW(Dispatch(Parts({"classesdata", "256"})), ProcessExit);
    EXPECT_TRUE(ShowsReceptionError(dialogs, ErrOverflow));
    ClearReceptionFailure();
    // The class breaks off after its first value, so reading the next one runs past the end of the
    // fields.
    EXPECT_THROW(Dispatch(Parts({"classesdata", "0", "Guerrier", "1"})), ProcessExit);
    EXPECT_TRUE(ShowsReceptionError(dialogs, ErrIndexOutOfRange));
    ClearReceptionFailure();
}

TEST_F(LoginMessages, LoginOkAndInGameArriveWhileTheCharacterChoiceWaits) {
    ShowWaitBox();
    bool sawChoice = false;
    // The handler for allchars does not return while the choice is open. The timer fires inside
    // its wait, which is the only point where the test can look at the window and answer.
    QTimer::singleShot(0, [&] {
        fraPers* choice = CharacterChoiceWindow();
        ASSERT_NE(choice, nullptr);
        sawChoice = choice->isVisible();
        EXPECT_FALSE(WaitBoxVisible());
        // Each character takes three fields: name, class and level. The texts are trimmed and 12.0
        // is shown as 12. An empty name marks a free place, whose button offers creation.
        EXPECT_EQ(choice->Use[0]->text(), "START");
        EXPECT_EQ(choice->lblname[0]->text(), "Pseudo : Yann");
        EXPECT_EQ(choice->lblclass[0]->text(), "Personnage : Guerrier");
        EXPECT_EQ(choice->lbllevel[0]->text(), "Level 12");
        EXPECT_EQ(choice->Use[1]->text(), "CREER");
        EXPECT_EQ(choice->lblclass[1]->text(), "Place Vide");
        EXPECT_EQ(choice->lblname[1]->text(), "");
        // The server's answers are handled from inside the waiting handler.
        Dispatch(Parts({"loginok", "4", ""}));
        Dispatch(Parts({"ingame", "1", ""}));
        // Closing the choice ends the wait; without this the outer dispatch would not return.
        UnloadCharacterChoice();
    });
    Dispatch(Parts({"allchars", " Yann ", "Guerrier ", "12.0", "", "", "0", "Victor", "Prince", "40", ""}));
    // Proves that the timer ran during the wait, as its own checks would otherwise be skipped
    // unnoticed.
    EXPECT_TRUE(sawChoice);
    EXPECT_EQ(LocalSlot, 4);
    EXPECT_TRUE(Playing);
    // Exactly one call each, although ingame was handled inside another message's handler.
    EXPECT_EQ(EnterWorldCalls, 1);
    EXPECT_EQ(RunPlayLoopCalls, 1);
    EXPECT_TRUE(MainMenuWindow().picConnect->isHidden());
    EXPECT_FALSE(MainMenuWindow().isVisible());
    ASSERT_NE(LoadingWindow(), nullptr);
    EXPECT_TRUE(LoadingWindow()->isVisible());
    EXPECT_EQ(LoadingWindow()->ProgressTwips(), 0);
}

TEST_F(LoginMessages, AlertMsgShowsTheTextThenShutsDown) {
    // The box takes its caption from this global, so it is set to a known value first.
    GameTitle = "Le Jeu";
    EXPECT_THROW(Dispatch(Parts({"alertmsg", "Banni", ""})), ProcessExit);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Banni");
    EXPECT_EQ(dialogs.shown[0].title, "Le Jeu");
    // The menu is brought up even though the client is about to end.
    EXPECT_TRUE(MainMenuWindow().isVisible());
}

} // namespace
} // namespace client
