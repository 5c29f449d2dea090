/*
 * Exercises the GIF code from raw bytes to finished pictures: parsing the blocks, decoding the
 * image data, composing frames on a canvas, changing palettes, mirroring, and encoding a frame as
 * a new file. Apart from the raw decoder test, the inputs are described as a TestGif with its
 * TestFrames and turned into bytes by WriteGif. Those bytes go either to ParseGifStream, whose
 * Frames count from 0, or to GifAnimation, whose frame numbers count from 1. An animation is
 * loaded first, then DecodeRemainingFrames fills in the later frames before their pixels are read.
 */
#include "screens/gif_codec.h"
#include "screens/gif_writer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <random>

namespace client {
namespace {

using test::SolidFrame;
using test::TestFrame;
using test::TestGif;
using test::WriteGif;

constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;
constexpr uint32_t kClear = 0; // see-through canvas pixel

// Rows follow one another without padding: on a canvas 4 wide, pixel (3, 1) is entry 1 * 4 + 3 =
// 7.
uint32_t Pixel(const GifPicture& p, int x, int y) { return p.Pixels[y * p.Width + x]; }

// Uses EXPECT because ASSERT works only in functions that return void; after a failed load the
// caller therefore still goes on, with an animation that holds no frames.
GifAnimation Loaded(const TestGif& gif, bool runMode = true) {
    GifAnimation a;
    EXPECT_TRUE(a.Load(WriteGif(gif), runMode));
    a.DecodeRemainingFrames();
    return a;
}

TEST(GifParse, ReadsFramesTheirControlsAndTheCanvasOfTheirEdges) {
    TestGif gif;
    gif.screenWidth = 200; // the logical screen is not the canvas
    gif.screenHeight = 1;
    gif.loops = 40000;     // past a 16-bit signed count
    TestFrame a = SolidFrame(0, 0, 4, 3, 1);
    a.disposal = 3; // on the first frame it means 0
    a.delay = 7;
    TestFrame b = SolidFrame(2, 1, 5, 4, 2);
    b.disposal = 3;
    b.transparent = 2;
    b.localTable = {0x112233, 0x445566};
    TestFrame c = SolidFrame(1, 0, 1, 1, 0);
    c.control = false;
    gif.frames = {a, b, c};
    const GifStream s = ParseGifStream(WriteGif(gif));
    ASSERT_EQ(s.Frames.size(), 3u);
    // The canvas reaches to the furthest frame edges: width max(0 + 4, 2 + 5, 1 + 1) = 7 and
    // height max(0 + 3, 1 + 4, 0 + 1) = 5.
    EXPECT_EQ(s.CanvasWidth, 7);
    EXPECT_EQ(s.CanvasHeight, 5);
    EXPECT_EQ(s.Loops, 40000);
    EXPECT_EQ(s.Frames[0].Disposal, 0);
    // GIF delays are in hundredths of a second, so 7 becomes 70 ms.
    EXPECT_EQ(s.Frames[0].DelayMs, 70);
    // Table 0 is the global table; the first local table gets number 1.
    EXPECT_EQ(s.Frames[0].TableNumber, 0);
    EXPECT_EQ(s.Frames[1].Disposal, 3);
    EXPECT_EQ(s.Frames[1].Transparent, 1);
    // The index is reported as stored, even though the frame's local table has only entries 0 and
    // 1.
    EXPECT_EQ(s.Frames[1].TransparentIndex, 2);
    EXPECT_EQ(s.Frames[1].TableNumber, 1);
    EXPECT_EQ(s.Frames[1].Left, 2);
    EXPECT_EQ(s.Frames[1].Top, 1);
    EXPECT_EQ(s.Tables[1].Count, 2);
    EXPECT_EQ(s.Tables[1].Entries[1], 0x445566u);
    // A frame without a control block gets no delay and no transparency; the settings of the frame
    // before it must not carry over.
    EXPECT_EQ(s.Frames[2].DelayMs, 0);
    EXPECT_EQ(s.Frames[2].Transparent, 0);
}

TEST(GifParse, LoopBlockOfAnotherSizeKeepsNoLoopCount) {
    TestGif gif;
    gif.frames = {SolidFrame(0, 0, 2, 2, 1)};
    gif.loops = 5;
    // With a block size other than the usual one the count is ignored, but the block must still be
    // stepped over correctly, or the frame behind it would be lost.
    gif.loopsBlockSize = 4;
    EXPECT_EQ(ParseGifStream(WriteGif(gif)).Loops, 0);
    EXPECT_EQ(ParseGifStream(WriteGif(gif)).Frames.size(), 1u);
}

TEST(GifParse, OpaqueControlBlockWithAnIndexByteDoesNotDerailTheWalk) {
    TestGif gif;
    TestFrame a = SolidFrame(0, 0, 2, 2, 1);
    // The index byte is filled in while transparency is off. It must be passed over as part of the
    // block without making the frame transparent.
    a.unusedIndexByte = 0x30;
    gif.frames = {a, SolidFrame(0, 0, 2, 2, 2)};
    const GifStream s = ParseGifStream(WriteGif(gif));
    ASSERT_EQ(s.Frames.size(), 2u);
    EXPECT_EQ(s.Frames[0].Transparent, 0);
}

TEST(GifParse, RefusedFilesHoldNoFrames) {
    TestGif plain;
    plain.frames = {SolidFrame(0, 0, 2, 2, 1)};
    const std::vector<uint8_t> good = WriteGif(plain);

    TestGif noTable = plain;
    noTable.globalTable.clear();
    TestGif huge = plain;
    // 65535 * 65535 is 4294836225, more than a signed 32-bit integer holds, so the size has to be
    // refused before it is used to reserve memory or to index pixels.
    huge.screenWidth = huge.screenHeight = 65535;
    TestFrame hugeFrame;
    hugeFrame.width = hugeFrame.height = 65535;
    hugeFrame.imageData = {8, 2, 0x00, 0x03, 0}; // clear, end
    huge.frames = {hugeFrame};
    TestGif wide = plain;
    // The right edge is 4000 + 97 = 4097, one pixel past the limit.
    wide.frames = {SolidFrame(4000, 0, 97, 1, 1)};
    TestGif png = plain;
    png.signature = "\x89PNG\r\n";

    // "header only" keeps 10 bytes: the 6 of the signature and 4 of the 7 that describe the
    // logical screen.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not a GIF", WriteGif(png)},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
        {"no colour table", WriteGif(noTable)},
        {"65535 x 65535 frame", WriteGif(huge)},
        {"canvas wider than 4096", WriteGif(wide)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ParseGifStream(c.bytes).Frames.empty()) << c.name;
        GifAnimation a;
        EXPECT_FALSE(a.Load(c.bytes, true)) << c.name;
        EXPECT_EQ(a.FrameCount(), 0) << c.name;
    }
    // Lower-case signatures and GIF87a are GIFs.
    TestGif lower = plain;
    lower.signature = "gif87a";
    EXPECT_EQ(ParseGifStream(WriteGif(lower)).Frames.size(), 1u);
}

TEST(GifParse, TruncatedFilesKeepTheFramesBeforeTheCut) {
    TestGif gif;
    gif.frames = {SolidFrame(0, 0, 8, 8, 1), SolidFrame(0, 0, 8, 8, 2)};
    const std::vector<uint8_t> bytes = WriteGif(gif);
    // Every prefix loads or refuses without fault; once frame 2's descriptor is complete it counts.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        GifAnimation a;
        if (a.Load(cut, true)) {
            a.DecodeRemainingFrames();
            // Composing the last frame replays the ones before it, so frames with missing data are
            // drawn as well as decoded.
            a.ComposedCanvas(a.FrameCount());
            EXPECT_LE(a.FrameCount(), 2);
        }
    }
    // The cut falls inside the second frame's image data, so its descriptor is whole and it still
    // counts as a frame.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 8);
    GifAnimation a;
    ASSERT_TRUE(a.Load(cut, true));
    ASSERT_EQ(a.FrameCount(), 2);
    a.DecodeRemainingFrames();
    EXPECT_EQ(a.IndexAt(2, 0, 0), 2); // decoded as far as the data goes
    // Pixels that the data no longer reaches keep index 0.
    EXPECT_EQ(a.IndexAt(2, 7, 7), 0);
}

