// The world maps the client has seen (WorldMaps, 1..MaxMaps), the live NPC slots and ground items of
// the current map, and its door states. A map's cell grid is 0..MaxMapX by 0..MaxMapY once the
// tables are sized, and every reader of a grid relies on that: the map cache refuses any other
// shape. Fixed texts (Name 40, ExtraTextA/B 50) hold exactly their width once stored.
#pragma once

#include "core/effect_records.h"
#include "core/limits.h"
#include "core/table.h"

#include <array>
#include <cstdint>
#include <string>

namespace client {

inline constexpr size_t kMapNameWidth = 40;
inline constexpr size_t kMapExtraTextWidth = 50;

struct MapCell {
    // Tile number of each layer (0 = empty), 14 tiles per sheet row.
    int32_t Ground = 0;
    int32_t Mask = 0;
    int32_t Anim = 0;
    int32_t Mask2 = 0;
    int32_t M2Anim = 0;
    int32_t Mask3 = 0;
    int32_t M3Anim = 0;
    int32_t Fringe = 0;
    int32_t FAnim = 0;
    int32_t Fringe2 = 0;
    int32_t F2Anim = 0;
    int32_t Fringe3 = 0;
    int32_t F3Anim = 0;
    uint8_t Attribute = 0; // 0 none
    int32_t Data1 = 0;
    int32_t Data2 = 0;
    int32_t Data3 = 0;
    std::string String1;
    std::string String2;
    std::string String3;
    int32_t Light = 0;
    // Tile-sheet number of each layer, same order as the tile numbers.
    uint8_t GroundSheet = 0;
    uint8_t MaskSheet = 0;
    uint8_t AnimSheet = 0;
    uint8_t Mask2Sheet = 0;
    uint8_t M2AnimSheet = 0;
    uint8_t Mask3Sheet = 0;
    uint8_t M3AnimSheet = 0;
    uint8_t FringeSheet = 0;
    uint8_t FAnimSheet = 0;
    uint8_t Fringe2Sheet = 0;
    uint8_t F2AnimSheet = 0;
    uint8_t Fringe3Sheet = 0;
    uint8_t F3AnimSheet = 0;

    bool operator==(const MapCell&) const = default;
};

// Movement pattern of one map-NPC slot: 24 single bytes, reserved ones kept as they came.
struct NpcRoute {
    uint8_t StartX = 0;
    uint8_t StartY = 0;
    uint8_t Point1X = 0;
    uint8_t Point1Y = 0;
    uint8_t Point2X = 0;
    uint8_t Point2Y = 0;
    std::array<uint8_t, 8> ReservedA{};
    uint8_t Round = 0;       // 1: makes a round along its points
    uint8_t RandomMove = 0;  // 1: moves at random
    uint8_t RandomStart = 0; // 1: starts at a random tile
    uint8_t StillDir = 0;    // 0 not still, else the fixed facing + 1
    std::array<uint8_t, 6> ReservedB{};

    bool operator==(const NpcRoute&) const = default;
};

struct WorldMap {
    std::string Name; // 40 characters once stored
    int32_t Revision = 0;
    uint8_t Moral = 0; // 0 hostile, 1 safe, 2 combat without experience loss
    int32_t Up = 0;    // neighbouring maps, 0 none
    int32_t Down = 0;
    int32_t Left = 0;
    int32_t Right = 0;
    std::string Music; // file name in Music/, or "Aucune"
    int32_t BootMap = 0;
    uint8_t BootX = 0;
    uint8_t BootY = 0;
    int32_t ReservedLong = 0;
    uint8_t ExtraFlagA = 0;
    Grid<MapCell> Cells;                           // (x, y)
    FixedTable<int32_t, 1, kMapNpcSlotCount> Npcs; // NPC definition of each slot, 0 empty
    FixedTable<NpcRoute, 1, kMapNpcSlotCount> NpcRoutes;
    std::string ExtraTextA; // 50 characters once stored
    uint8_t ExtraFlagB = 0;
    std::string ExtraTextB; // 50 characters once stored
    uint8_t ExtraFlagC = 0;
    int16_t ShowAureole = 0; // 1: a marker above every player
    uint8_t ExtraFlagD = 0;

    MapCell& Cell(long x, long y) { return Cells(x, y); }
    const MapCell& Cell(long x, long y) const { return Cells(x, y); }

    bool operator==(const WorldMap&) const = default;
};

// A live NPC of the current map.
struct MapNpcSlot {
    int32_t NpcNum = 0; // NPC definition, 0 = slot empty
    FixedTable<NpcProjectile, 1, 100> Projectiles;
    int32_t HP = 0;
    int32_t MaxHP = 0;
    uint8_t X = 0;
    uint8_t Y = 0;
    uint8_t Dir = 0; // 0 up, 1 down, 2 left, 3 right
    int16_t XOffset = 0;
    int16_t YOffset = 0;
    uint8_t Moving = 0;
    uint8_t Attacking = 0;
    int32_t AttackTick = 0;
};

struct GroundItem {
    int32_t ItemNum = 0; // 0 none
    int32_t Value = 0;
    int32_t Dur = 0;
    uint8_t X = 0;
    uint8_t Y = 0;
};

inline Table<WorldMap> WorldMaps; // 1..MaxMaps
inline Table<MapNpcSlot> MapNpcSlots(1, kMapNpcSlotCount);
inline Table<MapNpcSlot> IncomingMapNpcSlots(1, kMapNpcSlotCount);
inline Table<uint8_t> NpcWalkFrames(1, kMapNpcSlotCount);
inline Table<GroundItem> GroundItems;         // 1..MaxMapItems
inline Table<GroundItem> IncomingGroundItems; // 1..MaxMapItems
// Non-zero once the door on that cell of the current map was opened on this client.
inline Grid<uint8_t> DoorOpen; // 0..MaxMapX by 0..MaxMapY

// Empties every map's header and cells; Music, BootMap/X/Y, ReservedLong, Npcs and NpcRoutes stay.
void ResetAllMaps();
// Closes every door of the current map.
void ClearDoorStates();
int32_t MapRevisionOf(int32_t map);

} // namespace client
