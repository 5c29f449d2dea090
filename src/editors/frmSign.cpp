/*
 * Edits the text of a sign cell in a multi-line box. The text comes from PendingAttribute or,
 * through FillFromCell, from a cell's String1; Save returns it to PendingAttribute, while Cancel
 * closes without storing it.
 */
#include "editors/frmSign.h"

#include "editors/editor_widgets.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmSign> g_window;
}

frmSign::frmSign() : AttributeDialog("frmSign", "Configuration Panneau", ".Panneau.", 150) {
    unload = UnloadSignDialog;
    Caption("Texte \xE0 affich\xE9"
            "e sur le panneau :",
            8, 6, 280);
    Line1 = new QPlainTextEdit(fraFields);
    Line1->setObjectName("Line1");
    Line1->setGeometry(8, 28, 288, 112);
    // A permanent scroll bar keeps the line width the same for short and long texts.
    Line1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetMultiLineText(Line1, PendingAttribute.SignText);
}

void frmSign::Save() {
    PendingAttribute.SignText = MultiLineText(Line1);
    Close();
}
void frmSign::Cancel() {
    Close();
}
void frmSign::FillFromCell(const MapCell& cell) {
    SetMultiLineText(Line1, cell.String1);
}

frmSign& SignDialog() {
    return g_window.Get();
}
frmSign* LoadedSignDialog() {
    return g_window.Loaded();
}
void UnloadSignDialog() {
    g_window.Unload();
}

} // namespace client
