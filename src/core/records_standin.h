// Stand-in for the shared tables and their limits until the records land: only what the login road
// touches.
#pragma once

#include "core/table.h"

#include <array>
#include <cstdint>
#include <string>

namespace client {

inline int32_t MaxPlayers = 0, MaxItems = 0, MaxNpcs = 0, MaxShops = 0, MaxSpells = 0, MaxMaps = 0,
               MaxMapItems = 0, MaxMapX = 0, MaxMapY = 0, MaxEmoticons = 0, MaxLevel = 0, MaxQuests = 0;
inline int32_t SpellAnimationCapacity = 0;
inline int32_t FloatingTextCount = 0;
inline int32_t LocalSlot = 0;
inline bool Playing = false;

struct ClassTemplate {
    std::string Name;
    std::array<int32_t, 9> ClassValues{}; // 1..8 used
};
inline Table<ClassTemplate> ClassTemplates;
inline uint8_t MaxClassIndex = 0;

struct EmoticonEntry {
    int32_t Pic = 0;
    std::string Command;
};
inline Table<EmoticonEntry> Emoticons;

// Sizes every table of the limits anew, in the order the limits message requires.
inline void SizeLimitTables() { Emoticons.Resize(0, MaxEmoticons); }
inline void ClearDoorStates() {}
inline void ResetPlayer(int32_t) {}
inline void ResetAllMaps() {}
inline void ReadMapCache(int32_t) {}
inline void InitKeyNames() {}

} // namespace client
