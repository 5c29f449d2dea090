/*
 * Forwards the getting, looking up and unloading of a small window to the static slot kept for its
 * class.
 */
#include "panels/hud_windows.h"

#include "platform/window_slot.h"

namespace client {

template <class W> static WindowSlot<W>& SlotOf() {
    static WindowSlot<W> slot;
    return slot;
}

template <class W> W& HudWindow() {
    return SlotOf<W>().Get();
}
template <class W> W* LoadedHudWindow() {
    return SlotOf<W>().Loaded();
}
template <class W> void UnloadHudWindow() {
    SlotOf<W>().Unload();
}

// The template bodies stand in a source file and not in the header, so other files can link only
// to classes instantiated through this macro.
#define CLIENT_HUD_WINDOW(W)                                                                             \
    template W& HudWindow<W>();                                                                          \
    template W* LoadedHudWindow<W>();                                                                    \
    template void UnloadHudWindow<W>();
CLIENT_HUD_WINDOW(QueteC)
CLIENT_HUD_WINDOW(DemandeTP)
CLIENT_HUD_WINDOW(Lettre)
CLIENT_HUD_WINDOW(photo)
CLIENT_HUD_WINDOW(SpellMacro)
#undef CLIENT_HUD_WINDOW

} // namespace client
