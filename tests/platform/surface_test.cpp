/*
 * Checks the drawing layer by reading pixels back after each operation. A patterned sheet is
 * blitted onto a plain ground, and the outcome is compared with a slow per-pixel model that weighs
 * the clip rectangle, the source bounds and the colour key. Text, PNG decoding, the widgets that
 * show a surface and simulated surface loss are tested on small pictures where a few chosen pixels
 * decide the result.
 */
#include "platform/surface.h"
#include "platform/surface_view.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace client {
namespace {

constexpr Pixel kKey = Rgb(255, 0, 255);
constexpr Pixel kGround = Rgb(10, 20, 30);

// A sheet whose pixels all differ (so a misplaced copy shows), with a few key-coloured pixels.
Surface PatternSheet(int w, int h) {
    Surface s(w, h);
    // Keys fall on diagonals, for example (0,0), (4,1) and (5,0). The other pixels carry their own
    // coordinates as red and green, which stays unique up to 256 in each direction.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Row(y)[x] = (x + y) % 5 == 0 ? kKey : Rgb(x, y, 100);
    s.SetColorKey(kKey);
    return s;
}

// What a clipped blit must leave: every destination pixel inside the clip rectangle whose source
// pixel exists gets it (keyed pixels excepted); all others keep their colour.
Surface ExpectedBlit(const Surface& dest, int x, int y, const Surface& src, SurfaceRect r, bool keyed) {
    Surface out(dest.Width(), dest.Height());
    for (int py = 0; py < dest.Height(); ++py)
        for (int px = 0; px < dest.Width(); ++px) {
            Pixel p = dest.ReadPixel(px, py);
            // Works backwards from destination to source: with x = -7 and r.x = 0, destination
            // column 0 shows source column 7.
            const int sx = r.x + (px - x), sy = r.y + (py - y);
            const SurfaceRect c = dest.ClipRect();
            // Needed besides the source check: with x and r.x both at -2,000,000,000, px 0 maps to
            // source column 0, which exists, but px - x is then not below the width of
            // 2,000,000,000.
            const bool inRect = px - x >= 0 && px - x < r.width && py - y >= 0 && py - y < r.height;
            const bool inSrc = sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height();
            const bool inClip = px >= c.x && px < c.x + c.width && py >= c.y && py < c.y + c.height;
            // The order matters: the source is read only after sx and sy are known to lie inside
            // it.
            if (inRect && inSrc && inClip && !(keyed && src.ReadPixel(sx, sy) == src.ColorKey()))
                p = src.ReadPixel(sx, sy);
            out.Row(py)[px] = p;
        }
    return out;
}

// Scans row by row within the size of a, so b must be at least as large. An empty result means
// equal pixels; colour keys and clip rectangles are not compared.
std::optional<std::pair<int, int>> FirstDifference(const Surface& a, const Surface& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ReadPixel(x, y) != b.ReadPixel(x, y)) return std::pair{x, y};
    return std::nullopt;
}

TEST(SurfaceBlit, KeyedBlitLeavesKeyPixelsAndOpaqueCopiesThem) {
    Surface sheet = PatternSheet(32, 32);
    Surface back(40, 40);
    back.Fill(kGround);
    ASSERT_TRUE(BltFast(back, 4, 4, sheet, {0, 0, 32, 32}, BltKey::Source));
    EXPECT_EQ(back.ReadPixel(4, 4), kGround);               // sheet (0,0) is the key
    EXPECT_EQ(back.ReadPixel(5, 4), Rgb(1, 0, 100));
    EXPECT_EQ(back.ReadPixel(3, 3), kGround);               // outside the blit

    back.Fill(kGround);
    ASSERT_TRUE(BltFast(back, 4, 4, sheet, {0, 0, 32, 32}, BltKey::None));
    EXPECT_EQ(back.ReadPixel(4, 4), kKey);                  // the ground layer is copied opaque
    EXPECT_EQ(back.ReadPixel(35, 35), sheet.ReadPixel(31, 31));
}

TEST(SurfaceBlit, ColourKeyIsThePixelAtTheCorner) {
    Surface sheet(4, 4);
    sheet.Fill(Rgb(1, 2, 3));
    sheet.Row(0)[0] = Rgb(255, 150, 150);
    SetSurfaceColorKey(sheet, 0, 0);
    EXPECT_TRUE(sheet.HasColorKey());
    EXPECT_EQ(sheet.ColorKey(), Rgb(255, 150, 150));
}

