// The player table: one CharacterState per player slot of the server, in Characters
// (1..MaxPlayers, sized by SizeLimitTables). The dispatchers fill it from server messages, the local
// movement writes the local slot ahead of the server, drawing and panels read it. Slot numbers are
// the server's; a slot is in use while its name is not empty. Tiles are map tiles (0..MaxMapX,
// 0..MaxMapY); offsets are pixels; ticks are GetTickCount values.
//
// Every index is checked (error 9 for the caller's trap) unless an accessor says otherwise. Byte
// stores convert with a range check: a value outside 0..255 raises error 6.
#pragma once

#include "core/effect_records.h"
#include "core/limits.h"
#include "core/table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace client {

inline constexpr int32_t kNameWidth = 20;        // fixed width of player, item, NPC... names
inline constexpr int32_t kKnockedOutSprite = 67; // sprite row of a knocked-out character
inline constexpr int32_t kInventorySlots = 24;
inline constexpr int32_t kQuestStepCount = 15;

struct InventorySlot {
    int32_t ItemNum = 0; // 0 empty
    int32_t Value = 0;   // amount
    int32_t Dur = 0;     // durability

    bool operator==(const InventorySlot&) const = default;
};

struct QuestStep {
    int32_t StepA = 0;
    int32_t StepB = 0; // the count the quest window adds up over the 15 steps
    int32_t StepC = 0;
    std::string StepText;

    bool operator==(const QuestStep&) const = default;
};

// The local player's progress in the current quest.
struct QuestProgress {
    int32_t Target1 = 0;
    int32_t Target2 = 0;
    int32_t Target3 = 0;
    std::string Reply;
    FixedTable<QuestStep, 1, kQuestStepCount> Steps;
};

// A (tick count, flag) pair stamped by the quest messages and windows.
struct QuestDelay {
    int32_t Tick = 0;
    int32_t Flag = 0;
};

