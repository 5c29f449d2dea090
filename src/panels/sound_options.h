// The three option boxes of the options window (music, sound effects, low effects) and their keys
// Music, Sound and LowEffect in Config/Account.ini [CONFIG]. A key that holds a number sets its
// box (any number but 0 checks it); a missing or non-numeric key never stops anything.
#pragma once

#include "core/client_state.h" // kAccountIni

namespace client {

// Sets each box from its key; a missing or non-numeric key leaves that box as it is.
void LoadSoundOptions();

} // namespace client
