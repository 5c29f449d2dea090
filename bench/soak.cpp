// A long play of the assembled client in the sample world. The client starts as the program starts
// it (offscreen), logs in to a scripted server on loopback with the sample scenario, chooses its
// first character and plays for a fixed time: it walks (the arrow keys held in turn, pressed on the
// game view), the server moves it to the other map every 10 s (as the portal and the world map do),
// the panels of play are opened and closed in turn (the icon bar's hot spots clicked, the others
// through their own openers) so that every one of them goes through a thousand openings in all,
// the server sends chat lines at a steady rate and the player sends one every few seconds. Every
// 30 s it prints the resident memory, the live widgets and top-level windows, the live timers, the
// open sockets, the openings so far and the map changes. Goals: from the end of the first minute
// on, the resident memory within 5 MB, and windows, timers and sockets not growing.
//
// Run by hand (it is no test):  build/release/bench_soak [--seconds S] [--openings N]
// (defaults: 600 s and 1000 openings).
#include "app/assembly.h"
#include "sample_session.h"
#include "client_tokens.h"
#include "core/login_messages.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "panels/FrmQuetes.h"
#include "panels/Menuico.h"
#include "panels/Tuto.h"
#include "panels/chat.h"
#include "panels/frmQuorin.h"
#include "panels/gestiontouchesS.h"
#include "platform/client_application.h"
#include "platform/host_info.h"
#include "platform/process.h"
#include "platform/paths.h"
#include "sample_folder.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "scripted_server.h"
#include "support/login_fakes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "widgets/player_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
using namespace client;
using Clock = std::chrono::steady_clock;

constexpr const char* kAddress = "127.0.15.91";
constexpr double kResidentGoalMb = 5;


// Open descriptors of this process that are sockets.
int OpenSockets() {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        char target[64] = {};
        const ssize_t n = readlink(entry.path().c_str(), target, sizeof target - 1);
        if (n > 0 && std::string_view(target, static_cast<size_t>(n)).rfind("socket:", 0) == 0) ++count;
    }
    return count;
}

// Every object reachable from the application and the top-level windows, and the timers among them
// (QTimer objects that run, and timers objects registered themselves).
struct Census {
    int widgets = 0, windows = 0, timers = 0;
};
Census Count() {
    Census c;
    c.widgets = static_cast<int>(QApplication::allWidgets().size());
    std::set<QObject*> seen;
    std::vector<QObject*> roots{qApp};
    for (QWidget* w : QApplication::topLevelWidgets()) {
        roots.push_back(w);
        if (w->isVisible()) ++c.windows;
    }
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::function<void(QObject*)> walk = [&](QObject* o) {
        if (!seen.insert(o).second) return;
        if (auto* t = qobject_cast<QTimer*>(o); t && t->isActive()) ++c.timers;
        else if (dispatcher) c.timers += static_cast<int>(dispatcher->registeredTimers(o).size());
        for (QObject* child : o->children()) walk(child);
    };
    for (QObject* root : roots) walk(root);
    return c;
}

struct Sample {
    double t = 0, residentMb = 0;
    Census census;
    int sockets = 0;
};

// One panel a player opens: how it opens, and the window that shows then.
struct Panel {
    const char* name;
    std::function<void()> open;
};

class Soak {
public:
    Soak(int seconds, int openings) : seconds_(seconds), openings_(openings) {}

    bool Prepare() {
        if (!bench::WriteSampleFolderFor(folder_, kAddress)) return false;
        const std::optional<std::string> scenario = bench::SampleScenario();
        if (!scenario) return Fail("cannot read the sample scenario");
        const std::string& text = *scenario;
        const std::optional<std::string> login = tools::ScenarioScript(text, "demandelogin|essai");
        const std::optional<std::string> toField = tools::ScenarioScript(text, "warpspec");
        const std::optional<std::string> toVillage = tools::ScenarioScript(text, "vendaroth");
        if (!login || !toField || !toVillage) return Fail("the scenario lacks the login or a warp");
        toField_ = *toField;
        toVillage_ = *toVillage;
        server_.AddRule("demandelogin", *login);
        std::string error;
        if (!server_.LoadScenario(text, &error)) return Fail("scenario: " + error);
        if (!server_.Listen(kAddress, 5236)) return Fail(std::string("cannot listen on ") + kAddress + ":5236");
        return true;
    }

