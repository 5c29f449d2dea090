// GIF decoding and frame composition for the animated-picture control, in std types only.
//
// A GifAnimation owns one animation: the frame table (frames 1..FrameCount), the colour tables
// (table 0 the global one, 1..k the local ones in file order), the frame strip (every frame's own
// palette indexes side by side, frame 1 at x = 0) and, for animations in run mode, the canvas on
// which frames are composed by their disposal methods.
//
// Invariants: the canvas is the smallest rectangle holding every kept frame (the logical-screen
// size of the file is not used), is at most 4096 x 4096 pixels, and every frame lies inside it,
// mirrored or not. Pictures handed out are 32-bit premultiplied ARGB words (0xAARRGGBB) whose
// alpha is 0 (transparent, colour black) or 255. Colour tables hold 0x00RRGGBB words: blue in the
// low byte, then green, red and a zero byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace client {

// Canvas limits: a file asking for more is refused as holding no frame.
inline constexpr int32_t kGifMaxCanvasSide = 4096;
inline constexpr int64_t kGifMaxCanvasPixels = int64_t{16} * 1024 * 1024;
// The frame strip (sum of frame widths x the largest height) is refused past this many pixels.
inline constexpr int64_t kGifMaxStripPixels = int64_t{64} * 1024 * 1024;

struct GifFrameInfo {
    int32_t Left = 0, Top = 0;     // position on the canvas
    int32_t Width = 0, Height = 0; // frame size
    int32_t DelayMs = 0;           // graphic control delay x 10, 0 without one
    int32_t TableNumber = 0;       // 0 = global table, n = n-th local table of the file
    int32_t StripX = 0;            // x of the frame's first column in the strip
    uint8_t TransparentIndex = 0;
    uint8_t Transparent = 0; // 1 when the frame has a transparent index
    uint8_t Disposal = 0;    // 0..3
};

struct GifColorTable {
    std::array<uint32_t, 256> Entries{}; // 0x00RRGGBB, zero past Count
    int32_t Count = 0;                   // 2, 4, ... 256; 0 for an absent global table
};

// Where a kept frame's bytes lie in the file.
struct GifFrameExtent {
    size_t DescriptorPos = 0; // the 0x2C byte
    size_t Length = 0;        // descriptor to the end of the image data (cut at the end of the file)
};

// The block walk over a file: frames, tables, extents, canvas size and loop count.
struct GifStream {
    std::vector<GifFrameInfo> Frames; // frame n at [n - 1]
    std::vector<GifFrameExtent> Extents;
    std::vector<GifColorTable> Tables; // [0] global (Count 0 when absent), then the local ones
    int32_t CanvasWidth = 0, CanvasHeight = 0;
    int32_t Loops = 0; // from the NETSCAPE2.0 block, 0..65535
};

// Walks the blocks of `data`. No frames (and an empty result) for a file that is not a GIF, a frame
// without any colour table, a canvas past the limits or a file without a kept frame. A file cut
// short keeps the frames read before its end.
GifStream ParseGifStream(std::span<const uint8_t> data);

// Decodes the LZW image data of a frame (starting at its minimum-code-size byte, `data` ends where
// the frame's bytes end) into `out`, row by row with `stride` bytes between rows, de-interlacing
// when asked. Pixels the data does not reach are left as they are. False on a malformed stream
// (the pixels decoded before the fault are kept).
bool DecodeGifImageData(std::span<const uint8_t> data, int32_t width, int32_t height, bool interlaced,
                        uint8_t* out, size_t stride);

// LZW-encodes palette indexes with a minimum code size of 8, packed in sub-blocks of at most 254
// bytes and ended by a zero-length block (the minimum-code-size byte included).
std::vector<uint8_t> EncodeGifImageData(std::span<const uint8_t> indexes);

// A picture ready to draw: `Pixels` has Width x Height premultiplied ARGB words, row by row.
struct GifPicture {
    const uint32_t* Pixels = nullptr;
    int32_t Width = 0, Height = 0;
};

