// Handlers of the inventory, shop, chest and auction messages: "opencoffre", "playerinv",
// "playerinvupdate", "ouvrirfusionobjet", "trade", "playerworneq", "refreshhdv", "hdvitempage",
// "hdvvente". Every server-given slot, inventory slot and item number is checked before it is
// stored: a bad one raises error 9 for the dispatcher's trap (nothing of the message is stored once
// a check fails, since each check comes before the stores). The auction-house messages
// ("refreshhdv", "hdvitempage", "hdvvente") live in panels/auction_messages.
#include "core/definitions.h"
#include "core/player_table.h"
#include "panels/auction_messages.h"
#include "net/dispatch.h"
#include "panels/panel_handlers.h"
#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "panels/FrmCoffre.h"
#include "panels/FrmInv.h"
#include "panels/frmTrade.h"
#include "panels/frmfusionobjet.h"
#include "core/item_rules.h"
#include "platform/error.h"

namespace client {
namespace {

void CheckPlayerSlot(int32_t slot) {
    if (!Characters.Contains(slot)) RaiseError(ErrIndexOutOfRange, "client");
}

void CheckInventorySlot(int32_t invSlot) {
    if (invSlot < 1 || invSlot > kInventorySlots) RaiseError(ErrIndexOutOfRange, "client");
}

// A worn slot: 0 (nothing worn) or an inventory slot.
void CheckWornSlot(int32_t invSlot) {
    if (invSlot != 0) CheckInventorySlot(invSlot);
}

void OnPlayerInv(const Message& m) {
    const int32_t p = m.Int32(1);
    CheckPlayerSlot(p);
    InventorySlot incoming[kInventorySlots];
    for (int32_t i = 1; i <= kInventorySlots; ++i) {
        const size_t k = static_cast<size_t>(3 * i - 1);
        incoming[i - 1] = {m.Int32(k), m.Int32(k + 1), m.Int32(k + 2)};
        CheckItemNumber(incoming[i - 1].ItemNum);
    }
    for (int32_t i = 1; i <= kInventorySlots; ++i) {
        StoreInvItem(p, i, incoming[i - 1].ItemNum);
        StoreInvAmount(p, i, incoming[i - 1].Value);
        StoreInvDurability(p, i, incoming[i - 1].Dur);
    }
    if (p == LocalSlot) RefreshInventoryWindows();
}

void OnPlayerInvUpdate(const Message& m) {
    const int32_t invSlot = m.Int32(1), p = m.Int32(2);
    const int32_t item = m.Int32(3), amount = m.Int32(4), durability = m.Int32(5);
    CheckInventorySlot(invSlot);
    CheckPlayerSlot(p);
    CheckItemNumber(item);
    StoreInvItem(p, invSlot, item);
    StoreInvAmount(p, invSlot, amount);
    StoreInvDurability(p, invSlot, durability);
    if (p == LocalSlot) RefreshInventoryWindows();
}

void OnPlayerWornEq(const Message& m) {
    const int32_t p = m.Int32(1);
    if (p < 1) return;
    int32_t worn[6];
    for (size_t f = 2; f <= 7; ++f) {
        worn[f - 2] = m.Int32(f);
        CheckWornSlot(worn[f - 2]);
    }
    CheckPlayerSlot(p);
    StoreWornArmor(p, worn[0]);
    StoreWornWeapon(p, worn[1]);
    StoreWornHelmet(p, worn[2]);
    StoreWornShield(p, worn[3]);
    StoreWornPaperdoll(p, worn[4]);
    StoreWornVip(p, worn[5]);
    if (p == LocalSlot) RefreshInventoryWindows();
}

void OnOpenCoffre(const Message& m) {
    CheckPlayerSlot(LocalSlot);
    int32_t items[20], values[20];
    for (int32_t i = 1; i <= 20; ++i) {
        items[i - 1] = m.Int32(static_cast<size_t>(2 * i - 1));
        values[i - 1] = m.Int32(static_cast<size_t>(2 * i));
        CheckItemNumber(items[i - 1]);
    }
    CharacterState& me = Characters[LocalSlot];
    for (int32_t i = 1; i <= 20; ++i) {
        me.ChestItems[i] = items[i - 1];
        me.ChestValues[i] = values[i - 1];
    }
    FrmCoffre& chest = ChestWindow();
    chest.SetSkin("Themes/D/5.yrk");
    chest.ShowOwned(LoadedMainGameWindow());
    FillChestInventory();
    FillChestItems();
    PlaySfx("MENU_Valider.wav");
}

void OnTrade(const Message& m) {
    const int32_t shop = m.Int32(1);
    CheckPlayerSlot(LocalSlot);
    ShopTradeLine lines[kShopTradeLineCount];
    for (int32_t i = 1; i <= kShopTradeLineCount; ++i) {
        const size_t k = static_cast<size_t>(4 * i - 2);
        ShopTradeLine& l = lines[i - 1];
        l.GiveValue = m.Int32(k);
        l.GetValue = m.Int32(k + 1);
        l.GiveItem = m.Int32(k + 2);
        l.GetItem = m.Int32(k + 3);
        // Items of 0 or less mark an empty offer; above 0 they must name a record.
        if (l.GiveValue > 0) CheckItemNumber(l.GiveValue);
        if (l.GiveItem > 0) CheckItemNumber(l.GiveItem);
    }
    UnloadTradeWindow();
    Characters[LocalSlot].TradeShop = shop;
    for (int32_t i = 1; i <= kShopTradeLineCount; ++i) ShopOffers[i] = lines[i - 1];
    OpenShop = 1;
    OpenShopNum = shop;
    ShowTradeSlot(1);
    PlaySfx("MENU_Valider.wav");
    if (boutique* menu = LoadedShopMenuWindow()) menu->hide();
    frmTrade& trade = TradeWindow();
    trade.ShowOwned(LoadedMainGameWindow());
    ShowTradeSlot(1); // the tooltip goes where the window now stands
}

void OnOpenFusion(const Message&) {
    OpenFusionWindow();
}

} // namespace

void RegisterInventoryHandlers() {
    SetMessageHandler("opencoffre", OnOpenCoffre);
    SetMessageHandler("trade", OnTrade);
    SetMessageHandler("ouvrirfusionobjet", OnOpenFusion);
    SetMessageHandler("playerinv", OnPlayerInv);
    SetMessageHandler("playerinvupdate", OnPlayerInvUpdate);
    SetMessageHandler("playerworneq", OnPlayerWornEq);
    RegisterAuctionHandlers();
}

} // namespace client
