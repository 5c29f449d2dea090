// TEMPORARY: the few records of the player table, the world map and the definitions that the play
// loop and the drawing read, until the real tables land. Field names are the tables' own.
#pragma once

#include "core/table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace client {

// Raising one of these limits sizes no table: the tables that start empty need their own Resize
// before an index is valid.
inline int MaxPlayers = 0;
inline int MaxMaps = 0;
inline int MaxItems = 0;
inline int MaxNpcs = 0;
inline int MaxSpells = 0;
inline int MaxMapItems = 0;
inline int MaxMapX = 0;
inline int MaxMapY = 0;
inline int LocalSlot = 0;

// A default slot is all zeros, so emptying one is an assignment of InventorySlot{}.
struct InventorySlot {
    int32_t ItemNum = 0, Value = 0, Dur = 0;
};

// A free record is recognised by its empty Name, which SlotInUse tests, so clearing the other
// fields alone does not free a slot. EmoticonNum is the one number that starts at -1, so filling a
// record with zeros does not give the same state as CharacterState{}.
struct CharacterState {
    std::string Name;
    int32_t SpriteChangeTick = 0, KnockoutStep = 0;
    std::string Guild;
    uint8_t GuildRank = 0;
    int32_t ClassNum = 0, Sprite = 0, Level = 0;
    uint8_t Access = 0, PK = 0;
    std::array<int32_t, 6> PaperdollPics{};
    int32_t RankIcon = 0;
    // Valid indexes are 0..24, and std::array does not check them with [] as Table does.
    std::array<InventorySlot, 25> Inventory{};
    int32_t Map = 0;
    uint8_t X = 0, Y = 0, Dir = 0;
    int16_t XOffset = 0, YOffset = 0;
    uint8_t MoveKind = 0, AttackState = 0;
    int32_t AttackTick = 0;
    int32_t SpellAnimSpell = 0;
    int32_t EmoticonNum = -1, EmoticonTick = 0, EmoticonFrame = 0;
    int32_t IconLift = 0, IconTick = 0;
    int32_t QuestCount = 0;
    std::array<int32_t, 6> QuestDelays{};
    int16_t ScreenshotNotice = 0;
    int32_t BigAttackRow = 0, TargetPlayer = 0, TargetNpc = 0;
    uint8_t BigAttackFrame = 0;
    int32_t BigAttackTick = 0;
    uint8_t Transforming = 0;
    int32_t RequestTick = 0, RequestPending = 0;
    int32_t AuraFrame = 0, AuraRow = 0, AuraTick = 0;
    uint8_t AuraOn = 0;
    int32_t KnockoutColumn = 0;
    std::string HoverText;
    int32_t HoverColour = 0;
    int32_t IdleTick = 0, IdleCount = 0, HeldTick = 0, HeldCount = 0;
    uint8_t WarpOn = 0, MeleeOn = 0;
    int32_t MeleeTick = 0, MeleeFrame = 0;
    uint8_t WalkFrame = 0;
};

// Starts with no elements (lower 0, upper -1), so Contains is false for every index until Resize.
// Resize replaces all records with fresh ones, while ResizePreserve keeps those still in range.
inline Table<CharacterState> Characters;

// Each layer's tile number has its sheet number in a separate field, listed in the same order, so
// a change of tile from another sheet must write both.
struct MapCell {
    int32_t Ground = 0, Mask = 0, Anim = 0, Mask2 = 0, M2Anim = 0, Mask3 = 0, M3Anim = 0, Fringe = 0, FAnim = 0,
            Fringe2 = 0, F2Anim = 0, Fringe3 = 0, F3Anim = 0;
    uint8_t Attribute = 0;
    int32_t Data1 = 0, Data2 = 0, Data3 = 0;
    int32_t Light = 0;
    uint8_t GroundSheet = 0, MaskSheet = 0, AnimSheet = 0, Mask2Sheet = 0, M2AnimSheet = 0, Mask3Sheet = 0,
            M3AnimSheet = 0, FringeSheet = 0, FAnimSheet = 0, Fringe2Sheet = 0, F2AnimSheet = 0, Fringe3Sheet = 0,
            F3AnimSheet = 0;
};

struct WorldMap {
    std::vector<MapCell> Cells; // x fastest, (MaxMapX + 1) * (MaxMapY + 1)
    // Sixteen elements let the slot numbers 1..15 of MapNpcSlots be used as indexes without
    // subtracting one.
    std::array<int32_t, 16> Npcs{};
    int16_t ShowAureole = 0;
    // The row width comes from MaxMapX at the time of the call, so Cells must be sized again
    // whenever MaxMapX changes. With MaxMapX = 30, cell (2, 1) is 1 * 31 + 2 = 33. Neither axis is
    // checked: x must stay within 0..MaxMapX, since x = 31 in row 0 gives index 31, the first cell
    // of row 1.
    MapCell& Cell(int x, int y) { return Cells[static_cast<size_t>(y * (MaxMapX + 1) + x)]; }
};
inline Table<WorldMap> WorldMaps;

struct MapNpcSlot {
    int32_t NpcNum = 0, HP = 0, MaxHP = 0;
    uint8_t X = 0, Y = 0, Dir = 0;
    int16_t XOffset = 0, YOffset = 0;
    uint8_t Moving = 0, Attacking = 0;
    int32_t AttackTick = 0;
};
inline Table<MapNpcSlot> MapNpcSlots(1, 15);
// Has the bounds of MapNpcSlots, so one slot number indexes both tables.
inline Table<uint8_t> NpcWalkFrames(1, 15);

struct GroundItem {
    int32_t ItemNum = 0, Value = 0, Dur = 0;
    uint8_t X = 0, Y = 0;
};
inline Table<GroundItem> GroundItems;
// A flat vector, empty until sized, whose [] has no bounds check.
inline std::vector<uint8_t> DoorOpen;

struct ItemTemplate {
    int32_t Pic = 0;
};
inline Table<ItemTemplate> ItemTemplates;
struct NpcTemplate {
    std::string Name;
    int32_t Sprite = 0;
    uint8_t Behavior = 0;
    int32_t BigSprite = 0, LogoRow = 0, Decor = 0, HideHP = 0, HideName = 0;
};
inline Table<NpcTemplate> NpcTemplates;
struct ClassTemplate {
    std::string Name;
};
inline Table<ClassTemplate> ClassTemplates;
struct KeyBinding {
    std::string Name;
    uint8_t KeyCode = 0;
};
// Index 0 is valid here, giving 39 entries.
inline Table<KeyBinding> KeyBindings(0, 38);

inline bool AwaitingMap = false;
inline bool HideMapObjects = false;
inline bool MapEditing = false;
inline bool ShowAttributeLetters = false;

// Contains must come first: the checked access would raise error 9 for a slot outside the table,
// where this returns false.
inline bool SlotInUse(int slot) { return Characters.Contains(slot) && !Characters[slot].Name.empty(); }

} // namespace client

namespace client {
// TEMPORARY: mouse, editor palette and server drawing values owned by other windows.
inline int HoverTileX = 0, HoverTileY = 0, MouseViewX = 0, MouseViewY = 0;
inline int PaletteSheet = 0, PaletteCol = 0, PaletteRow = 0;
inline int PaletteSelectionWidth = 32, PaletteSelectionHeight = 32;
inline uint8_t PicValueMode = 64, PlayerNameLift = 2, NpcNameLift = 0;
inline int32_t MacroSpell[7] = {};
} // namespace client

namespace client {
struct SpellTemplate {
    std::string Name;
};
inline Table<SpellTemplate> SpellTemplates;
} // namespace client
