// Receive, cut and dispatch of the server stream, against a bare cut-split-lookup loop over the
// same bytes. Goals: at least 2 million small world messages a second, at least half the speed of
// the bare loop, and a 1 MiB "maptiles" cut and split in at most 5 ms.
#include "app/assembly.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/framing.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace client;

constexpr size_t kSegment = 1460; // bytes per arrival, one TCP segment

// Builds the stream from a fixed seed, so each run of the program measures the same bytes. Ids 1
// to 15 stand for npcs and 101 to 115 for players; positions run from 0 to 29. The draws happen in
// a fixed order, because declarators and braced lists are evaluated from left to right; adding or
// moving a draw changes everything after it.
std::string WorldStream(size_t messages) {
    std::mt19937 rng(7);
    std::string out;
    for (size_t i = 0; i < messages; ++i) {
        int a = static_cast<int>(rng() % 15 + 1), x = static_cast<int>(rng() % 30),
            y = static_cast<int>(rng() % 30);
        switch (rng() % 6) {
        case 0:
            out += BuildMessage("npcmove", {a, x, y, static_cast<int>(rng() % 4), 1});
            break;
        case 1:
            out += BuildMessage("playermove", {a + 100, x, y, static_cast<int>(rng() % 4), 0});
            break;
        case 2:
            out += BuildMessage("npchp", {a, static_cast<int>(rng() % 500), 500});
            break;
        case 3:
            out += BuildMessage("playerdir", {a + 100, static_cast<int>(rng() % 4)});
            break;
        case 4:
            out += BuildMessage("npcdir", {a, static_cast<int>(rng() % 4)});
            break;
        default:
            out += BuildMessage("attack1", {a + 100});
            break;
        }
    }
    return out;
}

// Built on first use and then shared, so the two dispatch benchmarks and the bare loop work on
// identical bytes. Callers fetch it before their timed loop to keep the building out of the
// result.
const std::string& Stream() {
    static const std::string s = WorldStream(20000);
    return s;
}

// Raised by the handlers from InstallCounters. Each benchmark sets it back to 0 before its loop,
// since the library may call the function several times while it looks for an iteration count.
size_t g_handled = 0;

// The list must name the same six messages WorldStream produces, or the missing ones would not be
// counted. With readFields the handler also converts the fields, which shows what reading adds to
// plain dispatch.
void InstallCounters(bool readFields) {
    for (const char* name : {"npcmove", "playermove", "npchp", "playerdir", "npcdir", "attack1"}) {
        if (readFields) {
            SetMessageHandler(name, [](const Message& m) {
                int64_t sum = 0;
                // Part 0 is the name, and the loop stops before the last part, which is empty when
                // a message closes with a separator.
                for (size_t i = 1; i + 1 < m.PartCount(); ++i)
                    sum += m.Int32(i);
                benchmark::DoNotOptimize(sum);
                ++g_handled;
            });
        } else {
            SetMessageHandler(name, [](const Message&) { ++g_handled; });
        }
    }
}

// Hands the bytes over in pieces of at most segment bytes; substr shortens the last one. Piece
// borders fall inside messages, so the receiving side has to join the halves. The segment must be
// above 0, or the loop would not advance.
void Feed(const std::string& bytes, size_t segment) {
    for (size_t at = 0; at < bytes.size(); at += segment)
        ReceiveData(std::string_view(bytes).substr(at, segment));
}

void BM_ReceiveDispatch(benchmark::State& state) {
    InstallCounters(false);
    const std::string& s = Stream();
    g_handled = 0;
    for (auto _ : state)
        Feed(s, kSegment);
    // The total over all iterations, not a rate; RatioReporter divides it by the run's real time.
    state.counters["messages"] = benchmark::Counter(static_cast<double>(g_handled));
    state.SetItemsProcessed(static_cast<int64_t>(g_handled));
}
BENCHMARK(BM_ReceiveDispatch);

void BM_ReceiveDispatchReadingFields(benchmark::State& state) {
    InstallCounters(true);
    const std::string& s = Stream();
    g_handled = 0;
    for (auto _ : state)
        Feed(s, kSegment);
    state.counters["messages"] = benchmark::Counter(static_cast<double>(g_handled));
    state.SetItemsProcessed(static_cast<int64_t>(g_handled));
}
BENCHMARK(BM_ReceiveDispatchReadingFields);

