/*
 * Runs the client inside the test process against a scripted server, from login to a map, and lets
 * a test case play there. The constructor prepares the sample folder, a listening address and the
 * server's answers. `Play` then assembles the client, types the login, picks the first character
 * and runs the case's function in place of the play loop. Inside that function the helpers run
 * passes, send scripts and input, and read back what the client sent or sounded since the last
 * mark. Setup errors land in `failure`, which `Play` checks first; the destructor resets
 * process-wide state for the next session.
 */
#include "e2e/player_session.h"

#include "client_tokens.h"
#include "core/player_table.h"
#include "app/assembly.h"
#include "core/startup.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "platform/ini.h"
#include "platform/keys.h"
#include "platform/text_encoding.h"
#include "sample_animations.h"
#include "sample_folder.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "support/client_reset.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace client::test {
namespace {

// The constructor writes the same number as text into IpConfig.ini, so the two must change
// together.
constexpr uint16_t kLoginPort = 5236;
// The session's world: the sample account's login, its limits and character list, and the first
// character's entry on map 1, a 30 x 20 map of ground tiles whose cells `tiles` name are given
// their attribute, data and text. The local player, Yann (level 12, the warrior of the list),
// starts on cell (5, 5) facing down.
constexpr int kMapColumns = 30, kMapRows = 20;
constexpr int kCellFields = 34;

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Cells go out row by row, x running fastest, each as `kCellFields` fields closed by a bar. One
// field too many or too few would shift every later cell.
std::string MapScript(const std::vector<MapTile>& tiles) {
    std::string out = "mapdatas|1|Plaine d'essai|1|1|0|0|0|0|Aucune|1|5|5|0||0||0|0|0|$maptiles|";
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x) {
            const MapTile* tile = nullptr;
            // The search does not stop at a match, so of two tiles naming the same cell the last
            // one wins.
            for (const MapTile& t : tiles)
                if (t.x == x && t.y == y) tile = &t;
            for (int field = 1; field <= kCellFields; ++field) {
                // Ground tiles cycle through 1 to 5 by position: cell (5, 5) gives 1 + 50 % 5 = 1,
                // cell (1, 0) gives 1 + 7 % 5 = 3.
                if (field == 1)
                    out += std::to_string(1 + (x * 7 + y * 3) % 5);
                else if (field == 10 && tile)
                    out += std::to_string(tile->attribute);
                else if (field == 11 && tile)
                    out += std::to_string(tile->data1);
                else if (field == 14 && tile)
                    out += tile->string1;
                else if (field < 14 || field > 16)
                    out += "0";
                out += "|";
            }
        }
    return out + "$mapnpcs|" + Repeat("0|", 11 * 15) + "$";
}

// What ends every transfer: the map's ground items (50 places), its NPC slots (15) and the end.
std::string TransferEndScript() {
    return "mapitemdata|" + Repeat("0|", 5 * 50) + "$mapnpcdata|" + Repeat("0|", 4 * 15) + "$mapdone|$";
}

void ScriptWorld(ScriptedServer& server, const std::vector<MapTile>& tiles) {
    // `Play` waits for a capacity of 100 before it types the login, so the 100 in this answer and
    // the one in that wait belong together.
    server.AddRule("demandedeconnexion", "demandedeconnexion|0|1|100|3|$");
    server.AddRule("demandelogin|essai|essai|",
                   "maxinfo|Serveur d'essai|50|100|100|10|100|5|50|29|19|10|100|20|$"
                   "classesdata|1|Guerrier|10|5|20|8|6|4|1|Mage|6|10|12|5|8|6|2|$"
                   "allchars|Yann|Guerrier|12||||Chloe|Mage|3|$");
    server.AddRule("usagatovel", "loginok|1|$ingame|1|$playerdata|1|Yann|1|1|5|5|1|0|0||0|0|12|0|0|0|0|0|0|0|0|0|0|$"
                                 "checkformap|1|1|$");
    // A client that wants the map gets its cells before the transfer end; one that declines gets
    // the end alone.
    server.AddRule("needmap|yes", MapScript(tiles) + TransferEndScript());
    server.AddRule("needmap|no", TransferEndScript());
}

QWidget* GameView() {
    QWidget* main = LoadedWindow("frmQuorin");
    return main ? main->findChild<QWidget*>("picScreen") : nullptr;
}

} // namespace

QWidget* Shown(std::string_view window) {
    QWidget* w = LoadedWindow(window);
    return w && w->isVisible() ? w : nullptr;
}

