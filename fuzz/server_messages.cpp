// Arbitrary bytes from the server, handed to ReceiveData of the assembled client (AssembleClient,
// as the program runs it, offscreen) while a character is in play on a map. The boxes are answered
// by a script (OK, Yes, an input of "1", no colour), a window shown modally is put away as soon as
// it shows, the end of the program is observable and what the client sends goes nowhere. The
// reception error box, the last-resort trap's box and the shutdown are outcomes (the last-resort
// box is written to the log); a crash, a sanitizer report, an exception escaping, a hang or
// unbounded memory are faults.
//
// Nested arrivals: the input is cut at each "\xFE\xFE" into parts. The first part arrives at once;
// the byte after each mark says at which yield after the previous part's arrival the next part
// arrives (1 to 8): a DoEvents (a send, the waits between the map cache reads of "maxinfo", the
// play loop's passes), a box the script answers, or the map download. A part arrives as bytes off
// the socket do, from inside the handler that yields, so a handler that keeps a reference into a
// table across its yield meets the table as the nested messages left it. Parts for which no yield
// came arrive after the input, one after the other.
//
// State: the game is entered once per process, through the server's own messages (limits and
// classes, the local slot, the local player, the map and its transfer, "ingame"). Each input then
// starts from the same world, set back cheaply: the connection's state, every window the entry did
// not leave shown hidden, the game's tables and limits copied back from a snapshot taken after the
// entry, and the local player's state and windows filled again by the entry's cheap messages. An
// input that ended the game enters it again whole. An "ingame" of an input keeps the sheets of the
// first load and the first entry's window sizes. The play loop of "ingame" is replaced by a pass
// on a fake clock (two while parts are still to arrive); one more runs after each input that
// leaves the character in play. Windows are shown without their colour-key cut-outs.
#include "app/assembly.h"
#include "core/definitions.h"
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/play_loop.h"
#include "core/sheets.h"
#include "core/startup.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "widgets/player_window.h"
#include "platform/client_application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/download.h"
#include "platform/events.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "sample_folder.h"
#include "scripted_server.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace client;

// The end of the program that follows the reception error box, taken at the box: the box is the
// outcome, and the client keeps its loaded sheets for the next input.
constexpr int kReceptionBoxEnd = -237;

constexpr std::string_view kNestMark = "\xFE\xFE";

void AtYield();

class AnsweringDialogs final : public DialogProvider {
public:
    MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view) override {
        if (text.rfind(receptionBox_, 0) == 0) throw ProcessExit{kReceptionBoxEnd};
        lastText = text;
        AtYield(); // the box's own loop runs events until it is answered
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        AtYield();
        return std::string("1");
    }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }

    std::string lastText; // of the last box shown

private:
    const std::string receptionBox_ = ReceptionErrorText(0, "", "").substr(0, 30);
};

// The map download: it yields twice while "transferring", then writes a whole map (the sample's
// map 1 record) or, for an address ending in an odd digit, a few bytes that are no map.
class YieldingDownloader final : public Downloader {
public:
    DownloadResult Fetch(std::string_view address, const std::filesystem::path& target, int64_t) override {
        DoEvents();
        DoEvents();
        const bool whole = address.empty() || (address.back() - '0') % 2 == 0;
        const std::string& body = whole ? map : junk;
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        return {static_cast<bool>(out), 200, static_cast<int64_t>(body.size())};
    }
    std::string map, junk = "map";
};

// The game's tables and limits as the entry left them. Set back by copying, the tables keep their
// storage, so an input costs no allocation of them unless it resized them.
struct TablesSnapshot {
    int32_t limits[15] = {};
    uint8_t maxClassIndex = 0;
    decltype(Characters) characters;
    decltype(SpeechBalloons) speechBalloons;
    decltype(FloatingTextsA) floatingTextsA, floatingTextsB;
    decltype(WorldMaps) worldMaps;
    decltype(MapNpcSlots) mapNpcSlots, incomingMapNpcSlots;
    decltype(NpcWalkFrames) npcWalkFrames;
    decltype(GroundItems) groundItems, incomingGroundItems;
    decltype(DoorOpen) doorOpen;
    decltype(ItemTemplates) itemTemplates;
    decltype(NpcTemplates) npcTemplates;
    decltype(SpellTemplates) spellTemplates;
    decltype(ShopTemplates) shopTemplates;
    decltype(QuestTemplates) questTemplates;
    decltype(ClassTemplates) classTemplates;
    decltype(ArrowTemplates) arrowTemplates;
    decltype(Emoticons) emoticons;
    int32_t localSlot = 0;