TEST(GifDecode, StripHoldsEveryFramesOwnIndexesInterlacedOrNot) {
    TestGif gif;
    TestFrame a;
    a.width = 3;
    // Ten rows give all four interlace passes something to carry: rows 0 and 8, then 4, then 2 and
    // 6, then 1, 3, 5, 7 and 9.
    a.height = 10;
    // A cycle of 4 over rows of 3 shifts the pattern from one row to the next, so rows stored in
    // the wrong order show up.
    for (int i = 0; i < 30; ++i) a.pixels.push_back(static_cast<uint8_t>(i % 4));
    TestFrame b = a;
    b.interlaced = true;
    // p and 3 - p are never equal, so reading the other frame's part of the strip fails at every
    // pixel.
    for (auto& p : b.pixels) p = static_cast<uint8_t>(3 - p);
    gif.frames = {a, b};
    GifAnimation anim = Loaded(gif);
    // Frames stand side by side in the strip, so the second starts at the first one's width.
    EXPECT_EQ(anim.Frame(2).StripX, 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(anim.IndexAt(1, x, y), (y * 3 + x) % 4);
            EXPECT_EQ(anim.IndexAt(2, x, y), 3 - (y * 3 + x) % 4);
        }
}

TEST(GifDecode, MalformedCodesStopTheFrameWithoutFault) {
    std::vector<uint8_t> out(16, 0xEE);
    // Code 300 right after a clear code names no entry yet.
    const std::vector<uint8_t> bad = {8, 3, 0x00, 0x59, 0x02, 0};
    EXPECT_FALSE(DecodeGifImageData(bad, 4, 4, false, out.data(), 4));
    // Codes may be at most 12 bits wide, and a minimum size of 12 would already start at 13.
    const std::vector<uint8_t> badSize = {12, 1, 0, 0};
    EXPECT_FALSE(DecodeGifImageData(badSize, 4, 4, false, out.data(), 4));
    // The sub-block announces 200 bytes but only two follow; the decoder must stop at the end of
    // the buffer.
    const std::vector<uint8_t> cut = {8, 200, 1, 2};
    EXPECT_FALSE(DecodeGifImageData(cut, 4, 4, false, out.data(), 4));
}