// Fields 5 to 33 are filler: "0", with 21, 25 and 31 left empty. Item 3 with picture 7 and type 1
// starts "updateitem|3|<name>|7|1|0|".
std::string ItemScript(int number, std::string_view name, int picture, int type) {
    std::string out = "updateitem|" + std::to_string(number) + "|" + std::string(name) + "|" +
                      std::to_string(picture) + "|" + std::to_string(type) + "|";
    for (int field = 5; field <= 33; ++field)
        out += (field == 21 || field == 25 || field == 31) ? "|" : "0|";
    return out + "$";
}

// States all 24 slots, three fields each, with every slot but the given one zeroed. Slot 2, item
// 5, amount 3 gives "playerinv|1|0|0|0|5|3|0|0|0|0|" and so on; a slot outside 1 to 24 gives an
// empty inventory.
std::string InventoryScript(int slot, int item, int amount) {
    std::string out = "playerinv|1|";
    for (int i = 1; i <= 24; ++i)
        out += i == slot ? std::to_string(item) + "|" + std::to_string(amount) + "|0|" : "0|0|0|";
    return out + "$";
}

// Does not throw on a setup error it detects: it records it in `failure` and goes on, and `Play`
// then returns false at once.
PlayerSession::PlayerSession(int caseNumber, const std::vector<MapTile>& tiles, const std::vector<Rule>& rules) {
    if (!tools::WriteSampleFolder(folder.path()) || !tools::WriteSampleAnimations(folder.path()) ||
        !tools::WriteLoginSample(folder.path()))
        failure = "the sample folder could not be written";
    // The case's own addresses, 127.41.<case>.<n>: the first one free is taken, so the same case run
    // at the same time from another build folder of the machine takes the next.
    for (int n = 1; n <= 200 && address_.empty(); ++n) {
        const std::string address = "127.41." + std::to_string(caseNumber) + "." + std::to_string(n);
        if (server.Listen(address, kLoginPort)) address_ = address;
    }
    if (address_.empty()) failure = "the server found no free address for case " + std::to_string(caseNumber);
    // Written only now because the address is known only after the server listens; the cached
    // settings are cleared after the write.
    folder.Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=" + address_ + "\r\nPORT=5236\r\n");
    ClearIniCache();
    ClearSkinCache();
    ForgetWatchedKeys();
    ReleaseAllKeys();
    for (const Rule& rule : rules)
        server.AddRule(rule.trigger, rule.script);
    ScriptWorld(server, tiles);
}

PlayerSession::~PlayerSession() {
    // The installed loop refers to local variables of `Play`, which are gone once it returns, so
    // it is removed before anything else runs.
    SetPlayLoopForTests({});
    // The client's own end: sound, sheets and socket closed; the end of the process is caught.
    try {
        ShutdownClient();
    } catch (const ProcessExit&) {
    }
    test::UnloadEveryWindow();
    ClearReceptionFailure();
    Playing = false;
    AwaitingMap = false;
    LocalSlot = 0;
    // A capacity of 100 left over from this session would end the next session's wait for the
    // server status before its server had answered.
    ServerCapacity = PlayersConnected = 0;
    ReleaseAllKeys();
    ClearIniCache();
}

// True means that the world was reached, `play` ran and no failure was recorded. A failed gtest
// expectation inside `play` does not alter the result.
bool PlayerSession::Play(const std::function<void(PlayerSession&)>& play) {
    if (!failure.empty()) return false;
    bool inWorld = false, done = false;
    SetPlayLoopForTests([&] {
        clock_.emplace(GetTickCount());
        clock_->SetCoarse(true);
        // Prepares `run_`, which `RunPlayPass` advances, so `PassUntil` and the helpers built on
        // it belong inside `play`.
        BeginPlayLoop(run_);
        inWorld = true;
        // The map is on screen once it was asked for and its transfer ended.
        auto asked = [this] {
            for (const std::string& m : server.ReceivedMessages())
                if (m.rfind(std::string_view("needmap\0", 8), 0) == 0) return true;
            return false;
        };
        // `AwaitingMap` is also false when no transfer has begun, hence the check that the map was
        // asked for.
        if (!PassUntil([&] { return asked() && !AwaitingMap && Shown("FrmPlayer"); }, 10000)) {
            failure = "the map was not shown";
        } else {
            // Keeps the login and map traffic out of what the case reads back.
            Mark();
            play(*this);
        }
        // Set after a failure too, so the outer wait ends at once instead of running to its 30
        // seconds.
        done = true;
        Playing = false;
        clock_.reset();
    });

    AssembleClient();
    if (!PumpUntil([] { return ServerCapacity == 100; })) {
        failure = "the login screen got no server status";
        return false;
    }
    frmMainMenu& menu = MainMenuWindow();
    // Typed keys add to the text already there, and the login answer is scripted for exactly
    // "essai" in both fields.
    menu.txtName->clear();
    menu.txtPassword->clear();
    QTest::keyClicks(menu.txtName, "essai");
    QTest::keyClicks(menu.txtPassword, "essai");
    // The character choice is modal: the click on the first character comes from inside its wait.
    QTimer choose;
    QObject::connect(&choose, &QTimer::timeout, [&] {
        fraPers* choice = CharacterChoiceWindow();
        if (!choice || !choice->isVisible()) return;
        // Stopped before the click, so that a further tick during the click's handling cannot
        // click again.
        choose.stop();
        Click(choice->Use[0]);
    });
    // Started before the connect click, which may not return while the modal choice is open.
    choose.start(10);
    Click(menu.picConnect);
    if (!PumpUntil([&] { return done; }, 30000)) {
        if (failure.empty()) failure = inWorld ? "the game did not end" : "the game was not entered";
        return false;
    }
    return failure.empty();
}

