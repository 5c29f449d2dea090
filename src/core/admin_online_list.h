// The players online as the last "onlinelist" named them, for the administration panel's list
// (frmadmin.ErreurActualise): kept here so the panel shows them when it is opened after the message.
#pragma once

#include <string>
#include <vector>

namespace client {

// frmadmin.ErreurActualise, in order.
inline std::vector<std::string> AdminOnlineList;

} // namespace client
