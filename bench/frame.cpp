// One frame of the game view at the largest view (928 x 640): composing it (13 layers on every
// visible tile, 15 NPCs, 20 players with paperdoll layers, a balloon) and presenting it into the
// game view widget, plus the key-settings check of a pass. Goals: 2.5 ms, and at most 1.5x a
// reference loop that does only the same blits into a buffer of the same size. Also prints how
// many allocations one frame makes (goal: none).
#include "app/assembly.h"
#include "support/fake_view_windows.h"
#include "core/camera.h"
#include "core/definitions.h"
#include "core/frame_composition.h"
#include "core/game_view_windows.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/play_loop.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/world_map.h"
#include "platform/clock.h"
#include "platform/surface_view.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>

namespace {
// Raised by the replacement operator new below; atomic because a library thread may allocate while
// the main thread composes.
std::atomic<long> g_allocations{0};
}

// Replaces the global operator new for the whole program, so what the client and the C++ libraries
// allocate through it is counted too; direct malloc calls are not. A size of 0 asks for 1 byte
// because malloc(0) may return null, which would be taken for exhaustion.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms of delete must release with free, since the memory comes from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace client;

constexpr int kViewWidth = 928, kViewHeight = 640;
// Highest indexes, not counts: the map is 60 x 40 tiles, wider and taller than the 29 x 20 tiles
// of the view.
constexpr int kMaxX = 59, kMaxY = 39;

// A sheet whose cells are flat colours with their right quarter keyed, as sprites have holes.
Surface MakeSheet(int w, int h, int cell) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.Row(y)[x] = (x % cell) >= cell * 3 / 4 ? Rgb(255, 0, 255) : Rgb((x * 7) & 255, (y * 5) & 255, 90);
    // For 32-pixel cells, columns 24 to 31 are keyed, so pixel (0, 0) would be coloured; it is
    // overwritten with the key colour before being named in the next call.
    s.Row(0)[0] = Rgb(255, 0, 255);
    SetSurfaceColorKey(s, 0, 0);
    return s;
}

// Gives the composition a fixed view size and sends its picture to a real widget. The view pointer
// is borrowed from g_view and must be set before the first frame.
class BenchWindows : public test::FakeViewWindows {
public:
    SurfaceView* view = nullptr;
    int ViewWidth() override { return kViewWidth; }
    int ViewHeight() override { return kViewHeight; }
    void Present(const Surface& back, int mx, int my) override { view->Present(back, mx, my); }
};

std::unique_ptr<test::TempAppFolder> g_folder;
std::unique_ptr<SurfaceView> g_view;
BenchWindows g_windows;

// Needs a QApplication, because it creates a widget. The limits are set before SizeLimitTables,
// and the tables are sized before anything is stored in them.
void BuildWorld() {
    g_folder = std::make_unique<test::TempAppFolder>();
    g_folder->Write("Config/Touches.ini", "[TOUCHES]\r\nattaque=2\r\ncourir=38\r\npomru=23\r\n");
    InitKeyNames();
    MaxMapX = kMaxX, MaxMapY = kMaxY, MaxPlayers = 20, MaxNpcs = 50, MaxItems = 10, MaxMaps = 2;
    SizeLimitTables();
    LastTileSheet = 1;
    TileSheets.Resize(0, 1);
    TileSheetLoaded.Resize(0, 1);
    for (int s = 0; s <= 1; ++s) {
        TileSheets[s] = MakeSheet(14 * 32, 8 * 32, 32);
        TileSheetLoaded[s] = 1;
    }
    PlayerSheet = MakeSheet(30 * 32, 8 * 64, 32);
    PaperdollBodySheet = MakeSheet(30 * 32, 8 * 64, 32);
    NpcSheet = MakeSheet(12 * 32, 8 * 64, 32);
    ItemIconSurface = MakeSheet(6 * 32, 4 * 32, 32);
    BackBuffer.Create(kLargestViewWidth + 2 * kViewMargin, kLargestViewHeight + 2 * kViewMargin);

    WorldMap& map = WorldMaps[1];
    map.Cells.Resize(kMaxX, kMaxY);
    // Each layer gets its own tile number, so none is empty; Mask2 and Fringe draw from sheet 1,
    // which the reference loop mirrors.
    for (MapCell& c : map.Cells) {
        c.Ground = 1, c.Mask = 2, c.Anim = 3, c.Mask2 = 4, c.M2Anim = 5, c.Mask3 = 6, c.M3Anim = 7;
        c.Fringe = 8, c.FAnim = 9, c.Fringe2 = 10, c.F2Anim = 11, c.Fringe3 = 12, c.F3Anim = 13;
        c.Mask2Sheet = c.FringeSheet = 1;
    }
    for (int npc = 1; npc <= 15; ++npc) {
        map.Npcs[npc] = npc;
        NpcTemplates[npc].Sprite = npc % 8;
        MapNpcSlot& n = MapNpcSlots[npc];
        n.NpcNum = npc, n.X = static_cast<uint8_t>(20 + npc), n.Y = 18, n.Dir = 1, n.HP = 10, n.MaxHP = 20;
    }
    for (int slot = 1; slot <= 20; ++slot) {
        CharacterState& p = Characters[slot];
        StorePlayerName(slot, "Joueur" + std::to_string(slot));
        p.Map = 1, p.X = static_cast<uint8_t>(18 + slot), p.Y = 22, p.Dir = 1, p.Sprite = slot % 8;
        for (int i = 1; i <= 6; ++i) p.PaperdollPics[i] = (slot + i) % 8;
    }
    LocalSlot = 1;
    // Moves the local player from (19, 22) to about the middle of the map. A 29-column view
    // centred there spans columns 16 to 44, which holds the NPCs (21 to 35) and the other players
    // (20 to 38).
    Characters[1].X = 30, Characters[1].Y = 20;
    SpeechBalloons[1] = SpeechBalloon{"Bonjour tout le monde, ca va bien ?", 0};
    ViewTiles = MeasureView(kViewWidth, kViewHeight);

    g_view = std::make_unique<SurfaceView>();
    g_view->resize(kViewWidth, kViewHeight);
    g_windows.view = g_view.get();
    SetViewWindows(&g_windows);
}

