/*
 * Edits the class a player must have and the class they change to. Moving a bar only refreshes its
 * label; both numbers stay in the bars until Save copies them into PendingAttribute, so Cancel
 * leaves the earlier values untouched.
 */
#include "editors/frmClassChange.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmClassChange> g_window;
QString ClassLabel(int n) {
    // -1 stands for no required class; only the required-class bar goes that low.
    if (n == -1) return ToQString("-1 - Aucune");
    const std::string name = ClassTemplates.Contains(n) ? TrimSpaces(ClassTemplates[n].Name) : std::string();
    return ToQString(std::to_string(n) + " - " + name);
}
} // namespace

frmClassChange::frmClassChange()
    : AttributeDialog("frmClassChange", "Changement de Classes", ".Changement Classe", 110) {
    unload = UnloadClassChangeDialog;
    Caption("Classe Requise :", 8, 6, 140);
    scrlReqClass = Bar("scrlReqClass", -1, MaxClassIndex, 28, &lblReqClass);
    Caption("Nouvelle Classe :", 8, 56, 140);
    scrlClass = Bar("scrlClass", 0, MaxClassIndex, 78, &lblClass);
    // Widened and moved beside their captions because they show a class name after the number.
    for (QLabel* l : {lblReqClass, lblClass})
        l->resize(150, 18);
    lblReqClass->move(150, 6);
    lblClass->move(150, 56);
    // A stored value below -1 is raised to -1, and one above the class table is brought down by
    // the bar's range.
    scrlReqClass->setValue(std::max(-1, PendingAttribute.EditorReqClass));
    scrlClass->setValue(std::max(0, PendingAttribute.EditorNewClass));
    // Filled by hand because the handlers are connected only afterwards.
    lblReqClass->setText(ClassLabel(scrlReqClass->value()));
    lblClass->setText(ClassLabel(scrlClass->value()));
    connect(scrlReqClass, &QScrollBar::valueChanged, this,
            Trapped([this](int v) { lblReqClass->setText(ClassLabel(v)); }));
    connect(scrlClass, &QScrollBar::valueChanged, this, Trapped([this](int v) { lblClass->setText(ClassLabel(v)); }));
}

void frmClassChange::Save() {
    PendingAttribute.EditorNewClass = scrlClass->value();
    PendingAttribute.EditorReqClass = scrlReqClass->value();
    Close();
}
void frmClassChange::Cancel() {
    Close();
}
void frmClassChange::FillFromCell(const MapCell& cell) {
    // Data2 is the required class and Data1 the new one. The handlers refresh the labels, but
    // PendingAttribute does not change until Save.
    scrlReqClass->setValue(cell.Data2);
    scrlClass->setValue(cell.Data1);
}

frmClassChange& ClassChangeDialog() {
    return g_window.Get();
}
frmClassChange* LoadedClassChangeDialog() {
    return g_window.Loaded();
}
void UnloadClassChangeDialog() {
    g_window.Unload();
}

} // namespace client