struct CharacterState {
    int16_t ChestSelecting = 0;
    int16_t ChestFromChest = 0;     // -1 when the chosen slot is in the chest grid
    int16_t ChestFromInventory = 0; // -1 when the chosen slot is in the inventory grid
    int32_t ChestSelectedItem = 0;
    std::string Name; // 20 characters, space-padded, once stored
    std::string FriendLabel;
    FixedTable<int32_t, 1, 20> ChestItems;
    FixedTable<int32_t, 1, 20> ChestValues;
    int32_t SpriteChangeTick = 0; // also the knock-out animation clock
    int32_t KnockoutStep = 0;     // 0..3
    std::string Guild;
    uint8_t GuildRank = 0; // 0 leader, 1..4 others
    int32_t ClassNum = 0;  // index into ClassTemplates
    int32_t Sprite = 0;    // row on the character sheets; kKnockedOutSprite when knocked out
    int32_t Level = 0;
    uint8_t Access = 0; // 0 = player
    uint8_t PK = 0;
    int32_t ExtraValue = 0;
    FixedTable<std::string, 1, 3> ChatPartners;
    FixedTable<int32_t, 1, 6> PaperdollPics; // 0 = layer absent
    int32_t QuestWarpAllowed = 0;
    int32_t RankIcon = 0;
    int32_t HP = 0;
    int32_t MP = 0;
    int32_t SP = 0;
    int32_t StatPoints = 0;
    // Inventory slot (1..24, 0 none) of each worn kind.
    int32_t WornArmor = 0;
    int32_t WornWeapon = 0;
    int32_t WornHelmet = 0;
    int32_t WornShield = 0;
    int32_t WornPaperdoll = 0;
    int32_t WornVip = 0;
    FixedTable<InventorySlot, 1, kInventorySlots> Inventory;
    FixedTable<int32_t, 1, 50> Spells; // technique numbers, 0 = empty
    int32_t Map = 0;
    uint8_t X = 0;
    uint8_t Y = 0;
    uint8_t Dir = 0; // 0 up, 1 down, 2 left, 3 right
    int32_t MaxHP = 0;
    int32_t MaxMP = 0;
    int32_t MaxSP = 0;
    int16_t XOffset = 0; // toward the tile the player came from: +-32 at a step's start, 0 at rest
    int16_t YOffset = 0;
    uint8_t MoveKind = 0;    // 0 standing, 1 walking, 2 running
    uint8_t AttackState = 0; // 0 none, 2 melee, 3 ki attack, 4 big attack
    int32_t AttackTick = 0;
    int32_t LastPickUpTick = 0;
    int32_t SpellAnimSpell = 0;
    Table<SpellAnimation> SpellAnimations; // 1..SpellAnimationCapacity
    int32_t EmoticonNum = -1;
    int32_t EmoticonTick = 0;
    int32_t EmoticonFrame = 0;
    int32_t IconLift = 0;
    int32_t IconTick = 0;
    FixedTable<PlayerProjectile, 1, 100> Projectiles;
    int32_t QuestNum = 0; // 0 none
    int32_t QuestCount = 0;
    client::QuestProgress QuestProgress;
    int32_t ChatActive = 0;
    FixedTable<QuestDelay, 1, 3> QuestDelays; // first, second and third delay
    std::string NpcText;
    int32_t NpcTextTick = 0;
    int32_t NpcTextInterval = 40;
    int16_t NpcTextTyping = 0; // -1 while typing
    int32_t NpcTextShown = 0;
    int16_t ScreenshotNotice = 0; // -1 while the notice is shown
    int32_t BigAttackRow = 0;
    int32_t TargetPlayer = 0;
    int32_t TargetNpc = 0;
    uint8_t BigAttackFrame = 0; // 0..9
    int32_t BigAttackTick = 0;
    uint8_t Transforming = 0;
    int32_t InfoBubbleFade = 0;
    int32_t RequestTick = 0;
    int32_t RequestPending = 0;
    int32_t TradeShop = 0;
    int32_t ForceProgress = 0; // training progress 0..10
    int32_t DefenseProgress = 0;
    int32_t EnergyProgress = 0;
    int32_t SpeedProgress = 0;
    int32_t AuraFrame = 0; // 0..8
    int32_t AuraRow = 0;
    int32_t AuraTick = 0;
    uint8_t AuraOn = 0;
    int32_t KnockoutColumn = 0;
    std::string HoverText;
    int32_t HoverX = 0;
    int32_t HoverY = 0;
    int32_t HoverColour = 0;
    int32_t IdleTick = 0;
    int32_t IdleCount = 0;
    int32_t HeldTick = 0;
    int32_t HeldCount = 0;
    int32_t PotionOn = 0;
    int32_t PotionTick = 0;
    int32_t PotionFrame = 0;
    int32_t PotionKind = 0; // 0 HP, 1 MP, 2 both
    uint8_t WarpOn = 0;
    int32_t WarpTick = 0;
    int32_t WarpFrame = 0;
    uint8_t MeleeOn = 0;
    int32_t MeleeTick = 0;
    int32_t MeleeFrame = 0; // 0..3
    uint8_t WalkFrame = 0;  // 0 and 2 alternate with each step; 1 is the standing column
};

// One player's speech balloon: its text and when it was set.
struct SpeechBalloon {
    std::string Text;
    int32_t SetTick = 0;
};

// An entry of the floating-text lists (kept, never drawn).
struct FloatingText {
    std::string Text;
    int32_t Value = 0;
    uint8_t InUse = 0;
};

inline Table<CharacterState> Characters;    // 1..MaxPlayers
inline Table<SpeechBalloon> SpeechBalloons; // 1..MaxPlayers
inline Table<FloatingText> FloatingTextsA;  // 1..FloatingTextCount
inline Table<FloatingText> FloatingTextsB;  // 1..FloatingTextCount

// Client state that the player accessors share with the windows and the dispatchers.
inline int32_t LocalSlot = 0;       // the local player's slot
inline bool Playing = false;        // the play loop runs
inline bool AwaitingMap = false;    // a map is requested or arriving: no step, loading notice shown
inline bool InputLocked = false;    // game keys ignored (map change, quest question, knock-out, ...)
inline bool InputLocked2 = false;   // game keys ignored while knocked out
inline bool QuestPending = false;   // a quest start awaits the answer
inline int32_t SelectedInvSlot = 1; // selected inventory slot of the inventory panel, 1..24

