/*
 * Drives the game while Playing is true: RunPlayLoop prepares one PlayLoopRun and repeats
 * RunPlayPass, which runs Pass inside the error trap, until a pass ends with Playing false. The
 * picture is composed before the tick runs, so what a tick moves is first seen in the next pass.
 * The watched key codes come from a settings file cached in g_keyFile, and g_composition carries
 * drawing state from one frame to the next. DoEvents and message boxes let other handlers run in
 * the middle of a pass, so shared state may differ after them.
 */
#include "core/play_loop.h"

#include "core/camera.h"
#include "core/drawing_common.h"
#include "core/frame_composition.h"
#include "core/game_view_windows.h"
#include "core/map_drawing.h"
#include "core/movement.h"
#include "platform/numbers.h"
#include "core/sheets.h"
#include "core/startup.h"
#include "net/connection.h"
#include "net/framing.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/ini.h"
#include "platform/keys.h"
#include "platform/paths.h"

#include <sys/stat.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

namespace client {
namespace {

constexpr std::string_view kKeyFile = "Config/Touches.ini";
// Raised while drawing when the display mode changes: the surfaces are lost, not the game.
constexpr int kFirstDisplayModeError = -2005532089;
// Both limits are negative and both belong to the range, so the first is the smaller number:
// -2005532085 lies inside, -2005532079 outside.
constexpr int kLastDisplayModeError = -2005532080;

CompositionState g_composition;
std::function<void()> g_loopForTests;

// What was read from the key settings file, and the file's state when it was read.
struct KeyFile {
    std::string path;
    // Tells "never read" from "read while the file was missing". Without it a first call with no
    // file would see no change and leave the key codes at 0.
    bool read = false;
    bool exists = false;
    off_t size = 0;
    ino_t inode = 0;
    struct timespec mtime {};
    uint32_t resolvedAt = 0;
    WatchedKeys keys;
};
KeyFile g_keyFile;

// The virtual-key code of a key setting: its value indexes the key table; a value that is missing,
// not a number or outside the table selects entry 0.
int KeyCodeOfSetting(std::string_view name) {
    double v = Val(GetIniValue("TOUCHES", name, kKeyFile));
    long index = 0;
    if (std::isfinite(v)) {
        double r = std::nearbyint(v);
        // The range is tested before the cast because converting a double that does not fit a long
        // is undefined. Rounding sends halves to the even number by default: 2.5 selects entry 2,
        // 3.5 entry 4.
        if (r >= KeyBindings.lower() && r <= KeyBindings.upper()) index = static_cast<long>(r);
    }
    // Reached with index 0 when the setting was unusable, so -1 comes back only when the table has
    // no entry 0 either.
    if (!KeyBindings.Contains(index)) return -1;
    return KeyBindings[index].KeyCode;
}

bool IsDisplayModeError(int number) {
    return number >= kFirstDisplayModeError && number <= kLastDisplayModeError;
}

void WaitAndRestoreSurfaces() {
    // Yields so that the windows stay alive while the display is away, and sleeps so that the wait
    // does not spin. Restoring comes before loading because a restored DirectDraw surface does not
    // get its old picture back.
    while (DirectDrawNeedsRestore()) {
        DoEvents();
        Sleep(1);
    }
    RestoreAllSurfaces();
    LoadSurfaces();
}

void PollKeys() {
    // This function only clears flags, it never sets one. A key released without its key-up
    // reaching the game still ends its movement or action at the next pass.
    if (DirUp && !KeyHeld(VkUp)) DirUp = false;
    if (DirDown && !KeyHeld(VkDown)) DirDown = false;
    if (DirLeft && !KeyHeld(VkLeft)) DirLeft = false;
    if (DirRight && !KeyHeld(VkRight)) DirRight = false;
    const WatchedKeys keys = ReadWatchedKeys();
    if (!KeyHeld(keys.attack)) AttackHeld = false;
    if (!KeyHeld(keys.run)) RunHeld = false;
    if (!KeyHeld(keys.ki)) KiHeld = false;
}

void RunGameTick(uint32_t passStart) {
    // The local step and attack are tried before the offsets advance, so a step started here gets
    // its first advance in the same tick.
    TryStepPlayer();
    TryStartAttack();
    for (int slot = 1; slot <= MaxPlayers; ++slot)
        if (SlotInUse(slot)) AdvancePlayerOffset(slot);
    if (WorldMap* map = drawing::CurrentMap())
        for (int npc = 1; npc <= 15; ++npc)
            if (map->Npcs[npc] > 0) AdvanceNpcOffset(npc);
    const int32_t start = static_cast<int32_t>(passStart);
    // The sum is made in 64 bits so that it cannot overflow. The test is strict: with MapAnimTick
    // at 1000 the phase flips at 1351, not at 1350.
    if (static_cast<int64_t>(MapAnimTick) + 350 < start) {
        MapAnimPhase = !MapAnimPhase;
        MapAnimTick = start;
    }
}

void Pass(PlayLoopRun& run) {
    run.passStart = GetTickCount();
    PollKeys();
    Playing = SocketConnected();
    if (DirectDrawNeedsRestore()) WaitAndRestoreSurfaces();
    // The clock starts after any wait for lost surfaces, so the frame costs count the composition
    // alone.
    const auto frameStart = std::chrono::steady_clock::now();
    ComposeFrame(g_composition, static_cast<int32_t>(run.passStart));
    const int64_t frameMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - frameStart).count();
    ++PlayLoopFrameCosts.frames;
    PlayLoopFrameCosts.totalMicros += frameMicros;
    if (frameMicros > PlayLoopFrameCosts.maxMicros) PlayLoopFrameCosts.maxMicros = frameMicros;
    if (!SocketConnected()) {
        MsgBox("Tu as perdu ta connexion au serveur");
        ShutdownClient();
    }
    // At most one tick a pass, and only once 12 ms have passed since the pass that ran the last.
    if (run.ticks == 0 || static_cast<int32_t>(run.passStart - run.nextTickTime) > 0) {
        RunGameTick(run.passStart);
        // The test above is strict and uses a signed difference, which survives the wrap of the
        // tick counter. A tick in the pass begun at 1000 sets 1012: a pass begun at 1012 runs
        // none, one begun at 1013 does.
        run.nextTickTime = run.passStart + 12;
        ++run.ticks;
    }
    while (static_cast<int32_t>(GetTickCount() - run.passStart) < 12) {
        DoEvents();
        Sleep(1);
    }
    // Needed even after the wait: a pass whose work took 12 ms or more skips the loop above and
    // would otherwise handle no events here.
    DoEvents();
    GameViewWindows* w = ViewWindows();
    if (w) w->ShowView();
    ViewTiles = w ? MeasureView(w->ViewWidth(), w->ViewHeight()) : MeasureView(704, 448);
    ++run.passes;
}

void ShowInternalError(long long number, std::string_view description, std::string_view source) {
    char digits[24];
    auto r = std::to_chars(digits, digits + sizeof digits, number);
    // A hex escape takes in every hex digit that follows it, so the letter after \xE9 must not be
    // one of a to f when this text is edited.
    std::string text = "Une erreur interne au logiciel c'est produite(Num\xE9ros de l'erreur : ";
    text.append(digits, r.ptr).append(" Description : ").append(description).append(" Source : ");
    text.append(source).append("). Si le probl\xE9me p\xE9rsiste veulliez contacter un administrateur.");
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, "Erreur");
}

} // namespace

