/*
 * Checks how numbered picture families are counted from the file names in a folder. Counting
 * starts at 0 and stops at the first gap, and the result is the last number reached, not the
 * number of files. The files are written empty because their names alone decide.
 */
#include "core/sheet_counts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace client {
namespace {

// Both ends are included, so 0 to 5 gives six names.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(prefix + std::to_string(n) + suffix);
    return names;
}

TEST(SheetCounts, TileSheetsEndAtTheFirstMissingNumber) {
    // The wanted value is 0 both for no sheets and for sheet 0 alone. With l0, l1 and l3 the run
    // breaks at 2, giving 1.
    struct Case {
        const char* label;
        std::vector<std::string> files;
        int want;
    } cases[] = {
        {"l0..l5", Numbered("l", 0, 5, ".yrk"), 5},
        {"none", {}, 0},
        {"only l0", {"l0.yrk"}, 0},
        {"gap at l2", {"l0.yrk", "l1.yrk", "l3.yrk"}, 1},
        {"no l0", {"l1.yrk", "l2.yrk"}, 0},
        {"letter case", {"L0.YRK", "l1.Yrk"}, 1},
        {"leading zero is another name", {"l0.yrk", "l01.yrk"}, 0},
        {"other names ignored", {"l0.yrk", "l1.png", "x1.yrk", "l1.yrk.bak", "l.yrk"}, 0},
    };
    for (const Case& c : cases) {
        test::TempAppFolder dir;
        // Gives the case without sheets a folder that holds an unrelated file.
        dir.Write("Game Data/M/readme.txt", "");
        for (const std::string& f : c.files)
            dir.Write("Game Data/M/" + f, "");
        EXPECT_EQ(CountTileSheets(), c.want) << c.label;
    }
}

// Sheets 0 to 300 exist, but the count stops at 256. The lower-case folder name must be found too.
TEST(SheetCounts, EveryTileSheetUpTo256CountsAndNoMore) {
    test::TempAppFolder dir;
    for (const std::string& f : Numbered("l", 0, 300, ".yrk"))
        dir.Write("game data/m/" + f, "");
    EXPECT_EQ(CountTileSheets(), 256);
}

TEST(SheetCounts, FirstMissingNumberOfAFamily) {
    // With no gap up to the limit, the answer is one past it.
    EXPECT_EQ(FirstMissingNumber(Numbered("", 0, 9999, ".png"), "", ".png", 9999), 10000);
    EXPECT_EQ(FirstMissingNumber({"0.png", "1.PNG", "3.png"}, "", ".png", 9999), 2);
    EXPECT_EQ(FirstMissingNumber({"sp0.yrk", "SP1.yrk"}, "Sp", ".yrk", 9999), 2);
    // None of these names stands for 0: one number is above the limit, and signs or spaces make a
    // different name.
    EXPECT_EQ(FirstMissingNumber({"10000.png", "-1.png", "+0.png", " 0.png"}, "", ".png", 9999), 0);
}

TEST(SheetCounts, FamiliesCountFromTheirOwnFolders) {
    test::TempAppFolder dir;
    for (const std::string& f : Numbered("Sp", 0, 12, ".yrk"))
        dir.Write("Game Data/O/" + f, "");
    for (const std::string& f : Numbered("bs", 0, 0, ".yrk"))
        dir.Write("Game Data/N/" + f, "");
    for (const std::string& f : Numbered("", 0, 3, ".png"))
        dir.Write("Game Data/J/" + f, "");
    // Thirteen files numbered 0 to 12 give 12.
    EXPECT_EQ(CountSpellSheets(), 12);
    EXPECT_EQ(CountBigSpellSheets(), 0);
    EXPECT_EQ(CountFacePictures(), 3);
}

} // namespace
} // namespace client
