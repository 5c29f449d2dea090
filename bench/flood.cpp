// A soak of the assembled client under a flood of world messages. The client starts as the program
// starts it (offscreen), logs in to a scripted server on loopback with the sample scenario, chooses
// its first character and enters the world; then, while its play loop runs, the server sends other
// players and NPCs moving, chat lines and HP updates at a fixed rate for a fixed time. Every 5 s it
// prints the messages sent and handled, the frame time (composing and presenting one picture, mean
// and worst) against the frame benchmark's budget, the loop's passes per second and the resident
// memory. Goals: every message handled as it comes (no backlog), the frame within 2.5 ms, the
// resident memory flat from the start of the flood to its end.
//
// Run by hand (it is no test):  build/release/bench_flood [--rate MESSAGES_PER_S] [--seconds S]
// (defaults: 100000 messages a second for 30 s).
#include "app/assembly.h"
#include "sample_session.h"
#include "client_tokens.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "panels/chat.h"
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

#include <QFile>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {
using namespace client;
using Clock = std::chrono::steady_clock;

constexpr const char* kAddress = "127.0.15.90";
constexpr double kFrameBudgetMs = 2.5; // the goal of bench_frame
constexpr int kFirstOther = 2, kLastOther = 50; // the other players (the sample's limit is 50)
constexpr int kNpcs = 15;


void Field(std::string& out, long value) {
    out += std::to_string(value);
    out += '\0';
}

// The world the flood plays in: where each other player and NPC stands, so every move is one step
// from where the client last saw it.
struct Crowd {
    int playerX[kLastOther + 1] = {}, playerY[kLastOther + 1] = {};
    bool playerOut[kLastOther + 1] = {};
    int npcX[kNpcs + 1] = {}, npcY[kNpcs + 1] = {};
    bool npcOut[kNpcs + 1] = {};
    long next = 0;

    Crowd() {
        for (int s = kFirstOther; s <= kLastOther; ++s) playerX[s] = 1 + (s * 5) % 26, playerY[s] = 1 + (s * 3) % 17;
        for (int n = 1; n <= kNpcs; ++n) npcX[n] = 2 + (n * 7) % 25, npcY[n] = 1 + (n * 2) % 16;
    }

    // The messages that put the crowd on map 1.
    std::string Arrival() const {
        std::string out;
        for (int s = kFirstOther; s <= kLastOther; ++s) {
            out += "playerdata";
            out += '\0';
            Field(out, s);
            out += "Joueur" + std::to_string(s);
            out += '\0';
            for (long v : {1L + s % 3, 1L, long(playerX[s]), long(playerY[s]), 3L, 0L, 0L}) Field(out, v);
            out += '\0'; // an empty guild name
            for (long v : {0L, 1L, 3L, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L}) Field(out, v);
            out += '\xED';
        }
        for (int n = 1; n <= kNpcs; ++n) {
            out += "spawnnpc";
            out += '\0';
            for (long v : {long(n), 1L, long(npcX[n]), long(npcY[n]), 1L, 0L}) Field(out, v);
            out += '\xED';
        }
        return out;
    }

    // Appends `count` flood messages: per ten, four player steps, three NPC steps, an NPC's HP, the
    // local player's HP and a chat line.
    void Append(std::string& out, long count) {
        for (long i = 0; i < count; ++i, ++next) {
            const long k = next % 10, round = next / 10;
            if (k < 4) {
                const int s = kFirstOther + static_cast<int>((round * 4 + k) % (kLastOther - kFirstOther + 1));
                playerOut[s] = !playerOut[s];
                out += "playermove";
                out += '\0';
                for (long v : {long(s), long(playerX[s] + (playerOut[s] ? 1 : 0)), long(playerY[s]),
                               playerOut[s] ? 3L : 2L, 1L})
                    Field(out, v);
            } else if (k < 7) {
                const int n = 1 + static_cast<int>((round * 3 + k - 4) % kNpcs);
                npcOut[n] = !npcOut[n];
                out += "npcmove";
                out += '\0';
                for (long v : {long(n), long(npcX[n]), long(npcY[n] + (npcOut[n] ? 1 : 0)), npcOut[n] ? 1L : 0L, 1L})
                    Field(out, v);
            } else if (k == 7) {
                out += "npchp";
                out += '\0';
                for (long v : {1L + round % kNpcs, 10L + round % 90, 100L}) Field(out, v);
            } else if (k == 8) {
                out += "playerhp";
                out += '\0';
                for (long v : {200L, 50L + round % 150, 12L}) Field(out, v);
            } else {
                out += "saymsg";
                out += '\0';
                out += "Joueur" + std::to_string(kFirstOther + round % 49) + " : message " + std::to_string(round);
                out += '\0';
                Field(out, round % 16);
            }
            out += '\xED';
        }
    }
};

