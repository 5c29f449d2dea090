#include "screens/FrmOptions.h"

#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmOptions> g_window;
}

FrmOptions::FrmOptions() : PlayerWindow("FrmOptions") {
    chkmusic = new QCheckBox(this);
    chkmusic->setObjectName("chkmusic");
    chksound = new QCheckBox(this);
    chksound->setObjectName("chksound");
    chkLowEffect = new QCheckBox(this);
    chkLowEffect->setObjectName("chkLowEffect");
}

FrmOptions& OptionsWindow() {
    return g_window.Get();
}
FrmOptions* LoadedOptionsWindow() {
    return g_window.Loaded();
}
void UnloadOptionsWindow() {
    g_window.Unload();
}

} // namespace client