    // Copies each of the game's tables to (Take) or from (Restore) the snapshot.
    template <class Copy>
    void Each(Copy copy) {
        int32_t* limitValues[15] = {&MaxPlayers, &MaxItems,     &MaxNpcs,     &MaxShops,   &MaxSpells,
                                    &MaxMaps,    &MaxMapItems,  &MaxMapX,     &MaxMapY,    &MaxEmoticons,
                                    &MaxLevel,   &MaxQuests,    &SpellAnimationCapacity,   &FloatingTextCount,
                                    &LocalSlot};
        for (int i = 0; i < 15; ++i) copy(limits[i], *limitValues[i]);
        copy(maxClassIndex, MaxClassIndex);
        copy(characters, Characters);
        copy(speechBalloons, SpeechBalloons);
        copy(floatingTextsA, FloatingTextsA);
        copy(floatingTextsB, FloatingTextsB);
        copy(worldMaps, WorldMaps);
        copy(mapNpcSlots, MapNpcSlots);
        copy(incomingMapNpcSlots, IncomingMapNpcSlots);
        copy(npcWalkFrames, NpcWalkFrames);
        copy(groundItems, GroundItems);
        copy(incomingGroundItems, IncomingGroundItems);
        copy(doorOpen, DoorOpen);
        copy(itemTemplates, ItemTemplates);
        copy(npcTemplates, NpcTemplates);
        copy(spellTemplates, SpellTemplates);
        copy(shopTemplates, ShopTemplates);
        copy(questTemplates, QuestTemplates);
        copy(classTemplates, ClassTemplates);
        copy(arrowTemplates, ArrowTemplates);
        copy(emoticons, Emoticons);
    }
    void Take() {
        Each([](auto& kept, const auto& game) { kept = game; });
    }
    // An input that changed the limits may have grown the tables far beyond the entry's: they are
    // then built again, so that what they held is given back (a copy into a larger table keeps it).
    void Restore() {
        bool resized = false;
        Each([&](const auto& kept, const auto& game) {
            if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(game)>>) resized |= kept != game;
        });
        Each([resized](const auto& kept, auto& game) {
            if (resized) game = std::remove_cvref_t<decltype(game)>(kept);
            else game = kept;
        });
    }
};

// Puts away a window shown modally from the first turn of its loop, after the part due at that
// yield has arrived.
class ModalCloser final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowModality() != Qt::NonModal)
                QTimer::singleShot(0, w, [window = QPointer<QWidget>(w)] {
                    AtYield(); // what arrives may unload the window
                    if (window && window->isVisible()) window->hide();
                });
        }
        return false;
    }
};

struct Part {
    std::string bytes;
    int wait = 1; // yields after the previous part's arrival
};

