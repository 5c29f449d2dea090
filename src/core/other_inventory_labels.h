// The texts that the administration message about another player's inventory leaves for the window
// that shows it (FrmInvJoueur): filled by the message, put on the window's labels when it is shown.
#pragma once

#include <string>

namespace client {

// The texts of lblname, lbllevel, lblstr, lbldef, lblmagi, lblspeed and lblTavos (Windows-1252).
struct OtherInventoryLabels {
    std::string lblname, lbllevel, lblstr, lbldef, lblmagi, lblspeed, lblTavos;
};
inline OtherInventoryLabels FrmInvJoueurLabels;

} // namespace client
