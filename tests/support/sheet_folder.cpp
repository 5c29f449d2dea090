/*
 * Generates the pictures in memory and writes them where the client looks for its sheets. A
 * pattern function gives the pixels, PngBytes encodes them, ScrambledPng scrambles the result, and
 * WriteSheetFolder writes the same bytes under many paths. It also sets the global last-sheet
 * numbers, so files and limits agree.
 */
#include "support/sheet_folder.h"

#include "core/graphics_counts.h"
#include "core/scrambler.h"
#include "core/sheets.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace client::test {
namespace {

uint32_t DefaultPattern(int x, int y) {
    // Pixel (0, 0) magenta (the key); elsewhere a colour that names the position.
    if (x == 0 && y == 0) return 0xFF00FF;
    // Red is x, green is y and blue is fixed: (3, 2) gives 0x030240. With blue at 0x40 no other
    // pixel can equal the key. The pattern repeats every 256 pixels.
    return (static_cast<uint32_t>(x & 0xFF) << 16) | (static_cast<uint32_t>(y & 0xFF) << 8) | 0x40;
}

} // namespace

// PNG is lossless, so a test can compare decoded pixels exactly with colourOf. The opaque top byte
// is added here; colourOf need not supply it.
std::vector<unsigned char> PngBytes(int w, int h, uint32_t (*colourOf)(int x, int y)) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | colourOf(x, y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

std::vector<unsigned char> ScrambledPng(int w, int h, uint32_t (*colourOf)(int x, int y)) {
    std::vector<unsigned char> bytes = PngBytes(w, h, colourOf);
    ScrambleBytes(bytes, kDefaultScramblerKey);
    return bytes;
}

std::vector<std::string> SingleSheetPaths() {
    std::vector<std::string_view> paths = {
        kWarpSheetPath,      kProjectileSheetPath,  kBeamSheetPath,        kBigAttackSheetPath,
        kPotionSheetPath,    kPaperdollBodySheetPath, kPaperdollMeleeSheetPath, kPaperdollBigAttackSheetPath,
        kMapMarkerSheetPath, kBigNpcSheetPath,      kAuraSheetPath,        kKnockoutSheetPath,
        kHitSheetPath,       kItemIconSheetPath,    kTargetMarkerSheetPath, kNpcDeathSheetPath,
        kNpcSheetPath,       kRankIconSheetPath,    kNpcLogoSheetPath,     kEmoticonSheetPath,
        kPlayerSheetPath,    kMeleeSheetPath};
    return {paths.begin(), paths.end()};
}

void WriteSheetFolder(const TempAppFolder& folder, const SheetFolderShape& shape) {
    const auto yrk = ScrambledPng(shape.sheetWidth, shape.sheetHeight, DefaultPattern);
    const auto png = PngBytes(shape.sheetWidth, shape.sheetHeight, DefaultPattern);
    // Bounds are inclusive, and a gap does not lower the limit: the default shape writes tile
    // sheets 0, 1 and 3, skips 2 and still sets LastTileSheet to 3.
    for (int n = 0; n <= shape.lastTileSheet; ++n)
        if (std::find(shape.missingTileSheets.begin(), shape.missingTileSheets.end(), n) ==
            shape.missingTileSheets.end())
            folder.Write(TileSheetPath(n), yrk);
    for (int n = 0; n <= shape.lastSpellSheet; ++n) folder.Write(SpellSheetPath(n), yrk);
    for (int n = 0; n <= shape.lastBigSpellSheet; ++n) folder.Write(BigSpellSheetPath(n), yrk);
    // Face pictures are written as plain PNG, unlike the scrambled sheets around them.
    for (int n = 0; n <= shape.lastFacePicture; ++n) folder.Write(FacePicturePath(n), png);
    for (const std::string& path : SingleSheetPaths()) folder.Write(path, yrk);
    // Nothing here puts the old values back, so they outlast the folder unless the test resets
    // them.
    LastTileSheet = shape.lastTileSheet;
    LastSpellSheet = shape.lastSpellSheet;
    LastBigSpellSheet = shape.lastBigSpellSheet;
    LastFacePicture = shape.lastFacePicture;
}

} // namespace client::test
