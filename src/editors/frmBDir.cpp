/*
 * Edits three accepted directions through combo boxes whose index is the stored direction plus
 * one: -1 is row 0 and 3 is row 4. Choices go straight into PendingAttribute, so Save only closes
 * the dialog and Cancel resets both the boxes and the fields.
 */
#include "editors/frmBDir.h"
#include "editors/editor_trap.h"

#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmBDir> g_window;
}

frmBDir::frmBDir() : AttributeDialog("frmBDir", "Bloquer une direction", ".Bloquer une Direction.", 150) {
    unload = UnloadDirectionBlockDialog;
    int32_t* fields[3] = {&PendingAttribute.BlockDir1, &PendingAttribute.BlockDir2,
                          &PendingAttribute.BlockDir3};
    const char* names[3] = {"Combo1", "Combo2", "Combo3"};
    for (int i = 0; i < 3; ++i) {
        Caption("Direction accept\xE9"
                "e :",
                8, 6 + i * 46, 200);
        auto* combo = new QComboBox(fraFields);
        combo->setObjectName(names[i]);
        // A list to choose from: typed text would add entries and write directions that do not exist.
        combo->setEditable(false);
        combo->setGeometry(8, 26 + i * 46, 200, 22);
        for (const char* entry : {"Aucune", "haut", "bas", "gauche", "droite"})
            combo->addItem(entry);
        // A value outside -1..3 shows as none.
        const int32_t dir = *fields[i];
        combo->setCurrentIndex(dir >= -1 && dir <= 3 ? dir + 1 : 0);
        int32_t* field = fields[i];
        // Connected after the list is filled: the first addItem moves the index from -1 to 0, and
        // a handler already in place would overwrite the field with -1 before it was read.
        connect(combo, &QComboBox::currentIndexChanged, this, Trapped([field](int index) {
            // Qt reports index -1 when no entry is current; the test keeps that from being stored
            // as -2.
            if (index >= 0 && index <= 4) *field = index - 1;
        }));
        Combo[i] = combo;
    }
}

void frmBDir::Save() {
    Close();
}
void frmBDir::Cancel() {
    for (QComboBox* c : Combo)
        c->setCurrentIndex(0);
    // Needed besides the reset of the boxes: a field of 7 is shown as row 0, so choosing row 0
    // again emits no change and would leave the 7.
    PendingAttribute.BlockDir1 = PendingAttribute.BlockDir2 = PendingAttribute.BlockDir3 = -1;
    Close();
}

frmBDir& DirectionBlockDialog() {
    return g_window.Get();
}
frmBDir* LoadedDirectionBlockDialog() {
    return g_window.Loaded();
}
void UnloadDirectionBlockDialog() {
    g_window.Unload();
}

} // namespace client
