/*
 * Edits three accepted class numbers, each bar writing its own PendingAttribute field as it moves.
 * Save therefore only closes the dialog, while Cancel has to zero the fields itself. The dialog is
 * reached through one window slot, which creates, looks up and unloads it.
 */
#include "editors/frmBClass.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmBClass> g_window;

// A number without a class in the table keeps its prefix and an empty name: 7 gives "7 - ".
std::string ClassLabel(int n) {
    const std::string name = ClassTemplates.Contains(n) ? TrimSpaces(ClassTemplates[n].Name) : std::string();
    return std::to_string(n) + " - " + name;
}
} // namespace

frmBClass::frmBClass() : AttributeDialog("frmBClass", "Bloquer une Classe", ".Bloquer une Classe.", 150) {
    unload = UnloadClassBlockDialog;
    uint8_t* fields[3] = {&PendingAttribute.BlockClass1, &PendingAttribute.BlockClass2,
                          &PendingAttribute.BlockClass3};
    // The bars name classes: 0..30, no further than the class table.
    const int top = std::min<int>(30, MaxClassIndex);
    const char* names[3] = {"scrlNum1", "scrlNum2", "scrlNum3"};
    for (int i = 0; i < 3; ++i) {
        Caption("Classe accept\xE9"
                "e:",
                8, 6 + i * 46, 200);
        scrlNum[i] = Bar(names[i], 0, top, 26 + i * 46, &lblNum[i]);
        lblNum[i]->resize(120, 18);
        lblNum[i]->move(180, 6 + i * 46);
        scrlNum[i]->setValue(*fields[i]);
        // Written by hand because the handler that shows class names is connected further down and
        // has not run yet.
        lblNum[i]->setText(ToQString(ClassLabel(scrlNum[i]->value())));
        // Copied out of the local arrays: the handler outlives the constructor, so it must hold
        // the pointers themselves.
        uint8_t* field = fields[i];
        QLabel* label = lblNum[i];
        connect(scrlNum[i], &QScrollBar::valueChanged, this, Trapped([field, label](int v) {
            *field = static_cast<uint8_t>(v);
            label->setText(ToQString(ClassLabel(v)));
        }));
    }
}

void frmBClass::Save() {
    Close();
}
void frmBClass::Cancel() {
    for (QScrollBar* bar : scrlNum)
        bar->setValue(0);
    // A bar already at 0 emits no change, so the fields are also cleared directly.
    PendingAttribute.BlockClass1 = PendingAttribute.BlockClass2 = PendingAttribute.BlockClass3 = 0;
    Close();
}

frmBClass& ClassBlockDialog() {
    return g_window.Get();
}
frmBClass* LoadedClassBlockDialog() {
    return g_window.Loaded();
}
void UnloadClassBlockDialog() {
    g_window.Unload();
}

} // namespace client
