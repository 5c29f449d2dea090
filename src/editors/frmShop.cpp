/*
 * Lets the user pick a shop for a cell by number while showing that shop's name. The number comes
 * from PendingAttribute or a cell's Data1, and Save puts it back in PendingAttribute.
 */
#include "editors/frmShop.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmShop> g_window;
QString ShopLabel(int n) {
    // A number the table does not hold keeps its place with a blank name, so 7 reads "7 - ".
    const std::string name = ShopTemplates.Contains(n) ? TrimSpaces(ShopTemplates[n].Name) : std::string();
    return ToQString(std::to_string(n) + " - " + name);
}
} // namespace

frmShop::frmShop() : AttributeDialog("frmShop", "Magasin", ".Choix Magasin.", 70) {
    unload = UnloadShopCellDialog;
    Caption("Num\xE9ro du Magasin:", 8, 6, 150);
    scrlNum = Bar("scrlNum", 1, MaxShops, 30, &lblNum);
    lblNum->setGeometry(150, 6, 150, 18);
    scrlNum->setValue(std::max(1, PendingAttribute.EditorShopNum));
    // The handler that adds the name is connected only below, so the starting label is written by
    // hand.
    lblNum->setText(ShopLabel(scrlNum->value()));
    connect(scrlNum, &QScrollBar::valueChanged, this, Trapped([this](int v) { lblNum->setText(ShopLabel(v)); }));
}

void frmShop::Save() {
    PendingAttribute.EditorShopNum = scrlNum->value();
    Close();
}
void frmShop::Cancel() {
    Close();
}
void frmShop::FillFromCell(const MapCell& cell) {
    scrlNum->setValue(cell.Data1);
}

frmShop& ShopCellDialog() {
    return g_window.Get();
}
frmShop* LoadedShopCellDialog() {
    return g_window.Loaded();
}
void UnloadShopCellDialog() {
    g_window.Unload();
}

} // namespace client
