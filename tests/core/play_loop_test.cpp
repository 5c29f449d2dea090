/*
 * Drives the play loop pass by pass against a local server and a fake clock, and calls the idle
 * rules directly with chosen ticks. A test sets the global play state and the local character,
 * runs passes, then reads the result from the flags, the messages the server received, the
 * recorded boxes or the exit, which arrives as an exception. Tests that need the server or the
 * clock call Connect first, and BeginPlayLoop prepares the run record before its first pass.
 */
#include "core/play_loop.h"
#include "support/fake_view_windows.h"

#include "core/definitions.h"
#include "core/frame_composition.h"
#include "core/game_view_windows.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/sheets.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/sheet_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <optional>

namespace client::test {
namespace {

class PlayLoopTest : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    TestExitGuard exits;
    // Server and clock stay empty until Connect; a test that passes its ticks by hand can do
    // without both.
    std::optional<ConnectedServer> server;
    std::optional<FakeClock> clock;
    PlayLoopRun run;

    // Each test brings its own port, so no test has to wait for the port of another to become
    // free.
    void Connect(uint16_t port) {
        server.emplace("127.0.17.1", port);
        ASSERT_TRUE(server->ok());
        clock.emplace(100000); // after connecting: the connection waits on the real clock
    }

    // Keys, flags and tables are globals that outlive a test, so they are all put back here. The
    // map and player limits are set before SizeLimitTables, which sizes the tables from them.
    void SetUp() override {
        ForgetWatchedKeys();
        ReleaseAllKeys();
        InitKeyNames();
        MaxMapX = 29, MaxMapY = 19, MaxPlayers = 4;
        SizeLimitTables();
        WorldMaps[1].Cells.Resize(MaxMapX, MaxMapY);
        LocalSlot = 1;
        StorePlayerName(1, "Local");
        Characters[1].Map = 1;
        Characters[1].X = 10, Characters[1].Y = 10;
        AwaitingMap = HideMapObjects = MapEditing = false;
        DirUp = DirDown = DirLeft = DirRight = RunHeld = AttackHeld = KiHeld = false;
        Playing = true;
    }
    // Drops the fake clock while the server and the other members still exist.
    void TearDown() override { clock.reset(); }

    // Passes until `ms` of the clock have gone by.
    void RunFor(uint32_t ms) {
        // The passes themselves move the fake clock forward; that is what ends the loop below.
        const uint32_t start = clock->Now();
        while (clock->Now() - start < ms) ASSERT_TRUE(RunPlayPass(run));
    }

