// The picture of one play-loop pass: the camera, the fixed drawing order of the game view (lower
// layers, items, NPCs, players and their effects, hovered names, upper layers, combat notices,
// editor overlays, status texts, speech balloons), the labels the loop keeps current in other
// windows, and the present. Nothing here allocates in the course of a pass: texts are built in
// fixed buffers or kept from when they were set.
#pragma once

#include "core/game_view_windows.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// The nine combat notices, each set by one server message and drawn for 2000 ms.
enum class NoticeKind {
    NpcHit,      // "-" value over a map NPC
    NpcMiss,     // "Raté !" over a map NPC
    NpcNoEnergy, // "Plus d'energie !" over a map NPC
    PlayerHit,   // "-" value over another player
    LocalHit,    // "-" value over the local player
    XpGain,      // "+" value " XP"
    Dodge,       // "Esquive !"
    Critical,    // "Coup Critique !"
    LocalMiss,   // "Raté !" over the local player
};
constexpr int NoticeKindCount = 9;

struct CombatNotice {
    std::string Text;
    int32_t Slot = 0;      // map-NPC slot or player slot of the target
    int32_t StartTick = 0; // when it was set
    int32_t Drift = 0;     // pixels moved since, one per pass
    bool Set = false;
};
inline CombatNotice CombatNotices[NoticeKindCount];

// Starts a notice now: `value` is the number of the hit or experience notices (ignored by the
// others), `slot` its target slot where it has one.
void SetCombatNotice(NoticeKind kind, std::string_view value, int slot);

// The letters and colour shown for a tile attribute in the editor's attribute view ("" for none).
struct AttributeLetters {
    const char* text;
    int colour;
};
AttributeLetters LettersOf(int attribute);

// State that lasts one run of the play loop: counters and the last values given to windows, so a
// window is touched only when what it shows changed.
struct CompositionState {
    long passes = 0;
    int currencySlot = 0;
    int questCount = -1;
    int hudLevel = -1, hudSprite = -1;
    long currency = -1;
    std::string infoName, infoClass;
    bool infoSet = false;
    std::string macroTips[7];
    bool macroSet[7] = {};
};

// Composes and presents one picture; `passStart` is the pass's start time.
void ComposeFrame(CompositionState& state, int32_t passStart);

// Where the loop keeps the glued window `window` for the main window at `main` (twips). A glued
// window made again while the main window stands still is put there at once by its owner.
struct GluedPlace {
    int top, left;
};
GluedPlace GluedPlaceOf(GluedWindow window, const TwipsRect& main);

} // namespace client
