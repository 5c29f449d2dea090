// The cost of an effect that is already in the ring, against a reference loop of one cached INI
// lookup (what reading the option on every call would cost at least). An effect in the ring reads
// no file and parses no INI: it should cost about one stat of Account.ini.
#include "core/sound.h"
#include "platform/ini.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace client;

struct Setup {
    test::TempAppFolder dir;
    test::FakeSoundDevice device;
    Setup() {
        dir.Write("SFX/MENU_Valider.wav", "RIFF");
        PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini");
        SfxVolume = 100;
        InitSound();
        PlaySfx("MENU_Valider.wav");
    }
    ~Setup() { CloseSound(); }
};

void BM_EffectInRing(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        PlaySfx("MENU_Valider.wav");
        if (setup.device.effects.size() > 100000) setup.device.effects.clear();
    }
    state.counters["loads"] = static_cast<double>(setup.device.loads.size());
}
BENCHMARK(BM_EffectInRing);

void BM_ReferenceIniLookup(benchmark::State& state) {
    Setup setup;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetIniValue("CONFIG", "Sound", "Config/Account.ini"));
}
BENCHMARK(BM_ReferenceIniLookup);

template <class F> double NanosPerCall(F f, int n) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / n;
}

} // namespace

int main(int argc, char** argv) {
    {
        Setup setup;
        const int n = 200000;
        double effect = NanosPerCall(
            [&] {
                PlaySfx("MENU_Valider.wav");
                if (setup.device.effects.size() > 100000) setup.device.effects.clear();
            },
            n);
        double reference = NanosPerCall(
            [] { benchmark::DoNotOptimize(GetIniValue("CONFIG", "Sound", "Config/Account.ini")); }, n);
        std::printf(
            "effect in ring: %.0f ns, reference INI lookup: %.0f ns, ratio %.2f, samples loaded %zu\n",
            effect, reference, effect / reference, setup.device.loads.size());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
