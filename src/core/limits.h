// The table limits the server gives at login, and the sizing of every table that depends on them.
// The limits are written only by the limits message (and by tests); until it arrives they hold the
// small defaults below, which let tests size the tables without a server. MaxMapX and MaxMapY are
// the highest cell indexes of a map, not counts.
#pragma once

#include <cstdint>

namespace client {

inline constexpr int32_t kDefaultMaxPlayers = 20;
inline constexpr int32_t kDefaultMaxItems = 50;
inline constexpr int32_t kDefaultMaxNpcs = 50;
inline constexpr int32_t kDefaultMaxShops = 10;
inline constexpr int32_t kDefaultMaxSpells = 50;
inline constexpr int32_t kDefaultMaxMaps = 10;
inline constexpr int32_t kDefaultMaxMapItems = 20;
inline constexpr int32_t kDefaultMaxMapX = 30;
inline constexpr int32_t kDefaultMaxMapY = 30;
inline constexpr int32_t kDefaultMaxEmoticons = 10;
inline constexpr int32_t kDefaultMaxLevel = 100;
inline constexpr int32_t kDefaultMaxQuests = 20;

inline int32_t MaxPlayers = kDefaultMaxPlayers;
inline int32_t MaxItems = kDefaultMaxItems;
inline int32_t MaxNpcs = kDefaultMaxNpcs;
inline int32_t MaxShops = kDefaultMaxShops;
inline int32_t MaxSpells = kDefaultMaxSpells;
inline int32_t MaxMaps = kDefaultMaxMaps;
inline int32_t MaxMapItems = kDefaultMaxMapItems;
inline int32_t MaxMapX = kDefaultMaxMapX;
inline int32_t MaxMapY = kDefaultMaxMapY;
inline int32_t MaxEmoticons = kDefaultMaxEmoticons;
inline int32_t MaxLevel = kDefaultMaxLevel;
inline int32_t MaxQuests = kDefaultMaxQuests;

// Entries of each player's technique-animation table: MaxMapX * MaxMapY.
inline int32_t SpellAnimationCapacity = kDefaultMaxMapX * kDefaultMaxMapY;
// Entries of each of the two floating-text lists.
inline int32_t FloatingTextCount = 5;
// Highest class number; ClassTemplates is 0..MaxClassIndex (sized by the class message).
inline uint8_t MaxClassIndex = 0;

// Number of live NPC slots of a map and of projectile kinds: fixed, not limits.
inline constexpr int32_t kMapNpcSlotCount = 15;
inline constexpr int32_t kArrowTemplateCount = 100;

// Creates every limit-sized table anew and empty, in this order: quests, maps, players, items, NPCs,
// ground items, shops, spells, speech balloons, incoming ground items, each map's cell grid,
// DoorOpen, emoticons; then SpellAnimationCapacity = MaxMapX * MaxMapY (error 6 when that product
// does not fit in 32 bits), FloatingTextCount = 5, the two floating-text lists and each player's
// SpellAnimations. Earlier contents are lost.
void SizeLimitTables();

// Puts the small defaults back into every limit (tests).
void RestoreDefaultLimits();

} // namespace client
