// The door-switch dialog (code 6): the cell of the door it opens and an optional message of at most 100
// characters.
#pragma once

#include "editors/attribute_dialog.h"

#include <QPlainTextEdit>

namespace client {

class frmKeyOpen : public AttributeDialog {
public:
    frmKeyOpen();
    QScrollBar *scrlX = nullptr, *scrlY = nullptr;
    QLabel *lblX = nullptr, *lblY = nullptr;
    QPlainTextEdit* txtMsg = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmKeyOpen& DoorSwitchDialog();
frmKeyOpen* LoadedDoorSwitchDialog();
void UnloadDoorSwitchDialog();

} // namespace client
