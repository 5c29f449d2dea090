// The item-cell dialog (code 3): item number 1..MaxItems with its name, amount 0..32759.
#pragma once

#include "editors/attribute_dialog.h"

namespace client {

class frmMapItem : public AttributeDialog {
public:
    frmMapItem();
    QScrollBar *scrlItem = nullptr, *scrlValue = nullptr;
    QLabel *lblItem = nullptr, *lblName = nullptr, *lblValue = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmMapItem& MapItemDialog();
frmMapItem* LoadedMapItemDialog();
void UnloadMapItemDialog();

} // namespace client
