// Stand-in for the inventory windows' refresh until those windows are built.
#pragma once

namespace client {

inline void RefreshInventoryWindows() {}

} // namespace client
