#include "panels/sound_options.h"

#include "platform/numbers.h"
#include "platform/ini.h"
#include "panels/FrmOptions.h"

namespace client {
namespace {

void SetFromKey(QCheckBox* box, const char* key) {
    std::string text = GetIniValue("CONFIG", key, kAccountIni);
    if (IsNumericText(text)) box->setChecked(Val(text) != 0);
}

} // namespace

void LoadSoundOptions() {
    FrmOptions& options = OptionsWindow();
    SetFromKey(options.chkmusic, "Music");
    SetFromKey(options.chksound, "Sound");
    SetFromKey(options.chkLowEffect, "LowEffect");
}

} // namespace client
