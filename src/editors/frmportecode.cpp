/*
 * Lets the user enter the code of a closed door, using PendingAttribute.DoorCode as both source
 * and target. The constructor fills the box from it, Save writes the text back before closing, and
 * Cancel closes without touching it.
 */
#include "editors/frmportecode.h"

#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QEvent>

namespace client {
namespace {
WindowSlot<frmportecode> g_window;

// Entering the box selects its whole text.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
        // Returning false lets the box handle the focus event itself as well.
        return false;
    }
};
} // namespace

frmportecode::frmportecode()
    : AttributeDialog("frmportecode",
                      "Porte Ferm\xE9"
                      "e",
                      ".Porte ferm\xE9"
                      "e.",
                      60) {
    unload = UnloadCodeDoorDialog;
    Caption("Entrez le code d\xE9sir\xE9 :", 8, 6, 200);
    code = new QLineEdit(fraFields);
    code->setObjectName("code");
    code->setGeometry(8, 28, 200, 22);
    // The filter is a child of the box, so Qt deletes both together.
    code->installEventFilter(new SelectOnFocus(code));
    code->setText(ToQString(PendingAttribute.DoorCode));
}

void frmportecode::Save() {
    // The text is stored as typed, without trimming or a test for emptiness.
    PendingAttribute.DoorCode = FromQString(code->text());
    Close();
}
void frmportecode::Cancel() {
    Close();
}
void frmportecode::FillFromCell(const MapCell&) {}

frmportecode& CodeDoorDialog() {
    return g_window.Get();
}
frmportecode* LoadedCodeDoorDialog() {
    return g_window.Loaded();
}
void UnloadCodeDoorDialog() {
    g_window.Unload();
}

} // namespace client