    void Start() {
        AssembleClient();
        QObject::connect(&driver_, &QTimer::timeout, [this] { Drive(); });
        driver_.start(5);
        started_ = Clock::now();
    }

private:
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "bench_soak: %s\n", why.c_str());
        return false;
    }
    double Since(Clock::time_point t) const { return std::chrono::duration<double>(Clock::now() - t).count(); }

    static QWidget* GameView() { return MainGameWindow().picScreen; }

    // Clicks a hot spot of the icon bar where it lies.
    static void ClickIcon(QWidget* spot) {
        IconBarWindow().show();
        QTest::mouseClick(spot, Qt::LeftButton, Qt::NoModifier, spot->rect().center());
    }

    std::vector<Panel> Panels() {
        return {
            {"inventory", [] { ClickIcon(IconBarWindow().INV); }},
            {"guild menu", [] { ClickIcon(IconBarWindow().GUILDE); }},
            {"character sheet", [] { ClickIcon(IconBarWindow().STATS); }},
            {"world map", [] { ClickIcon(IconBarWindow().CARTE); }},
            {"VIP shop", [] { ClickIcon(IconBarWindow().VIP); }},
            {"ranking", [] { ClickIcon(IconBarWindow().Label2); }},
            {"options", [] { ClickIcon(IconBarWindow().OPTIONS); }},
            {"quest log", [] { OpenQuestLog(); }},
            {"guide", [] { OpenGuide(); }},
            {"key settings", [] { OpenKeyConfiguration(); }},
            {"chat", [] { OpenChatWindow(); }},
        };
    }

    // Opens the next panel and closes what it showed (its own close where it is a player window).
    void OpenAndClose() {
        const std::vector<Panel> panels = Panels();
        const Panel& panel = panels[static_cast<size_t>(opened_ % static_cast<long>(panels.size()))];
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        panel.open();
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.count(w) && w != LoadedIconBarWindow()) shown.emplace_back(w);
        for (const QPointer<QWidget>& w : shown) {
            if (!w) continue;
            if (auto* p = dynamic_cast<PlayerWindow*>(w.data())) p->Close();
            else w->hide();
        }
        if (shown.empty()) {
            ++silent_;
            silentNames_.insert(panel.name);
        }
        ++opened_;
    }

    void Walk() {
        static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up};
        if (held_) QTest::keyRelease(GameView(), *held_);
        held_ = keys[walks_++ % 4];
        QTest::keyPress(GameView(), *held_);
    }

    void Drive() {
        if (Since(started_) > 30 && step_ < 3)
            return Finish("the client did not reach the world in 30 s");
        if (ReceptionFailed()) return Finish("the reception error box showed");
        switch (step_) {
        case 0:
        case 1:
            bench::StepThroughLogin(step_);
            return;
        case 2:
            if (!Playing || AwaitingMap) return;
            std::printf("bench_soak: in the world; %d s of play, %d openings of %zu panels\n", seconds_, openings_,
                        Panels().size());
            std::printf("%-6s %9s %8s %8s %7s %8s %9s %6s %6s\n", "t (s)", "RSS (MB)", "widgets", "windows",
                        "timers", "sockets", "openings", "maps", "chat");
            play_ = lastSample_ = lastMap_ = lastWalk_ = lastOpen_ = lastChat_ = lastSay_ = Clock::now();
            Report();
            step_ = 3;
            return;
        case 3: {
            const double t = Since(play_);
            const std::pair<int32_t, int32_t> at{PlayerXOf(LocalSlot), PlayerYOf(LocalSlot)};
            if (at != lastAt_) ++steps_;
            lastAt_ = at;
            if (Since(lastWalk_) >= 2) {
                lastWalk_ = Clock::now();
                Walk();
            }
            if (Since(lastMap_) >= 10 && !AwaitingMap) {
                lastMap_ = Clock::now();
                server_.Send(++maps_ % 2 ? toField_ : toVillage_);
            }
            // The openings spread over the play, one at a time from the event loop.
            const double due = static_cast<double>(openings_) * std::min(t / seconds_, 1.0);
            if (opened_ < due && !AwaitingMap) OpenAndClose();
            // Ten lines a second from the server, one from the player every 3 s.
            const long lines = static_cast<long>(Since(lastChat_) * 10);
            if (lines > 0) {
                lastChat_ = Clock::now();
                for (long i = 0; i < lines; ++i, ++chat_)
                    server_.Send("saymsg|Chloe : message " + std::to_string(chat_) + "|" + std::to_string(chat_ % 16) +
                                 "|$");
            }
            if (Since(lastSay_) >= 3) {
                lastSay_ = Clock::now();
                QLineEdit* box = MainGameWindow().txtMyTextBox;
                box->setText(QStringLiteral("bonjour %1").arg(said_++));
                QTest::keyClick(box, Qt::Key_Return);
            }
            if (Since(lastSample_) >= 30 || t >= seconds_) Report();
            if (t >= seconds_) Finish({});
            return;
        }
        }
    }

    void Report() {
        lastSample_ = Clock::now();
        Sample s;
        s.t = Since(play_);
        s.residentMb = bench::ResidentMegabytes();
        s.census = Count();
        s.sockets = OpenSockets();
        samples_.push_back(s);
        const chat* c = LoadedChatWindow();
        const int chatLines = c ? c->txtchat2->document()->blockCount() : 0;
        std::printf("%-6.0f %9.1f %8d %8d %7d %8d %9ld %6d %6d\n", s.t, s.residentMb, s.census.widgets,
                    s.census.windows, s.census.timers, s.sockets, opened_, maps_, chatLines);
        // The windows that came or went since the last line, by name.
        std::set<std::string> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.insert(w->objectName().toStdString());
        std::string change;
        for (const std::string& name : shown)
            if (!shownBefore_.count(name)) change += " +" + name;
        for (const std::string& name : shownBefore_)
            if (!shown.count(name)) change += " -" + name;
        if (!samples_.empty() && samples_.size() > 1 && !change.empty()) std::printf("       windows:%s\n", change.c_str());
        shownBefore_ = shown;
        std::fflush(stdout);
    }

    void Finish(const std::string& failure) {
        driver_.stop();
        int code = 0;
        if (!failure.empty()) {
            std::printf("bench_soak: FAILED: %s\n", failure.c_str());
            code = 1;
        } else {
            // From the end of the first minute on.
            double low = 1e9, high = 0;
            const Sample* first = nullptr;
            const bool longRun = samples_.back().t >= 59;
            for (const Sample& s : samples_) {
                if (longRun && s.t < 59) continue;
                if (!first) first = &s;
                low = std::min(low, s.residentMb);
                high = std::max(high, s.residentMb);
            }
            const Sample& last = samples_.back();
            if (!first) first = &last;
            std::printf("\nresident memory from the first minute on: %.1f .. %.1f MB (spread %.1f MB, goal %.0f MB)\n",
                        low, high, high - low, kResidentGoalMb);
            std::printf("widgets %d -> %d, windows shown %d -> %d, timers %d -> %d, sockets %d -> %d\n",
                        first->census.widgets, last.census.widgets, first->census.windows, last.census.windows,
                        first->census.timers, last.census.timers, first->sockets, last.sockets);
            std::string silent;
            for (const std::string& name : silentNames_) silent += " " + name;
            std::printf("openings %ld (%ld showed no new window:%s), steps walked %ld, map changes %d, chat lines "
                        "from the server %ld, from the player %ld\n",
                        opened_, silent_, silent.c_str(), steps_, maps_, chat_, said_);
            const bool ok = high - low <= kResidentGoalMb && last.census.widgets <= first->census.widgets &&
                            last.census.timers <= first->census.timers && last.sockets <= first->sockets;
            std::printf("bench_soak: %s\n", ok ? "flat" : "OUTSIDE the goals");
            code = ok ? 0 : 1;
        }
        for (const auto& shown : dialogs_.shown) std::printf("box: %s\n", Cp1252ToUtf8(shown.text).c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder_.path(), ignored);
        ExitProcess(code);
    }

    int seconds_, openings_;
    test::TempAppFolder folder_;
    test::ScriptedDialogs dialogs_;
    test::ScriptedSecretStore secrets_;
    FixedHostInfo host_{"poste-soak", std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F}};
    tools::ScriptedServer server_;
    std::string toField_, toVillage_;
    QTimer driver_;
    int step_ = 0;
    Clock::time_point started_, play_, lastSample_, lastMap_, lastWalk_, lastOpen_, lastChat_, lastSay_;
    long opened_ = 0, silent_ = 0, chat_ = 0, said_ = 0, steps_ = 0;
    std::set<std::string> silentNames_, shownBefore_;
    std::pair<int32_t, int32_t> lastAt_{};
    int maps_ = 0, walks_ = 0;
    std::optional<Qt::Key> held_;
    std::vector<Sample> samples_;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int seconds = 600, openings = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--seconds") seconds = static_cast<int>(std::strtol(argv[i + 1], nullptr, 10));
        else if (arg == "--openings") openings = static_cast<int>(std::strtol(argv[i + 1], nullptr, 10));
    }
    if (seconds <= 0 || openings < 0) {
        std::fprintf(stderr, "usage: bench_soak [--seconds S] [--openings N]\n");
        return 2;
    }
    client::ClientApplication app(argc, argv);
    // The offscreen platform's notes (no window masks, no raise) would drown the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto soak = std::make_unique<Soak>(seconds, openings);
    if (!soak->Prepare()) return 1;
    soak->Start();
    return app.exec();
}
