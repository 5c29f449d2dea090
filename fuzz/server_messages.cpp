// Arbitrary bytes from the server, handed to ReceiveData of the assembled client (AssembleClient,
// as the program runs it, offscreen) while a character is in play on a map. The boxes are answered
// by a script (OK, Yes, an input of "1", no colour), a window shown modally is put away as soon as
// it shows, the end of the program is observable and what the client sends goes nowhere. The
// reception error box, the last-resort trap's box and the shutdown are outcomes (the last-resort
// box is written to the log); a crash, a sanitizer report, an exception escaping, a hang or
// unbounded memory are faults.
//
// State: each input starts by entering the game again through the server's own messages (limits
// and classes, the local slot, the local player, the cached map and its transfer end), which
// resets the tables, the players and the map; "ingame" (which loads every sheet) is sent again
// only after an input left the game. The windows live on from input to input: the target relies
// on them being robust to whatever an earlier input left in them. The play loop of "ingame" is
// replaced by two passes run after each input, on a fake clock.
#include "app/assembly.h"
#include "core/play_loop.h"
#include "core/startup.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "platform/client_application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "sample_folder.h"
#include "scripted_server.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using namespace client;

// The end of the program that follows the reception error box, taken at the box: the box is the
// outcome, and the client keeps its loaded sheets for the next input (the shutdown after it would
// release them, and loading them again is most of the cost of entering the game).
constexpr int kReceptionBoxEnd = -237;

class AnsweringDialogs final : public DialogProvider {
public:
    MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view) override {
        if (text.rfind(receptionBox_, 0) == 0) throw ProcessExit{kReceptionBoxEnd};
        lastText = text;
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::string("1");
    }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }

    std::string lastText; // of the last box shown

private:
    const std::string receptionBox_ = ReceptionErrorText(0, "", "").substr(0, 30);
};

struct World {
    ClientApplication* app = nullptr;
    test::TempAppFolder* folder = nullptr;
    tools::ScriptedServer* server = nullptr; // the other end of the connection, which stays silent
    AnsweringDialogs dialogs;
    TestExitGuard* exits = nullptr;
    FakeClock* clock = nullptr;
    std::string entry;     // the messages that put the character on its map
    std::string reentry;   // the same without "ingame", for a client still in the game
    bool inGame = false;   // false once an input ended the game or the program
};
World g;

// The script of the sample server's first rule whose trigger begins with `trigger`, as the bytes it
// writes.
std::string SampleScript(const std::string& trigger) {
    std::ifstream in(SAMPLE_SCENARIO);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<tools::ScriptAction> actions;
    if (const auto script = tools::ScenarioScript(text.str(), trigger);
        script && tools::ParseScript(*script, actions)) {
        std::string bytes;
        for (const tools::ScriptAction& action : actions)
            if (action.kind == tools::ScriptAction::Write) bytes += action.bytes;
        return bytes;
    }
    std::fprintf(stderr, "no rule for %s in %s\n", trigger.c_str(), SAMPLE_SCENARIO);
    std::abort();
}

enum class Received { Handled, ReceptionBox, Ended };

Received Receive(std::string_view bytes) {
    try {
        ReceiveData(bytes);
        return Received::Handled;
    } catch (const ProcessExit& e) {
        return e.code == kReceptionBoxEnd ? Received::ReceptionBox : Received::Ended;
    }
}

// The messages of `script` without those named `name`.
std::string Without(const std::string& script, std::string_view name) {
    std::string out;
    size_t start = 0;
    while (start < script.size()) {
        size_t end = script.find('\xED', start);
        end = end == std::string::npos ? script.size() : end + 1;
        const std::string_view message(script.data() + start, end - start);
        if (message.substr(0, message.find('\0')) != name) out += message;
        start = end;
    }
    return out;
}

// The play loop ends the game without a connection: one to the silent server, made on the real
// clock (the fake one would let the wait run out before the loopback answers).
void Connect() {
    delete g.clock;
    g.clock = nullptr;
    if (!ConnectSocket()) {
        std::fprintf(stderr, "no connection to the silent server\n");
        std::abort();
    }
    g.clock = new FakeClock(100000);
}

void EnterGame() {
    ClearReceptionFailure();
    InitTcpSettings(); // an empty receive buffer
    if (!SocketConnected()) Connect();
    // Entering the game loads every sheet: it is done again only when an input left the game.
    if (Receive(g.inGame ? g.reentry : g.entry) != Received::Handled || !Playing) {
        std::fprintf(stderr, "the client did not enter the game again\n");
        std::abort();
    }
    g.inGame = true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    g.app = new ClientApplication(*argc, *argv);
    // The offscreen platform's notes (no window masks, no raise) would drown the fuzzer's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g.folder = new test::TempAppFolder;
    if (!tools::WriteSampleFolder(g.folder->path())) std::abort();
    // The login screen's port, on a loopback address of this process's own, so that runs side by
    // side do not meet.
    const unsigned pid = static_cast<unsigned>(getpid());
    const std::string address =
        "127.61." + std::to_string(pid / 250 % 250 + 1) + "." + std::to_string(pid % 250 + 1);
    g.server = new tools::ScriptedServer;
    if (!g.server->Listen(address, 5236)) std::abort();
    g.folder->Write("Config/IpConfig.ini", "[IPCONFIG]\r\nIP=" + address + "\r\nPORT=5236\r\n");
    SetDialogProvider(&g.dialogs);
    g.exits = new TestExitGuard;
    SetPlayLoopForTests([] {});
    // A window shown modally (the character choice a stray "allchars" brings up) waits for the
    // player: it is put away at once.
    auto* closer = new QTimer;
    QObject::connect(closer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowModality() != Qt::NonModal) w->hide();
    });
    closer->start(1);
    AssembleClient();
    // The last-resort trap's box and the client's shutdown are an outcome like the others, but an
    // error that got past every trap of the game is worth reading: its box goes to the log.
    SetLastResortEnd([] {
        std::fprintf(stderr, "last-resort box: %s\n", Cp1252ToUtf8(g.dialogs.lastText).c_str());
        ShutdownClient();
    });
    // What the client sends goes nowhere: the silent server would only keep it.
    SetSendHook([](std::string_view) {});
    Connect();

    const std::string login = SampleScript("demandelogin|essai|essai|");
    // The limits and classes, without the character list (its screen is not part of the game).
    const std::string limits = login.substr(0, login.find("allchars"));
    // The character chosen, ending with the whole map: its first transfer fills the cache, and every
    // later entry answers from it (the same messages without the map's header and cells).
    const std::string play = SampleScript("usagatovel");
    if (Receive(limits + play) != Received::Handled) std::abort();
    g.entry = limits + Without(Without(play, "mapdatas"), "maptiles");
    g.reentry = Without(g.entry, "ingame");
    EnterGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterGame();
    g.inGame = false;
    switch (Receive(std::string_view(reinterpret_cast<const char*>(data), size))) {
    case Received::Handled: break;
    case Received::ReceptionBox: g.inGame = Playing; return 0;
    case Received::Ended: return 0;
    }
    PlayLoopRun run;
    BeginPlayLoop(run);
    try {
        for (int i = 0; i < 2; ++i)
            if (!RunPlayPass(run)) return 0;
    } catch (const ProcessExit&) {
        return 0;
    }
    g.inGame = Playing;
    return 0;
}