    // Gives the events 50 ms to bring in what was sent. The name is matched together with its zero
    // byte, so a longer name with the same beginning does not count. Nothing is removed: a test
    // that counts anew calls ClearReceived first.
    std::vector<std::string> Received(std::string_view name) {
        PumpFor(50);
        std::vector<std::string> out;
        for (const std::string& m : server->server.ReceivedMessages())
            if (m.rfind(std::string(name) + '\0', 0) == 0) out.push_back(m);
        return out;
    }
};

TEST_F(PlayLoopTest, PassAndTickRatesFollowTheSystemTick) {
    Connect(31711);
    struct Case {
        bool coarse;
        long passesMin, passesMax, ticksMin, ticksMax;
    };
    // The 1/64 s tick: every pass lasts one step and ticks. A millisecond clock: 12 ms passes of
    // which only every other one may tick.
    const Case cases[] = {{true, 64, 65, 64, 65}, {false, 82, 84, 41, 43}};
    for (const Case& c : cases) {
        clock->SetCoarse(c.coarse);
        // Starts the counts again: the second case expects 82 to 84 passes in all, not on top of
        // the 64 of the first.
        BeginPlayLoop(run);
        // In 1000 ms there are 64 steps of 15.625 ms, or 1000 / 12 = 83.3 passes of 12 ms, half of
        // which give 41.7 ticks; the ranges leave room for the pass cut at either end.
        RunFor(1000);
        EXPECT_GE(run.passes, c.passesMin) << c.coarse;
        EXPECT_LE(run.passes, c.passesMax) << c.coarse;
        EXPECT_GE(run.ticks, c.ticksMin) << c.coarse;
        EXPECT_LE(run.ticks, c.ticksMax) << c.coarse;
    }
}

TEST_F(PlayLoopTest, AWalkedTileTakes250msAndARunTile125ms) {
    Connect(31712);
    clock->SetCoarse(true);
    BeginPlayLoop(run);
    RunPlayPass(run);
    for (auto [kind, ticks, ms] : {std::tuple{1, 16, 250}, std::tuple{2, 8, 125}}) {
        CharacterState& me = Characters[1];
        // The offset of -32 runs to 0, and MoveKind falls to 0 on arrival. Walking takes 32 / 16 =
        // 2 pixels a tick and running 32 / 8 = 4; 16 ticks of 15.625 ms make 250 ms, 8 make 125.
        me.Dir = 1, me.MoveKind = static_cast<uint8_t>(kind), me.YOffset = -32;
        const long ticksBefore = run.ticks;
        const uint32_t start = clock->Reported();
        while (me.MoveKind != 0) RunPlayPass(run);
        EXPECT_EQ(run.ticks - ticksBefore, ticks) << kind;
        // The tolerance is one step of the coarse clock, rounded up.
        EXPECT_NEAR(static_cast<double>(clock->Reported() - start), ms, 16) << kind;
    }
}

TEST_F(PlayLoopTest, ReleasedKeysClearTheirFlags) {
    Connect(31713);
    BeginPlayLoop(run);
    struct Case {
        const char* touches; // Config/Touches.ini, or nullptr for none
        int attackKey;       // the key whose release clears AttackHeld
    };
    const Case cases[] = {
        {"[TOUCHES]\r\nattaque=2\r\n", 67},  // "C"
        {nullptr, 65},                       // no file: entry 0, "A"
        {"[TOUCHES]\r\ncourir=3\r\n", 65},    // no attaque key: entry 0
        {"[TOUCHES]\r\nattaque=99\r\n", 65},  // outside the table: entry 0, not an error
        {"[TOUCHES]\r\nattaque=-1\r\n", 65},
        {"[TOUCHES]\r\nattaque=abc\r\n", 65},
        {"[TOUCHES]\r\nattaque=38\r\n", 16},  // "Shift"
    };
    for (const Case& c : cases) {
        if (c.touches) folder.Write("Config/Touches.ini", c.touches);
        else std::filesystem::remove(folder.path() / "Config" / "Touches.ini");
        ForgetWatchedKeys(); // a fresh start for each file (the change check has its own test)
        ReleaseAllKeys();
        // The flag must survive a pass while the key is down; only then does its clearing after
        // the release prove that this very key is the one watched.
        SetKeyHeld(c.attackKey, true);
        AttackHeld = true;
        RunPlayPass(run);
        EXPECT_TRUE(AttackHeld) << (c.touches ? c.touches : "none");
        SetKeyHeld(c.attackKey, false);
        RunPlayPass(run);
        EXPECT_FALSE(AttackHeld) << (c.touches ? c.touches : "none");
    }
    // None of the unusable settings may bring up an error box.
    EXPECT_TRUE(dialogs.shown.empty());

    // Arrows: a flag whose key is up is cleared within one pass, even without a key-up event.
    SetKeyHeld(VkLeft, true);
    // Only the left key is down, so the pass clears DirUp and keeps DirLeft.
    DirUp = DirLeft = true;
    RunPlayPass(run);
    EXPECT_FALSE(DirUp);
    EXPECT_TRUE(DirLeft);
}

// Entry 2 of the key table is key 67 and entry 3 is key 68; the blank after the 3 does not spoil
// the number.
TEST_F(PlayLoopTest, ASavedKeySettingActsOnTheNextPass) {
    folder.Write("Config/Touches.ini", "[TOUCHES]\r\nattaque=2\r\n");
    EXPECT_EQ(ReadWatchedKeys().attack, 67);
    EXPECT_EQ(ReadWatchedKeys().attack, 67);
    folder.Write("Config/Touches.ini", "[TOUCHES]\r\nattaque=3 \r\n"); // one byte longer
    EXPECT_EQ(ReadWatchedKeys().attack, 68);
}

TEST_F(PlayLoopTest, APendingRequestIsReleasedAfterTwoSeconds) {
    CharacterState& me = Characters[1];
    me.Access = 1; // no idle counting: only the release is looked at
    struct Case {
        int32_t since; // ms since the request
        bool pending;
    };
    // The limit is exclusive: at exactly 2000 ms the request is still pending, at 2001 it is
    // released.
    for (const Case& c : {Case{1999, true}, Case{2000, true}, Case{2001, false}}) {
        me.RequestTick = 100000;
        me.RequestPending = 1;
        RunIdleRules(100000 + c.since);
        EXPECT_EQ(me.RequestPending != 0, c.pending) << c.since << " ms";
    }
    // Not while a map is awaited.
    me.RequestPending = 1;
    // The request still dates from tick 100000, so at 110000 it is far past its limit and only the
    // awaited map keeps it pending.
    AwaitingMap = true;
    RunIdleRules(110000);
    AwaitingMap = false;
    EXPECT_EQ(me.RequestPending, 1);
}

// The idle count sends on every step beyond 8200, so 8203 steps give 3 messages. The held attack
// sends only on reaching 5000, so 5100 steps still give one.
TEST_F(PlayLoopTest, IdleAndHeldAttackCounters) {
    Connect(31714);
    struct Case {
        const char* what;
        int access;
        bool editor;
        bool held;
        int steps;
        size_t kickme, kickxpzero;
    };
    const Case cases[] = {
        {"idle player, step 8201 sends", 0, false, false, 8201, 1, 0},
        {"idle player, every further step", 0, false, false, 8203, 3, 0},
        {"idle player, 8200 steps", 0, false, false, 8200, 0, 0},
        {"attack held 5000 steps, once", 0, false, true, 5100, 0, 1},
        {"administrator", 1, false, false, 8300, 0, 0},
        {"map editor open", 0, true, false, 8300, 0, 0},
    };
    for (const Case& c : cases) {
        server->server.ClearReceived();
        CharacterState& me = Characters[1];
        me.Access = static_cast<uint8_t>(c.access);
        MapEditing = c.editor;
        AttackHeld = c.held;
        int32_t now = 100000;
        me.IdleTick = me.HeldTick = now;
        me.IdleCount = me.HeldCount = 0;
        // The tick is advanced before the call, so each step comes 101 ms after the last and adds
        // one to the count.
        for (int i = 0; i < c.steps; ++i) RunIdleRules(now += 101);
        EXPECT_EQ(Received("kickme").size(), c.kickme) << c.what;
        EXPECT_EQ(Received("kickxpzero").size(), c.kickxpzero) << c.what;
    }
    MapEditing = false;
    AttackHeld = false;
    const std::vector<std::string> one = Received("kickme");
    server->server.ClearReceived();
    Characters[1].Access = 0;
    // One step short of the message, so the single call below sends exactly one.
    Characters[1].IdleCount = 8200;
    RunIdleRules(Characters[1].IdleTick + 101);
    ASSERT_EQ(Received("kickme").size(), 1u);
    // The length is given because the text holds zero bytes: 6 letters, a zero, the 1 and a zero
    // make 9. The literal is split so that \0 and 1 are not read as one octal escape.
    EXPECT_EQ(Received("kickme")[0], std::string("kickme\0" "1\0", 9));
}

TEST_F(PlayLoopTest, ALostConnectionShowsItsBoxAndEndsTheProgram) {
    Connect(31715);
    BeginPlayLoop(run);
    RunPlayPass(run);
    server->server.Close();
    // The pass must not run before the socket has noticed the close, or it would still find itself
    // connected.
    PumpUntil([] { return !SocketConnected(); });
    EXPECT_THROW(RunPlayPass(run), ProcessExit);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0], "Tu as perdu ta connexion au serveur");
}