struct Interval {
    bool valid;
    double handledRate, frameMeanMs, frameMaxMs, passesPerSecond, residentMb;
};

class Flood {
public:
    Flood(long rate, int seconds) : rate_(rate), seconds_(seconds) {}

    bool Prepare() {
        if (!bench::WriteSampleFolderFor(folder_, kAddress)) return false;
        // The login request of this folder, whatever its adapter address, gets the sample account's answer.
        const std::optional<std::string> scenario = bench::SampleScenario();
        if (!scenario) return Fail("cannot read the sample scenario");
        const std::string& text = *scenario;
        const std::optional<std::string> login = tools::ScenarioScript(text, "demandelogin|essai");
        if (!login) return Fail("no login rule in the scenario");
        server_.AddRule("demandelogin", *login);
        // The scenario's answer to the position reports would be counted with the flood.
        server_.AddRule("sync", "");
        std::string error;
        if (!server_.LoadScenario(text, &error)) return Fail("scenario: " + error);
        if (!server_.Listen(kAddress, 5236)) return Fail(std::string("cannot listen on ") + kAddress + ":5236");
        return true;
    }

    void Start() {
        AssembleClient();
        for (const char* name : {"playermove", "npcmove", "npchp", "playerhp", "saymsg"}) {
            MessageHandler previous = SetMessageHandler(name, {});
            SetMessageHandler(name, [this, previous](const Message& m) {
                ++handled_;
                if (previous) previous(m);
            });
        }
        QObject::connect(&driver_, &QTimer::timeout, [this] { Drive(); });
        driver_.start(5);
        started_ = Clock::now();
    }

private:
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "bench_flood: %s\n", why.c_str());
        return false;
    }
    double Since(Clock::time_point t) const { return std::chrono::duration<double>(Clock::now() - t).count(); }

    // The steps of the run, each taken from the event loop (the play loop's own yields once playing).
    // Clicks are posted, never made from this timer: the play loop that a click leads into runs
    // inside the click, and this timer must keep firing meanwhile.
    void Drive() {
        if (Since(started_) > 30 && step_ < 3)
            return Finish("the client did not reach the world in 30 s; the server received: " +
                          tools::EncodeNotation(server_.ReceivedBytes()));
        if (ReceptionFailed()) return Finish("the reception error box showed");
        switch (step_) {
        case 0:
        case 1:
            bench::StepThroughLogin(step_);
            return;
        case 2:
            if (!Playing || AwaitingMap || MapNpcSlots[1].NpcNum != 1) return;
            server_.SendBytes(crowd_.Arrival());
            std::printf("bench_flood: in the world; 2 s quiet, then %ld messages a second for %d s\n", rate_, seconds_);
            std::printf("%-7s %10s %10s %12s %9s %9s %8s %9s %8s\n", "t (s)", "sent", "handled", "handled/s",
                        "frame ms", "worst ms", "passes/s", "RSS (MB)", "chat");
            Begin();
            step_ = 3;
            return;
        case 3:
            if (Since(last_) < 2) return;
            quiet_ = Report("quiet");
            // What the world sent before the flood (the character's own life, say) is not the flood's.
            handled_ = lastHandled_ = 0;
            flood_ = Clock::now();
            step_ = 4;
            return;
        case 4: {
            const double t = Since(flood_);
            const long due = static_cast<long>(static_cast<double>(rate_) * std::min(t, double(seconds_)));
            if (due > sent_) {
                batch_.clear();
                crowd_.Append(batch_, due - sent_);
                server_.SendBytes(batch_);
                sent_ = due;
            }
            if (Since(last_) >= 5 || t >= seconds_) {
                Interval i = Report(std::to_string(static_cast<int>(t + 0.5)));
                if (!first_.valid) first_ = i;
                last_interval_ = i;
                worstFrameMs_ = std::max(worstFrameMs_, i.frameMaxMs);
            }
            if (t >= seconds_) {
                step_ = 5;
                drain_ = Clock::now();
            }
            return;
        }
        case 5:
            // What is still on its way is handled within a second, or it is a backlog.
            if (handled_ < sent_ && Since(drain_) < 1) return;
            return Finish({});
        }
    }

    // Starts an interval of measurement.
    void Begin() {
        PlayLoopFrameCosts = FrameCosts{};
        lastHandled_ = handled_;
        last_ = Clock::now();
    }

    // Prints the interval since Begin and starts the next one.
    Interval Report(const std::string& label) {
        const double span = Since(last_);
        const FrameCosts costs = PlayLoopFrameCosts;
        Interval i{};
        i.valid = true;
        i.handledRate = static_cast<double>(handled_ - lastHandled_) / span;
        i.frameMeanMs = costs.frames ? static_cast<double>(costs.totalMicros) / costs.frames / 1000.0 : 0;
        i.frameMaxMs = static_cast<double>(costs.maxMicros) / 1000.0;
        i.passesPerSecond = static_cast<double>(costs.frames) / span;
        i.residentMb = bench::ResidentMegabytes();
        const chat* c = LoadedChatWindow();
        const int chatLines = c ? c->txtchat2->document()->blockCount() : 0;
        std::printf("%-7s %10ld %10ld %12.0f %9.3f %9.3f %8.1f %9.1f %8d\n", label.c_str(), sent_, handled_,
                    i.handledRate, i.frameMeanMs, i.frameMaxMs, i.passesPerSecond, i.residentMb, chatLines);
        std::fflush(stdout);
        Begin();
        return i;
    }

    void Finish(const std::string& failure) {
        driver_.stop();
        int code = 0;
        if (!failure.empty()) {
            std::printf("bench_flood: FAILED: %s\n", failure.c_str());
            code = 1;
        } else {
            const double seconds = std::chrono::duration<double>(drain_ - flood_).count();
            std::printf("\nmessages: %ld sent, %ld handled (%.0f a second); not handled within 1 s of the end: %ld\n",
                        sent_, handled_, static_cast<double>(handled_) / seconds, sent_ - handled_);
            std::printf("frame (compose and present), mean: quiet %.3f ms, first interval %.3f ms, last interval "
                        "%.3f ms; worst %.3f ms (budget %.1f ms)\n",
                        quiet_.frameMeanMs, first_.frameMeanMs, last_interval_.frameMeanMs, worstFrameMs_,
                        kFrameBudgetMs);
            std::printf("passes a second: quiet %.1f, last interval %.1f\n", quiet_.passesPerSecond,
                        last_interval_.passesPerSecond);
            std::printf("resident memory: flood start %.1f MB, end %.1f MB (%+.1f MB)\n", quiet_.residentMb,
                        last_interval_.residentMb, last_interval_.residentMb - quiet_.residentMb);
            const bool ok = sent_ == handled_ && last_interval_.frameMeanMs <= kFrameBudgetMs;
            std::printf("bench_flood: %s\n", ok ? "every message handled, frame within budget"
                                                 : "OUTSIDE the goals");
            code = ok ? 0 : 1;
        }
        for (const auto& shown : dialogs_.shown) std::printf("box: %s\n", Cp1252ToUtf8(shown.text).c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder_.path(), ignored);
        ExitProcess(code);
    }

    long rate_;
    int seconds_;
    test::TempAppFolder folder_;
    test::ScriptedDialogs dialogs_;
    test::ScriptedSecretStore secrets_;
    FixedHostInfo host_{"poste-flood", std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
    tools::ScriptedServer server_;
    Crowd crowd_;
    QTimer driver_;
    int step_ = 0;
    Clock::time_point started_, flood_, last_, drain_;
    long sent_ = 0, handled_ = 0, lastHandled_ = 0;
    std::string batch_;
    Interval quiet_{}, first_{}, last_interval_{};
    double worstFrameMs_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    long rate = 100000;
    int seconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--rate") rate = std::strtol(argv[i + 1], nullptr, 10);
        else if (arg == "--seconds") seconds = static_cast<int>(std::strtol(argv[i + 1], nullptr, 10));
    }
    if (rate <= 0 || seconds <= 0) {
        std::fprintf(stderr, "usage: bench_flood [--rate MESSAGES_PER_S] [--seconds S]\n");
        return 2;
    }
    client::ClientApplication app(argc, argv);
    auto flood = std::make_unique<Flood>(rate, seconds);
    if (!flood->Prepare()) return 1;
    flood->Start();
    return app.exec();
}
