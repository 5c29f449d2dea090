#include "client_tokens.h"
#include "core/picture_file.h"
#include "platform/ini.h"
#include "sample_art.h"
#include "sample_folder.h"
#include "screens/FraNewPers.h"
#include "screens/account_form.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace client {
namespace {

// The pixels of one frame, for telling frames apart.
QByteArray FrameBytes(const QImage& sheet, const tools::SampleSheet& s, int column, int row) {
    QImage frame = sheet.copy(column * s.frameWidth, row * s.frameHeight, s.frameWidth, s.frameHeight);
    return QByteArray(reinterpret_cast<const char*>(frame.constBits()), static_cast<int>(frame.sizeInBytes()));
}

TEST(SampleFolder, EverySheetDecodesWithItsGeometryKeyAndDistinctFrames) {
    test::TempAppFolder dir;
    tools::SampleFolderOptions options;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path(), options));
    auto sheets = tools::SampleSheets(options);
    // 22 single sheets beside the four numbered families (the palette is tile sheet 0 again).
    EXPECT_EQ(sheets.size(),
              22u + options.tileSheets + options.spellSheets + options.bigSpellSheets + options.faces);
    for (const tools::SampleSheet& sheet : sheets) {
        QImage image = LoadPictureFile(sheet.path, false).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << sheet.path;
        EXPECT_EQ(image.width(), sheet.frameWidth * sheet.columns) << sheet.path;
        EXPECT_EQ(image.height(), sheet.frameHeight * sheet.rows) << sheet.path;
        if (sheet.scrambled) {
            EXPECT_EQ(image.pixel(0, 0), tools::kSampleKeyColour) << sheet.path;
        }
        std::set<QByteArray> frames;
        for (int r = 0; r < sheet.rows; ++r)
            for (int c = 0; c < sheet.columns; ++c) frames.insert(FrameBytes(image, sheet, c, r));
        // Tile 0 is never drawn; every other frame is a picture of its own.
        EXPECT_GE(frames.size(), static_cast<size_t>(sheet.rows * sheet.columns - 1)) << sheet.path;
    }
}

// The walking and turning a player sees: the four facings, the two steps and the run of one
// sprite differ from its standing frame, for every one of the 32 sprites.
TEST(SampleFolder, CharactersShowFacingsAndSteps) {
    test::TempAppFolder dir;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    for (const char* path : {"Game Data/G/2.yrk", "Game Data/G/3.yrk"}) {
        const QImage sheet = LoadPictureFile(path, false).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(sheet.height(), 64 * tools::kSampleSprites) << path;
        const tools::SampleSheet s{path, 32, 64, sheet.width() / 32, tools::kSampleSprites, true};
        for (int row = 0; row < tools::kSampleSprites; ++row) {
            std::set<QByteArray> standing;
            for (int d = 0; d < 4; ++d) {
                standing.insert(FrameBytes(sheet, s, 3 * d + 1, row));
                EXPECT_NE(FrameBytes(sheet, s, 3 * d, row), FrameBytes(sheet, s, 3 * d + 1, row)) << path;
                EXPECT_NE(FrameBytes(sheet, s, 3 * d + 2, row), FrameBytes(sheet, s, 3 * d, row)) << path;
                if (s.columns == 36) {
                    EXPECT_NE(FrameBytes(sheet, s, 3 * d + 13, row), FrameBytes(sheet, s, 3 * d + 1, row));
                }
            }
            EXPECT_EQ(standing.size(), 4u) << path << " row " << row;
        }
    }
}