// Frames drawn with the global table: 0 black, 1 white, 2 red, 3 green.
TEST(GifCompose, AllDisposal2FramesShowTheBackgroundThroughClearedAndTransparentPixels) {
    TestGif gif;
    TestFrame a = SolidFrame(0, 0, 4, 4, 1);
    a.disposal = 2;
    a.transparent = 0;
    a.pixels[0] = 0;
    TestFrame b = SolidFrame(2, 2, 2, 2, 2);
    b.disposal = 2;
    gif.frames = {a, b};
    GifAnimation anim = Loaded(gif);
    EXPECT_TRUE(anim.HasMask());
    GifPicture p = anim.ComposedCanvas(1);
    EXPECT_EQ(Pixel(p, 0, 0), kClear);
    EXPECT_EQ(Pixel(p, 1, 0), kWhite);
    p = anim.ComposedCanvas(2);
    // Frame 2 covers only (2, 2) to (3, 3), so this pixel shows what the disposal of frame 1 left
    // behind.
    EXPECT_EQ(Pixel(p, 1, 1), kClear); // frame 1 disposed to see-through, not black
    EXPECT_EQ(Pixel(p, 3, 3), kRed);
    // Going back must compose afresh from the start; drawing on the canvas of frame 2 would leave
    // red at (3, 3).
    p = anim.ComposedCanvas(1);
    EXPECT_EQ(Pixel(p, 3, 3), kWhite);
}

