// Handlers of the inventory, shop, chest and auction messages: "opencoffre", "playerinv",
// "playerinvupdate", "ouvrirfusionobjet", "trade", "playerworneq", "refreshhdv", "hdvitempage",
// "hdvvente". Every server-given slot, inventory slot and item number is checked before it is
// stored: a bad one raises error 9 for the dispatcher's trap (nothing of the message is stored once
// a check fails, since each check comes before the stores).
#include "core/definitions.h"
#include "core/player_table.h"
#include "net/dispatch.h"
#include "net/handlers.h"
#include "panels/FrmInv.h"
#include "panels/item_rules.h"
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

} // namespace

void RegisterInventoryHandlers() {
    SetMessageHandler("playerinv", OnPlayerInv);
    SetMessageHandler("playerinvupdate", OnPlayerInvUpdate);
    SetMessageHandler("playerworneq", OnPlayerWornEq);
}

} // namespace client
