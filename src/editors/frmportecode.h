// The code-door dialog (code 23): the door's code.
#pragma once

#include "editors/attribute_dialog.h"

#include <QLineEdit>

namespace client {

class frmportecode : public AttributeDialog {
public:
    frmportecode();
    QLineEdit* code = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmportecode& CodeDoorDialog();
frmportecode* LoadedCodeDoorDialog();
void UnloadCodeDoorDialog();

} // namespace client
