// The game's definition tables as the server sends them (items, NPCs, techniques, shops, quests,
// classes, projectile kinds, emoticons) and the fixed key-name table. The record handlers and the
// editors write them; drawing and panels read them. Limit-sized tables are sized by
// SizeLimitTables, ClassTemplates by the class message; ArrowTemplates and KeyBindings have fixed
// bounds. Fixed texts hold exactly their width once stored (names 20, descriptions 150, ...).
#pragma once

#include "core/limits.h"
#include "core/player_table.h"
#include "core/table.h"

#include <cstdint>
#include <string>

namespace client {

inline constexpr size_t kItemDescWidth = 150;
inline constexpr size_t kShopSayWidth = 100;
inline constexpr size_t kQuestNameWidth = 40;
inline constexpr int32_t kShopTradeLineCount = 66;

struct ItemTemplate {
    std::string Name; // 20
    std::string Desc; // 150
    int32_t NoDrop = 0;
    std::string Sound;
    int32_t Pic = 0;  // icon on the item-icon sheet, 6 per row
    uint8_t Type = 0; // 0..21
    int32_t Data1 = 0;
    int32_t Data2 = 0;
    int32_t Data3 = 0;
    int32_t StrReq = 0;
    int32_t DefReq = 0;
    int32_t SpeedReq = 0;
    int32_t ClassReq = 0; // -1 none
    uint8_t AccessReq = 0;
    int32_t AddHP = 0;
    int32_t AddMP = 0;
    int32_t AddSP = 0;
    int32_t AddStr = 0;
    int32_t AddDef = 0;
    int32_t AddMagi = 0;
    int32_t AddSpeed = 0;
    int32_t AddEXP = 0;
    int32_t AttackSpeed = 0; // sale price
    uint8_t ItemFlag = 0;
    uint8_t SexReq = 0;
    int32_t LevelReq = 0; // maximum number of uses
    int32_t NameColour = 0;
    int32_t StrPercent = 0;
    int32_t DefPercent = 0;
    int32_t MagiPercent = 0;
    int32_t SpeedPercent = 0;
    std::string Text1;
    int32_t Paperdoll = 0;
    int32_t PaperdollPic = 0;
};

struct NpcQuestBlock {
    int32_t Flag = 0;
    int32_t QuestNum = 0;
};

struct NpcDrop {
    int32_t Item = 0;
    int32_t Value = 0;
    int32_t Chance = 0;
};

struct NpcTemplate {
    FixedTable<NpcQuestBlock, 1, 5> QuestBlocks;
    std::string Name; // 20
    std::string AttackSay;
    int32_t Sprite = 0;
    int32_t SpawnSecs = 0;
    uint8_t Behavior = 0; // 0..6
    uint8_t Range = 0;
    int32_t STR = 0;
    int32_t DEF = 0;
    int32_t SPEED = 0;
    int32_t MAGI = 0;
    int32_t BigSprite = 0; // non-zero: 64 x 64 from the big-NPC sheet
    int32_t LogoRow = 0;   // 0 none
    int32_t HP = 0;
    int32_t Exp = 0;
    int32_t NpcValue = 0; // 0 day and night, 1 day only, 2 night only
    int32_t Quest1 = 0;
    int32_t Invincible = 0;
    int32_t Decor = 0;
    int32_t ProjectileNum = 0;
    int32_t ShotChance = 0; // one in n
    int32_t CanShoot = 0;
    int32_t Face = 0;
    int32_t Quest2 = 0;
    int32_t Quest3 = 0;
    int32_t Quest4 = 0;
    int32_t Quest5 = 0;
    int32_t ShopNum = 0;
    int32_t ScriptCase = 0;
    FixedTable<NpcDrop, 1, 3> Drops;
    FixedTable<int32_t, 1, 8> NpcExtra; // 1, 2: money dropped, minimum and maximum
    int32_t HideHP = 0;
    int32_t HideName = 0;
    int32_t CancelAttack = 0;
    int32_t CancelVelsor = 0;
};

struct SpellTemplate {
    std::string Name; // 20
    int32_t ClassReq = 0;
    int32_t LevelReq = 0;
    std::string Sound;
    int32_t Cost = 0;
    int32_t Type = 0;
    int32_t VitalMod = 0;
    int32_t ReservedValue = 0;
    int32_t SpareValue = 0;
    uint8_t Range = 0;
    int32_t AnimSheet = 0;
    int32_t AnimFrameMs = 0;
    int32_t AnimFrames = 0;
    int32_t WarpMap = 0;
    int32_t WarpX = 0;
    int32_t WarpY = 0;
    std::string Desc;
    int32_t AreaEffect = 0;
    int32_t Icon = 0;
    uint8_t BigSpell = 0; // non-zero: 96-pixel frames from the big sheets
};

struct ShopTradeLine {
    int32_t GiveItem = 0;
    int32_t GiveValue = 0;
    int32_t GetItem = 0;
    int32_t GetValue = 0;
};

struct ShopTemplate {
    std::string Name;     // 20
    std::string JoinSay;  // 100
    std::string LeaveSay; // 100
    uint8_t FixesItems = 0;
    FixedTable<ShopTradeLine, 1, kShopTradeLineCount> TradeLines;
    int32_t FixItem = 0; // -1 none
};

struct QuestTemplate {
    std::string Name;        // 40
    int32_t Type = 0;        // 0..6
    std::string Description; // "$" stands for the player name
    std::string Answer;
    int32_t TimeLimit = 0;
    int32_t Target1 = 0;
    int32_t Target2 = 0;
    int32_t Target3 = 0;
    std::string NpcReply;
    int32_t RewardExp = 0;
    int32_t RewardItem1 = 0;
    int32_t RewardItem2 = 0;
    int32_t RewardItem3 = 0;
    int32_t RewardQty1 = 0;
    int32_t RewardQty2 = 0;
    int32_t RewardQty3 = 0;
    FixedTable<QuestStep, 1, kQuestStepCount> Steps;
    int32_t Cases = 0;
    std::string FinalText;
    int32_t Face = 0;
};

struct ClassTemplate {
    std::string Name; // 20
    FixedTable<int32_t, 1, 8> ClassValues;
};

struct ArrowTemplate {
    std::string Name;
    int32_t Pic = 0;   // row on the projectile sheet
    uint8_t Range = 0; // tiles
    int32_t Cost = 0;
    std::string Sound;
    uint8_t Big = 0; // non-zero: from the big-projectile sheet
};

struct EmoticonEntry {
    int32_t Pic = 0;     // row on the emoticon sheet
    std::string Command; // chat command starting with "/"
};

struct KeyBinding {
    std::string Name;
    uint8_t KeyCode = 0; // virtual-key code
};

inline Table<ItemTemplate> ItemTemplates;   // 1..MaxItems
inline Table<NpcTemplate> NpcTemplates;     // 1..MaxNpcs
inline Table<SpellTemplate> SpellTemplates; // 1..MaxSpells
inline Table<ShopTemplate> ShopTemplates;   // 1..MaxShops
inline Table<QuestTemplate> QuestTemplates; // 1..MaxQuests
inline Table<ClassTemplate> ClassTemplates; // 0..MaxClassIndex
inline Table<ArrowTemplate> ArrowTemplates(1, kArrowTemplateCount);
inline Table<EmoticonEntry> Emoticons; // 0..MaxEmoticons
inline Table<KeyBinding> KeyBindings(0, 38);

// Put record n back to its defaults; the fields a reset does not name keep their values.
void ResetItem(int32_t n);
void ResetNpc(int32_t n);
void ResetSpell(int32_t n);
void ResetShop(int32_t n);
void ResetQuest(int32_t n);
// Targets 0, NPC reply empty, each step 1, 0, 0, "".
void ClearQuestRequirements(int32_t n);

// Fills the 39 key names: "A".."Z", "0".."9", "Ctrl", "Insert", "Shift".
void InitKeyNames();

} // namespace client
