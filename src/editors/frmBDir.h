// The direction-block dialog (code 29): three accepted directions ("Aucune" is -1), written as
// they are chosen; cancelling sets all three to "Aucune".
#pragma once

#include "editors/attribute_dialog.h"

#include <QComboBox>

#include <array>

namespace client {

class frmBDir : public AttributeDialog {
public:
    frmBDir();
    std::array<QComboBox*, 3> Combo{}; // Combo1..Combo3
    void Save() override;
    void Cancel() override;
};

frmBDir& DirectionBlockDialog();
frmBDir* LoadedDirectionBlockDialog();
void UnloadDirectionBlockDialog();

} // namespace client
