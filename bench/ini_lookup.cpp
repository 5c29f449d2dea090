// One INI lookup from a file that has not changed since it was last read. Goal: 5 µs. The reference
// is the one stat() call such a lookup cannot avoid (it tells whether the file changed).
#include "platform/ini.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sys/stat.h>

#include <map>
#include <memory>

namespace {

std::unique_ptr<client::test::TempAppFolder> g_folder;

void MakeFolder() {
    g_folder = std::make_unique<client::test::TempAppFolder>();
    std::string text = "[INFO]\r\nAccount=joueur\r\nPassword=\r\nback=0\r\n[CONFIG]\r\n";
    for (int i = 0; i < 20; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
    text += "Music=1\r\nSound=1\r\nLowEffect=0\r\nvolsound=100\r\nvolmusic=80\r\nScreen=2\r\n";
    g_folder->Write("Config/Account.ini", text);
}

void BM_IniLookup(benchmark::State& state) {
    for (auto _ : state) {
        std::string value = client::GetIniValue("CONFIG", "volmusic", "Config/Account.ini");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_IniLookup)->Unit(benchmark::kMicrosecond);

void BM_ReferenceStat(benchmark::State& state) {
    std::string path = client::AppPath("Config/Account.ini").string();
    for (auto _ : state) {
        struct stat st {};
        benchmark::DoNotOptimize(::stat(path.c_str(), &st));
    }
}
BENCHMARK(BM_ReferenceStat)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // in each run's unit (µs here)
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MakeFolder();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double lookup = reporter.times["BM_IniLookup"], reference = reporter.times["BM_ReferenceStat"];
    if (reference > 0)
        std::printf("INI lookup: %.3f us (goal 5 us), %.2fx one stat() call\n", lookup, lookup / reference);
    g_folder.reset();
    benchmark::Shutdown();
    return 0;
}
