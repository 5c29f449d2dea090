#include "editors/frmMapEditor.h"

#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmMapEditor> g_window;
}

frmMapEditor::frmMapEditor() {
    setObjectName("frmMapEditor");
    setWindowFlags(Qt::Tool);
    tilescmb = new QComboBox(this);
    tilescmb->setObjectName("tilescmb");
}

frmMapEditor& MapEditorWindow() {
    return g_window.Get();
}
frmMapEditor* LoadedMapEditorWindow() {
    return g_window.Loaded();
}
void UnloadMapEditorWindow() {
    g_window.Unload();
}

} // namespace client
