// The scripted-cell dialog (code 19): the case number 0..1000.
#pragma once

#include "editors/attribute_dialog.h"

namespace client {

class frmScript : public AttributeDialog {
public:
    frmScript();
    QScrollBar* scrlScript = nullptr;
    QLabel* lblScript = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmScript& ScriptDialog();
frmScript* LoadedScriptDialog();
void UnloadScriptDialog();

} // namespace client