struct World {
    ClientApplication* app = nullptr;
    test::TempAppFolder* folder = nullptr;
    tools::ScriptedServer* server = nullptr; // the other end of the connection, which stays silent
    AnsweringDialogs dialogs;
    YieldingDownloader downloader;
    TestExitGuard* exits = nullptr;
    FakeClock* clock = nullptr;
    std::string entry;    // the messages that put the character on its map, for a client that left the game
    std::string reentry;  // those that fill the windows again once the tables are copied back
    TablesSnapshot tables;
    bool inGame = false;  // false once an input ended the game or the program
    std::set<QWidget*> entryWindows; // the top-level windows the entry leaves shown
    std::string mapCache;            // the cached map the character stands on, and its file
    std::filesystem::path mapCachePath;
    std::deque<Part> parts; // of this input, still to arrive
    int untilNext = 0;      // yields before the next part arrives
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

// A yield of the client: the next part arrives when its turn has come. Its handlers run inside the
// yielding one, and an end of the program they reach unwinds through it, as it would.
void AtYield() {
    if (g.parts.empty() || --g.untilNext > 0) return;
    Part part = std::move(g.parts.front());
    g.parts.pop_front();
    if (!g.parts.empty()) g.untilNext = g.parts.front().wait;
    ReceiveData(part.bytes);
}

// The parts of an input (see the top of the file).
std::deque<Part> PartsOf(std::string_view input) {
    std::deque<Part> parts;
    int wait = 0;
    for (;;) {
        const size_t mark = input.find(kNestMark);
        parts.push_back({std::string(input.substr(0, mark)), wait});
        if (mark == std::string_view::npos) break;
        input.remove_prefix(mark + kNestMark.size());
        wait = 1;
        if (!input.empty()) {
            wait += static_cast<unsigned char>(input.front()) % 8;
            input.remove_prefix(1);
        }
    }
    return parts;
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

// A pass of the play loop, or two while parts are still to arrive; false when they ended the game.
bool PlayPasses() {
    PlayLoopRun run;
    BeginPlayLoop(run);
    if (!RunPlayPass(run)) return false;
    return g.parts.empty() || RunPlayPass(run);
}

// A window left shown by an earlier input is put away; the entry's own stay (or come back).
void ResetWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const bool entry = g.entryWindows.count(w) != 0;
        if (w->isVisible() && !entry) w->hide();
    }
}

// The cached map the entry reads, as the entry found it (an input may have cached another map 1).
void ResetMapCache() {
    struct stat st {};
    if (::stat(g.mapCachePath.c_str(), &st) == 0 && static_cast<size_t>(st.st_size) == g.mapCache.size()) {
        std::ifstream in(g.mapCachePath, std::ios::binary);
        std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (now == g.mapCache) return;
    }
    std::ofstream out(g.mapCachePath, std::ios::binary | std::ios::trunc);
    out.write(g.mapCache.data(), static_cast<std::streamsize>(g.mapCache.size()));
}

