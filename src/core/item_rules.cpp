// Item kinds, the item tooltip's contents, ground-item lookups and the tile hover label.
#include "core/item_rules.h"

#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "platform/error.h"
#include "platform/surface.h"

#include <string>

namespace client {
namespace {

// Turns item records into tooltip labels and finds which item lies on a ground tile. Both tooltips
// start from CommonTooltip, then add their own name and durability labels. The ground lookups
// share one scan, so number, amount and durability of a tile come from the same entry as long as
// GroundItems does not change between the calls. SetItemHoverText joins the two sides and leaves
// its label in the local player's entry.
constexpr int32_t kRed = 0xFF0000;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBonusGreen = 0x07D693; // RGB(7, 214, 147)
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kNegativeDescription = 0x0F0100; // RGB(15, 1, 0)

// A system colour number 0x00BBGGRR as 0xRRGGBB.
int32_t FromSystemColour(int32_t colour) {
    // Swaps the outer bytes and keeps the middle one: 0x00332211 becomes 0x112233. A set top byte
    // is dropped.
    auto c = static_cast<uint32_t>(colour);
    return static_cast<int32_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

TooltipLabel Bonus(int32_t value, int32_t positive) {
    // Only a value above zero takes the caller's colour: 5 uses `positive`, 0 is black and -3 is
    // red.
    return {std::to_string(value), value < 0 ? kRed : value > 0 ? positive : kBlack, true};
}

TooltipLabel Plain(int32_t value) {
    return {std::to_string(value), std::nullopt, true};
}

// The labels both tooltips fill the same way: requirements, bonuses, price and description.
ItemTooltip CommonTooltip(const ItemTemplate& item, int32_t hpPositive) {
    ItemTooltip t;
    t.lbllevelcap = Plain(item.Data1);
    t.lblforce = Plain(item.StrReq);
    t.lbldefense = Plain(item.DefReq);
    t.lblvitesse = Plain(item.SpeedReq);
    t.lblki = Plain(item.ClassReq);
    t.descHpMp = Bonus(item.AddHP, hpPositive);
    t.dscKI = Bonus(item.AddMP, kBonusGreen);
    t.descSD = Bonus(item.AddStr, kBonusGreen);
    t.descdefense = Bonus(item.AddDef, kBonusGreen);
    t.descMS = Bonus(item.AddMagi, kBonusGreen);
    t.dexcvitesse = Bonus(item.AddSpeed, kBonusGreen);
    t.lblprix = {std::to_string(item.AttackSpeed) + " Tavos", std::nullopt, true};
    std::string desc = TrimSpaces(item.Desc);
    // A description whose Val is exactly 0 counts as positive here, unlike a zero in Bonus, which
    // turns black.
    t.Desc = {desc, Val(desc) < 0 ? kNegativeDescription : kBonusGreen, true};
    const bool wearable = IsWearableType(item.Type);
    // Desc is not in this list, so it stays visible for items that cannot be worn; the listed
    // labels keep their text and are only hidden.
    for (TooltipLabel* l : {&t.lbllevelcap, &t.lblforce, &t.lbldefense, &t.lblvitesse, &t.lblki, &t.descHpMp,
                            &t.dscKI, &t.descSD, &t.descdefense, &t.descMS, &t.dexcvitesse, &t.lblprix})
        l->visible = wearable;
    return t;
}

// The last ground item at (x, y) whose item is above 0, or nullptr.
const GroundItem* LastGroundItemAt(int32_t x, int32_t y) {
    const GroundItem* found = nullptr;
    // The scan runs to the end on purpose: with entries 2 and 5 on one tile, 5 wins.
    for (const GroundItem& g : GroundItems)
        if (g.ItemNum > 0 && g.X == x && g.Y == y) found = &g;
    return found;
}

} // namespace

bool IsWearableType(uint8_t type) {
    return type == 1 || type == 2 || type == 3 || type == 4 || type == 20 || type == 21;
}

const ItemTemplate& ItemRecord(int32_t itemNum) {
    if (itemNum < 1 || itemNum > MaxItems) RaiseError(ErrIndexOutOfRange, "client");
    return ItemTemplates[itemNum];
}

// The non-raising counterpart of ItemRecord. The Contains test also covers a MaxItems larger than
// the table.
bool IsItemNumber(int32_t itemNum) {
    return itemNum >= 1 && itemNum <= MaxItems && ItemTemplates.Contains(itemNum);
}

void CheckItemNumber(int32_t itemNum) {
    // Zero passes as "no item", although ItemRecord would reject it.
    if (itemNum != 0 && !IsItemNumber(itemNum)) RaiseError(ErrIndexOutOfRange, "client");
}

std::string ItemNameOf(int32_t itemNum) {
    return TrimSpaces(ItemRecord(itemNum).Name);
}

ItemTooltip InventoryTooltip(const ItemTemplate& item, int32_t amount, int32_t durability) {
    ItemTooltip t = CommonTooltip(item, kGreen);
    std::string name = TrimSpaces(item.Name);
    if (item.Type == kCurrencyType) name += " (" + std::to_string(amount) + ")";
    t.descName = {name, FromSystemColour(item.NameColour), true};
    // LevelReq acts as the maximum durability: 30 left with LevelReq 50 reads "30/50".
    t.lbldura = {std::to_string(durability) + "/" + std::to_string(item.LevelReq), std::nullopt,
                 item.Type != kCurrencyType && item.LevelReq >= 1};
    return t;
}

ItemTooltip OfferTooltip(const ItemTemplate& item) {
    ItemTooltip t = CommonTooltip(item, kBonusGreen);
    t.descName = {FitText(item.Name, kNameWidth), FromSystemColour(item.NameColour), true};
    // There is no current durability to show for an offer, so the maximum fills both sides:
    // "50/50".
    t.lbldura = {std::to_string(item.LevelReq) + "/" + std::to_string(item.LevelReq), std::nullopt,
                 IsWearableType(item.Type) && item.LevelReq != 0};
    return t;
}

bool GroundItemAt(int32_t x, int32_t y) {
    return LastGroundItemAt(x, y) != nullptr;
}
int32_t GroundItemNumAt(int32_t x, int32_t y) {
    const GroundItem* g = LastGroundItemAt(x, y);
    return g ? g->ItemNum : 0;
}
int32_t GroundItemAmountAt(int32_t x, int32_t y) {
    const GroundItem* g = LastGroundItemAt(x, y);
    // A 0 can also be the entry's own Value; GroundItemAt tells an empty tile apart.
    return g ? g->Value : 0;
}
int32_t GroundItemDurabilityAt(int32_t x, int32_t y) {
    const GroundItem* g = LastGroundItemAt(x, y);
    return g ? g->Dur : 0;
}

void SetItemHoverText(int32_t tileX, int32_t tileY) {
    // Called from a mouse move, outside every trap: a local slot or a ground item the tables do not
    // hold (yet) gives no label rather than an error.
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    // The number must be checked before ItemRecord below, which raises on a bad one. Clearing the
    // text removes the previous tile's label.
    if (!GroundItemAt(tileX, tileY) || !IsItemNumber(GroundItemNumAt(tileX, tileY))) {
        me.HoverText.clear();
        return;
    }
    const ItemTemplate& item = ItemRecord(GroundItemNumAt(tileX, tileY));
    std::string name = TrimSpaces(item.Name);
    if (item.Type == kCurrencyType)
        me.HoverText = name + "(" + std::to_string(GroundItemAmountAt(tileX, tileY)) + ")";
    else if (item.LevelReq > 0)
        me.HoverText = name + " - Usure : " + std::to_string(GroundItemDurabilityAt(tileX, tileY)) + "/" +
                       std::to_string(item.LevelReq);
    else
        me.HoverText = name;
    // The label sits 16 pixels below the mouse: MouseViewY 100 gives HoverY 116.
    me.HoverX = MouseViewX;
    me.HoverY = MouseViewY + 16;
    me.HoverColour = static_cast<int32_t>(Rgb(0, 180, 255));
}

} // namespace client
