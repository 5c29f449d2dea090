// The class-block dialog (code 10): three accepted classes, written as the bars move; cancelling
// sets all three to 0.
#pragma once

#include "editors/attribute_dialog.h"

#include <array>

namespace client {

class frmBClass : public AttributeDialog {
public:
    frmBClass();
    std::array<QScrollBar*, 3> scrlNum{};
    std::array<QLabel*, 3> lblNum{};
    void Save() override;
    void Cancel() override;
    // The right press on the game view reopens only the dialogs of warps, items, shops, special
    // warps, signs, class changes, scripts and level and quest blocks: a class block is placed anew, never
    // filled from a cell.
    void FillFromCell(const MapCell&) override {}
};

frmBClass& ClassBlockDialog();
frmBClass* LoadedClassBlockDialog();
void UnloadClassBlockDialog();

} // namespace client
