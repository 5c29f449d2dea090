// Decoding a login-button-sized animation (7 frames of 300 x 40) and stepping a composed canvas
// through its frames, against a reference loop that only copies the same number of bytes.
#include "screens/gif_codec.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<uint8_t> SevenFrames() {
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 44, 1, 40, 0, 0xF7, 0, 0};
    for (int i = 0; i < 256; ++i) gif.insert(gif.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)});
    std::mt19937 rng(3);
    for (int f = 0; f < 7; ++f) {
        std::vector<uint8_t> pixels(300 * 40);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>((i % 300 + f * 40) / 3 + (rng() % 8 == 0 ? rng() % 16 : 0));
        gif.insert(gif.end(), {0x21, 0xF9, 4, 0x04, 1, 0, 0, 0, 0x2C, 0, 0, 0, 0, 44, 1, 40, 0, 0});
        const std::vector<uint8_t> data = client::EncodeGifImageData(pixels);
        gif.insert(gif.end(), data.begin(), data.end());
    }
    gif.push_back(0x3B);
    return gif;
}

// Mean time of one copy of the seven frames' bytes, the reference the decode is compared with.
double ReferenceCopySeconds() {
    std::vector<uint8_t> from(7 * 300 * 40, 1), to(from.size());
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 20000;
    for (int i = 0; i < kRounds; ++i) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

// Goal: at most 5 ms per decode ("ms_per_decode"); "x_reference" is the decode over one copy.
void BM_DecodeSevenFrames(benchmark::State& state) {
    const std::vector<uint8_t> gif = SevenFrames();
    const double reference = ReferenceCopySeconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client::GifAnimation anim;
        anim.Load(gif, true);
        anim.DecodeRemainingFrames();
        benchmark::DoNotOptimize(anim.IndexAt(7, 299, 39));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perDecode = total / static_cast<double>(state.iterations());
    state.counters["ms_per_decode"] = perDecode * 1000;
    state.counters["x_reference"] = perDecode / reference;
}
BENCHMARK(BM_DecodeSevenFrames)->Unit(benchmark::kMicrosecond);

void BM_ComposeEveryFrame(benchmark::State& state) {
    client::GifAnimation anim;
    anim.Load(SevenFrames(), true);
    anim.DecodeRemainingFrames();
    int32_t n = 0;
    for (auto _ : state) {
        n = n % 7 + 1;
        benchmark::DoNotOptimize(anim.ComposedCanvas(n).Pixels);
    }
}
BENCHMARK(BM_ComposeEveryFrame)->Unit(benchmark::kMicrosecond);

// Reference: copying the bytes of the seven decoded frames once.
void BM_ReferenceCopy(benchmark::State& state) {
    std::vector<uint8_t> from(7 * 300 * 40, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceCopy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
