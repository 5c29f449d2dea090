// The limits message with a program folder holding 500 cached maps of 31 x 31 cells: every table
// sized, every map reset and every cache file read, with a yield per map. Goal: at most 1 s. The
// reference loop reads the same 500 files whole without decoding them.
#include "core/limits.h"
#include "core/map_cache.h"
#include "core/world_map.h"
#include "net/dispatch.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>

namespace client {
namespace {

constexpr int kMaps = 500;

// The limits message as it arrives: 500 maps of 31 x 31 cells.
const std::string& Limits() {
    static const std::string text = [] {
        std::string out = "maxinfo";
        for (std::string field :
             {"Bench", "100", "500", "500", "50", "500", "500", "100", "30", "30", "20", "100", "200", ""})
            out += '\0' + field;
        return out;
    }();
    return text;
}

// Writes one cache file per map with a filled grid, as a player's folder holds them.
void WriteCachedMaps() {
    HandleServerMessage(Limits());
    for (int32_t m = 1; m <= kMaps; ++m) {
        WorldMap& map = WorldMaps[m];
        map.Revision = m;
        for (int y = 0; y <= MaxMapY; ++y)
            for (int x = 0; x <= MaxMapX; ++x) {
                MapCell& cell = map.Cells(x, y);
                cell.Ground = x + y;
                cell.String1 = (x == y) ? "Panneau" : "";
            }
        WriteMapCache(m);
    }
}

void BM_MaxInfoWithCachedMaps(benchmark::State& state) {
    test::TempAppFolder dir;
    CreateAppFolder("Maps");
    WriteCachedMaps();
    double handled = 0, reference = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        HandleServerMessage(Limits());
        auto t1 = std::chrono::steady_clock::now();
        size_t total = 0;
        for (int32_t m = 1; m <= kMaps; ++m)
            total += ReadAppFile(MapCacheFileName(m))->size();
        benchmark::DoNotOptimize(total);
        auto t2 = std::chrono::steady_clock::now();
        handled += std::chrono::duration<double>(t1 - t0).count();
        reference += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["x_plain_reads"] = handled / reference;
    state.counters["ms_per_message"] = 1000 * handled / static_cast<double>(state.iterations());
    if (WorldMaps[kMaps].Revision != kMaps) state.SkipWithError("cache not read");
}

void BM_ReferenceReadFiles(benchmark::State& state) {
    test::TempAppFolder dir;
    CreateAppFolder("Maps");
    WriteCachedMaps();
    for (auto _ : state) {
        size_t total = 0;
        for (int32_t m = 1; m <= kMaps; ++m)
            total += ReadAppFile(MapCacheFileName(m))->size();
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_MaxInfoWithCachedMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceReadFiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace client

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
