// The local player walking over a map against the scripted server: what goes out on the wire for
// key presses, refusals and the map edge, and what the server's world messages do on screen.
#include "panels/frmQuorin.h"
#include "core/play_loop.h"
#include "core/definitions.h"
#include "core/limits.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace client::test {
namespace {

class WalkOnTheWire : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    TestExitGuard exits;
    std::optional<ConnectedServer> server;
    std::optional<FakeClock> clock;
    std::unique_ptr<frmQuorin> window;
    PlayLoopRun run;

    void Start(uint16_t port) {
        server.emplace("127.0.20.1", port);
        ASSERT_TRUE(server->ok());
        clock.emplace(100000); // after connecting: the connection waits on the real clock
        clock->SetCoarse(true);
        window = std::make_unique<frmQuorin>();
        BeginPlayLoop(run);
    }

    void SetUp() override {
        folder.Write("Config/Touches.ini", "[TOUCHES]\r\ncourir=18\r\nattaque=23\r\npomru=25\r\n");
        ForgetWatchedKeys();
        ReleaseAllKeys();
        InitKeyNames();
        RestoreDefaultLimits();
        MaxMapX = 19, MaxMapY = 14, MaxPlayers = 4, MaxNpcs = 10;
        SizeLimitTables();
        for (auto& n : MapNpcSlots) n = MapNpcSlot{};
        LocalSlot = 1;
        StorePlayerName(1, "Moi");
        Characters[1].Map = 1;
        Characters[1].X = 10, Characters[1].Y = 10, Characters[1].Dir = 1;
        AwaitingMap = InputLocked = InputLocked2 = HideMapObjects = MapEditing = false;
        DirUp = DirDown = DirLeft = DirRight = RunHeld = AttackHeld = KiHeld = false;
        Playing = true;
    }
    void TearDown() override {
        window.reset();
        clock.reset();
        ReleaseAllKeys();
    }

    // A key going down or up on the game view, as the window system delivers it.
    void Key(int qtKey, bool down) {
        QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QApplication::sendEvent(window->picScreen, &e);
    }

    // The messages received so far, in notation, then forgotten.
    std::vector<std::string> Received(size_t atLeast) {
        PumpUntil([&] { return server->server.ReceivedMessages().size() >= atLeast; }, 3000);
        std::vector<std::string> out;
        for (const std::string& m : server->server.ReceivedMessages()) out.push_back(EncodeNotation(m));
        server->server.ClearReceived();
        return out;
    }

    void RunUntilStill() {
        for (int i = 0; i < 100 && Characters[1].MoveKind != 0; ++i) RunPlayPass(run);
    }
};

using Wire = std::vector<std::string>;

TEST_F(WalkOnTheWire, WalkRunRefuseAndAskForTheNextMap) {
    Start(32001);
    // A key press goes out within the pass that follows it.
    const uint32_t pressed = clock->Now();
    Key(Qt::Key_Right, true);
    RunPlayPass(run);
    EXPECT_LE(clock->Now() - pressed, 16u);
    EXPECT_EQ(Received(1), Wire{"playermove|3|1|"});
    EXPECT_EQ(Characters[1].X, 11);
    Key(Qt::Key_Right, false);
    RunUntilStill();
    EXPECT_EQ(Characters[1].XOffset, 0);

    // Running: the run key held with an arrow.
    Key(Qt::Key_S, true);
    Key(Qt::Key_Down, true);
    RunPlayPass(run);
    Key(Qt::Key_Down, false);
    Key(Qt::Key_S, false);
    RunUntilStill();
    EXPECT_EQ(Received(1), Wire{"playermove|1|2|"});
    EXPECT_EQ(Characters[1].Y, 11);

    // A closed door to the left: the character turns and tells, without stepping.
    WorldMaps[1].Cell(10, 11).Attribute = 5;
    Key(Qt::Key_Left, true);
    RunPlayPass(run);
    RunPlayPass(run);
    Key(Qt::Key_Left, false);
    RunPlayPass(run);
    EXPECT_EQ(Received(1), Wire{"playerdir|2|"});
    EXPECT_EQ(Characters[1].X, 11);
    EXPECT_EQ(Characters[1].Dir, 2);

    window->tmrSync_Timer();
    EXPECT_EQ(Received(1), Wire{"sync|11|11|"});

    // The top edge with a map above: the neighbour is asked for once and the keys lock; the
    // server's answer puts the player on the new map and lets go of the held arrow.
    server->server.AddRule("requestnewmap", "playerdata|1|Moi|4|2|11|14|0|0|0||0|1|5|0|0|0|0|0|0|0|0|0|0|$");
    WorldMaps[1].Up = 2;
    Characters[1].Y = 0;
    Key(Qt::Key_Up, true);
    for (int i = 0; i < 3; ++i) RunPlayPass(run);
    EXPECT_TRUE(AwaitingMap);
    EXPECT_TRUE(InputLocked);
    EXPECT_EQ(Received(1), Wire{"requestnewmap|0|"});
    PumpUntil([] { return Characters[1].Map == 2; });
    EXPECT_EQ(Characters[1].Y, 14);
    EXPECT_FALSE(DirUp);
}

TEST_F(WalkOnTheWire, OtherPlayersAndNpcsMoveOnScreen) {
    Start(32002);
    WorldMaps[1].Npcs[3] = 5;
    server->SendAndWait("playerdata|2|Chloe|3|1|4|4|3|0|0||0|1|8|0|0|0|0|0|0|0|0|0|0|$"
                        "spawnnpc|3|5|7|7|1|0|$");
    PumpUntil([] { return SlotInUse(2) && MapNpcSlots[3].NpcNum == 5; });
    server->SendAndWait("playermove|2|5|4|3|1|$npcmove|3|7|8|1|1|$");
    PumpUntil([] { return Characters[2].X == 5 && MapNpcSlots[3].Y == 8; });
    EXPECT_EQ(Characters[2].XOffset, -32);
    EXPECT_EQ(MapNpcSlots[3].YOffset, -32);
    RunPlayPass(run);
    EXPECT_EQ(Characters[2].XOffset, -30);
    EXPECT_EQ(MapNpcSlots[3].YOffset, -30);
    for (int i = 0; i < 15; ++i) RunPlayPass(run);
    EXPECT_EQ(Characters[2].XOffset, 0);
    EXPECT_EQ(Characters[2].MoveKind, 0);
    EXPECT_EQ(MapNpcSlots[3].YOffset, 0);
    EXPECT_EQ(MapNpcSlots[3].Moving, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace client::test
