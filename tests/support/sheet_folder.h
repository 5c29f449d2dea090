// Fixture builder: a program folder holding every sheet of the game view, as tiny generated
// pictures (scrambled with the default key where the client expects scrambled files).
#pragma once

#include "support/temp_folder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client::test {

// PNG bytes of a w x h picture; pixel (x, y) is colourOf(x, y) as 0xRRGGBB.
std::vector<unsigned char> PngBytes(int w, int h, uint32_t (*colourOf)(int x, int y));
// The same picture scrambled as a .yrk file.
std::vector<unsigned char> ScrambledPng(int w, int h, uint32_t (*colourOf)(int x, int y));

struct SheetFolderShape {
    int lastTileSheet = 3;
    std::vector<int> missingTileSheets = {2};
    int lastSpellSheet = 1;
    int lastBigSpellSheet = 1;
    int lastFacePicture = 1;
    int sheetWidth = 64;  // every generated sheet's size
    int sheetHeight = 64;
};

// Writes the sheets and sets LastTileSheet, LastSpellSheet, LastBigSpellSheet, LastFacePicture.
void WriteSheetFolder(const TempAppFolder& folder, const SheetFolderShape& shape = {});

// The relative paths of every single (not numbered) sheet, in load order.
std::vector<std::string> SingleSheetPaths();

} // namespace client::test
