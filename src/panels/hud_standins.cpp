/*
 * Lays out the picture boxes of the macro bar and gives a fixed set of window classes their
 * accessors. The accessors of one class all go through the same static slot, so they act on the
 * same window.
 */
#include "panels/hud_standins.h"

#include "platform/window_slot.h"

namespace client {

SpellMacro::SpellMacro() : PlayerWindow("SpellMacro") {
    for (int n = 1; n <= 6; ++n) {
        pic[n] = new PictureBox(this);
        pic[n]->setObjectName(QStringLiteral("pic%1").arg(n));
        // The step of 36 leaves 4 pixels between boxes: n = 1 starts at x = 4, n = 6 at 184.
        pic[n]->setGeometry(4 + (n - 1) * 36, 4, 32, 32);
    }
}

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
