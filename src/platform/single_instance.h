// Whether another copy of the client runs from the same program folder. The test holds an exclusive
// advisory lock (flock) on "Client.lock" in the program folder for the life of the process: the
// kernel drops the lock when the process ends, however it ends, so a crash never leaves a stale
// lock behind. The lock file itself may stay; it holds nothing.
#pragma once

namespace client {

// True when another process holds the lock of the current program folder. The first call takes
// the lock and keeps it; later calls in the same process answer false. When the lock file cannot
// be opened (a read-only folder), no other instance can be told apart: false.
bool IsPreviousInstance();

// Lets go of the lock (tests that start the client several times in one process).
void ReleaseInstanceLock();

} // namespace client
