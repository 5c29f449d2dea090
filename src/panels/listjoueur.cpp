#include "panels/listjoueur.h"

#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<listjoueur> g_window;
}

listjoueur::listjoueur() : PlayerWindow("listjoueur") {
    lstOnline = new QListWidget(this);
    lstOnline->setObjectName("lstOnline");
}

listjoueur& PlayerListWindow() {
    return g_window.Get();
}
listjoueur* LoadedPlayerListWindow() {
    return g_window.Loaded();
}
void UnloadPlayerListWindow() {
    g_window.Unload();
}

} // namespace client