TEST(SurfaceBlit, ClipsAtEveryEdgeOfSourceAndDestination) {
    const Surface sheet = PatternSheet(64, 48);
    struct Case {
        int x, y;
        SurfaceRect r;
    };
    // With the blit at (-20,-20) from (16,8), destination (0,0) shows source (36,28), and the
    // 64x48 sheet ends after 28 columns and 20 rows. In the first far-out case x + width would be
    // 4,000,000,000, more than a 32-bit int can hold.
    const Case cases[] = {
        {10, 10, {0, 0, 32, 32}},       // inside
        {-7, 5, {0, 0, 32, 32}},        // over the left edge
        {30, 5, {0, 0, 32, 32}},        // over the right edge
        {5, -9, {0, 0, 32, 32}},        // over the top
        {5, 25, {0, 0, 32, 64}},        // over the bottom
        {-20, -20, {16, 8, 96, 96}},    // larger than the destination, every edge
        {3, 3, {48, 32, 32, 32}},       // rectangle passing the sheet's right and bottom ends
        {3, 3, {-10, -4, 32, 32}},      // rectangle starting before the sheet
        {3, 3, {100, 0, 32, 32}},       // rectangle wholly beyond the sheet
        {40, 0, {0, 0, 32, 32}},        // wholly right of the destination
        {0, -40, {0, 0, 32, 32}},       // wholly above
        {2'000'000'000, 2'000'000'000, {2'000'000'000, 0, 2'000'000'000, 64}}, // far out
        {-2'000'000'000, 0, {-2'000'000'000, 0, 2'000'000'000, 64}},
    };
    for (bool keyed : {false, true})
        for (const Case& c : cases) {
            Surface back(40, 30);
            back.Fill(kGround);
            const Surface expected = ExpectedBlit(back, c.x, c.y, sheet, c.r, keyed);
            ASSERT_TRUE(BltFast(back, c.x, c.y, sheet, c.r, keyed ? BltKey::Source : BltKey::None));
            auto diff = FirstDifference(back, expected);
            // GoogleTest evaluates the streamed text only on failure, so diff is dereferenced only
            // when it holds a value.
            EXPECT_FALSE(diff) << "blit at (" << c.x << "," << c.y << ") of rect (" << c.r.x << "," << c.r.y
                               << "," << c.r.width << "," << c.r.height << ") keyed " << keyed
                               << " differs at (" << diff->first << "," << diff->second << ")";
        }
}

TEST(SurfaceBlit, ClipRectangleNarrowsBlitsFillsAndText) {
    const Surface sheet = PatternSheet(32, 32);
    Surface back(40, 30);
    back.Fill(kGround);
    back.SetClipRect({0, 0, 20, 12}); // a map smaller than the buffer
    // Must be computed after the clip rectangle is set and before the blit, since it reads both
    // the clip and the untouched pixels from back.
    const Surface expected = ExpectedBlit(back, 8, 4, sheet, {0, 0, 32, 32}, true);
    BltFast(back, 8, 4, sheet, {0, 0, 32, 32}, BltKey::Source);
    EXPECT_FALSE(FirstDifference(back, expected));
    // The fill asks for columns 15 to 24 and rows 10 to 19; the clip leaves columns 15 to 19 and
    // rows 10 to 11.
    FillRect(back, {15, 10, 10, 10}, Rgb(1, 1, 1));
    EXPECT_EQ(back.ReadPixel(19, 11), Rgb(1, 1, 1));
    EXPECT_EQ(back.ReadPixel(20, 11), kGround);
    EXPECT_EQ(back.ReadPixel(19, 12), kGround);
}

TEST(SurfaceBlit, HeldDeviceContextRefusesBlitsUntilReleased) {
    const Surface sheet = PatternSheet(8, 8);
    Surface back(8, 8);
    {
        SurfaceDC dc(back);
        EXPECT_FALSE(BltFast(back, 0, 0, sheet, {0, 0, 8, 8}, BltKey::None));
        // A refused blit must leave the surface untouched; sheet pixel (1,0) is not a key and
        // would show.
        EXPECT_EQ(back.ReadPixel(1, 0), Rgb(0, 0, 0));
        dc.Release();
        EXPECT_TRUE(BltFast(back, 0, 0, sheet, {0, 0, 8, 8}, BltKey::None));
    }
    EXPECT_FALSE(back.DcHeld());
    EXPECT_EQ(back.ReadPixel(1, 0), sheet.ReadPixel(1, 0));
    EXPECT_FALSE(BltFast(back, 0, 0, back, {0, 0, 8, 8}, BltKey::None));
}

TEST(SurfaceText, GlyphsAdvanceByTheFontWidthAndClip) {
    // A font of two glyphs: 'A' is a full 8x2 block, 'B' a single pixel at its top left.
    static uint8_t glyphs[256 * 2] = {};
    glyphs['A' * 2] = glyphs['A' * 2 + 1] = 0xFF;
    glyphs['B' * 2] = 0x80;
    const BitmapFont font{8, 2, 2, glyphs};
    Surface back(30, 4);
    back.SetClipRect({0, 0, 20, 4});
    SurfaceDC dc(back);
    dc.SelectFont(&font);
    dc.SetTextColor(Rgb(255, 0, 0));
    // With 8 pixels per glyph the letters cover columns -4 to 3, 4 to 11 and 12 to 19, so the last
    // one ends right at the clip edge of 20.
    dc.TextOut(-4, 1, "ABA"); // first glyph half outside, third cut by the clip rectangle
    EXPECT_EQ(back.ReadPixel(0, 1), Rgb(255, 0, 0));
    EXPECT_EQ(back.ReadPixel(3, 2), Rgb(255, 0, 0));
    EXPECT_EQ(back.ReadPixel(4, 1), Rgb(255, 0, 0));   // 'B' at x = -4 + 8
    EXPECT_EQ(back.ReadPixel(5, 1), Rgb(0, 0, 0));
    EXPECT_EQ(back.ReadPixel(12, 1), Rgb(255, 0, 0));  // 'A' at x = 12
    EXPECT_EQ(back.ReadPixel(19, 2), Rgb(255, 0, 0));
    EXPECT_EQ(back.ReadPixel(20, 2), Rgb(0, 0, 0));
    EXPECT_EQ(back.ReadPixel(0, 0), Rgb(0, 0, 0));      // transparent background
}

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(SurfaceDecode, PictureBytesBecomeOpaquePixels) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(2, 1, QColor(200, 100, 50));
    image.setPixelColor(0, 1, QColor(0, 0, 0, 0));
    QByteArray png = PngOf(image);
    Surface s;
    ASSERT_TRUE(DecodeSurface(std::vector<uint8_t>(png.begin(), png.end()), s));
    EXPECT_EQ(s.Width(), 3);
    EXPECT_EQ(s.Height(), 2);
    EXPECT_EQ(s.ReadPixel(0, 0), Rgb(10, 20, 30));
    EXPECT_EQ(s.ReadPixel(2, 1), Rgb(200, 100, 50));
    EXPECT_EQ(s.ReadPixel(0, 1), Rgb(0, 0, 0));

    // A failed decode also empties s, which still held the 3x2 picture.
    EXPECT_FALSE(DecodeSurface({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, s));
    EXPECT_TRUE(s.IsNull());
}

TEST(SurfaceView, PresentShowsTheRegionFromTheOffsetAndBlackBeyondTheSource) {
    Surface back = PatternSheet(50, 40);
    SurfaceView view;
    view.resize(30, 20);
    view.Present(back, 32, 32);
    const QImage& frame = view.Frame();
    ASSERT_EQ(frame.size(), QSize(30, 20));
    // From offset 32 the 50x40 source has 18 columns and 8 rows left, which makes (17,7) the last
    // source pixel in the frame.
    EXPECT_EQ(frame.pixel(0, 0), back.ReadPixel(32, 32));
    EXPECT_EQ(frame.pixel(17, 7), back.ReadPixel(49, 39));
    EXPECT_EQ(frame.pixel(18, 7), Rgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(5, 8), Rgb(0, 0, 0));
}

TEST(SurfaceView, CopyToPictureTakesTheBoxSizeAndShowsBackColourOutside) {
    Surface sheet = PatternSheet(64, 64);
    PictureBox box;
    box.resize(32, 32);
    box.SetBackColor(Rgb(7, 7, 7));
    // Box column c shows source column c + 48 and box row r shows source row r - 8, so the sheet
    // covers columns 0 to 15 and the rows from 8 down.
    CopySurfaceToPicture(&sheet, &box, 48, -8);
    const QImage& picture = box.Picture();
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixel(0, 8), sheet.ReadPixel(48, 0));
    EXPECT_EQ(picture.pixel(15, 31), sheet.ReadPixel(63, 23));
    EXPECT_EQ(picture.pixel(16, 31), Rgb(7, 7, 7));
    EXPECT_EQ(picture.pixel(0, 7), Rgb(7, 7, 7));

    CopySurfaceToPicture(nullptr, &box, 0, 0); // no surface: the box keeps its picture
    EXPECT_EQ(box.Picture().pixel(0, 8), sheet.ReadPixel(48, 0));
}

TEST(SurfaceLoss, ProbeSimulatesALossUntilRemoved) {
    EXPECT_FALSE(SurfacesLost());
    int calls = 0;
    // True for two calls, then false. Each question must run the probe exactly once, or the false
    // answer comes too early.
    SetSurfaceLossProbe([&] { return ++calls <= 2; });
    EXPECT_TRUE(SurfacesLost());
    EXPECT_TRUE(SurfacesLost());
    EXPECT_FALSE(SurfacesLost());
    // The probe refers to the local variable calls, so it must be gone before the test returns.
    SetSurfaceLossProbe(nullptr);
    EXPECT_FALSE(SurfacesLost());
}

} // namespace
} // namespace client