// Ground tiles join without a seam: across the tile's wrap the colour changes no more than
// between two neighbouring columns inside it.
TEST(SampleFolder, GroundTilesTileSeamlessly) {
    test::TempAppFolder dir;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    const QImage sheet = LoadPictureFile("Game Data/M/l0.yrk", false).convertToFormat(QImage::Format_RGB32);
    auto step = [&](int tile, int x0, int y0, int x1, int y1) {
        const int ox = (tile % 14) * 32, oy = (tile / 14) * 32;
        QColor a = sheet.pixelColor(ox + x0, oy + y0), b = sheet.pixelColor(ox + x1, oy + y1);
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    namespace T = tools::SampleTile;
    for (int tile : {T::Grass, T::Path, T::Water, T::Sand, T::DarkGrass, T::Paving, T::Wall, T::Roof}) {
        double across = 0, inside = 0;
        for (int i = 0; i < 32; ++i) {
            across += step(tile, 31, i, 0, i) + step(tile, i, 31, i, 0);
            inside += step(tile, 15, i, 16, i) + step(tile, i, 15, i, 16);
        }
        EXPECT_LE(across, inside * 1.6 + 64) << "tile " << tile;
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

// The character creation's background shows a portrait under each of the window's click areas:
// never the plain body of the window, each portrait a character of its own, in colour, and greyed
// where a locked area lies over it (and under the locked area that has no portrait area). Each
// portrait's big picture is one of its own.
TEST(SampleFolder, CharacterCreationShowsAPortraitUnderEveryArea) {
    test::TempAppFolder dir;
    ASSERT_TRUE(tools::WriteLoginSample(dir.path()));
    const QImage background = LoadPictureFile("Themes/L/13.yrk", false).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(background.size(), QSize(813, 443));
    struct Look {
        QByteArray pixels;
        size_t colours;
        double chroma; // mean of the largest minus the smallest of red, green and blue
    };
    auto look = [&](const QRect& area) { // the middle of an area, clear of the frames around it
        const QImage middle = background.copy(area.adjusted(area.width() / 5, area.height() / 5,
                                                            -area.width() / 5, -area.height() / 5));
        std::set<QRgb> colours;
        double chroma = 0;
        for (int y = 0; y < middle.height(); ++y)
            for (int x = 0; x < middle.width(); ++x) {
                const QRgb c = middle.pixel(x, y);
                colours.insert(c);
                chroma += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            }
        return Look{FrameBytes(middle, {"", middle.width(), middle.height(), 1, 1, false}, 0, 0), colours.size(),
                    chroma / (middle.width() * middle.height())};
    };
    const QRect locked[] = {FormRect(9120, 4320, 495, 615), FormRect(4320, 5040, 495, 615),
                            FormRect(5400, 5040, 495, 615), FormRect(6360, 5040, 615, 615),
                            FormRect(7440, 5040, 615, 615)};
    std::set<QByteArray> portraits;
    double greyest = 1e9, mostColoured = 0; // of the free portraits; of the locked ones
    for (int i = 0; i < kPortraitCount; ++i) {
        const PortraitEntry& p = kPortraits[i];
        const QRect area = FormRect(p.clickLeft, p.clickTop, p.clickWidth, p.clickHeight);
        bool isLocked = false;
        for (const QRect& l : locked) isLocked |= l.intersects(area);
        const Look seen = look(area);
        EXPECT_GE(seen.colours, 12u) << "portrait " << i;
        if (isLocked) mostColoured = std::max(mostColoured, seen.chroma);
        else greyest = std::min(greyest, seen.chroma);
        portraits.insert(seen.pixels);
    }
    EXPECT_EQ(portraits.size(), static_cast<size_t>(kPortraitCount));
    const Look extra = look(locked[4]);
    EXPECT_GE(extra.colours, 12u);
    EXPECT_LT(std::max(mostColoured, extra.chroma), greyest * 0.8);

    std::set<QByteArray> pictures;
    for (int i = 0; i < kPortraitCount; ++i) {
        const QImage picture =
            LoadPictureFile("Themes/N/" + std::to_string(i) + ".yrk", false).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(519, 171)) << i;
        pictures.insert(FrameBytes(picture, {"", picture.width(), picture.height(), 1, 1, false}, 0, 0));
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(kPortraitCount));
    EXPECT_EQ(LoadPictureFile("Themes/L/14.yrk", false).size(), QSize(519, 172));
    EXPECT_EQ(LoadPictureFile("Themes/L/15.yrk", false).size(), QSize(388, 55));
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
