/*
 * Edits the item and the amount to be placed on a map cell. The constructor loads both bars from
 * PendingAttribute, and Save writes them back there, so no map cell is changed by this code.
 * FillFromCell loads the bars from an existing cell instead, while Cancel leaves PendingAttribute
 * as it was.
 */
#include "editors/frmMapItem.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "editors/editor_widgets.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmMapItem> g_window;

std::string ItemName(int n) {
    return ItemTemplates.Contains(n) ? TrimSpaces(ItemTemplates[n].Name) : std::string();
}
} // namespace

frmMapItem::frmMapItem()
    : AttributeDialog("frmMapItem", "Ins\xE9rer un objet sur la Map", ".D\xE9poser Objet.", 120) {
    unload = UnloadMapItemDialog;
    Caption("Objet :", 8, 6, 60);
    scrlItem = Bar("scrlItem", 1, MaxItems, 26, &lblItem);
    lblName = Caption("", 70, 6, 220);
    lblName->setObjectName("lblName");
    Caption("Valeur :", 8, 60, 60);
    scrlValue = Bar("scrlValue", 0, 32759, 80, &lblValue);
    connect(scrlItem, &QScrollBar::valueChanged, this,
            Trapped([this](int v) {
                lblName->setText(ToQString(ItemName(v)));
                if (ItemTemplates.Contains(v)) SetLabelColour(lblName, ItemTemplates[v].NameColour);
            }));
    scrlItem->setValue(std::max(1, PendingAttribute.MapItemNum));
    // setValue emits valueChanged only when the value changes. With a pending item of 0, raised to
    // 1 on a bar that already stands at 1, the handler above would not run and the name would stay
    // empty.
    lblName->setText(ToQString(ItemName(scrlItem->value())));
    scrlValue->setValue(std::max(0, PendingAttribute.MapItemValue));
}

void frmMapItem::Save() {
    PendingAttribute.MapItemNum = scrlItem->value();
    PendingAttribute.MapItemValue = scrlValue->value();
    Close();
}
void frmMapItem::Cancel() {
    Close();
}
void frmMapItem::FillFromCell(const MapCell& cell) {
    scrlItem->setValue(cell.Data1);
    scrlValue->setValue(cell.Data2);
}

frmMapItem& MapItemDialog() {
    return g_window.Get();
}
frmMapItem* LoadedMapItemDialog() {
    return g_window.Loaded();
}
void UnloadMapItemDialog() {
    g_window.Unload();
}

} // namespace client