TEST(GifCompose, PartialFirstFrameLeavesTheRestSeeThroughAndEarlierFramesShowAround) {
    TestGif gif;
    gif.frames = {SolidFrame(1, 1, 2, 2, 1), SolidFrame(0, 0, 2, 2, 2), SolidFrame(2, 2, 2, 2, 3)};
    GifAnimation anim = Loaded(gif);
    // A mask is needed here without any transparent index, because the first frame covers only
    // part of the 4 x 4 canvas.
    EXPECT_TRUE(anim.HasMask());
    GifPicture p = anim.ComposedCanvas(1);
    EXPECT_EQ(Pixel(p, 0, 0), kClear);
    EXPECT_EQ(Pixel(p, 1, 1), kWhite);
    p = anim.ComposedCanvas(3);
    EXPECT_EQ(Pixel(p, 0, 0), kRed);
    // Frame 2 ends at column 1, so the white of frame 1 is still visible here, while (3, 0) below
    // is touched by no frame.
    EXPECT_EQ(Pixel(p, 2, 1), kWhite);
    EXPECT_EQ(Pixel(p, 3, 3), kGreen);
    EXPECT_EQ(Pixel(p, 3, 0), kClear);
}

TEST(GifCompose, Disposal3RestoresWhatWasUnderTheFrame) {
    TestGif gif;
    TestFrame a = SolidFrame(0, 0, 3, 1, 1);
    a.disposal = 3; // first frame: treated as 0, so it stays
    TestFrame b = SolidFrame(1, 0, 1, 1, 2);
    b.disposal = 3;
    TestFrame c = SolidFrame(2, 0, 1, 1, 3);
    c.transparent = 3; // draws nothing
    gif.frames = {a, b, c};
    GifAnimation anim = Loaded(gif);
    EXPECT_EQ(anim.Frame(1).Disposal, 0);
    EXPECT_EQ(Pixel(anim.ComposedCanvas(2), 1, 0), kRed);
    // Before frame 3 is drawn, the red pixel of frame 2 is put back to the white of frame 1. Frame
    // 3 consists wholly of its transparent index, so x = 2 stays white too.
    GifPicture p = anim.ComposedCanvas(3);
    EXPECT_EQ(Pixel(p, 0, 0), kWhite);
    EXPECT_EQ(Pixel(p, 1, 0), kWhite);
    EXPECT_EQ(Pixel(p, 2, 0), kWhite);
}

TEST(GifCompose, OpaqueCoveringFramesNeedNoMaskAndJumpsReplayTheSameCanvas) {
    TestGif gif;
    TestFrame b = SolidFrame(0, 0, 2, 2, 2);
    // All of this frame but its last pixel is transparent. No mask is needed all the same, since
    // the opaque first frame fills the canvas and later frames cannot open holes in it.
    b.transparent = 2;
    b.pixels[3] = 3;
    gif.frames = {SolidFrame(0, 0, 2, 2, 1), b, SolidFrame(0, 0, 1, 1, 0)};
    // One animation visits every frame and the other goes straight to frame 3; both must end with
    // the same canvas.
    GifAnimation stepped = Loaded(gif), jumped = Loaded(gif);
    EXPECT_FALSE(stepped.HasMask());
    stepped.ComposedCanvas(1);
    stepped.ComposedCanvas(2);
    const GifPicture s = stepped.ComposedCanvas(3);
    const GifPicture j = jumped.ComposedCanvas(3);
    EXPECT_EQ(std::vector<uint32_t>(s.Pixels, s.Pixels + 4), std::vector<uint32_t>(j.Pixels, j.Pixels + 4));
    // The canvas starts all white, frame 2 turns the last pixel green and frame 3 the first one
    // black.
    EXPECT_EQ(std::vector<uint32_t>(s.Pixels, s.Pixels + 4), (std::vector<uint32_t>{kBlack, kWhite, kWhite, kGreen}));
}

