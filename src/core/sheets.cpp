// Sheet loading, the back buffer and its present. See sheets.h for the placement rule.
#include "core/sheets.h"

#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/picture_file.h"
#include "core/scrambler.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/surface_view.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace client {
namespace {

void Step(int group) {
    if (OnLoadingStep) OnLoadingStep(group);
}

// Loads one sheet into `surface` with its colour key; a file that is missing or no picture shows
// the picture loader's message and raises error 53.
void LoadSheet(Surface& surface, std::string_view path, bool scrambled) {
    // An unreadable file and bytes that do not decode end in the same message and error below.
    std::optional<std::vector<uint8_t>> bytes = scrambled ? ReadUnscrambled(path) : ReadAppFile(path);
    if (!bytes || !DecodeSurface(*bytes, surface)) {
        surface.Release();
        MsgBox(PictureLoadErrorText(path));
        RaiseError(ErrFileNotFound, "LoadSurfaces", "Erreur de chargement de " + std::string(path));
    }
    SetSurfaceColorKey(surface, 0, 0);
}

// Changed only through KeepLoadedSheetsForTests; LoadSurfaces takes its shortcut when this and
// g_sheetsLoaded are both true.
bool g_keepLoadedSheets = false;
bool g_sheetsLoaded = false; // every sheet of the last LoadSurfaces is in place

template <class PathOf>
void LoadFamily(Table<Surface>& table, int last, PathOf pathOf, bool scrambled) {
    // The range includes last, so last = 0 still loads one sheet.
    table.Resize(0, last);
    for (int n = 0; n <= last; ++n) LoadSheet(table[n], pathOf(n), scrambled);
}

} // namespace

std::string TileSheetPath(int n) {
    return "Game Data/M/l" + std::to_string(n) + ".yrk";
}
std::string SpellSheetPath(int n) {
    return "Game Data/O/sp" + std::to_string(n) + ".yrk";
}
std::string BigSpellSheetPath(int n) {
    return "Game Data/N/bs" + std::to_string(n) + ".yrk";
}
std::string FacePicturePath(int n) {
    return "Game Data/J/" + std::to_string(n) + ".png";
}

bool IsTileSheetLoaded(int n) {
    // The range tests come first so that the table is not indexed outside its bounds.
    return n >= 0 && TileSheetLoaded.Contains(n) && TileSheetLoaded[n] != 0;
}

void ClipBackBufferToMap() {
    // MaxMapX is the index of the last column, hence the + 1: 19 gives 20 tiles, 640 pixels. The
    // product is taken in long long so that a large limit cannot overflow before it is clamped to
    // the buffer.
    const long long w = (static_cast<long long>(MaxMapX) + 1) * kTileSize;
    const long long h = (static_cast<long long>(MaxMapY) + 1) * kTileSize;
    BackBuffer.SetClipRect({0, 0, static_cast<int>(std::clamp<long long>(w, 0, BackBuffer.Width())),
                            static_cast<int>(std::clamp<long long>(h, 0, BackBuffer.Height()))});
}

void PresentBackBuffer(SurfaceView& picScreen, int viewMarginX, int viewMarginY) {
    // With both margins at 32, the view's top left pixel is back buffer pixel (32, 32).
    picScreen.Present(BackBuffer, viewMarginX, viewMarginY);
}

void InitDirectDraw() {
    // An error raised while loading leaves before the ready hook runs.
    LoadSurfaces();
    if (OnDirectDrawReady) OnDirectDrawReady();
}

