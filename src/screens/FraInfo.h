// The character sheet: so far an empty window that start-up loads hidden.
#pragma once

#include "platform/player_window.h"

namespace client {

class FraInfo : public PlayerWindow {
public:
    FraInfo();
};

// Loaded hidden on first use.
FraInfo& CharacterSheetWindow();
FraInfo* LoadedCharacterSheetWindow();
void UnloadCharacterSheetWindow();

} // namespace client
