// The sheets of the game view and its back buffer: their files, their frame geometry, their
// surfaces, loaded when the game is entered and released at shutdown.
//
// Placement: drawing writes view positions shifted right by ViewMarginX and down by ViewMarginY
// into the back buffer; the present shows the view-sized part that begins at (ViewMarginX,
// ViewMarginY). The back buffer is only as large as the largest view plus a margin on each side
// (not the whole map): nothing drawn outside that area could ever be shown. Its clip rectangle is
// the map's size in pixels, so a small map shows exactly the part a map-sized buffer would.
//
// Every sheet's colour key is its pixel (0, 0). Scrambled sheets are unscrambled in memory; the
// files are never rewritten. Surfaces are written only by LoadSurfaces, DestroyDirectDraw and the
// map editor (PaletteSurface).
#pragma once

#include "core/table.h"
#include "platform/surface.h"

#include <functional>
#include <string>
#include <string_view>

namespace client {

class SurfaceView;

// ---- geometry -----------------------------------------------------------------------------------

inline constexpr int kTileSize = 32;
inline constexpr int kTilesPerSheetRow = 14;  // tile t at column t mod 14, row t div 14
inline constexpr int kItemIconSize = 32;
inline constexpr int kItemIconsPerRow = 6;    // icon p at column p mod 6, row p div 6
inline constexpr int kWarpFrameSize = 64;     // one row, frame f at x = 64f
inline constexpr int kProjectileFrameSize = 32;
inline constexpr int kBigAttackFrameWidth = 64, kBigAttackFrameHeight = 96, kBigAttackFrames = 10;
inline constexpr int kSpellFrameSize = 32, kSpellFrames = 11;
inline constexpr int kBigSpellFrameSize = 96, kBigSpellFrames = 11;
inline constexpr int kPotionFrameSize = 96, kPotionFrames = 19;
inline constexpr int kCharacterFrameWidth = 32, kCharacterFrameHeight = 64; // players, NPCs, paperdolls
inline constexpr int kBigNpcFrameSize = 64;
inline constexpr int kAuraFrames = 9;
inline constexpr int kHitFrameSize = 96;
inline constexpr int kNpcDeathFrameSize = 66;
inline constexpr int kRankIconSize = 32, kNpcLogoSize = 32, kEmoticonFrameSize = 32;
inline constexpr int kMeleeFrames = 4;
// The overhead icon on the interface sheet (the last tile sheet).
inline constexpr SurfaceRect kOverheadIconRect{128, 64, 96, 32};

// The source rectangle of tile t of a tile sheet, and of item icon p.
constexpr SurfaceRect TileSourceRect(int tile) {
    return {(tile % kTilesPerSheetRow) * kTileSize, (tile / kTilesPerSheetRow) * kTileSize, kTileSize, kTileSize};
}
constexpr SurfaceRect ItemIconSourceRect(int icon) {
    return {(icon % kItemIconsPerRow) * kItemIconSize, (icon / kItemIconsPerRow) * kItemIconSize, kItemIconSize,
            kItemIconSize};
}

// ---- files ----------------------------------------------------------------------------------------

std::string TileSheetPath(int n);     // Game Data/M/l<n>.yrk
std::string SpellSheetPath(int n);    // Game Data/O/sp<n>.yrk
std::string BigSpellSheetPath(int n); // Game Data/N/bs<n>.yrk
std::string FacePicturePath(int n);   // Game Data/J/<n>.png (plain)

inline constexpr std::string_view kWarpSheetPath = "Game Data/F/2.yrk";
inline constexpr std::string_view kProjectileSheetPath = "Game Data/A/a1.yrk";
inline constexpr std::string_view kBeamSheetPath = "Game Data/A/a2.yrk";
inline constexpr std::string_view kBigAttackSheetPath = "Game Data/H/3.yrk";
inline constexpr std::string_view kPotionSheetPath = "Game Data/D/1.yrk";
inline constexpr std::string_view kPaperdollBodySheetPath = "Game Data/I/1.yrk";
inline constexpr std::string_view kPaperdollMeleeSheetPath = "Game Data/I/2.yrk";
inline constexpr std::string_view kPaperdollBigAttackSheetPath = "Game Data/I/3.yrk";
inline constexpr std::string_view kMapMarkerSheetPath = "Game Data/B/1.yrk";
inline constexpr std::string_view kBigNpcSheetPath = "Game Data/G/1.yrk";
inline constexpr std::string_view kAuraSheetPath = "Game Data/C/1.yrk";
inline constexpr std::string_view kKnockoutSheetPath = "Game Data/G/5.yrk";
inline constexpr std::string_view kHitSheetPath = "Game Data/E/1.yrk";
inline constexpr std::string_view kItemIconSheetPath = "Game Data/H/2.yrk";
inline constexpr std::string_view kTargetMarkerSheetPath = "Game Data/F/1.yrk";
inline constexpr std::string_view kNpcDeathSheetPath = "Game Data/E/2.yrk";
inline constexpr std::string_view kNpcSheetPath = "Game Data/G/3.yrk";
inline constexpr std::string_view kRankIconSheetPath = "Game Data/I/4.yrk";
inline constexpr std::string_view kNpcLogoSheetPath = "Game Data/Q/1.yrk";
inline constexpr std::string_view kEmoticonSheetPath = "Game Data/H/1.yrk";
inline constexpr std::string_view kPlayerSheetPath = "Game Data/G/2.yrk";
inline constexpr std::string_view kMeleeSheetPath = "Game Data/G/4.yrk";

// ---- surfaces -------------------------------------------------------------------------------------

inline Surface BackBuffer;
inline Table<Surface> TileSheets;    // 0..LastTileSheet; the last one is also the interface sheet
inline Table<char> TileSheetLoaded;  // 0..LastTileSheet, non-zero when the file existed
inline Table<Surface> SpellSheets;   // 0..LastSpellSheet
inline Table<Surface> BigSpellSheets; // 0..LastBigSpellSheet
inline Table<Surface> FaceSurfaces;  // 0..LastFacePicture
inline Surface WarpSheet, ProjectileSheet, BeamSheet, BigAttackSheet, PotionSheet;
inline Surface PaperdollBodySheet, PaperdollMeleeSheet, PaperdollBigAttackSheet;
inline Surface MapMarkerSheet, BigNpcSheet, AuraSheet, KnockoutSheet, HitSheet;
inline Surface ItemIconSurface, TargetMarkerSheet, NpcDeathSheet, NpcSheet, RankIconSheet, NpcLogoSheet;
inline Surface EmoticonSheet, PlayerSheet, MeleeSheet;
inline Surface PaletteSurface; // the map editor's palette: tile sheet 0 until the editor shows another

// True when tile sheet n is within 0..LastTileSheet and was loaded.
bool IsTileSheetLoaded(int n);

// ---- back buffer and view -------------------------------------------------------------------------

inline constexpr int kViewMargin = 32;        // ViewMarginX/Y where the map does not fit the view
inline constexpr int kLargestViewWidth = 928; // the largest game view (pixels)
inline constexpr int kLargestViewHeight = 640;

// Clips the back buffer to the map size of the limits in force ((MaxMapX + 1) x (MaxMapY + 1)
// tiles); LoadSurfaces does it too.
void ClipBackBufferToMap();

// Shows the view: the back buffer from (viewMarginX, viewMarginY), as large as `picScreen`.
void PresentBackBuffer(SurfaceView& picScreen, int viewMarginX, int viewMarginY);

// ---- loading --------------------------------------------------------------------------------------

inline constexpr int kLoadingGroups = 26;
inline constexpr double kLoadingStepTwips = 185.6;
inline constexpr int kLoadingBarFullTwips = 4640;

// Called after each of the 26 loading groups with its number 1..26 (the loading window's bar
// `Chargement.Picture2` is then kLoadingStepTwips wider); and once when InitDirectDraw is done (the
// main window is shown and the bar set to its full width). Unset: nothing happens.
inline std::function<void(int group)> OnLoadingStep;
inline std::function<void()> OnDirectDrawReady;
// Called first by DestroyDirectDraw, to unload the windows that show sheets (`Amy`, `FrmPlayer`).
inline std::function<void()> OnDirectDrawDestroy;

void InitDirectDraw();
// Creates the back buffer and loads every sheet. A missing sheet other than a tile sheet shows
// "Erreur de chargement de <path>" and raises error 53 for the caller's trap.
void LoadSurfaces();
// Tests that enter the game many times in one process (the fuzz target) keep the sheets of the
// first load: while set, LoadSurfaces after a complete load only clears and clips the back buffer
// and reports its groups, since the program folder's pictures do not change under the test.
void KeepLoadedSheetsForTests(bool keep);
void DestroyDirectDraw();
// True while the surfaces are lost; the play loop then waits, calls RestoreAllSurfaces and
// LoadSurfaces.
bool DirectDrawNeedsRestore();
void RestoreAllSurfaces();

} // namespace client
