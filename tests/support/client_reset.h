// The state every test starts from, whatever ran before it in the same program: no window loaded,
// the real implementations installed (the assembly's windows, dialogs, sound, store, downloads),
// no hook or probe of a test left in place, the program folder and the current folder as the
// program found them, empty caches, every key up, and the game's flags and tables at the values a
// fresh program gives them. Fixtures then set what their own tests use.
//
// Every test program runs ResetClientState before each test (tests/support/test_main.cpp), so a
// test passes alone, in the order of the file and shuffled.
#pragma once

namespace client::test {

// Remembers the folders the program started in; called once, before the first test.
void RememberStartingState();

// Puts the client back in the state the program started in (see above).
void ResetClientState();

// Destroys every top-level window, and with them their children and timers.
void UnloadEveryWindow();

} // namespace client::test