TEST(GifCompose, EachFrameUsesItsOwnLocalTable) {
    TestGif gif;
    TestFrame a = SolidFrame(0, 0, 1, 1, 1);
    a.localTable = {0x000000, 0x0000FF};
    TestFrame b = SolidFrame(0, 0, 1, 1, 1);
    b.localTable = {0x000000, 0x00FFFF};
    TestFrame c = SolidFrame(0, 0, 1, 1, 1); // the global table again
    gif.frames = {a, b, c};
    GifAnimation anim = Loaded(gif);
    EXPECT_EQ(Pixel(anim.ComposedCanvas(1), 0, 0), 0xFF0000FFu);
    EXPECT_EQ(Pixel(anim.ComposedCanvas(2), 0, 0), 0xFF00FFFFu);
    EXPECT_EQ(Pixel(anim.ComposedCanvas(3), 0, 0), kWhite);

    EXPECT_EQ(anim.PaletteOf(3), nullptr); // no local table
    ASSERT_NE(anim.PaletteOf(2), nullptr);
    // The first call keeps a copy of the tables; the second reports false because a copy is
    // already held.
    EXPECT_TRUE(anim.CacheColorTables());
    EXPECT_FALSE(anim.CacheColorTables());
    // The number of entries must match the table: one colour for a table of two is refused.
    EXPECT_FALSE(anim.SetPaletteEntries(2, std::vector<uint32_t>{1}));
    EXPECT_TRUE(anim.SetPaletteEntries(2, std::vector<uint32_t>{0, 0x123456}));
    // Frame 2 was composed before the change, so this also checks that a new palette is not hidden
    // by an earlier result.
    EXPECT_EQ(Pixel(anim.ComposedCanvas(2), 0, 0), 0xFF123456u);
    // The restore also gives up the kept copy, so a second call has nothing to go back to.
    EXPECT_TRUE(anim.RestoreColorTables(true));
    EXPECT_FALSE(anim.RestoreColorTables(true));
    EXPECT_EQ(Pixel(anim.ComposedCanvas(2), 0, 0), 0xFF00FFFFu);
}

TEST(GifMirror, StyleChangesFlipOnlyTheAxesThatDiffer) {
    TestGif gif;
    TestFrame a;
    a.width = 2;
    a.height = 2;
    a.pixels = {0, 1, 2, 3};
    TestFrame b = a;
    b.left = 2;
    b.top = 1;
    gif.frames = {a, b}; // canvas 4 x 3
    GifAnimation anim = Loaded(gif);
    // Style 1 mirrors left to right. The rows 0 1 / 2 3 become 1 0 / 3 2, and frame 2 moves within
    // the canvas to left 4 - 2 - 2 = 0.
    anim.ApplyMirror(1, 1, 2);
    EXPECT_EQ(anim.IndexAt(1, 0, 0), 1);
    EXPECT_EQ(anim.Frame(2).Left, 0);
    EXPECT_EQ(anim.Frame(2).Top, 1);
    // Style 3 mirrors both ways, but the left-right flip is already in place, so only the rows
    // swap, giving 3 2 / 1 0. Frame 2 moves to top 3 - 1 - 2 = 0.
    anim.ApplyMirror(3, 1, 2); // vertically only
    EXPECT_EQ(anim.IndexAt(1, 0, 0), 3);
    EXPECT_EQ(anim.IndexAt(1, 1, 1), 0);
    EXPECT_EQ(anim.Frame(2).Left, 0);
    EXPECT_EQ(anim.Frame(2).Top, 0);
    EXPECT_EQ(Pixel(anim.ComposedCanvas(2), 0, 0), 0xFF00FF00u); // index 3 of frame 2
}

TEST(GifMirror, FramesWithoutPixelsAreKeptPlacedAndMirroredWithoutFault) {
    // Frames of no height or no width still count and still widen the canvas; when every frame is
    // empty the strip holds no pixel at all.
    TestGif gif;
    TestFrame wide;
    wide.left = 44;
    wide.width = 603;
    wide.height = 0;
    TestFrame low;
    low.top = 3;
    low.width = 0;
    low.height = 0;
    gif.frames = {wide, low};
    for (bool runMode : {true, false}) {
        GifAnimation anim;
        ASSERT_TRUE(anim.Load(WriteGif(gif), runMode)) << runMode;
        anim.DecodeRemainingFrames();
        ASSERT_EQ(anim.FrameCount(), 2);
        // Empty frames still count by their edges: width 44 + 603 = 647, and height 3 from the
        // second frame's top alone.
        EXPECT_EQ(anim.CanvasWidth(), 647);
        EXPECT_EQ(anim.CanvasHeight(), 3);
        EXPECT_EQ(anim.Frame(2).StripX, 603);
        anim.ApplyMirror(3, 1, 2);
        // Mirrored places are canvas size minus offset minus frame size: 647 - 44 - 603 = 0 for
        // the first frame and 647 - 0 - 0 = 647 for the second, which lies on the canvas edge.
        EXPECT_EQ(anim.Frame(1).Left, 0);
        EXPECT_EQ(anim.Frame(1).Top, 3);
        EXPECT_EQ(anim.Frame(2).Left, 647);
        EXPECT_EQ(anim.Frame(2).Top, 0);
        EXPECT_EQ(anim.FramePicture(1).Height, 0);
        if (!runMode) continue;
        const GifPicture canvas = anim.ComposedCanvas(2);
        // Has to stop the test on a mismatch, because the next line reads exactly 647 * 3 pixels
        // from the canvas.
        ASSERT_EQ(canvas.Width * canvas.Height, 647 * 3);
        EXPECT_TRUE(std::all_of(canvas.Pixels, canvas.Pixels + 647 * 3, [](uint32_t p) { return p == kClear; }));
    }
}

