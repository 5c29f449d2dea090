// One "maptiles" of a 31 x 31 map applied to its map record (split, 32,674 fields read and range
// checked, every cell written), against a reference loop that splits the same text and reads every
// field with from_chars into a flat array. Goal: at most 5 ms for the whole message.
#include "core/limits.h"
#include "core/world_map.h"
#include "net/dispatch.h"
#include "core/map_transfer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace client;

constexpr int kSize = 31;

// A busy map: every layer set, strings on a few cells.
const std::string& TilesMessage() {
    // Built on the first call and kept. Both benchmarks call this before their timed loops, so the
    // building is never measured.
    static const std::string text = [] {
        std::string out = "maptiles";
        for (int cell = 0; cell < kSize * kSize; ++cell)
            for (size_t p = 1; p <= kCellWireFields; ++p) {
                out += '\0';
                // Fields 14 to 16 of a cell carry text, filled on cells 0, 17, 34 and so on and
                // empty elsewhere; the other fields are numbers.
                if (p >= 14 && p <= 16)
                    out += (cell % 17 == 0) ? "Panneau du village" : "";
                else if (p == 10 || (p >= 18 && p <= 26) || p == 29 || p == 30 || p == 32 || p == 34)
                    out += std::to_string((cell + p) % 8);
                else
                    out += std::to_string((cell * 37 + p * 11) % 700);
            }
        // The closing separator ends the last field, so a search for a field's end finds one even
        // there.
        return out + '\0';
    }();
    return text;
}

// The limits have to be set before SizeLimitTables runs. MaxMapX and MaxMapY are last indexes: 30
// stands for the 31 columns 0 to 30.
void PrepareWorld() {
    MaxMaps = 2;
    MaxMapX = kSize - 1;
    MaxMapY = kSize - 1;
    SizeLimitTables();
    ReceivingMap = 1;
}

void BM_MapTiles31(benchmark::State& state) {
    PrepareWorld();
    const std::string& text = TilesMessage();
    for (auto _ : state) {
        HandleServerMessage(text);
        benchmark::DoNotOptimize(WorldMaps[1].Cell(kSize - 1, kSize - 1).Mask3Sheet);
    }
}
BENCHMARK(BM_MapTiles31)->Unit(benchmark::kMillisecond);

void BM_ReferenceSplitAndRead(benchmark::State& state) {
    const std::string& text = TilesMessage();
    std::vector<int32_t> values(kSize * kSize * kCellWireFields);
    std::vector<std::string> strings(kSize * kSize * 3);
    for (auto _ : state) {
        // Starts just past the message name, at the first field of cell 0.
        size_t at = text.find('\0') + 1, field = 0, s = 0;
        while (at < text.size() && field < values.size()) {
            size_t end = text.find('\0', at);
            // Field number within its cell, counted from 1: with 34 fields a cell, index 47 gives
            // 47 % 34 + 1 = 14, a text field. The test below must match TilesMessage, as strings
            // has room for just three texts a cell.
            const size_t p = field % kCellWireFields + 1;
            if (p >= 14 && p <= 16)
                strings[s++].assign(text, at, end - at);
            else
                std::from_chars(text.data() + at, text.data() + end, values[field]);
            // Text fields count too, so each number lands at its own index and the text slots in
            // values stay 0.
            ++field;
            at = end + 1;
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(strings.data());
    }
}
BENCHMARK(BM_ReferenceSplitAndRead)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The accumulated time is in seconds over all iterations, so 0.5 s over 250 iterations
        // gives 2 ms, whatever unit the benchmark displays.
        for (const Run& r : runs)
            if (r.iterations > 0)
                ms_[r.benchmark_name()] = r.real_accumulated_time * 1000.0 / static_cast<double>(r.iterations);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A benchmark left out by a filter reads as 0 here, hence the check before dividing.
        const double ours = ms_["BM_MapTiles31"], reference = ms_["BM_ReferenceSplitAndRead"];
        std::printf("\n31 x 31 maptiles applied: %.3f ms (goal <= 5 ms)\n", ours);
        std::printf("reference split and read: %.3f ms\n", reference);
        if (reference > 0) std::printf("ratio to the reference: %.2f\n", ours / reference);
    }

private:
    std::map<std::string, double> ms_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
