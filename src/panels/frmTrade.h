// The shops: the shop-zone menu `boutique` (buy: ask the server for the zone's shop; sell: open
// the inventory) and the shop window `frmTrade`, which shows the 66 offers of the open shop, the
// selected offer's item in the item tooltip and its price (item and amount), and sends the buy
// request. The server owns the shops and performs every trade.
//
// ShopOffers hold what "trade" sent: per offer the item obtained (GiveItem, 0 or less: no offer),
// the item paid (GiveValue), the amount paid (GetValue) and an unshown value (GetItem). OpenShop is
// the selected offer 1..66. frmTrade is rebuilt for every "trade" and dropped on close: the old
// window is hidden at once and destroyed on the next drop, so none of its handlers ever runs in a
// destroyed window.
#pragma once

#include "core/definitions.h"
#include "core/table.h"
#include "panels/item_boxes.h"
#include "widgets/player_window.h"

#include <QFrame>

#include <array>

namespace client {

inline FixedTable<ShopTradeLine, 1, kShopTradeLineCount> ShopOffers;
inline int32_t OpenShop = 1;     // selected offer
inline int32_t OpenShopNum = 0;  // the open shop's number

class frmTrade : public PlayerWindow {
public:
    frmTrade();

    std::array<SlotBox*, 67> picItem{}; // 0..65 the offers, 66 the selected offer's price item
    QFrame* shpSelect;
    QLabel* lblTradeFor;
    QLabel* lblQuantity;
    ActionLabel* lblDeal;
    ActionLabel* Label1; // close

    void picItem_Click(int index);
    void picItem_DblClick(int index);
    void lblDeal_Click();
    void Label1_Click();
    void DrawShopOffers();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

frmTrade& TradeWindow();
frmTrade* LoadedTradeWindow();
void UnloadTradeWindow();

// Marks an offer (1..66) and shows its tooltip, price item and amount.
void ShowTradeSlot(int32_t offer);

class boutique : public PlayerWindow {
public:
    boutique();
    ActionLabel* Acheter;
    ActionLabel* Vendre;
    ActionLabel* Fermer;

    void Acheter_Click();
    void Vendre_Click();
    void Fermer_Click();
};

boutique& ShopMenuWindow();
boutique* LoadedShopMenuWindow();
// The shop-zone menu with its skin, shown owned by `owner`.
void ShowShopMenuWindow(QWidget* owner);
// The action key on a sale zone: TradeShop = `shopNum`, then the menu shows.
void OpenShopMenu(int32_t shopNum);

} // namespace client
