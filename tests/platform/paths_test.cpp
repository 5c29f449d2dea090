/*
 * Checks how names given by the program are matched with files in its folder. Lookups ignore case
 * and accept both kinds of slash, but wildcards, parent steps and absolute paths find nothing.
 * Writes and folder creation reuse an existing entry whatever its case, so no second variant
 * appears beside it.
 */
#include "platform/paths.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using test::TempAppFolder;

TEST(Paths, ResolvesWithoutRegardToCase) {
    TempAppFolder dir;
    dir.Write("Game Data/M/l0.yrk", "x");
    EXPECT_TRUE(FileExistsInAppFolder("game data/m/L0.YRK"));
    EXPECT_TRUE(FileExistsInAppFolder("Game Data\\M\\l0.yrk"));
    // The parts that exist take their spelling from the disk; the last part does not exist yet and
    // keeps the spelling asked for.
    EXPECT_EQ(AppPath("GAME DATA/m/new.txt"), dir.path() / "Game Data" / "M" / "new.txt");
}

TEST(Paths, ExistenceIsLiteral) {
    TempAppFolder dir;
    dir.Write("Maps/map1.ztc", "x");
    for (const char* name : {"Maps/map*.ztc", "Maps/map?.ztc", "Maps/../Maps/map1.ztc", "Maps/map1.ztc\n", "",
                             "/etc/passwd", "C:/x"})
        EXPECT_FALSE(FileExistsInAppFolder(name)) << name;
}

TEST(Paths, BareFileNames) {
    // The name is a std::string because one case holds a NUL in the middle, which a plain C string
    // would cut to the bare name "a".
    struct Case {
        std::string name;
        bool bare;
    } cases[] = {{"MENU_Valider.wav", true}, {"son \xE9.wav", true}, {"", false},      {".", false},
                 {"..", false},              {"a/b.wav", false},     {"a\\b", false},  {"C:x.wav", false},
                 {"a\tb", false},            {std::string("a\0b", 3), false}};
    for (const Case& c : cases) EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;
}

TEST(Paths, CreatesFolderOnlyWhenNoCaseVariantExists) {
    TempAppFolder dir;
    dir.Write("maps/keep", "");
    ASSERT_TRUE(CreateAppFolder("Maps"));
    // The lower-case "maps" made above already counts as the folder, so success here means that
    // nothing new was created.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Maps"));
    ASSERT_TRUE(CreateAppFolder("SFX"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "SFX"));
}

TEST(Paths, AtomicWriteReplacesWhole) {
    TempAppFolder dir;
    dir.Write("Maps/map1.ztc", "old");
    ASSERT_TRUE(WriteAppFileAtomic("maps/MAP1.ztc", "newer", 5));
    EXPECT_EQ(dir.Read("Maps/map1.ztc"), "newer");
    // A single entry shows two things: the file kept its name on disk despite the other case in
    // the call, and no temporary file was left behind.
    EXPECT_EQ(ListAppFolder("Maps"), std::vector<std::string>{"map1.ztc"});
}

// Reads that find nothing are noted, each name once and as it was asked for; a file that is there,
// a mere existence test and a name that leaves the folder are not.
TEST(Paths, ReadsOfMissingFilesAreNoted) {
    TempAppFolder dir;
    dir.Write("Themes/D/1.yrk", "x");
    // The list of missing files is shared by the whole program, so names noted by earlier tests
    // are dropped first.
    ForgetMissingAppFiles();
    EXPECT_TRUE(ReadAppFile("themes/d/1.YRK"));
    EXPECT_FALSE(ReadAppFile("Themes/D/4.yrk"));
    EXPECT_FALSE(ReadAppFile("Themes/D/4.yrk"));
    EXPECT_FALSE(FileExistsInAppFolder("Themes/D/5.yrk"));
    EXPECT_FALSE(ReadAppFile("../outside.txt"));
    EXPECT_FALSE(ReadAppFile("Game Data/P/grande9.png"));
    // Names come in the order they were first asked for, and 4.yrk appears once although it was
    // read twice.
    EXPECT_EQ(MissingAppFiles(), (std::vector<std::string>{"Themes/D/4.yrk", "Game Data/P/grande9.png"}));
    ForgetMissingAppFiles();
    EXPECT_TRUE(MissingAppFiles().empty());
}

} // namespace
} // namespace client