// Called when the local player gets up again after a knock-out: the death window hides itself, puts
// its countdown back to "10" and stops its timer. Set by the window's owner; empty means no window.
inline std::function<void()> OnLocalPlayerGetsUp;

// Name, trimmed; "" for a slot outside the table.
std::string PlayerNameOf(int32_t slot);
// Fits the name to 20 characters (cut or space-padded).
void StorePlayerName(int32_t slot, std::string_view name);
bool SlotInUse(int32_t slot);
// The local player's entry, or null while LocalSlot names no entry. Sending and boxes let messages
// in, and a "maxinfo" among them rebuilds the table: code that goes on after such a call looks the
// entry up again through this rather than keeping a reference across the call.
CharacterState* LocalCharacter();

std::string PlayerGuildOf(int32_t slot); // trimmed
void StorePlayerGuild(int32_t slot, std::string_view guild);
int32_t PlayerGuildRankOf(int32_t slot);
void StorePlayerGuildRank(int32_t slot, double rank);
int32_t PlayerClassOf(int32_t slot);
void StorePlayerClass(int32_t slot, int32_t classNum);
int32_t PlayerSpriteOf(int32_t slot);
// Stores the sprite and restarts the knock-out clock. For the local slot, sprite 67 locks the game
// keys, and leaving 67 unlocks them and resets the death window.
void StorePlayerSprite(int32_t slot, int32_t sprite);
int32_t PlayerLevelOf(int32_t slot);
void StorePlayerLevel(int32_t slot, int32_t level);
int32_t PlayerAccessOf(int32_t slot);
void StorePlayerAccess(int32_t slot, double access);
int32_t PlayerPkOf(int32_t slot);
void StorePlayerPk(int32_t slot, double pk);
void StorePlayerExtraValue(int32_t slot, int32_t value);

int32_t PlayerHpOf(int32_t slot);
void StorePlayerHp(int32_t slot, int32_t hp); // clamped to MaxHP from above
int32_t PlayerMpOf(int32_t slot);
void StorePlayerMp(int32_t slot, int32_t mp); // clamped to MaxMP from above
int32_t PlayerMaxHpOf(int32_t slot);
int32_t PlayerMaxMpOf(int32_t slot);

int32_t PlayerMapOf(int32_t slot); // 0 for a slot of 0 or less
void StorePlayerMap(int32_t slot, int32_t map);
int32_t PlayerXOf(int32_t slot);
void StorePlayerX(int32_t slot, double x);
int32_t PlayerYOf(int32_t slot);
void StorePlayerY(int32_t slot, double y);
int32_t PlayerDirOf(int32_t slot);
void StorePlayerDir(int32_t slot, double dir);

int32_t WornArmorOf(int32_t slot);
int32_t WornWeaponOf(int32_t slot);
int32_t WornHelmetOf(int32_t slot);
int32_t WornShieldOf(int32_t slot);
int32_t WornPaperdollOf(int32_t slot);
int32_t WornVipOf(int32_t slot);
void StoreWornArmor(int32_t slot, int32_t invSlot);
void StoreWornWeapon(int32_t slot, int32_t invSlot);
void StoreWornHelmet(int32_t slot, int32_t invSlot);
void StoreWornShield(int32_t slot, int32_t invSlot);
void StoreWornPaperdoll(int32_t slot, int32_t invSlot);
void StoreWornVip(int32_t slot, int32_t invSlot);

// invSlot 1..24.
int32_t InvItemOf(int32_t slot, int32_t invSlot);
int32_t InvAmountOf(int32_t slot, int32_t invSlot);
int32_t InvDurabilityOf(int32_t slot, int32_t invSlot);
void StoreInvItem(int32_t slot, int32_t invSlot, int32_t item);
void StoreInvAmount(int32_t slot, int32_t invSlot, int32_t amount);
void StoreInvDurability(int32_t slot, int32_t invSlot, int32_t durability);

// Empties a slot: identity, vitals, quest, inventory, worn items, position, movement, attack,
// emoticon and technique animations. Other fields keep their values. Also selects inventory slot 1.
void ResetPlayer(int32_t slot);

// Ends the local player's quest: quest 0, progress cleared (step texts "0"), QuestPending false.
void ClearPlayerQuest();

} // namespace client
