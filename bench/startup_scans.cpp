// The start-up scans (the three family counts and the tile-sheet count) of a program folder with
// 10,000 faces, 256 tile sheets and a few spell sheets. Goal: 50 ms for the four counts together.
// The reference is one plain listing of the faces folder, the least any count of it must do.
#include "core/sheet_counts.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace {
namespace fs = std::filesystem;

std::unique_ptr<client::test::TempAppFolder> g_folder;

void Touch(const fs::path& p) {
    std::ofstream(p, std::ios::binary);
}

void MakeFolder() {
    g_folder = std::make_unique<client::test::TempAppFolder>();
    const fs::path& root = g_folder->path();
    for (const char* sub : {"Game Data/J", "Game Data/M", "Game Data/O", "Game Data/N"})
        fs::create_directories(root / sub);
    for (int n = 0; n < 10000; ++n)
        Touch(root / "Game Data/J" / (std::to_string(n) + ".png"));
    for (int n = 0; n <= 256; ++n)
        Touch(root / "Game Data/M" / ("l" + std::to_string(n) + ".yrk"));
    for (int n = 0; n < 20; ++n)
        Touch(root / "Game Data/O" / ("Sp" + std::to_string(n) + ".yrk"));
    for (int n = 0; n < 10; ++n)
        Touch(root / "Game Data/N" / ("bs" + std::to_string(n) + ".yrk"));
}

void BM_StartupScans(benchmark::State& state) {
    for (auto _ : state) {
        int total = client::CountSpellSheets() + client::CountBigSpellSheets() + client::CountFacePictures() +
                    client::CountTileSheets();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_StartupScans)->Unit(benchmark::kMillisecond);

void BM_ReferenceListing(benchmark::State& state) {
    fs::path faces = g_folder->path() / "Game Data/J";
    for (auto _ : state) {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(faces))
            n += entry.path().filename().native().size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReferenceListing)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // in each run's unit (ms here)
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MakeFolder();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double scans = reporter.times["BM_StartupScans"], reference = reporter.times["BM_ReferenceListing"];
    if (reference > 0)
        std::printf("start-up scans: %.2f ms (goal 50 ms), %.2fx one plain listing of the faces folder\n",
                    scans, scans / reference);
    g_folder.reset();
    benchmark::Shutdown();
    return 0;
}
