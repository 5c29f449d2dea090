// The locked-door dialog (code 5): the key item 1..MaxItems and whether the key disappears once used.
#pragma once

#include "editors/attribute_dialog.h"

#include <QCheckBox>

namespace client {

class frmMapKey : public AttributeDialog {
public:
    frmMapKey();
    QScrollBar* scrlItem = nullptr;
    QLabel *lblItem = nullptr, *lblName = nullptr;
    QCheckBox* chkTake = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmMapKey& KeyDoorDialog();
frmMapKey* LoadedKeyDoorDialog();
void UnloadKeyDoorDialog();

} // namespace client
