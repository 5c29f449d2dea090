#include "screens/FraInfo.h"

#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FraInfo> g_window;
}

FraInfo::FraInfo() : PlayerWindow("FraInfo") {}

FraInfo& CharacterSheetWindow() {
    return g_window.Get();
}
FraInfo* LoadedCharacterSheetWindow() {
    return g_window.Loaded();
}
void UnloadCharacterSheetWindow() {
    g_window.Unload();
}

} // namespace client