// A handler that runs inside a pass's yields ends the game: the pass finishes, the main window is
// hidden and only then does the program end.
TEST_F(PlayLoopTest, WhenPlayingEndsTheMainWindowIsHiddenThenTheProgramEnds) {
    Connect(31718);
    struct Windows : test::FakeViewWindows {
        const TestExitGuard* exits = nullptr;
        int passes = 0;
        std::vector<int> hiddenAtExits; // exits counted when the window was hidden
        void ShowView() override { ++passes; }
        void HideMainWindow() override { hiddenAtExits.push_back(exits->exits()); }
    } windows;
    windows.exits = &exits;
    SetViewWindows(&windows);
    // Fires when events are next handled, which is inside the first pass; that pass still shows
    // its view, hence one pass in all.
    QTimer::singleShot(0, [] { Playing = false; });
    EXPECT_THROW(RunPlayLoop(), ProcessExit);
    // The window object is local, so the global pointer to it is taken back before it goes out of
    // scope.
    SetViewWindows(nullptr);
    EXPECT_EQ(windows.passes, 1);
    // The one entry, 0, says the window was hidden once, before any exit was counted.
    EXPECT_EQ(windows.hiddenAtExits, std::vector<int>{0});
    EXPECT_EQ(exits.exits(), 1);
    EXPECT_EQ(exits.lastCode(), 0);
    EXPECT_TRUE(dialogs.shown.empty()); // still connected: not the lost-connection box
}