WatchedKeys ReadWatchedKeys() {
    KeyFile& f = g_keyFile;
    const uint32_t now = GetTickCount();
    // A missing file is looked for again (its name may come back in another letter case) at most
    // once a second; an existing one costs one stat.
    if (f.path.empty() || (!f.exists && static_cast<int32_t>(now - f.resolvedAt) >= 1000)) {
        // Once the file has been found its path is kept, and it is resolved again only after a
        // call has seen the file missing.
        f.path = AppPath(kKeyFile).string();
        f.resolvedAt = now;
    }
    struct stat st {};
    const bool exists = !f.path.empty() && ::stat(f.path.c_str(), &st) == 0;
    // Replacing the file shows in the inode, editing it in place in the size or time. A file that
    // disappears counts as a change too, which sends the three keys back to entry 0.
    const bool changed = !f.read || exists != f.exists ||
                         (exists && (st.st_size != f.size || st.st_ino != f.inode ||
                                     st.st_mtim.tv_sec != f.mtime.tv_sec || st.st_mtim.tv_nsec != f.mtime.tv_nsec));
    if (changed) {
        f.read = true;
        f.exists = exists;
        f.size = exists ? st.st_size : 0;
        f.inode = exists ? st.st_ino : 0;
        f.mtime = exists ? st.st_mtim : timespec{};
        // The file's state was taken before its settings are read, so a write landing in between
        // shows up as a change on the next call.
        f.keys.attack = KeyCodeOfSetting("attaque");
        f.keys.run = KeyCodeOfSetting("courir");
        f.keys.ki = KeyCodeOfSetting("pomru");
    }
    return f.keys;
}

