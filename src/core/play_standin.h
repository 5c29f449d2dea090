// Stand-in for entering the game until its work lands.
#pragma once

namespace client {

inline int EnterWorldCalls = 0;
inline void EnterWorld() { ++EnterWorldCalls; }

} // namespace client
