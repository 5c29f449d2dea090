// TEMPORARY: the sheets and game-view text the drawing uses, with the names and shapes of the
// sheet loading and the game text, until they land.
#pragma once

#include "core/graphics_counts.h"
#include "core/table.h"
#include "platform/surface.h"

#include <string_view>

namespace client {
// Kept apart from the real declarations so the two never meet in one program.
namespace standin {

inline Surface BackBuffer;
inline Table<Surface> TileSheets;
inline Table<char> TileSheetLoaded;
inline Surface WarpSheet, ProjectileSheet, BeamSheet, BigAttackSheet, PotionSheet;
inline Surface PaperdollBodySheet, PaperdollMeleeSheet, PaperdollBigAttackSheet;
inline Surface MapMarkerSheet, BigNpcSheet, AuraSheet, KnockoutSheet, HitSheet;
inline Surface ItemIconSurface, TargetMarkerSheet, NpcDeathSheet, NpcSheet, RankIconSheet, NpcLogoSheet;
inline Surface EmoticonSheet, PlayerSheet, MeleeSheet;
inline Surface PaletteSurface;

inline bool IsTileSheetLoaded(int n) {
    return n >= 0 && n <= LastTileSheet && TileSheetLoaded.Contains(n) && TileSheetLoaded[n] != 0;
}
inline void RestoreAllSurfaces() {}

inline Pixel QBColor(int) { return Rgb(0, 0, 0); }
inline void CreateGameFont(std::string_view, int) {}
inline void DrawOutlinedText(SurfaceDC&, double, double, std::string_view, Pixel) {}

} // namespace standin
using namespace standin;
} // namespace client