void ForgetWatchedKeys() { g_keyFile = KeyFile{}; }

void RunIdleRules(int32_t now) {
    // SlotInUse also proves that LocalSlot names an entry, so the pointer taken below is not null.
    if (AwaitingMap || HideMapObjects || !SlotInUse(LocalSlot)) return;
    // A send lets messages in: the entry is looked up again after each one.
    CharacterState* me = LocalCharacter();
    const int64_t t = now;
    if (me->Access == 0 && !MapEditing) {
        if (KiHeld || AttackHeld) {
            me->IdleCount = 0;
            if (static_cast<int64_t>(me->HeldTick) + 100 < t) {
                me->HeldTick = now;
                // A count takes at least 101 ms, so 5000 is reached after some 505 seconds of
                // holding. The test is for equality: one hold sends the message once, although the
                // count goes on.
                if (++me->HeldCount == 5000) {
                    SendMessage("kickxpzero", {LocalSlot});
                    if (!(me = LocalCharacter())) return;
                }
            }
        } else {
            me->HeldCount = 0;
        }
        if (static_cast<int64_t>(me->IdleTick) + 100 < t) {
            me->IdleTick = now;
            // The first send is at count 8201, at least 828 seconds after the count began. Later
            // counts send again until something resets IdleCount, as holding the attack or ki key
            // does above.
            if (++me->IdleCount > 8200) {
                SendMessage("kickme", {LocalSlot});
                if (!(me = LocalCharacter())) return;
            }
        }
    }
    if (static_cast<int64_t>(me->RequestTick) + 2000 < t) me->RequestPending = 0;
}

void BeginPlayLoop(PlayLoopRun& run) {
    CreateGameFont("Fixedsys", 18);
    // A tick count of 0 makes the first pass run a tick at once, whatever nextTickTime holds.
    run = PlayLoopRun{};
    ViewTiles = ViewExtents{};
    g_composition = CompositionState{};
    if (GameViewWindows* w = ViewWindows()) w->UnloadLoadingWindow();
}

bool RunPlayPass(PlayLoopRun& run) {
    try {
        Pass(run);
    } catch (const ClientError& e) {
        // The rest of the pass, its tick and its wait included, is dropped, and the loop goes on
        // with a new pass.
        if (IsDisplayModeError(e.number)) {
            WaitAndRestoreSurfaces();
            return true;
        }
        ShowInternalError(e.number, e.description, e.source);
        ShutdownClient();
    } catch (const std::exception& e) {
        ShowInternalError(0, e.what(), "client");
        ShutdownClient();
    }
    return Playing;
}

void SetPlayLoopForTests(std::function<void()> loop) { g_loopForTests = std::move(loop); }

void RunPlayLoop() {
    if (g_loopForTests) {
        // The replacement stands in for everything below, the Playing test and ShutdownClient
        // included, so a test gets control back.
        g_loopForTests();
        return;
    }
    if (!Playing) return;
    PlayLoopRun run;
    BeginPlayLoop(run);
    while (RunPlayPass(run)) {
    }
    if (GameViewWindows* w = ViewWindows()) w->HideMainWindow();
    ShutdownClient();
}

} // namespace client
