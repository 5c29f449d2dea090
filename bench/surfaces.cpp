// Sheet loading at entry and the keyed blit that draws nearly everything on the game view.
// Printed first: the time to load every sheet of a generated program folder (goal: at most 2 s),
// and one keyed 32 x 32 blit against a bare select loop over the same pixels (goal: ratio at most
// 1.3), both measured in this run.
#include "core/sheets.h"
#include "platform/surface.h"
#include "support/sheet_folder.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

namespace {

using namespace client;

// A program folder about the size of a real game's: 8 tile sheets, 50 technique sheets, 20 big
// technique sheets, 30 faces and every single sheet, each 512 x 512.
struct LoadSetup {
    test::TempAppFolder folder;
    LoadSetup() {
        test::SheetFolderShape shape;
        shape.lastTileSheet = 7;
        shape.missingTileSheets = {};
        shape.lastSpellSheet = 49;
        shape.lastBigSpellSheet = 19;
        shape.lastFacePicture = 29;
        shape.sheetWidth = 512;
        shape.sheetHeight = 512;
        test::WriteSheetFolder(folder, shape);
    }
    ~LoadSetup() { DestroyDirectDraw(); }
};

struct BlitSetup {
    Surface sheet{448, 448};
    Surface back{992, 704};
    BlitSetup() {
        for (int y = 0; y < sheet.Height(); ++y)
            for (int x = 0; x < sheet.Width(); ++x)
                sheet.Row(y)[x] = (x * 7 + y * 3) % 4 == 0 ? Rgb(255, 0, 255) : Rgb(x & 0xFF, y & 0xFF, 9);
        sheet.SetColorKey(Rgb(255, 0, 255));
    }
    int n = 0;
    void Keyed() {
        const int t = n++ % 196;
        BltFast(back, 64 + (t % 25) * 32, 64 + (t / 25) * 32, sheet, TileSourceRect(t), BltKey::Source);
        benchmark::ClobberMemory();
    }
    // The same pixels moved by the plainest loop: no clipping, no checks.
    void Reference() {
        const int t = n++ % 196;
        const SurfaceRect r = TileSourceRect(t);
        const int tx = 64 + (t % 25) * 32, ty = 64 + (t / 25) * 32;
        const Pixel k = sheet.ColorKey();
        for (int row = 0; row < 32; ++row) {
            const Pixel* from = sheet.Row(r.y + row) + r.x;
            Pixel* to = back.Row(ty + row) + tx;
            for (int i = 0; i < 32; ++i) to[i] = from[i] == k ? to[i] : from[i];
        }
        benchmark::ClobberMemory();
    }
};

void BM_LoadSurfaces(benchmark::State& state) {
    LoadSetup setup;
    for (auto _ : state) LoadSurfaces();
}
BENCHMARK(BM_LoadSurfaces)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeyedBlit32(benchmark::State& state) {
    BlitSetup setup;
    for (auto _ : state) setup.Keyed();
}
BENCHMARK(BM_KeyedBlit32);

void BM_ReferenceSelectLoop32(benchmark::State& state) {
    BlitSetup setup;
    for (auto _ : state) setup.Reference();
}
BENCHMARK(BM_ReferenceSelectLoop32);

template <class F> double NanosPerCall(F f, int n) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / n;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    {
        LoadSetup setup;
        const double ms = NanosPerCall([] { LoadSurfaces(); }, 1) / 1e6;
        std::printf("load every sheet (130 sheets of 512 x 512): %.0f ms (goal <= 2000 ms)\n", ms);
    }
    {
        BlitSetup setup;
        const int n = 2'000'000;
        NanosPerCall([&] { setup.Keyed(); }, n / 10); // warm up
        double keyed = 0, reference = 0;
        for (int round = 0; round < 3; ++round) { // interleaved, so both see the same machine
            keyed += NanosPerCall([&] { setup.Keyed(); }, n);
            reference += NanosPerCall([&] { setup.Reference(); }, n);
        }
        std::printf("keyed 32x32 blit: %.1f ns, bare select loop: %.1f ns, ratio %.2f (goal <= 1.3)\n", keyed / 3,
                    reference / 3, keyed / reference);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
