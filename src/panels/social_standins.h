// What the social messages ask of a window not built yet: the administration panel's player list
// frmadmin.ErreurActualise. The names are kept here so the panel shows them when it is built.
#pragma once

#include <string>
#include <vector>

namespace client {

// frmadmin.ErreurActualise, in order.
inline std::vector<std::string> AdminOnlineList;

} // namespace client
