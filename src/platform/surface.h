// Drawing surfaces of the game view: 32-bit pixel buffers (0xFFRRGGBB, rows top to bottom, no
// padding) with the few operations the drawing code uses: opaque and source-colour-keyed fast blits,
// colour fills, a one-pixel read, and a scoped device context for text.
//
// Invariants:
// - Every blit and fill is clipped: the source rectangle to the source surface, the destination to
//   the destination's clip rectangle (the whole surface unless narrowed). Nothing is ever read or
//   written outside a buffer, whatever the coordinates; the part of a blit that fits is drawn.
// - Every stored pixel has alpha 0xFF, so the colour key compares whole pixel values.
// - While a SurfaceDC is held on a surface, blits to or from that surface are refused (false),
//   as a busy surface refuses them: text and blits alternate, each released before the other.
// - Blits and text allocate nothing; only Create and decoding allocate.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace client {

using Pixel = uint32_t; // 0xFFRRGGBB

constexpr Pixel Rgb(int red, int green, int blue) {
    return 0xFF000000u | (static_cast<Pixel>(red & 0xFF) << 16) | (static_cast<Pixel>(green & 0xFF) << 8) |
           static_cast<Pixel>(blue & 0xFF);
}
constexpr int RedOf(Pixel p) { return static_cast<int>((p >> 16) & 0xFF); }
constexpr int GreenOf(Pixel p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int BlueOf(Pixel p) { return static_cast<int>(p & 0xFF); }

// A rectangle by its top-left corner and size, in pixels.
struct SurfaceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SurfaceRect&) const = default;
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height) { Create(width, height); }

    // Makes a black surface of that size (a size below 1 gives an empty surface), without colour
    // key, clipped to its bounds.
    void Create(int width, int height);
    void Release();
    bool IsNull() const { return width_ == 0 || height_ == 0; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const Pixel* Row(int y) const {
        return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    }

    // The one-pixel lock: the pixel at (x, y), or 0 (no colour at all) outside the surface.
    Pixel ReadPixel(int x, int y) const;

    void Fill(Pixel colour);

    // The source colour key used by keyed blits from this surface.
    void SetColorKey(Pixel key) {
        colorKey_ = key | 0xFF000000u;
        hasColorKey_ = true;
    }
    void ClearColorKey() { hasColorKey_ = false; }
    bool HasColorKey() const { return hasColorKey_; }
    Pixel ColorKey() const { return colorKey_; }

    // Narrows where blits, fills and text may write (intersected with the bounds).
    void SetClipRect(SurfaceRect clip);
    SurfaceRect ClipRect() const { return clip_; }

    bool DcHeld() const { return dcHeld_ > 0; }

private:
    friend class SurfaceDC;
    std::vector<Pixel> pixels_;
    int width_ = 0;
    int height_ = 0;
    SurfaceRect clip_;
    Pixel colorKey_ = 0;
    bool hasColorKey_ = false;
    int dcHeld_ = 0;
};

enum class BltKey { None, Source };

// Copies `source` (a rectangle of `src`) to (x, y) of `dest`; with BltKey::Source the pixels equal
// to the source's colour key are left out (no key set: copied opaque). False when a surface is
// busy (device context held) or both are the same surface; clipping never makes it fail.
bool BltFast(Surface& dest, int x, int y, const Surface& src, SurfaceRect source, BltKey key);

// Fills a rectangle of `dest`, clipped.
void FillRect(Surface& dest, SurfaceRect rect, Pixel colour);

// Reads the pixel (x, y) and makes it the surface's source colour key.
void SetSurfaceColorKey(Surface& surface, int x, int y);

// Decodes picture bytes (PNG, BMP, GIF, JPEG) into `out`. False when they are no picture; `out`
// is then left empty.
bool DecodeSurface(const std::vector<uint8_t>& bytes, Surface& out);

// A monospaced bitmap font: one glyph per Windows-1252 byte, `advance` pixels wide (at most 8),
// `height` rows; row r of glyph c is `glyphs[c * height + r]`, bit 7 the leftmost pixel.
struct BitmapFont {
    int advance = 8;
    int height = 0;
    int ascent = 0;
    const uint8_t* glyphs = nullptr;
};

// A device context on a surface, held for as long as the object lives. Text is drawn with a
// transparent background: only the set pixels of each glyph are written.
class SurfaceDC {
public:
    explicit SurfaceDC(Surface& surface);
    ~SurfaceDC() { Release(); }
    SurfaceDC(const SurfaceDC&) = delete;
    SurfaceDC& operator=(const SurfaceDC&) = delete;

    // Gives the surface back before the object ends; later calls draw nothing.
    void Release();
    bool Held() const { return surface_ != nullptr; }

    void SelectFont(const BitmapFont* font) { font_ = font; }
    const BitmapFont* Font() const { return font_; }
    void SetTextColor(Pixel colour) { textColor_ = colour | 0xFF000000u; }

    // Draws Windows-1252 text with the cell of its first character at (x, y), top-left aligned.
    void TextOut(int x, int y, std::string_view text);
    void FillRect(SurfaceRect rect, Pixel colour);

private:
    Surface* surface_;
    const BitmapFont* font_ = nullptr;
    Pixel textColor_ = 0xFF000000u;
};

// The cooperative-level test: true while the surfaces are lost and must be restored. Never true on
// this platform; tests install a probe to simulate a loss (nullptr removes it).
bool SurfacesLost();
void SetSurfaceLossProbe(std::function<bool()> probe);

} // namespace client
