// Stand-in for entering the game and the play loop until their work lands.
#pragma once

namespace client {

inline int EnterWorldCalls = 0, RunPlayLoopCalls = 0;
inline void EnterWorld() { ++EnterWorldCalls; }
inline void RunPlayLoop() { ++RunPlayLoopCalls; }

} // namespace client
