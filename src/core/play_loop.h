// The play loop: while a character is in the world every window event, timer and server message
// is handled from inside its yields. Each pass polls the held keys, checks the connection and the
// surfaces, composes and presents one picture, runs at most one game tick and then waits so that
// a pass lasts at least 12 ms. With the 1/64 s system tick a pass lasts one tick step (15.6 ms)
// and runs one game tick: 64 ticks a second, 16 ticks for a walked tile and 8 for a run tile.
#pragma once

#include "core/player_table.h" // Playing

#include <cstdint>
#include <functional>

namespace client {

inline bool DirUp = false, DirDown = false, DirLeft = false, DirRight = false;
inline bool RunHeld = false, AttackHeld = false, KiHeld = false;

// Values local to one run of the loop.
struct PlayLoopRun {
    uint32_t passStart = 0;
    uint32_t nextTickTime = 0;
    long passes = 0;
    long ticks = 0;
};

// What the loop's frames have cost so far: their number and the time they took to compose and
// present (steady clock). The load program in bench/ reads and resets it while the loop runs.
struct FrameCosts {
    long frames = 0;
    int64_t totalMicros = 0;
    int64_t maxMicros = 0;
};
inline FrameCosts PlayLoopFrameCosts;

// The loop of the game: returns at once when Playing is false; otherwise ends the program.
void RunPlayLoop();

// Callers' tests replace the loop with `loop` (an empty function puts the real loop back).
void SetPlayLoopForTests(std::function<void()> loop);

// The pieces of RunPlayLoop, for tests: the entry, and one pass with the loop's error trap
// (false once Playing is false at the end of the pass).
void BeginPlayLoop(PlayLoopRun& run);
bool RunPlayPass(PlayLoopRun& run);

// The idle and held-attack counters of the local player (run during the composition).
void RunIdleRules(int32_t now);

// The three key settings the loop watches, as virtual-key codes, from Config/Touches.ini
// [TOUCHES] attaque, courir, pomru. The file is read again only when it changed on disk (one stat
// per call otherwise); a missing, non-numeric or out-of-table value selects key table entry 0.
struct WatchedKeys {
    int attack = 0, run = 0, ki = 0;
};
WatchedKeys ReadWatchedKeys();
// Forgets what was read (tests that swap the program folder).
void ForgetWatchedKeys();

} // namespace client
