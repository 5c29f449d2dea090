// What the item panels (inventory, chest, shops, auction house) and the game view's hover label say
// about an item, computed from the records alone: the item kinds, the texts, colours and visibility
// of the item tooltip's labels, the ground-item lookups of a tile and the hover label of a tile.
// Tooltip colours are 0xRRGGBB values; a label without a colour keeps the one its window gives it.
#pragma once

#include "core/definitions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace client {

inline constexpr uint8_t kCurrencyType = 11;

// Weapon, armour, helmet, shield, paperdoll and VIP item: the types a player wears.
bool IsWearableType(uint8_t type);

// The record of item `itemNum`; error 9 for a number outside ItemTemplates.
const ItemTemplate& ItemRecord(int32_t itemNum);
// True when `itemNum` names a record (1..MaxItems and inside the table).
bool IsItemNumber(int32_t itemNum);
// Server-given item numbers: 0 (none) or a record; anything else raises error 9.
void CheckItemNumber(int32_t itemNum);
// The item's trimmed name.
std::string ItemNameOf(int32_t itemNum);

struct TooltipLabel {
    std::string text;
    std::optional<int32_t> colour; // nullopt: the label's own colour
    bool visible = true;
};

// The item tooltip InvDesc: one entry per label that is filled.
struct ItemTooltip {
    TooltipLabel descName, lbldura, lbllevelcap, lblforce, lbldefense, lblvitesse, lblki;
    TooltipLabel descHpMp, dscKI, descSD, descdefense, descMS, dexcvitesse, lblprix, Desc;
};

// The inventory's tooltip for a slot holding `item` with `amount` and `durability`.
ItemTooltip InventoryTooltip(const ItemTemplate& item, int32_t amount, int32_t durability);
// The tooltip of an item offered in a shop or the auction house (never worn yet: full wear).
ItemTooltip OfferTooltip(const ItemTemplate& item);

// Ground items of the current map at tile (x, y), counting only entries whose item is above 0.
bool GroundItemAt(int32_t x, int32_t y);
// Of the last such entry in table order; 0 when none.
int32_t GroundItemNumAt(int32_t x, int32_t y);
int32_t GroundItemAmountAt(int32_t x, int32_t y);
int32_t GroundItemDurabilityAt(int32_t x, int32_t y);

// The local player's hover label for the tile under the mouse, placed at the mouse's view position
// (MouseViewX, MouseViewY + 16).
void SetItemHoverText(int32_t tileX, int32_t tileY);

} // namespace client
