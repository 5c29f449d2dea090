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
    // The right press on the game view reopens only the dialogs of warps, items, shops, special
    // warps, signs, class changes, scripts and level and quest blocks: a direction block is placed anew, never
    // filled from a cell.
    void FillFromCell(const MapCell&) override {}
};

frmBDir& DirectionBlockDialog();
frmBDir* LoadedDirectionBlockDialog();
void UnloadDirectionBlockDialog();

} // namespace client
