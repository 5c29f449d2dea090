// Sizing of the limit-dependent tables.
#include "core/limits.h"

#include "core/definitions.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "platform/error.h"

namespace client {

void SizeLimitTables() {
    // Checked first, so limits refused for it leave every table as it was.
    int64_t capacity = static_cast<int64_t>(MaxMapX) * MaxMapY;
    // The product is formed in 64 bits so an overflow can be seen: 46341 by 46341 gives
    // 2147488281, above INT32_MAX, and is refused.
    if (capacity > INT32_MAX || capacity < INT32_MIN) RaiseError(ErrOverflow, "client");

    QuestTemplates.Resize(1, MaxQuests);
    WorldMaps.Resize(1, MaxMaps);
    Characters.Resize(1, MaxPlayers);
    ItemTemplates.Resize(1, MaxItems);
    NpcTemplates.Resize(1, MaxNpcs);
    GroundItems.Resize(1, MaxMapItems);
    ShopTemplates.Resize(1, MaxShops);
    SpellTemplates.Resize(1, MaxSpells);
    SpeechBalloons.Resize(1, MaxPlayers);
    IncomingGroundItems.Resize(1, MaxMapItems);
    // Must follow the resizing of WorldMaps, since each map owns its Cells and the loop reaches
    // only the maps the table now holds.
    for (WorldMap& map : WorldMaps)
        map.Cells.Resize(MaxMapX, MaxMapY);
    DoorOpen.Resize(MaxMapX, MaxMapY);
    // Starts at index 0, unlike the tables above, whose first entry is 1.
    Emoticons.Resize(0, MaxEmoticons);

    SpellAnimationCapacity = static_cast<int32_t>(capacity);
    FloatingTextCount = 5;
    FloatingTextsA.Resize(1, FloatingTextCount);
    FloatingTextsB.Resize(1, FloatingTextCount);
    // Every character gets one animation entry per map cell, so a 30 by 30 map means 900 each.
    // Characters must already have its new size.
    for (CharacterState& c : Characters)
        c.SpellAnimations.Resize(1, SpellAnimationCapacity);
}

// Sets only the numbers; the tables keep their old sizes until SizeLimitTables is called.
void RestoreDefaultLimits() {
    MaxPlayers = kDefaultMaxPlayers;
    MaxItems = kDefaultMaxItems;
    MaxNpcs = kDefaultMaxNpcs;
    MaxShops = kDefaultMaxShops;
    MaxSpells = kDefaultMaxSpells;
    MaxMaps = kDefaultMaxMaps;
    MaxMapItems = kDefaultMaxMapItems;
    MaxMapX = kDefaultMaxMapX;
    MaxMapY = kDefaultMaxMapY;
    MaxEmoticons = kDefaultMaxEmoticons;
    MaxLevel = kDefaultMaxLevel;
    MaxQuests = kDefaultMaxQuests;
    SpellAnimationCapacity = kDefaultMaxMapX * kDefaultMaxMapY;
    FloatingTextCount = 5;
    MaxClassIndex = 0;
}

} // namespace client
