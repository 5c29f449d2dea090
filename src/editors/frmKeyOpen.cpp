/*
 * Lets the user choose the column and row of the door to open, plus an optional message, and keeps
 * the choice in PendingAttribute. The constructor reads that shared state into the controls, Save
 * writes the controls back before closing, and Cancel closes without writing. The functions at the
 * end reach the window through one slot.
 */
#include "editors/frmKeyOpen.h"
#include "editors/editor_trap.h"
#include "editors/editor_widgets.h"

#include "core/limits.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmKeyOpen> g_window;
constexpr int kMessageLength = 100;
} // namespace

frmKeyOpen::frmKeyOpen()
    : AttributeDialog("frmKeyOpen", "Ouverture de la porte",
                      ".Ouvrir une porte ferm\xE9"
                      "e.",
                      250) {
    unload = UnloadDoorSwitchDialog;
    int y = 4;
    for (const char* note : {"1) Place une porte ferm\xE9"
                             "e \xE0 cl\xE9 sur la MAP.",
                             "2) Indique les coordonn\xE9"
                             "es de la porte que tu",
                             "souhaites ouvrir.", "Si un joueur marche sur cette case, la porte",
                             "s'ouvrira et une message s'affichera pour tous."}) {
        Caption(note, 8, y, 290);
        y += 18;
    }
    Caption("X", 8, y + 2, 20);
    scrlX = Bar("scrlX", 0, MaxMapX, y + 20, &lblX);
    Caption("Y", 8, y + 42, 20);
    scrlY = Bar("scrlY", 0, MaxMapY, y + 60, &lblY);
    Caption("Message \xE0 l'ouverture : (facultatif)", 8, y + 84, 290);
    txtMsg = new QPlainTextEdit(fraFields);
    txtMsg->setObjectName("txtMsg");
    txtMsg->setGeometry(8, y + 104, 288, 44);
    connect(txtMsg, &QPlainTextEdit::textChanged, this, Trapped([this] {
        // setPlainText raises textChanged again, but the second pass finds exactly 100 characters
        // and stops there. A pasted text of 130 characters keeps its first 100.
        const QString text = txtMsg->toPlainText();
        if (text.size() > kMessageLength) txtMsg->setPlainText(text.left(kMessageLength));
    }));
    // A negative stored coordinate is shown as 0, so -1 becomes 0.
    scrlX->setValue(std::max(0, PendingAttribute.SwitchX));
    scrlY->setValue(std::max(0, PendingAttribute.SwitchY));
    SetMultiLineText(txtMsg, PendingAttribute.SwitchMessage);
}

void frmKeyOpen::Save() {
    PendingAttribute.SwitchX = scrlX->value();
    PendingAttribute.SwitchY = scrlY->value();
    PendingAttribute.SwitchMessage = MultiLineText(txtMsg);
    Close();
}
void frmKeyOpen::Cancel() {
    Close();
}
// Nothing is taken from the cell: the starting values come from PendingAttribute in the
// constructor.
void frmKeyOpen::FillFromCell(const MapCell&) {}

frmKeyOpen& DoorSwitchDialog() {
    return g_window.Get();
}
frmKeyOpen* LoadedDoorSwitchDialog() {
    return g_window.Loaded();
}
void UnloadDoorSwitchDialog() {
    g_window.Unload();
}

} // namespace client
