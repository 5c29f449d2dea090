// Four animated-picture controls playing the sample login buttons on real timers for a few
// seconds: the share of one core the process spends ("cpu_share", goal under 0.03) and the frame
// steps they made, against a reference of the same wait before any control exists.
#include "sample_animations.h"
#include "screens/ucAniGIF.h"

#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `seconds` and gives the CPU share it took.
double CpuShareOfEventLoop(double seconds) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return (ProcessCpuSeconds() - cpuStart) / wall;
}

void BM_FourControlsAnimating(benchmark::State& state) {
    const double reference = CpuShareOfEventLoop(1.0);
    client::test::TempAppFolder folder;
    client::tools::WriteSampleAnimations(folder.path());
    QWidget host;
    int steps = 0;
    host.resize(320, 200);
    std::vector<std::unique_ptr<client::ucAniGIF>> controls;
    for (int i = 1; i <= 4; ++i) {
        auto c = std::make_unique<client::ucAniGIF>(&host);
        c->setGeometry(10, i * 45, 295, 40);
        QObject::connect(c.get(), &client::ucAniGIF::FrameChanged, [&steps](int32_t, bool&) { ++steps; });
        c->ReadPropertiesFile(client::AniGifPropertiesPath("frmMainMenu", "ucAniGIF" + std::to_string(i)));
        controls.push_back(std::move(c));
    }
    host.show();
    CpuShareOfEventLoop(0.2); // let the deferred decoding run
    steps = 0;
    double share = 0;
    for (auto _ : state) share = CpuShareOfEventLoop(4.0);
    state.counters["cpu_share"] = share;
    state.counters["steps_per_second"] = steps / 4.0;
    state.counters["reference_share"] = reference;
}
BENCHMARK(BM_FourControlsAnimating)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