void LoadSurfaces() {
    // The margins on both sides make this 992 by 704. A buffer already of that size is kept and
    // blanked, so a reload does not create it again.
    if (BackBuffer.Width() != kLargestViewWidth + 2 * kViewMargin ||
        BackBuffer.Height() != kLargestViewHeight + 2 * kViewMargin)
        BackBuffer.Create(kLargestViewWidth + 2 * kViewMargin, kLargestViewHeight + 2 * kViewMargin);
    else
        BackBuffer.Fill(0);
    ClipBackBufferToMap();
    // The groups are still reported on this path, so a listener receives the same 26 steps as in a
    // full load.
    if (g_keepLoadedSheets && g_sheetsLoaded) {
        for (int group = 1; group <= kLoadingGroups; ++group) Step(group);
        return;
    }
    // Cleared before the first sheet and set again at the very end, so an error midway leaves it
    // false and the next call loads everything anew.
    g_sheetsLoaded = false;

    TileSheets.Resize(0, LastTileSheet);
    TileSheetLoaded.Resize(0, LastTileSheet);
    for (int n = 0; n <= LastTileSheet; ++n) {
        const std::string path = TileSheetPath(n);
        // A missing tile sheet is skipped, but one that exists and does not decode still raises
        // error 53.
        if (!FileExistsInAppFolder(path)) continue;
        LoadSheet(TileSheets[n], path, true);
        TileSheetLoaded[n] = 1;
    }
    Step(1);

    // The tile sheets were group 1, so warp to big attack are 2 to 5, the three families 6 to 8,
    // and potion to melee 9 to 26. The last number must equal kLoadingGroups, which the shortcut
    // above counts to. A new single sheet therefore changes that constant and also needs a release
    // in DestroyDirectDraw.
    int group = 1;
    auto single = [&](Surface& surface, std::string_view path) {
        LoadSheet(surface, path, true);
        Step(++group);
    };
    single(WarpSheet, kWarpSheetPath);
    single(ProjectileSheet, kProjectileSheetPath);
    single(BeamSheet, kBeamSheetPath);
    single(BigAttackSheet, kBigAttackSheetPath);
    LoadFamily(SpellSheets, LastSpellSheet, SpellSheetPath, true);
    Step(++group);
    LoadFamily(BigSpellSheets, LastBigSpellSheet, BigSpellSheetPath, true);
    Step(++group);
    // Faces are plain PNG files; unscrambling them would swap their bytes and spoil them.
    LoadFamily(FaceSurfaces, LastFacePicture, FacePicturePath, false);
    Step(++group);
    single(PotionSheet, kPotionSheetPath);
    single(PaperdollBodySheet, kPaperdollBodySheetPath);
    single(PaperdollMeleeSheet, kPaperdollMeleeSheetPath);
    single(PaperdollBigAttackSheet, kPaperdollBigAttackSheetPath);
    single(MapMarkerSheet, kMapMarkerSheetPath);
    single(BigNpcSheet, kBigNpcSheetPath);
    single(AuraSheet, kAuraSheetPath);
    single(KnockoutSheet, kKnockoutSheetPath);
    single(HitSheet, kHitSheetPath);
    single(ItemIconSurface, kItemIconSheetPath);
    single(TargetMarkerSheet, kTargetMarkerSheetPath);
    single(NpcDeathSheet, kNpcDeathSheetPath);
    single(NpcSheet, kNpcSheetPath);
    single(RankIconSheet, kRankIconSheetPath);
    single(NpcLogoSheet, kNpcLogoSheetPath);
    single(EmoticonSheet, kEmoticonSheetPath);
    single(PlayerSheet, kPlayerSheetPath);
    single(MeleeSheet, kMeleeSheetPath);

    // The editor's palette starts as tile sheet 0 (already decoded when it exists).
    if (IsTileSheetLoaded(0))
        PaletteSurface = TileSheets[0];
    else
        PaletteSurface.Release();
    g_sheetsLoaded = true;
}

void KeepLoadedSheetsForTests(bool keep) { g_keepLoadedSheets = keep; }

void DestroyDirectDraw() {
    // Runs while the surfaces still hold their pixels, since the windows it unloads show them.
    if (OnDirectDrawDestroy) OnDirectDrawDestroy();
    // If this stayed true, a later load in keep mode would take the shortcut with every sheet
    // released.
    g_sheetsLoaded = false;
    for (Surface* s : {&BackBuffer, &WarpSheet, &ProjectileSheet, &BeamSheet, &BigAttackSheet, &PotionSheet,
                       &PaperdollBodySheet, &PaperdollMeleeSheet, &PaperdollBigAttackSheet, &MapMarkerSheet,
                       &BigNpcSheet, &AuraSheet, &KnockoutSheet, &HitSheet, &ItemIconSurface, &TargetMarkerSheet,
                       &NpcDeathSheet, &NpcSheet, &RankIconSheet, &NpcLogoSheet, &EmoticonSheet, &PlayerSheet,
                       &MeleeSheet, &PaletteSurface})
        s->Release();
    // The range 0 to -1 is empty, so the table holds no surfaces; with the flags emptied next,
    // IsTileSheetLoaded returns false for any n.
    TileSheets.Resize(0, -1);
    TileSheetLoaded.Resize(0, -1);
    SpellSheets.Resize(0, -1);
    BigSpellSheets.Resize(0, -1);
    FaceSurfaces.Resize(0, -1);
}

bool DirectDrawNeedsRestore() {
    return SurfacesLost();
}

void RestoreAllSurfaces() {
    // System-memory surfaces keep their pixels; the reload that follows redraws every sheet.
}

} // namespace client
