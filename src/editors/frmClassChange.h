// The class-change dialog (code 18): the class required (-1 none) and the class given, each 0..MaxClassIndex.
#pragma once

#include "editors/attribute_dialog.h"

namespace client {

class frmClassChange : public AttributeDialog {
public:
    frmClassChange();
    QScrollBar *scrlReqClass = nullptr, *scrlClass = nullptr;
    QLabel *lblReqClass = nullptr, *lblClass = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmClassChange& ClassChangeDialog();
frmClassChange* LoadedClassChangeDialog();
void UnloadClassChangeDialog();

} // namespace client