// Shared by the warm-up, the allocation count and the timed loop, so the measured frames continue
// from earlier ones.
CompositionState g_state;

void ComposeOnce() {
    benchmark::DoNotOptimize(ReadWatchedKeys());
    // The balloon stays: the pass always starts just after it was set.
    SpeechBalloons[1].SetTick = static_cast<int32_t>(GetTickCount());
    ComposeFrame(g_state, static_cast<int32_t>(GetTickCount()));
}

void BM_ComposeAndPresent(benchmark::State& state) {
    for (auto _ : state) ComposeOnce();
}
BENCHMARK(BM_ComposeAndPresent)->Unit(benchmark::kMicrosecond);

// The same blits, and nothing else, into a buffer of the same size.
void BM_ReferenceBlits(benchmark::State& state) {
    Surface buffer(kLargestViewWidth + 2 * kViewMargin, kLargestViewHeight + 2 * kViewMargin);
    // BuildWorld does not set this range; the loop relies on main having composed frames first.
    const TileRange r = VisibleTiles;
    for (auto _ : state) {
        for (int y = r.firstRow; y <= r.lastRow; ++y)
            for (int x = r.firstCol; x <= r.lastCol; ++x) {
                int bx = (x - r.firstCol) * 32, by = (y - r.firstRow) * 32;
                // Seven blits a tile stand for the 13 layers: the ground, then one of each still
                // and animated pair (2 or 3, up to 12 or 13). The comparisons pick sheet 1 for
                // tiles 4 and 8 and sheet 0 for the others.
                BltFast(buffer, bx, by, TileSheets[0], TileSourceRect(1), BltKey::None);
                for (int t = 2; t <= 7; t += 2) BltFast(buffer, bx, by, TileSheets[t == 4], TileSourceRect(t), BltKey::Source);
                for (int t = 8; t <= 12; t += 2) BltFast(buffer, bx, by, TileSheets[t == 8], TileSourceRect(t), BltKey::Source);
            }
        for (int npc = 1; npc <= 15; ++npc)
            BltFast(buffer, 100 + npc * 32, 300, NpcSheet, SurfaceRect{32, 64, 32, 64}, BltKey::Source);
        // Seven blits a player: i = 0 is the body, 1 to 6 the paperdoll layers. The last source
        // row starts at 448 and ends at 512, the sheet's full height.
        for (int slot = 1; slot <= 20; ++slot)
            for (int i = 0; i < 7; ++i)
                BltFast(buffer, 60 + slot * 32, 400, i ? PaperdollBodySheet : PlayerSheet, SurfaceRect{32, 64 * (i + 1), 32, 64},
                        BltKey::Source);
        benchmark::DoNotOptimize(buffer.Row(0));
    }
}
BENCHMARK(BM_ReferenceBlits)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Both benchmarks report in microseconds, so the times can be divided directly. A repeated
        // name keeps its last run.
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already chosen in the environment; this must precede
    // QApplication, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    client::InstallClientWindows();
    benchmark::Initialize(&argc, argv);
    BuildWorld();
    for (int i = 0; i < 3; ++i) ComposeOnce(); // the first frames set the windows' labels
    // Counted after the warm-up and before the benchmark library runs, so neither adds to the
    // figure. The division drops the remainder: 250 allocations over 100 frames give 2, and fewer
    // than 100 give 0.
    long before = g_allocations.load();
    for (int i = 0; i < 100; ++i) ComposeOnce();
    long perFrame = (g_allocations.load() - before) / 100;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a command-line filter reads as 0 here, hence the check before
    // dividing.
    double frame = reporter.times["BM_ComposeAndPresent"], reference = reporter.times["BM_ReferenceBlits"];
    std::printf("Frame at 928x640: %.1f us (goal 2500 us); reference blits %.1f us; ratio %.2fx (goal 1.5x)\n",
                frame, reference, reference > 0 ? frame / reference : 0.0);
    std::printf("Allocations per frame: %ld (goal 0)\n", perFrame);
    // The windows are unregistered before the view they point to is freed, and the widget is freed
    // while the QApplication still exists; left to static destruction, it would outlive it.
    SetViewWindows(nullptr);
    g_view.reset();
    g_folder.reset();
    benchmark::Shutdown();
    return 0;
}
