#include "core/picture_file.h"
#include "platform/ini.h"
#include "sample_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace client {
namespace {

TEST(SampleFolder, EverySheetDecodesWithItsGeometryKeyAndDistinctFrames) {
    test::TempAppFolder dir;
    tools::SampleFolderOptions options;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path(), options));
    auto sheets = tools::SampleSheets(options);
    // 22 single sheets beside the four numbered families (the palette is tile sheet 0 again).
    EXPECT_EQ(sheets.size(),
              22u + options.tileSheets + options.spellSheets + options.bigSpellSheets + options.faces);
    for (const tools::SampleSheet& sheet : sheets) {
        QImage image = LoadPictureFile(sheet.path, false);
        ASSERT_FALSE(image.isNull()) << sheet.path;
        EXPECT_EQ(image.width(), sheet.frameWidth * sheet.columns) << sheet.path;
        EXPECT_EQ(image.height(), sheet.frameHeight * sheet.rows) << sheet.path;
        EXPECT_EQ(image.pixel(0, 0), tools::kSampleKeyColour) << sheet.path;
        std::set<QRgb> centres;
        for (int r = 0; r < sheet.rows; ++r)
            for (int c = 0; c < sheet.columns; ++c) {
                QRgb centre = image.pixel(c * sheet.frameWidth + sheet.frameWidth / 2,
                                          r * sheet.frameHeight + sheet.frameHeight / 2);
                EXPECT_NE(centre, tools::kSampleKeyColour) << sheet.path;
                centres.insert(centre);
            }
        EXPECT_EQ(centres.size(), static_cast<size_t>(sheet.rows * sheet.columns)) << sheet.path;
    }
}

TEST(SampleFolder, ScreenSkinsDecodeAtTheirWindowsSize) {
    test::TempAppFolder dir;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    struct Case {
        const char* path;
        int width, height;
    } cases[] = {{"Themes/D/32.yrk", 150, 190}, {"Themes/D/16.yrk", 194, 277}, {"Themes/D/41.yrk", 376, 317},
                 {"Themes/D/45.yrk", 800, 451}, {"Themes/D/40.yrk", 150, 10},  {"Themes/D/38.yrk", 150, 10},
                 {"Themes/D/39.yrk", 150, 10},  {"Themes/D/42.yrk", 150, 10}};
    for (const Case& c : cases) {
        QImage image = LoadPictureFile(c.path, false);
        ASSERT_FALSE(image.isNull()) << c.path;
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
    }
    EXPECT_EQ(LoadPictureFile("Themes/D/45.yrk", false).pixel(0, 0), qRgb(255, 150, 150));
}

TEST(SampleFolder, ConfigurationAndSounds) {
    test::TempAppFolder dir;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    EXPECT_EQ(GetIniValue("IPCONFIG", "IP", "Config/IpConfig.ini"), "127.0.0.1");
    EXPECT_EQ(GetIniValue("TOUCHES", "attaque", "Config/Touches.ini"), "36");
    EXPECT_EQ(GetIniValue("CONFIG", "Sound", "Config/Account.ini"), "1");
    for (const char* name : {"SFX/MENU_Valider.wav", "SFX/MENU_Fermer.wav"}) {
        std::string wav = dir.Read(name);
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        uint32_t riffSize = 0, dataSize = 0;
        std::memcpy(&riffSize, wav.data() + 4, 4);
        std::memcpy(&dataSize, wav.data() + 40, 4);
        EXPECT_EQ(riffSize, wav.size() - 8) << name;
        EXPECT_EQ(dataSize, wav.size() - 44) << name;
    }
    for (const char* folder : {"Maps", "Music", "SFX"})
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / folder));
}

} // namespace
} // namespace client