class GifAnimation {
public:
    // Parses `data` (kept until ReleaseData) and builds the strip with frame 1 decoded. In run mode
    // an animation of two or more frames gets a canvas, and a mask when it has transparent areas.
    // In design mode only frame 1 is kept. False, with everything released, when there is no frame.
    bool Load(std::vector<uint8_t> data, bool runMode);
    // Decodes frames 2..FrameCount into the strip (the deferred second pass).
    void DecodeRemainingFrames();
    // Drops the file bytes and extents once every frame is decoded.
    void ReleaseData();
    void Release();

    int32_t FrameCount() const { return static_cast<int32_t>(frames_.size()); }
    const GifFrameInfo& Frame(int32_t n) const { return frames_.at(static_cast<size_t>(n - 1)); }
    int32_t CanvasWidth() const { return canvasWidth_; }
    int32_t CanvasHeight() const { return canvasHeight_; }
    int32_t Loops() const { return loops_; }
    bool HasCanvas() const { return hasCanvas_; }
    bool HasMask() const { return hasMask_; }
    bool RemainingDecoded() const { return decodedFrames_ == FrameCount(); }
    const std::vector<uint8_t>& Data() const { return data_; }
    // The palette index of pixel (x, y) of frame n (frame coordinates).
    uint8_t IndexAt(int32_t n, int32_t x, int32_t y) const;

    // Colour tables addressed as the palette methods do: 0 the global table, n the local table of
    // frame n. Nullptr when there is no such table.
    const GifColorTable* PaletteOf(int32_t frameIndex) const;
    bool SetPaletteEntries(int32_t frameIndex, std::span<const uint32_t> entries);
    bool CacheColorTables();
    bool RestoreColorTables(bool releaseCache);

    // Brings frames first..last to mirror style `style` (bit 0 horizontal, bit 1 vertical) from the
    // style each has: their strip areas are flipped in place and their positions mirrored within the
    // canvas. A frame decoded later takes the style it already has.
    void ApplyMirror(int32_t style, int32_t first, int32_t last);
    int32_t MirrorOf(int32_t n) const { return mirror_.at(static_cast<size_t>(n - 1)); }

    // Run mode with a canvas: the canvas composed up to frame n (disposals of the frames before it
    // applied, frame n drawn). Composition steps on from the last composed frame when n follows it
    // and replays from frame 1 otherwise, so the result does not depend on how often it is asked.
    GifPicture ComposedCanvas(int32_t n);
    // Frame n alone, its transparent index see-through.
    GifPicture FramePicture(int32_t n);
    // Forgets the composed canvas (after a palette or mirror change).
    void InvalidateComposition() { composedFrame_ = 0; }

    // A complete one-frame GIF89a file of frame n.
    std::vector<uint8_t> EncodeFramePicture(int32_t n) const;

private:
    void DecodeFrame(int32_t n);
    void FlipStripArea(int32_t n, bool horizontal, bool vertical);
    void ComposeBefore(int32_t n);
    void DrawOntoCanvas(int32_t n);
    void ComposeAfter(int32_t n);
    uint32_t ClearPixel() const { return hasMask_ ? 0u : 0xFF000000u; }

    std::vector<uint8_t> data_;
    std::vector<GifFrameExtent> extents_;
    std::vector<GifFrameInfo> frames_;
    std::vector<int32_t> mirror_; // style each frame's pixels and position are in
    bool runMode_ = true;
    std::vector<GifColorTable> tables_;
    std::vector<GifColorTable> cachedTables_;
    bool hasCache_ = false;
    int32_t canvasWidth_ = 0, canvasHeight_ = 0;
    int32_t loops_ = 0;
    bool hasCanvas_ = false, hasMask_ = false;

    std::vector<uint8_t> strip_;
    int32_t stripWidth_ = 0, stripHeight_ = 0;
    int32_t decodedFrames_ = 0;

    std::vector<uint32_t> canvas_;
    int32_t composedFrame_ = 0;        // frame last drawn onto the canvas, 0 for none
    std::vector<uint32_t> savedPixels_; // under a disposal-3 frame
    std::vector<uint32_t> framePixels_; // FramePicture's buffer
};

} // namespace client