// The reference: cut at end marks in the whole stream, split at separators into a reused vector,
// lower-case the name and look it up in a hash map.
void BM_BareCutSplitLookup(benchmark::State& state) {
    size_t count = 0;
    const MessageName* names = MessageNames(count);
    std::unordered_map<std::string_view, int> table;
    // The keys are views of the names in the MessageNames table, so nothing is copied.
    for (size_t i = 0; i < count; ++i)
        table.emplace(names[i].name, static_cast<int>(i));
    const std::string& s = Stream();
    std::vector<std::string_view> parts;
    size_t handled = 0;
    for (auto _ : state) {
        const char* p = s.data();
        const char* end = p + s.size();
        while (p < end) {
            const char* e = static_cast<const char*>(std::memchr(p, '\xED', static_cast<size_t>(end - p)));
            // Bytes after the last end mark form no complete message and are left out.
            if (!e) break;
            std::string_view piece(p, static_cast<size_t>(e - p));
            p = e + 1;
            if (piece.empty()) continue;
            parts.clear();
            size_t from = 0;
            for (;;) {
                // At the last part sep is npos, and npos - from is still a count beyond the end,
                // so substr returns the rest of the piece. A closing separator therefore yields
                // one empty last part.
                size_t sep = piece.find('\0', from);
                parts.push_back(piece.substr(from, sep - from));
                if (sep == std::string_view::npos) break;
                from = sep + 1;
            }
            char lowered[32];
            std::string_view name = parts[0];
            // The buffer takes names of up to 32 bytes; longer ones are skipped uncounted. It
            // needs no terminator, as the lookup passes the length along.
            if (name.size() > sizeof lowered) continue;
            for (size_t i = 0; i < name.size(); ++i)
                lowered[i] = (name[i] >= 'A' && name[i] <= 'Z') ? static_cast<char>(name[i] + 32) : name[i];
            auto it = table.find(std::string_view(lowered, name.size()));
            if (it != table.end()) ++handled;
            benchmark::DoNotOptimize(parts.data());
        }
    }
    state.counters["messages"] = benchmark::Counter(static_cast<double>(handled));
    state.SetItemsProcessed(static_cast<int64_t>(handled));
}
BENCHMARK(BM_BareCutSplitLookup);

// One large "maptiles": a 50 x 50 map of 34 fields a cell, about 1 MiB, arriving in 64 KiB pieces.
void BM_OneMiBMapTiles(benchmark::State& state) {
    std::string msg = "maptiles";
    std::mt19937 rng(3);
    // Length in bytes ends the loop, not a field count. A step adds at most 5 bytes, a separator
    // and four digits, so the text passes 1,048,576 by 4 at most before the closing separator and
    // end mark.
    while (msg.size() < (size_t{1} << 20)) {
        msg += '\0';
        msg += std::to_string(rng() % 3000);
    }
    msg += '\0';
    msg += '\xED';
    size_t fields = 0;
    SetMessageHandler("maptiles", [&](const Message& m) { fields = m.PartCount(); });
    // The message fills 16 pieces of 65,536 bytes and a few bytes of a 17th. The end mark comes in
    // that last piece, so the message can be cut only then.
    for (auto _ : state)
        Feed(msg, size_t{1} << 16);
    benchmark::DoNotOptimize(fields);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(msg.size()));
}
BENCHMARK(BM_OneMiBMapTiles)->Unit(benchmark::kMillisecond);

// ReportRuns prints the usual table and keeps the figures that Finalize needs for the summary
// below it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            // Only benchmarks that set the "messages" counter get a rate: 2,000,000 messages in
            // 0.5 s are stored as 4,000,000 a second. The maptiles benchmark has no such counter
            // and is picked out by its name instead.
            auto it = r.counters.find("messages");
            if (it != r.counters.end() && r.real_accumulated_time > 0)
                rate_[name] = it->second.value / r.real_accumulated_time;
            if (name.find("OneMiB") != std::string::npos && r.iterations > 0)
                mapMs_ = r.real_accumulated_time * 1000.0 / static_cast<double>(r.iterations);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // These keys must match the benchmark function names. One that did not run reads as 0,
        // which the check on bare keeps out of the division. The ratio compares rates, so higher
        // is better.
        double ours = rate_["BM_ReceiveDispatch"];
        double bare = rate_["BM_BareCutSplitLookup"];
        std::printf("\nreceive+cut+dispatch: %.2f M messages/s (goal >= 2.00)\n", ours / 1e6);
        std::printf("with field readings:  %.2f M messages/s\n",
                    rate_["BM_ReceiveDispatchReadingFields"] / 1e6);
        std::printf("bare cut-split-lookup: %.2f M messages/s\n", bare / 1e6);
        if (bare > 0) std::printf("ratio to the bare loop: %.2f (goal >= 0.50)\n", ours / bare);
        std::printf("1 MiB maptiles cut and split: %.3f ms (goal <= 5 ms)\n", mapMs_);
    }

private:
    std::map<std::string, double> rate_;
    double mapMs_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    client::InstallClientWindows();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
