/*
 * Checks drawn game text against the fixed font's own glyph table. GlyphBit and TextCovers predict
 * which pixels a string sets, and the outline test compares every pixel around the drawn text with
 * that prediction. The remaining tests read the font table, compare two drawings, or check palette
 * entries and the error for a bad index.
 */
#include "core/game_text.h"
#include "platform/error.h"
#include "platform/game_font.h"

#include <gtest/gtest.h>

#include <string>

namespace client {
namespace {

// The table has one byte per row, highest bit leftmost. Positions outside the cell give false, so
// TextCovers can probe every character without first finding the right one.
bool GlyphBit(unsigned char c, int col, int row) {
    if (col < 0 || col >= 8 || row < 0 || row >= kFixedFont.height) return false;
    return kFixedFont.glyphs[c * kFixedFont.height + row] & (0x80u >> col);
}

// Whether text drawn with its first cell at (x, y) sets pixel (px, py).
bool TextCovers(std::string_view text, int x, int y, int px, int py) {
    for (size_t i = 0; i < text.size(); ++i)
        if (GlyphBit(static_cast<unsigned char>(text[i]), px - x - 8 * static_cast<int>(i), py - y)) return true;
    return false;
}

TEST(GameText, OutlinedTextIsTheColourOverAOnePixelBlackRim) {
    constexpr Pixel kGround = Rgb(60, 60, 60);
    const std::string name = "Ab\xE9";
    Surface back(200, 100);
    back.Fill(kGround);
    {
        SurfaceDC dc(back);
        CreateGameFont("Fixedsys", 18);
        DrawOutlinedText(dc, 100, 50, name, QBColor(12));
    }
    int red = 0;
    for (int py = 40; py < 70; ++py)
        for (int px = 90; px < 130; ++px) {
            const bool glyph = TextCovers(name, 100, 50, px, py);
            // Only the four direct neighbours of a glyph pixel form the rim; a pixel touching the
            // glyph at a corner keeps the ground colour.
            const bool rim = TextCovers(name, 100, 50, px - 1, py) || TextCovers(name, 100, 50, px + 1, py) ||
                             TextCovers(name, 100, 50, px, py - 1) || TextCovers(name, 100, 50, px, py + 1);
            const Pixel expected = glyph ? Rgb(255, 0, 0) : rim ? Rgb(0, 0, 0) : kGround;
            ASSERT_EQ(back.ReadPixel(px, py), expected) << "at (" << px << "," << py << ")";
            red += glyph;
        }
    // Without this count, an all-zero font table would predict bare ground everywhere and the loop
    // could pass with nothing drawn.
    EXPECT_GT(red, 20);
}

TEST(GameText, FontIsMonospacedAtEightPixelsWithEveryPrintableGlyph) {
    EXPECT_EQ(kFixedFont.advance, 8);
    // Every printable Windows-1252 character but the space draws something.
    for (int c = 0x21; c < 0x100; ++c) {
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0xA0 || c == 0xAD)
            continue;
        bool any = false;
        for (int r = 0; r < kFixedFont.height; ++r) any |= kFixedFont.glyphs[c * kFixedFont.height + r] != 0;
        EXPECT_TRUE(any) << "glyph " << c;
    }
    // Text of n characters spans 8n pixels: "W" repeated stays inside its cells.
    Surface back(64, 20);
    SurfaceDC dc(back);
    dc.SelectFont(&kFixedFont);
    dc.SetTextColor(Rgb(255, 255, 255));
    // Three cells from x = 8 fill columns 8 to 31, so columns 7 and 32 must stay black.
    dc.TextOut(8, 0, "WWW");
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(back.ReadPixel(7, y), Rgb(0, 0, 0));
        EXPECT_EQ(back.ReadPixel(32, y), Rgb(0, 0, 0));
    }
}

TEST(GameText, PositionsRoundHalfToEven) {
    struct Case {
        double x;
        int drawnAt;
    };
    for (Case c : {Case{100.5, 100}, Case{101.5, 102}, Case{99.4, 99}, Case{-0.6, -1}}) {
        Surface a(140, 20), b(140, 20);
        SurfaceDC da(a), db(b);
        // Adding 20 keeps -0.6 on the surface, and an even offset leaves ties falling the same
        // way: 120.5 goes to 120, 121.5 to 122.
        DrawOutlinedText(da, c.x + 20, 2, "Hi", QBColor(15));
        DrawOutlinedText(db, c.drawnAt + 20, 2, "Hi", QBColor(15));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 140; ++x) ASSERT_EQ(a.ReadPixel(x, y), b.ReadPixel(x, y)) << c.x;
    }
}

TEST(GameText, SixteenColourTable) {
    EXPECT_EQ(QBColor(0), Rgb(0, 0, 0));
    EXPECT_EQ(QBColor(1), Rgb(0, 0, 128));
    EXPECT_EQ(QBColor(7), Rgb(192, 192, 192));
    EXPECT_EQ(QBColor(8), Rgb(128, 128, 128));
    EXPECT_EQ(QBColor(9), Rgb(0, 0, 255));
    EXPECT_EQ(QBColor(14), Rgb(255, 255, 0));
    EXPECT_EQ(QBColor(15), Rgb(255, 255, 255));
    for (int bad : {-1, 16}) {
        try {
            QBColor(bad);
            ADD_FAILURE() << bad;
        } catch (const ClientError& e) {
            EXPECT_EQ(e.number, 5);
        }
    }
}

} // namespace
} // namespace client
