// Accessors, resets and the knock-out rule of the player table.
#include "core/player_table.h"

#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "platform/clock.h"

namespace client {

namespace {

// The way in for accessors that do not test the slot themselves. A bad slot raises from the
// table's own check, so a store fails before it changes anything.
CharacterState& At(int32_t slot) {
    return Characters[slot];
}

// Taking a double keeps the value whole until the range check: 256 raises an error, where casting
// the integer to a byte would store 0.
uint8_t ToByte(double value) {
    return RoundToByte(value, "client");
}

} // namespace

std::string PlayerNameOf(int32_t slot) {
    // Contains covers a table that holds fewer entries than MaxPlayers says, so asking for a name
    // does not raise.
    if (slot < 1 || slot > MaxPlayers || !Characters.Contains(slot)) return {};
    return TrimSpaces(Characters[slot].Name);
}

void StorePlayerName(int32_t slot, std::string_view name) {
    At(slot).Name = FitText(name, kNameWidth);
}

bool SlotInUse(int32_t slot) {
    // Asked many times a frame: looks at the name without copying it.
    if (slot < 1 || slot > MaxPlayers || !Characters.Contains(slot)) return false;
    // A name never stored is empty and a blank stored one is 20 spaces. Neither has a character
    // other than a space, so both mean a free slot.
    return Characters[slot].Name.find_first_not_of(' ') != std::string::npos;
}

CharacterState* LocalCharacter() {
    // Tests only that the entry exists. Its name may still be blank, so callers that need a player
    // in the slot must ask SlotInUse as well.
    return Characters.Contains(LocalSlot) ? &Characters[LocalSlot] : nullptr;
}

std::string PlayerGuildOf(int32_t slot) {
    return TrimSpaces(At(slot).Guild);
}
void StorePlayerGuild(int32_t slot, std::string_view guild) {
    // Kept exactly as given, without the fixed width that names get. PlayerGuildOf trims the
    // spaces on reading.
    At(slot).Guild = std::string(guild);
}
int32_t PlayerGuildRankOf(int32_t slot) {
    return At(slot).GuildRank;
}
void StorePlayerGuildRank(int32_t slot, double rank) {
    At(slot).GuildRank = ToByte(rank);
}
int32_t PlayerClassOf(int32_t slot) {
    return At(slot).ClassNum;
}
void StorePlayerClass(int32_t slot, int32_t classNum) {
    At(slot).ClassNum = classNum;
}
int32_t PlayerSpriteOf(int32_t slot) {
    return At(slot).Sprite;
}

void StorePlayerSprite(int32_t slot, int32_t sprite) {
    CharacterState& c = At(slot);
    // Compares with the old sprite, so this must come before the new one is stored. Only a change
    // from 67 to something else counts as getting up: storing 67 over 67, or 12 over 5, does not
    // call the hook.
    if (sprite != kKnockedOutSprite && c.Sprite == kKnockedOutSprite && slot == LocalSlot) {
        // The local player gets up again.
        if (OnLocalPlayerGetsUp) OnLocalPlayerGetsUp();
        InputLocked = false;
        InputLocked2 = false;
    }
    c.Sprite = sprite;
    // Restarted by every store, even of the same sprite, so storing 67 again plays the knock-out
    // from step 0.
    c.SpriteChangeTick = static_cast<int32_t>(GetTickCount());
    c.KnockoutStep = 0;
    if (sprite == kKnockedOutSprite && slot == LocalSlot) {
        // The branch above clears these two flags together. For slots other than the local one
        // neither is touched.
        InputLocked = true;
        InputLocked2 = true;
    }
}

int32_t PlayerLevelOf(int32_t slot) {
    return At(slot).Level;
}
void StorePlayerLevel(int32_t slot, int32_t level) {
    At(slot).Level = level;
}
int32_t PlayerAccessOf(int32_t slot) {
    return At(slot).Access;
}
void StorePlayerAccess(int32_t slot, double access) {
    At(slot).Access = ToByte(access);
}
int32_t PlayerPkOf(int32_t slot) {
    return At(slot).PK;
}
void StorePlayerPk(int32_t slot, double pk) {
    At(slot).PK = ToByte(pk);
}
void StorePlayerExtraValue(int32_t slot, int32_t value) {
    At(slot).ExtraValue = value;
}

int32_t PlayerHpOf(int32_t slot) {
    return At(slot).HP;
}
void StorePlayerHp(int32_t slot, int32_t hp) {
    CharacterState& c = At(slot);
    // MaxHP has to be stored first: after ResetPlayer it is 0, and storing 50 HP would then keep
    // 0. There is no lower limit, so a negative value stays as it is.
    c.HP = hp > c.MaxHP ? c.MaxHP : hp;
}
int32_t PlayerMpOf(int32_t slot) {
    return At(slot).MP;
}
void StorePlayerMp(int32_t slot, int32_t mp) {
    CharacterState& c = At(slot);
    // Same rule as for HP: with MaxMP 30, storing 45 keeps 30, and lowering MaxMP later does not
    // touch MP until the next store.
    c.MP = mp > c.MaxMP ? c.MaxMP : mp;
}
int32_t PlayerMaxHpOf(int32_t slot) {
    return At(slot).MaxHP;
}
int32_t PlayerMaxMpOf(int32_t slot) {
    return At(slot).MaxMP;
}

int32_t PlayerMapOf(int32_t slot) {
    // LocalSlot starts at 0, so the local map can be asked for before the slot is known. A slot
    // above the table still raises.
    return slot <= 0 ? 0 : At(slot).Map;
}
void StorePlayerMap(int32_t slot, int32_t map) {
    At(slot).Map = map;
}
int32_t PlayerXOf(int32_t slot) {
    return At(slot).X;
}
void StorePlayerX(int32_t slot, double x) {
    // Conversion comes before the assignment, so -1 or 256 raises and the old X stays.
    At(slot).X = ToByte(x);
}
int32_t PlayerYOf(int32_t slot) {
    return At(slot).Y;
}
void StorePlayerY(int32_t slot, double y) {
    At(slot).Y = ToByte(y);
}
int32_t PlayerDirOf(int32_t slot) {
    return At(slot).Dir;
}
void StorePlayerDir(int32_t slot, double dir) {
    At(slot).Dir = ToByte(dir);
}

// The worn values are inventory slots, not item numbers. The item itself is InvItemOf(slot,
// WornArmorOf(slot)), and 0 must be ruled out first because the inventory starts at 1.
int32_t WornArmorOf(int32_t slot) {
    return At(slot).WornArmor;
}
int32_t WornWeaponOf(int32_t slot) {
    return At(slot).WornWeapon;
}
int32_t WornHelmetOf(int32_t slot) {
    return At(slot).WornHelmet;
}
int32_t WornShieldOf(int32_t slot) {
    return At(slot).WornShield;
}
int32_t WornPaperdollOf(int32_t slot) {
    return At(slot).WornPaperdoll;
}
int32_t WornVipOf(int32_t slot) {
    return At(slot).WornVip;
}
void StoreWornArmor(int32_t slot, int32_t invSlot) {
    At(slot).WornArmor = invSlot;
}
void StoreWornWeapon(int32_t slot, int32_t invSlot) {
    At(slot).WornWeapon = invSlot;
}
void StoreWornHelmet(int32_t slot, int32_t invSlot) {
    At(slot).WornHelmet = invSlot;
}
void StoreWornShield(int32_t slot, int32_t invSlot) {
    At(slot).WornShield = invSlot;
}
void StoreWornPaperdoll(int32_t slot, int32_t invSlot) {
    At(slot).WornPaperdoll = invSlot;
}
void StoreWornVip(int32_t slot, int32_t invSlot) {
    At(slot).WornVip = invSlot;
}

int32_t InvItemOf(int32_t slot, int32_t invSlot) {
    // Two indexes are checked here, the player and the inventory slot: an invSlot of 0 or 25
    // raises.
    return At(slot).Inventory[invSlot].ItemNum;
}
int32_t InvAmountOf(int32_t slot, int32_t invSlot) {
    return At(slot).Inventory[invSlot].Value;
}
int32_t InvDurabilityOf(int32_t slot, int32_t invSlot) {
    return At(slot).Inventory[invSlot].Dur;
}
void StoreInvItem(int32_t slot, int32_t invSlot, int32_t item) {
    // Leaves the amount and durability of the former item in place. Replacing an item, or emptying
    // the slot, takes all three stores.
    At(slot).Inventory[invSlot].ItemNum = item;
}
void StoreInvAmount(int32_t slot, int32_t invSlot, int32_t amount) {
    At(slot).Inventory[invSlot].Value = amount;
}
void StoreInvDurability(int32_t slot, int32_t invSlot, int32_t durability) {
    At(slot).Inventory[invSlot].Dur = durability;
}

void ResetPlayer(int32_t slot) {
    CharacterState& c = At(slot);
    // The name becomes 20 spaces, which is what makes SlotInUse report the slot as free.
    c.Name = FitText("", kNameWidth);
    c.Guild.clear();
    c.GuildRank = 0;
    c.ClassNum = 0;
    c.Sprite = 0;
    c.Level = 0;
    c.Access = 0;
    c.PK = 0;
    c.HP = 0;
    c.MP = 0;
    c.SP = 0;
    c.QuestNum = 0;
    c.QuestProgress.Target1 = 0;
    c.QuestProgress.Target2 = 0;
    c.QuestProgress.Target3 = 0;
    c.QuestProgress.Reply.clear();
    for (QuestStep& step : c.QuestProgress.Steps)
        step = QuestStep{};
    for (InventorySlot& inv : c.Inventory)
        inv = InventorySlot{};
    // Cleared along with the inventory because these values point into it. One left behind would
    // name an emptied slot.
    c.WornArmor = c.WornWeapon = c.WornHelmet = c.WornShield = c.WornPaperdoll = c.WornVip = 0;
    c.Map = 0;
    c.X = c.Y = c.Dir = 0;
    c.MaxHP = c.MaxMP = c.MaxSP = 0;
    c.XOffset = c.YOffset = 0;
    c.MoveKind = 0;
    c.AttackState = 0;
    c.AttackTick = 0;
    c.LastPickUpTick = 0;
    // The resting value here is -1, as in a new entry, and not 0 like the fields around it.
    c.EmoticonNum = -1;
    c.EmoticonTick = 0;
    c.EmoticonFrame = 0;
    // Each entry is blanked in place, so the table keeps its size.
    for (SpellAnimation& anim : c.SpellAnimations)
        anim = SpellAnimation{};
    c.SpellAnimSpell = 0;
    c.QuestNum = 0;
    // One value for the whole client: resetting another player's slot also moves the local
    // inventory panel back to slot 1.
    SelectedInvSlot = 1;
}

void ClearPlayerQuest() {
    // Goes through the checked access, so calling this while LocalSlot names no entry raises
    // instead of doing nothing.
    CharacterState& c = At(LocalSlot);
    c.QuestNum = 0;
    c.QuestProgress.Target1 = 0;
    c.QuestProgress.Target2 = 0;
    c.QuestProgress.Target3 = 0;
    c.QuestProgress.Reply.clear();
    // ResetPlayer leaves these texts empty, here they become "0". A step cleared here therefore
    // does not compare equal to QuestStep{}.
    for (QuestStep& step : c.QuestProgress.Steps)
        step = QuestStep{0, 0, 0, "0"};
    QuestPending = false;
}

} // namespace client
