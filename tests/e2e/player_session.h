// One player's session with the assembled client: a sample program folder, the scripted server
// playing the session's world (the sample account, one map) on the session's own loopback address, the client started as the
// program starts it, logged in with the sample account through the login screen's own widgets and
// the character chosen with a click. The play loop is the real one, pass by pass: the session only
// decides when the next pass runs, so the test can act between two passes as a player would.
// While the game runs, the client's clock is a test clock that moves only with the loop's own
// waits (a pass lasts its 12 ms however loaded the machine is), so time-bound rules (the pick-up
// pause, the attack pause) see the same time in every run; window timers keep the real time.
//
// Everything the client sends is kept byte for byte; the position report "sync" (sent every 2.5 s
// by its timer) is left out of what a case compares, as it does not answer a player's action.
#pragma once

#include "core/play_loop.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "support/fake_sound.h"
#include "support/login_fakes.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::test {

// A cell of the session's map as the server sends it, by default the one the local player starts
// on (column 5, row 5, facing down).
struct MapTile {
    int attribute = 0;
    int data1 = 0;
    std::string string1;
    int x = 5, y = 5;
};

class PlayerSession {
public:
    // A server answer of the case's own, tried before the world's: a trigger (a message name, or its
    // leading bytes in notation) and the script it runs.
    struct Rule {
        std::string trigger, script;
    };
    // `caseNumber` (0..255) gives the session its own loopback addresses (the login screen's port 5236
    // is used there), so cases run side by side.
    PlayerSession(int caseNumber, const std::vector<MapTile>& tiles, const std::vector<Rule>& rules = {});
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    // Starts the client, logs in, chooses the first character and runs `play` inside the game once
    // its map is on screen. False (with the reason in `failure`) when the game was not reached.
    bool Play(const std::function<void(PlayerSession&)>& play);
    std::string failure;

    // Runs passes of the play loop until `done` holds or `timeoutMs` passed; the result of `done`.
    bool PassUntil(const std::function<bool()>& done, int timeoutMs = 3000);
    void PassFor(int ms);

    // What the client sent since the last Mark(), position reports left out, in the script notation
    // (| the separator, $ the end mark).
    void Mark();
    std::string SentSinceMark() const;
    // Sends a server script and runs passes until it has been written and handled.
    void ServerSends(std::string_view script);

    // Real input on the main game window's view and on widgets.
    void Press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(QWidget* widget);
    // A press, a release or both of `button` at `local` of `control` (its centre when not given), as
    // the window system delivers them: to the control's window at that place, which finds what lies
    // there (the control, or a control over it).
    static void PressAt(QWidget* control, std::optional<QPoint> local = {}, Qt::MouseButton button = Qt::LeftButton);
    static void ReleaseAt(QWidget* control, std::optional<QPoint> local = {}, Qt::MouseButton button = Qt::LeftButton);
    static void ClickAt(QWidget* control, std::optional<QPoint> local = {}, Qt::MouseButton button = Qt::LeftButton);
    // A move of the mouse to `local` of `control` with the buttons as the last press and release left them.
    static void MoveTo(QWidget* control, QPoint local);

    // The sound effects played since the last Mark().
    std::vector<std::string> SoundsSinceMark() const;

    TempAppFolder folder;
    ScriptedDialogs dialogs;
    ScriptedSecretStore secrets;
    FakeSoundDevice sound;
    TestExitGuard exits;
    ScriptedServer server;

private:
    std::string address_;
    PlayLoopRun run_;
    std::optional<FakeClock> clock_;
    size_t mark_ = 0;
    size_t soundMark_ = 0;
};

// The loaded top-level window of that name when it is visible, else nullptr; and its control.
QWidget* Shown(std::string_view window);
template <class W> W* Window(std::string_view name);

// The server's scripts the cases use: an item record, a whole inventory with one filled slot.
std::string ItemScript(int number, std::string_view name, int picture, int type);
std::string InventoryScript(int slot, int item, int amount);

} // namespace client::test

#include "widgets/player_window.h"

template <class W> W* client::test::Window(std::string_view name) {
    return dynamic_cast<W*>(LoadedWindow(name));
}
