/*
 * Loads generated picture sheets from a temporary folder and checks the resulting surfaces, the
 * errors for bad files, icon copying, back buffer clipping and the lost-surface check. The sheets
 * have to be on disk before loading starts. Surfaces, callbacks and map limits are global, so the
 * fixture releases or resets them after a test.
 */
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "core/sheets.h"
#include "platform/error.h"
#include "platform/surface_view.h"
#include "support/scripted_dialogs.h"
#include "support/sheet_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace client {
namespace {

using test::ScriptedDialogs;
using test::TempAppFolder;

class SheetsTest : public ::testing::Test {
protected:
    // Runs while folder and dialogs still exist. The callbacks must be cleared because they
    // capture locals of the test body that has just ended.
    void TearDown() override {
        DestroyDirectDraw();
        OnLoadingStep = nullptr;
        OnDirectDrawReady = nullptr;
        RestoreDefaultLimits();
    }
    TempAppFolder folder;
    ScriptedDialogs dialogs;
};

TEST_F(SheetsTest, LoadsEverySheetKeyedByItsCornerAndSkipsMissingTileSheets) {
    test::WriteSheetFolder(folder); // tile sheets 0, 1, 3; 2 missing
    std::vector<int> steps;
    // Records the group numbers in call order; a full load is expected to report 1 to 26 without
    // gaps or repeats.
    OnLoadingStep = [&](int group) { steps.push_back(group); };
    bool ready = false;
    OnDirectDrawReady = [&] { ready = true; };

    InitDirectDraw();

    EXPECT_TRUE(ready);
    ASSERT_EQ(steps.size(), 26u);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(steps[i], i + 1);
    EXPECT_TRUE(IsTileSheetLoaded(0));
    EXPECT_TRUE(IsTileSheetLoaded(1));
    // A missing tile sheet leaves a hole and loading goes on to sheet 3. Numbers outside the
    // range, such as -1, simply answer false.
    EXPECT_FALSE(IsTileSheetLoaded(2));
    EXPECT_TRUE(IsTileSheetLoaded(3));
    EXPECT_FALSE(IsTileSheetLoaded(4));
    EXPECT_FALSE(IsTileSheetLoaded(-1));
    for (Surface* s : {&TileSheets[3], &SpellSheets[1], &BigSpellSheets[1], &FaceSurfaces[1], &ItemIconSurface,
                       &PlayerSheet, &MeleeSheet, &WarpSheet, &PaletteSurface}) {
        ASSERT_EQ(s->Width(), 64);
        EXPECT_TRUE(s->HasColorKey());
        EXPECT_EQ(s->ColorKey(), Rgb(255, 0, 255));
        // The generated pictures carry their coordinates in red and green, so pixel (5, 7) proves
        // that the content arrived unshifted.
        EXPECT_EQ(s->ReadPixel(5, 7), Rgb(5, 7, 0x40));
    }
    EXPECT_TRUE(dialogs.shown.empty());

    // The reload after a restore loads the same again.
    steps.clear();
    // Called directly, without InitDirectDraw, and it reports its 26 steps again.
    LoadSurfaces();
    EXPECT_EQ(steps.size(), 26u);
    EXPECT_TRUE(IsTileSheetLoaded(3));
}

TEST_F(SheetsTest, MissingOrBrokenSheetShowsTheLoadingErrorAndRaises53) {
    // A mix of fixed paths and numbered families. Unlike tile sheets, these are required.
    const std::string broken[] = {std::string(kItemIconSheetPath), SpellSheetPath(1), FacePicturePath(0),
                                  std::string(kMeleeSheetPath)};
    for (const std::string& path : broken)
        for (bool missing : {true, false}) {
            // A new folder for each round, so damage from one round does not carry over into the
            // next.
            TempAppFolder own;
            test::WriteSheetFolder(own);
            if (missing)
                std::filesystem::remove(own.path() / path);
            else
                own.Write(path, "this is no picture at all");
            // Fresh for each round as well, so exactly one message is expected below.
            ScriptedDialogs boxes;
            try {
                LoadSurfaces();
                ADD_FAILURE() << path << " did not fail";
            } catch (const ClientError& e) {
                EXPECT_EQ(e.number, 53) << path;
            }
            ASSERT_EQ(boxes.MessageTexts().size(), 1u) << path;
            // The escape \xE9 is the single Windows-1252 byte for é, so this text is not UTF-8.
            // The escape ends before the s, which is not a hexadecimal digit.
            EXPECT_EQ(boxes.MessageTexts()[0],
                      "Erreur de chargement de " + path + "\nVerifiez qu'il soit pr\xE9sent.");
        }
}

TEST_F(SheetsTest, ItemIconRegionInAPictureBoxShowsThatIcon) {
    test::WriteSheetFolder(folder);
    // Every icon of a 6 x 3 icon sheet filled with its own number.
    folder.Write(kItemIconSheetPath, test::ScrambledPng(6 * 32, 3 * 32, [](int x, int y) -> uint32_t {
                     // The icon number times ten lands in the blue byte: at (64, 32) it is (1 x 6
                     // + 2) x 10 = 80.
                     return static_cast<uint32_t>((y / 32) * 6 + x / 32) * 10;
                 }));
    LoadSurfaces();
    // With six icons to a row, number 8 is row 1, column 2, hence (64, 32).
    EXPECT_EQ(ItemIconSourceRect(8), (SurfaceRect{64, 32, 32, 32}));
    PictureBox box;
    box.resize(32, 32);
    CopySurfaceToPicture(&ItemIconSurface, &box, 64, 32);
    for (QPoint p : {QPoint(0, 0), QPoint(31, 31), QPoint(15, 3)}) EXPECT_EQ(box.Picture().pixel(p), Rgb(0, 0, 80));
    // Tile sheets are 14 tiles wide, so 15 is row 1, column 1.
    EXPECT_EQ(TileSourceRect(15), (SurfaceRect{32, 32, 32, 32}));
}

TEST_F(SheetsTest, BackBufferIsClippedToTheMapAndPresentRemovesTheMargins) {
    test::WriteSheetFolder(folder);
    // These are the highest tile indexes, not counts. They are set before LoadSurfaces because
    // loading also sets the clip rectangle.
    MaxMapX = 9; // 10 x 5 tiles: 320 x 160 pixels, smaller than any view
    MaxMapY = 4;
    LoadSurfaces();
    EXPECT_EQ(BackBuffer.Width(), kLargestViewWidth + 2 * kViewMargin);
    EXPECT_EQ(BackBuffer.ClipRect(), (SurfaceRect{0, 0, 320, 160}));
    FillRect(BackBuffer, {0, 0, 2000, 2000}, Rgb(1, 2, 3)); // a drawing past the map's edge
    // Written straight into the row as a marker, after the fill that would have painted over it.
    BackBuffer.Row(40)[40] = Rgb(9, 9, 9);

    SurfaceView picScreen;
    picScreen.resize(704, 448);
    PresentBackBuffer(picScreen, 0, 0); // the map fits: no margin
    EXPECT_EQ(picScreen.Frame().pixel(319, 159), Rgb(1, 2, 3));
    EXPECT_EQ(picScreen.Frame().pixel(320, 10), Rgb(0, 0, 0)); // beyond the map nothing is shown
    EXPECT_EQ(picScreen.Frame().pixel(10, 160), Rgb(0, 0, 0));

    // With margins of 32 the view starts at buffer pixel (32, 32), so the marker at (40, 40)
    // appears at (8, 8).
    PresentBackBuffer(picScreen, 32, 32);
    EXPECT_EQ(picScreen.Frame().pixel(8, 8), Rgb(9, 9, 9));

    // A large map: the whole buffer is drawable, the largest view with its margins fits.
    MaxMapX = 255;
    MaxMapY = 255;
    // Needed after changing the limits without a reload. The map is now 256 x 32 = 8192 pixels on
    // a side, so the buffer's own size becomes the bound.
    ClipBackBufferToMap();
    EXPECT_EQ(BackBuffer.ClipRect(), (SurfaceRect{0, 0, BackBuffer.Width(), BackBuffer.Height()}));
}

TEST_F(SheetsTest, RestoreIsNeededOnlyWhileTheSurfacesAreLost) {
    EXPECT_FALSE(DirectDrawNeedsRestore());
    bool lost = true;
    // The probe captures the flag by reference, so changing it later changes the answer without
    // installing the probe again.
    SetSurfaceLossProbe([&] { return lost; });
    EXPECT_TRUE(DirectDrawNeedsRestore());
    lost = false;
    EXPECT_FALSE(DirectDrawNeedsRestore());
    // TearDown does not remove the probe, and it refers to a local of this test, so it is removed
    // here.
    SetSurfaceLossProbe(nullptr);
}

} // namespace
} // namespace client