void EnterGame() {
    g.parts.clear();
    ClearReceptionFailure();
    InitTcpSettings(); // an empty receive buffer
    if (!SocketConnected()) Connect();
    if (g.inGame) {
        g.tables.Restore();
        AwaitingMap = InputLocked = InputLocked2 = QuestPending = false;
    } else {
        ResetMapCache();
    }
    // Entering the game again loads no sheet: the first entry's stay.
    if (Receive(g.inGame ? g.reentry : g.entry) != Received::Handled || !Playing) {
        std::fprintf(stderr, "the client did not enter the game again\n");
        std::abort();
    }
    ResetWindows();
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
    // A loopback address of this process's own, so that runs side by side do not meet, on a port
    // the system chooses (a test elsewhere on the machine may hold the login screen's fixed port on
    // every address). The login screen's own connection goes to that fixed port, and what it sends
    // goes nowhere.
    const unsigned pid = static_cast<unsigned>(getpid());
    const std::string address =
        "127.61." + std::to_string(pid / 250 % 250 + 1) + "." + std::to_string(pid % 250 + 1);
    g.server = new tools::ScriptedServer;
    if (!g.server->Listen(address, 0)) std::abort();
    g.folder->Write("Config/IpConfig.ini",
                    "[IPCONFIG]\r\nIP=" + address + "\r\nPORT=" + std::to_string(g.server->Port()) + "\r\n");
    SetDialogProvider(&g.dialogs);
    SetDownloader(&g.downloader);
    g.exits = new TestExitGuard;
    SetPlayLoopForTests([] {
        if (!PlayPasses()) ShutdownClient();
    });
    KeepLoadedSheetsForTests(true);
    SkipWindowCutOutsForTests(true);
    // A window shown modally (the character choice a stray "allchars" brings up) runs its own loop
    // until the player closes it: that loop is a yield like the others, and the window is put away
    // as soon as the loop runs.
    g.app->installEventFilter(new ModalCloser);
    // What the client sends goes nowhere: the silent server would only keep it.
    SetSendHook([](std::string_view) {});
    AssembleClient();
    // The last-resort trap's box and the client's shutdown are an outcome like the others, but an
    // error that got past every trap of the game is worth reading: its box goes to the log.
    SetLastResortEnd([] {
        std::fprintf(stderr, "last-resort box: %s\n", Cp1252ToUtf8(g.dialogs.lastText).c_str());
        ShutdownClient();
    });
    InitTcpSettings();
    Connect();

    const std::string login = SampleScript("demandelogin|essai|essai|");
    // The limits and classes, without the character list (its screen is not part of the game).
    std::string limits = login.substr(0, login.find("allchars"));
    // A world of two maps, the village and the field (the sample names five, of which three stay
    // empty, and each map costs its copy for every input).
    {
        const size_t info = limits.find("maxinfo");
        size_t field = info;
        for (int i = 0; i < 7 && field != std::string::npos; ++i) field = limits.find('\0', field + 1);
        const size_t end = field == std::string::npos ? field : limits.find('\0', field + 1);
        if (info == std::string::npos || end == std::string::npos) std::abort();
        limits.replace(field + 1, end - field - 1, "2");
    }
    // The character chosen, ending with the whole map: its first transfer fills the cache, and every
    // later entry answers from it (the same messages without the map's header and cells).
    const std::string play = SampleScript("usagatovel");
    if (const Received r = Receive(limits + play); r != Received::Handled || !Playing) {
        std::fprintf(stderr, "the client did not enter the game (%d, %s)\n", static_cast<int>(r),
                     Cp1252ToUtf8(g.dialogs.lastText).c_str());
        std::abort();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) g.entryWindows.insert(w);
    g.mapCachePath = AppPath(MapCacheFileName(1));
    {
        std::ifstream in(g.mapCachePath, std::ios::binary);
        g.mapCache.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (g.mapCache.empty()) std::abort();
    }
    g.downloader.map = g.mapCache;
    g.entry = limits + Without(Without(play, "mapdatas"), "maptiles");
    // The limits, the definitions, the map's cache (read and written) and "ingame" are what costs;
    // the tables they set come back from the snapshot, and the rest of the entry fills the windows
    // and the local player's state again.
    g.reentry = g.entry.substr(g.entry.find("loginok"));
    for (const char* name : {"loginok", "ingame", "checkformap", "mapnpcs", "updateitem", "updatenpc"})
        g.reentry = Without(g.reentry, name);
    g.tables.Take();
    // Every later "ingame" keeps the window sizes of the first: the screen size setting (the
    // player's option, not the server's, whose frame skin would be decoded again) names no size.
    PutIniValue("CONFIG", "Screen", "-1", "Config/Account.ini");
    g.inGame = true;
    SetYieldHookForTests(AtYield);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterGame();
    g.inGame = false;
    std::deque<Part> parts = PartsOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string first = std::move(parts.front().bytes);
    parts.pop_front();
    g.parts = std::move(parts);
    g.untilNext = g.parts.empty() ? 0 : g.parts.front().wait;
    Received outcome = Receive(first);
    // The parts no yield took arrive after the input, one after the other.
    while (outcome == Received::Handled && !g.parts.empty()) {
        Part part = std::move(g.parts.front());
        g.parts.pop_front();
        if (!g.parts.empty()) g.untilNext = g.parts.front().wait;
        outcome = Receive(part.bytes);
    }
    g.parts.clear();
    switch (outcome) {
    case Received::Handled: break;
    case Received::ReceptionBox: g.inGame = Playing; return 0;
    case Received::Ended: return 0;
    }
    try {
        if (!PlayPasses()) return 0;
    } catch (const ProcessExit&) {
        return 0;
    }
    g.inGame = Playing;
    return 0;
}