// Fails the next `throws` calls of Present with the given error number, then lets the calls
// through again.
struct ThrowingPresent : test::FakeViewWindows {
    int number = 0;
    int throws = 0;
    void Present(const Surface&, int, int) override {
        if (throws-- > 0) throw ClientError(number, "Surface perdue", "DirectDraw");
    }
};

TEST_F(PlayLoopTest, LostSurfacesAreWaitedForAndReloaded) {
    WriteSheetFolder(folder);
    Connect(31717);
    BeginPlayLoop(run);
    int probes = 0;
    // Reports a loss on calls 1 to 4 and none on call 5, so the wait ends after five questions.
    SetSurfaceLossProbe([&probes] { return ++probes <= 4; });
    RunPlayPass(run);
    // The probe refers to a local counter and must not outlive this test.
    SetSurfaceLossProbe(nullptr);
    EXPECT_EQ(probes, 5); // asked again after each millisecond of waiting until no longer lost
    EXPECT_FALSE(TileSheets.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PlayLoopTest, ErrorTrapResumesAfterADisplayChangeAndEndsOnAnyOther) {
    WriteSheetFolder(folder);
    Connect(31716);
    ThrowingPresent windows;
    SetViewWindows(&windows);
    BeginPlayLoop(run);
    // With this number the pass that failed still returns true, the next one runs normally and no
    // box appears.
    windows.number = -2005532085;
    windows.throws = 1;
    EXPECT_TRUE(RunPlayPass(run));
    EXPECT_TRUE(RunPlayPass(run));
    EXPECT_TRUE(dialogs.shown.empty());

    // Any other number ends the program after one box, whose text carries the number, description
    // and source of the error.
    windows.number = 9;
    windows.throws = 1;
    EXPECT_THROW(RunPlayPass(run), ProcessExit);
    SetViewWindows(nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_EQ(dialogs.shown[0].text,
              "Une erreur interne au logiciel c'est produite(Num\xE9ros de l'erreur : 9 Description : Surface "
              "perdue Source : DirectDraw). Si le probl\xE9me p\xE9rsiste veulliez contacter un administrateur.");
}

} // namespace
} // namespace client::test