// The condition is tested before the first pass, so one already true costs no pass. Time is
// checked between passes only: a slow pass can overrun the limit, and the condition gets a last
// test after it.
bool PlayerSession::PassUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return done();
        RunPlayPass(run_);
    }
    return true;
}

void PlayerSession::PassFor(int ms) {
    // The condition never holds, so the timeout becomes the duration.
    PassUntil([] { return false; }, ms);
}

void PlayerSession::Mark() {
    mark_ = server.ReceivedBytes().size();
    soundMark_ = sound.effects.size();
}

std::vector<std::string> PlayerSession::SoundsSinceMark() const {
    const std::vector<std::string> all = sound.EffectNames();
    // The `min` yields an empty list if fewer sounds are recorded now than at the mark.
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(soundMark_, all.size())), all.end());
}

// Splits the bytes at the 0xED terminator and drops the "sync" messages. The filter compares raw
// bytes, so the notation is applied last, to the joined rest.
std::string PlayerSession::SentSinceMark() const {
    const std::string bytes = server.ReceivedBytes().substr(mark_);
    std::string out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\xED', start);
        // An unfinished last message is kept: `end` becomes the last byte, and the next start
        // equals the size, which ends the loop.
        if (end == std::string::npos) end = bytes.size() - 1;
        const std::string_view message(bytes.data() + start, end - start + 1);
        if (message.rfind(std::string_view("sync\0", 5), 0) != 0) out += message;
        start = end + 1;
    }
    return EncodeNotation(out);
}

void PlayerSession::ServerSends(std::string_view script) {
    server.Send(script);
    // The client reads only while passes run, so the wait for the server must run them too.
    PassUntil([this] { return server.Idle(); });
    // The last message arrived with the write; a few passes handle it.
    PassFor(100);
}

// The key stays down until `Release` is called with it, so a case can hold it over several passes.
// The game window must be loaded, as `GameView` returns null otherwise.
void PlayerSession::Press(int qtKey, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(GameView(), static_cast<Qt::Key>(qtKey), modifiers);
}

void PlayerSession::Release(int qtKey, Qt::KeyboardModifiers modifiers) {
    QTest::keyRelease(GameView(), static_cast<Qt::Key>(qtKey), modifiers);
}

namespace {

// Without a point the control's centre is used: a 20 x 10 control at (100, 40) in its window gives
// (109, 44).
QPoint InWindow(QWidget* control, std::optional<QPoint> local) {
    return control->mapTo(control->window(), local.value_or(control->rect().center()));
}

} // namespace

// The event goes to the native window and Qt picks the widget under the point, so a widget
// covering the control receives it instead. The window must have been created, or its handle is
// null.
void PlayerSession::PressAt(QWidget* control, std::optional<QPoint> local, Qt::MouseButton button) {
    QTest::mousePress(control->window()->windowHandle(), button, {}, InWindow(control, local));
}

void PlayerSession::ReleaseAt(QWidget* control, std::optional<QPoint> local, Qt::MouseButton button) {
    QTest::mouseRelease(control->window()->windowHandle(), button, {}, InWindow(control, local));
}

void PlayerSession::ClickAt(QWidget* control, std::optional<QPoint> local, Qt::MouseButton button) {
    QTest::mouseClick(control->window()->windowHandle(), button, {}, InWindow(control, local));
}

void PlayerSession::MoveTo(QWidget* control, QPoint local) {
    QTest::mouseMove(control->window()->windowHandle(), InWindow(control, local));
}

// Delivered straight to the widget, unlike `ClickAt`, so whatever lies over it does not matter.
void PlayerSession::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace client::test
