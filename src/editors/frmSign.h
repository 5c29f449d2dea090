// The sign dialog (code 14): the sign's text.
#pragma once

#include "editors/attribute_dialog.h"

#include <QPlainTextEdit>

namespace client {

class frmSign : public AttributeDialog {
public:
    frmSign();
    QPlainTextEdit* Line1 = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmSign& SignDialog();
frmSign* LoadedSignDialog();
void UnloadSignDialog();

} // namespace client