TEST(GifEncode, FramePictureRoundTripsThroughOurDecoderAndQtsReader) {
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    const uint32_t palette[4] = {0x102030, 0xFFEEDD, 0x00FF80, 0x808080};
    std::vector<uint32_t> table(256);
    // The lowest byte is 5 * i modulo 256, which differs for all 256 values of i, so no two
    // entries share a colour and a wrong index always shows as a wrong colour.
    for (size_t i = 0; i < 256; ++i) table[i] = (static_cast<uint32_t>(i) * 0x010305u) & 0xFFFFFF;
    struct Case {
        int width, height, colours;
    } cases[] = {{64, 64, 256}, {300, 40, 4}, {1, 1, 2}};
    for (const Case& c : cases) {
        TestGif gif;
        gif.globalTable = c.colours == 256 ? table : std::vector<uint32_t>(palette, palette + c.colours);
        TestFrame f;
        f.width = c.width;
        f.height = c.height;
        // The cases differ in how well they compress: random noise in 256 colours, runs of 37
        // equal pixels broken by stray ones in 4 colours, and a single pixel.
        for (int i = 0; i < c.width * c.height; ++i)
            f.pixels.push_back(static_cast<uint8_t>(c.colours == 4 ? (rng() % 97 < 90 ? i / 37 % 4 : rng() % 4)
                                                                  : rng() % static_cast<unsigned>(c.colours)));
        gif.frames = {f};
        GifAnimation anim = Loaded(gif);
        const std::vector<uint8_t> encoded = anim.EncodeFramePicture(1);

        GifAnimation back;
        ASSERT_TRUE(back.Load(encoded, true));
        // Qt decodes the same bytes independently, which catches an encoding error that our own
        // decoder would happen to undo.
        QImage qt = QImage::fromData(encoded.data(), static_cast<int>(encoded.size()), "GIF");
        ASSERT_FALSE(qt.isNull());
        qt = qt.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(qt.width(), c.width);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint8_t index = f.pixels[static_cast<size_t>(y * c.width + x)];
                // No DecodeRemainingFrames call was made on this animation: the first frame must
                // be readable straight after Load.
                ASSERT_EQ(back.IndexAt(1, x, y), index) << c.width << " " << x << "," << y;
                ASSERT_EQ(qt.pixel(x, y) & 0xFFFFFF, gif.globalTable[index]) << c.width << " " << x << "," << y;
            }
    }
}

TEST(GifEncode, TransparentFrameKeepsItsTransparentIndex) {
    TestGif gif;
    TestFrame f = SolidFrame(0, 0, 2, 1, 1);
    f.transparent = 1;
    f.pixels[0] = 2;
    gif.frames = {f};
    GifAnimation anim = Loaded(gif);
    const std::vector<uint8_t> encoded = anim.EncodeFramePicture(1);
    const QImage qt = QImage::fromData(encoded.data(), static_cast<int>(encoded.size()), "GIF")
                          .convertToFormat(QImage::Format_ARGB32);
    // Index 2 stays opaque red, while the second pixel holds the transparent index 1 and must come
    // back with alpha 0.
    EXPECT_EQ(qt.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(qt.pixel(1, 0)), 0);
}

} // namespace
} // namespace client
