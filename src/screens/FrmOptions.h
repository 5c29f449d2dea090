// The options window: so far only its three option boxes, music, sound effects and low effects,
// which start-up fills from Config/Account.ini.
#pragma once

#include "platform/player_window.h"

#include <QCheckBox>

namespace client {

class FrmOptions : public PlayerWindow {
public:
    FrmOptions();
    QCheckBox* chkmusic = nullptr;
    QCheckBox* chksound = nullptr;
    QCheckBox* chkLowEffect = nullptr;
};

// Loaded hidden on first use.
FrmOptions& OptionsWindow();
FrmOptions* LoadedOptionsWindow();
void UnloadOptionsWindow();

} // namespace client
