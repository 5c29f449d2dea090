/*
 * Checks that picture files load from the application folder, with .yrk files unscrambled on the
 * way, and that a file which cannot be loaded gives a null image. The message box for a failure
 * appears only when the caller asks for it.
 */
#include "core/picture_file.h"
#include "core/scrambler.h"
#include "sample_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace client {
namespace {
using test::ScriptedDialogs;
using test::TempAppFolder;

TEST(PictureFile, MissingOrBrokenPicturesGiveNoPictureAndTheBoxOnlyWhenAsked) {
    TempAppFolder dir;
    dir.Write("Game Data/X/broken.png", "not a picture at all");
    // One byte shorter than the key's tail, so the file cannot even hold that part.
    dir.Write("Game Data/X/short.yrk", std::string(kDefaultScramblerKey.tail - 1, 'x'));
    for (const char* path : {"Game Data/X/none.yrk", "Game Data/X/broken.png", "Game Data/X/short.yrk"}) {
        ScriptedDialogs dialogs;
        EXPECT_TRUE(LoadPictureFile(path, false).isNull()) << path;
        EXPECT_TRUE(dialogs.shown.empty()) << path;
        EXPECT_TRUE(LoadPictureFile(path, true).isNull()) << path;
        // Exactly one text: the box comes from the second call, as the first was asked to stay
        // silent.
        EXPECT_EQ(dialogs.MessageTexts(),
                  std::vector<std::string>{"Erreur de chargement de " + std::string(path) +
                                           "\nVerifiez qu'il soit pr\xE9sent."});
    }
}

TEST(PictureFile, ScrambledFilesAreUnscrambledInMemoryAndLeftAsTheyWere) {
    TempAppFolder dir;
    tools::SampleSheet sheet{"Game Data/H/2.YRK", 32, 32, 6, 2, true};
    std::vector<uint8_t> bytes = tools::SheetPng(sheet, 0);
    dir.Write(sheet.path, bytes);

    // The second load would fail if the first had written the unscrambled bytes back. The
    // lower-case path also shows that case does not matter.
    for (int load = 0; load < 2; ++load) {
        QImage image = LoadPictureFile("game data/h/2.yrk", true);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(192, 64));
    }
    std::string onDisk = dir.Read(sheet.path);
    EXPECT_EQ(std::vector<uint8_t>(onDisk.begin(), onDisk.end()), bytes);

    // A scrambled file is no plain picture, and a plain picture named .yrk does not load either.
    tools::SampleSheet plain = sheet;
    // The extension decides whether a file is unscrambled, not its content, so either mismatch
    // gives no picture.
    plain.scrambled = false;
    dir.Write("Game Data/H/plain.yrk", tools::SheetPng(plain, 0));
    dir.Write("Game Data/H/scrambled.png", bytes);
    EXPECT_TRUE(LoadPictureFile("Game Data/H/plain.yrk", false).isNull());
    EXPECT_TRUE(LoadPictureFile("Game Data/H/scrambled.png", false).isNull());
}

} // namespace
} // namespace client
