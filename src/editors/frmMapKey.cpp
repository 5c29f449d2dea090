/*
 * Edits which item opens a closed door and whether that item is used up. Values travel from
 * PendingAttribute into the fields when the dialog is built and back again in Save, while Cancel
 * writes nothing. One shared window slot holds the dialog for the free functions at the end.
 */
#include "editors/frmMapKey.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmMapKey> g_window;
std::string ItemName(int n) {
    return ItemTemplates.Contains(n) ? TrimSpaces(ItemTemplates[n].Name) : std::string();
}
} // namespace

frmMapKey::frmMapKey()
    : AttributeDialog("frmMapKey",
                      "Porte Ferm\xE9"
                      "e",
                      ".Porte ferm\xE9"
                      "e.",
                      150) {
    unload = UnloadKeyDoorDialog;
    Caption("Info : Cette porte peut \xEAtre ouverte par une cl\xE9, ou par un", 8, 4, 290);
    Caption("interrupteur. ", 8, 22, 290);
    Caption("Objet", 8, 46, 60);
    scrlItem = Bar("scrlItem", 1, MaxItems, 66, &lblItem);
    lblName = Caption("", 70, 46, 220);
    lblName->setObjectName("lblName");
    connect(scrlItem, &QScrollBar::valueChanged, this,
            Trapped([this](int v) { lblName->setText(ToQString(ItemName(v))); }));
    chkTake = new QCheckBox(ToQString("Faire disparaitre la cl\xE9 une fois utilis\xE9."), fraFields);
    chkTake->setObjectName("chkTake");
    chkTake->setGeometry(8, 96, 290, 20);
    scrlItem->setValue(std::max(1, PendingAttribute.KeyItem));
    // Needed for item 1: the bar already stands at its minimum, so setValue emits no change and
    // the handler leaves the name blank.
    lblName->setText(ToQString(ItemName(scrlItem->value())));
    chkTake->setChecked(PendingAttribute.KeyTake != 0);
}

void frmMapKey::Save() {
    PendingAttribute.KeyItem = scrlItem->value();
    PendingAttribute.KeyTake = chkTake->isChecked() ? 1 : 0;
    Close();
}
void frmMapKey::Cancel() {
    Close();
}
// The cell is not read, so the fields keep what the constructor took from PendingAttribute or what
// the user has set since.
void frmMapKey::FillFromCell(const MapCell&) {}

frmMapKey& KeyDoorDialog() {
    return g_window.Get();
}
frmMapKey* LoadedKeyDoorDialog() {
    return g_window.Loaded();
}
void UnloadKeyDoorDialog() {
    g_window.Unload();
}

} // namespace client
