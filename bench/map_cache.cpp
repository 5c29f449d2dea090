// Reading one 31 x 31 map from its cache file, the work done for every map at login and on every
// map change served from the cache. Goal: at most 1 ms per read. The reference loop reads the same
// file's bytes only, so the ratio shows what decoding adds to the file system's share.
#include "core/map_cache.h"
#include "core/limits.h"
#include "core/world_map.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace client;

std::unique_ptr<test::TempAppFolder> g_folder;

void PrepareMap() {
    if (g_folder) return;
    g_folder = std::make_unique<test::TempAppFolder>();
    MaxMaps = 1;
    MaxMapX = 30;
    MaxMapY = 30;
    SizeLimitTables();
    ResetAllMaps();
    WorldMap& m = WorldMaps[1];
    m.Name = "Plaine";
    m.Music = "theme.mid";
    for (long y = 0; y <= MaxMapY; ++y)
        for (long x = 0; x <= MaxMapX; ++x) {
            MapCell& c = m.Cell(x, y);
            c.Ground = static_cast<int32_t>(x + y);
            c.GroundSheet = 1;
            if ((x + y) % 17 == 0) c.String1 = "Un panneau au bord du chemin";
        }
    WriteMapCache(1);
}

void BM_ReadMapCache(benchmark::State& state) {
    PrepareMap();
    for (auto _ : state) {
        bool ok = ReadMapCache(1);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("cache file refused");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadMapCache)->Unit(benchmark::kMicrosecond);

void BM_ReferenceReadFileBytes(benchmark::State& state) {
    PrepareMap();
    for (auto _ : state) {
        auto bytes = ReadAppFile(MapCacheFileName(1));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReferenceReadFileBytes)->Unit(benchmark::kMicrosecond);

// Prints the mean of each loop in milliseconds and their ratio after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            double ms = run.GetAdjustedRealTime() / 1000.0; // microseconds per iteration -> ms
            if (run.benchmark_name() == "BM_ReadMapCache") read_ = ms;
            if (run.benchmark_name() == "BM_ReferenceReadFileBytes") reference_ = ms;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (read_ > 0) std::printf("read one 31x31 map cache file: %.4f ms (goal <= 1 ms)\n", read_);
        if (read_ > 0 && reference_ > 0)
            std::printf("ratio to reading the bytes only: %.2f\n", read_ / reference_);
    }

private:
    double read_ = 0;
    double reference_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_folder.reset();
    benchmark::Shutdown();
    return 0;
}
