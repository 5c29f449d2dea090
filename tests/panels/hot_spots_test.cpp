// Where a player presses: in the windows whose controls stand close together (the inventory, the
// chest, the other player's inventory, the VIP catalogue pages) no two controls that take a press
// overlap, so a press always reaches the control drawn under the mouse; and every such control lies
// inside its window.
#include "panels/FrmCoffre.h"
#include "panels/FrmInv.h"
#include "panels/FrmInvJoueur.h"
#include "panels/frmVIP.h"
#include "panels/item_boxes.h"
#include "platform/text_encoding.h"
#include "support/temp_folder.h"
#include "widgets/click_label.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace client {
namespace {

bool TakesPresses(const QWidget* w) {
    return dynamic_cast<const ActionLabel*>(w) || dynamic_cast<const ClickLabel*>(w) ||
           dynamic_cast<const SlotBox*>(w) || dynamic_cast<const QAbstractButton*>(w) ||
           dynamic_cast<const QLineEdit*>(w);
}

std::string NameOf(const QWidget* w) {
    return FromQString(w->objectName()) + (w->objectName().isEmpty() ? FromQString(w->metaObject()->className()) : "");
}

// The controls of `window` shown as they are now, each with its place in the window.
std::vector<std::pair<const QWidget*, QRect>> PressableControls(QWidget* window) {
    std::vector<std::pair<const QWidget*, QRect>> out;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (TakesPresses(w) && w->isVisibleTo(window))
            out.emplace_back(w, QRect(w->mapTo(window, QPoint()), w->size()));
    return out;
}

void ExpectApart(QWidget* window, const std::string& what) {
    const auto controls = PressableControls(window);
    ASSERT_FALSE(controls.empty()) << what;
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(window->rect().contains(controls[i].second)) << what << ": " << NameOf(controls[i].first)
                                                                 << " reaches out of the window";
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                << what << ": " << NameOf(controls[i].first) << " overlaps " << NameOf(controls[j].first);
    }
}

TEST(HotSpots, NoTwoControlsThatTakeAPressOverlap) {
    test::TempAppFolder dir;
    ExpectApart(&InventoryWindow(), "FrmInv");
    UnloadInventoryWindow();

    FrmCoffre& chest = ChestWindow();
    chest.Desc->show(); // a slot chosen: its caption shows
    ExpectApart(&chest, "FrmCoffre");
    UnloadChestWindow();

    ExpectApart(&OtherInventoryWindow(), "FrmInvJoueur");
    UnloadOtherInventoryWindow();

    frmVIP& vip = VipShopWindow();
    const std::vector<std::pair<QWidget*, const char*>> pages = {
        {vip.Page1, "Page1"}, {vip.Page2, "Page2"}, {vip.Page3, "Page3"}, {vip.Picture1, "Picture1"},
        {vip.Picture2, "Picture2"}};
    for (const auto& [page, name] : pages) {
        for (const auto& other : pages)
            other.first->setVisible(other.first == page);
        vip.Pagecredits->hide();
        ExpectApart(&vip, std::string("frmVIP ") + name);
    }
    UnloadVipShopWindow();
}

} // namespace
} // namespace client
