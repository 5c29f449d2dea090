// The shop dialog (code 9): the shop number 1..MaxShops with its name.
#pragma once

#include "editors/attribute_dialog.h"

namespace client {

class frmShop : public AttributeDialog {
public:
    frmShop();
    QScrollBar* scrlNum = nullptr;
    QLabel* lblNum = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmShop& ShopCellDialog();
frmShop* LoadedShopCellDialog();
void UnloadShopCellDialog();

} // namespace client
