// Pixel surfaces, clipped blits and the text device context. Only DecodeSurface touches Qt (the
// picture decoder); everything else is plain memory work.
#include "platform/surface.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QImage>

#include <algorithm>
#include <cstring>

namespace client {
namespace {

// Intersection of two rectangles, computed in 64 bits so that far-out coordinates cannot overflow.
struct Span {
    long long x0, y0, x1, y1; // half-open
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// A negative size counts as 0 and gives an empty span. With x = 2147483647 and width 10 the right
// edge is 2147483657, which an int could not hold.
Span SpanOf(SurfaceRect r) {
    return {r.x, r.y, static_cast<long long>(r.x) + std::max(r.width, 0),
            static_cast<long long>(r.y) + std::max(r.height, 0)};
}

// Rectangles that do not meet give crossed edges, not zeros: 0..4 and 6..9 give x0 = 6 and x1 = 4.
// Test Empty() before using a width or height.
Span Intersect(Span a, Span b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::function<bool()>& LossProbe() {
    static std::function<bool()> probe;
    return probe;
}

} // namespace

void Surface::Create(int width, int height) {
    if (width < 1 || height < 1) {
        Release();
        return;
    }
    width_ = width;
    height_ = height;
    // assign rather than resize, so that pixels of an earlier picture are overwritten too.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    clip_ = {0, 0, width, height};
    hasColorKey_ = false;
    colorKey_ = 0;
}

void Surface::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    clip_ = {};
    hasColorKey_ = false;
    colorKey_ = 0;
}

Pixel Surface::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x];
}

void Surface::Fill(Pixel colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour | 0xFF000000u);
}

// The new clip replaces the old one instead of narrowing it further, so a larger rectangle opens
// the surface up again. On a 100 by 50 surface, {-10, 5, 30, 100} spans x 0..20 and y 5..50 and is
// stored as {0, 5, 20, 45}.
void Surface::SetClipRect(SurfaceRect clip) {
    Span s = Intersect(SpanOf(clip), Span{0, 0, width_, height_});
    if (s.Empty()) {
        clip_ = {0, 0, 0, 0};
        return;
    }
    clip_ = {static_cast<int>(s.x0), static_cast<int>(s.y0), static_cast<int>(s.x1 - s.x0),
             static_cast<int>(s.y1 - s.y0)};
}

bool BltFast(Surface& dest, int x, int y, const Surface& src, SurfaceRect source, BltKey key) {
    // Refusing a blit onto itself is what makes memcpy and the __restrict pointers below valid.
    if (&dest == &src || dest.DcHeld() || src.DcHeld()) return false;
    // The source part that exists, and where it lands.
    Span s = Intersect(SpanOf(source), Span{0, 0, src.Width(), src.Height()});
    if (s.Empty()) return true;
    // What was cut from the source's left or top moves the landing point by as much: x = 10 with
    // source.x = -3 gives s.x0 = 0 and dx = 13.
    long long dx = static_cast<long long>(x) + (s.x0 - source.x);
    long long dy = static_cast<long long>(y) + (s.y0 - source.y);
    // Then the part of that which lands inside the destination's clip rectangle.
    Span d = Intersect(Span{dx, dy, dx + (s.x1 - s.x0), dy + (s.y1 - s.y0)}, SpanOf(dest.ClipRect()));
    if (d.Empty()) return true;
    // A cut at the destination moves the source start in turn: dx = -5 against a clip starting at
    // 0 skips five pixels, so sx = s.x0 + 5.
    const int sx = static_cast<int>(s.x0 + (d.x0 - dx));
    const int sy = static_cast<int>(s.y0 + (d.y0 - dy));
    const int w = static_cast<int>(d.x1 - d.x0);
    const int h = static_cast<int>(d.y1 - d.y0);
    const int tx = static_cast<int>(d.x0);
    const int ty = static_cast<int>(d.y0);

    if (key == BltKey::Source && src.HasColorKey()) {
        const Pixel k = src.ColorKey();
        for (int row = 0; row < h; ++row) {
            // Source and destination are different surfaces, so the rows never overlap: four
            // pixels at a time where the processor has vector registers, then the rest.
            const Pixel* __restrict from = src.Row(sy + row) + sx;
            Pixel* __restrict to = dest.Row(ty + row) + tx;
            int i = 0;
#if defined(__SSE2__)
            const __m128i key4 = _mm_set1_epi32(static_cast<int>(k));
            // With w = 10 this loop does pixels 0 to 7 and leaves 8 and 9 to the scalar loop.
            // Loads and stores are the unaligned kind because sx and tx can start anywhere in a
            // row.
            for (; i + 4 <= w; i += 4) {
                __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
                __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
                // Each lane becomes all ones where the source equals the key, else zero. The AND
                // then keeps the destination in keyed lanes and the ANDNOT keeps the source in the
                // others.
                __m128i keyed = _mm_cmpeq_epi32(f, key4);
                __m128i out = _mm_or_si128(_mm_and_si128(keyed, t), _mm_andnot_si128(keyed, f));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), out);
            }
#endif
            for (; i < w; ++i) to[i] = from[i] == k ? to[i] : from[i];
        }
    } else {
        for (int row = 0; row < h; ++row)
            std::memcpy(dest.Row(ty + row) + tx, src.Row(sy + row) + sx, static_cast<size_t>(w) * sizeof(Pixel));
    }
    return true;
}

void FillRect(Surface& dest, SurfaceRect rect, Pixel colour) {
    // SetClipRect keeps the clip inside the surface, so this one intersection also bounds the row
    // and column pointers below.
    Span d = Intersect(SpanOf(rect), SpanOf(dest.ClipRect()));
    if (d.Empty()) return;
    colour |= 0xFF000000u;
    for (long long row = d.y0; row < d.y1; ++row) {
        Pixel* line = dest.Row(static_cast<int>(row));
        std::fill(line + d.x0, line + d.x1, colour);
    }
}

void SetSurfaceColorKey(Surface& surface, int x, int y) {
    // Outside the surface ReadPixel gives 0, which SetColorKey turns into opaque black, so black
    // becomes the key.
    surface.SetColorKey(surface.ReadPixel(x, y));
}

bool DecodeSurface(const std::vector<uint8_t>& bytes, Surface& out) {
    out.Release();
    QImage image;
    if (bytes.empty() || !image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return false;
    // Transparent pixels of a picture with alpha show as black on an opaque surface.
    if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() < 1 || image.height() < 1) return false;
    out.Create(image.width(), image.height());
    // The toolkit's RGB32 rows are 0xFFRRGGBB already: each row is copied whole.
    const size_t rowBytes = static_cast<size_t>(image.width()) * sizeof(Pixel);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out.Row(y), image.constScanLine(y), rowBytes);
    return true;
}

SurfaceDC::SurfaceDC(Surface& surface) : surface_(&surface) {
    // A count, not a flag: with two contexts on one surface, blits stay refused until both are
    // released. The surface must outlive the context, which writes to it on release.
    ++surface.dcHeld_;
}

void SurfaceDC::Release() {
    if (!surface_) return;
    --surface_->dcHeld_;
    // Clearing the pointer keeps the destructor from lowering the count a second time after an
    // explicit Release.
    surface_ = nullptr;
}

void SurfaceDC::TextOut(int x, int y, std::string_view text) {
    if (!surface_ || !font_ || !font_->glyphs || font_->height < 1) return;
    const Span clip = SpanOf(surface_->ClipRect());
    // A glyph row is one byte, so it has at most 8 pixels to draw.
    const int advance = std::clamp(font_->advance, 1, 8);
    long long cx = x;
    // Read as unsigned, since a signed char from 0x80 up would index before the glyph table.
    for (unsigned char c : text) {
        if (cx >= clip.x1) break;
        // A character wholly left of the clip is skipped but still advances cx; one that straddles
        // the edge is trimmed pixel by pixel below.
        if (cx + advance > clip.x0) {
            const uint8_t* glyph = font_->glyphs + static_cast<size_t>(c) * static_cast<size_t>(font_->height);
            for (int r = 0; r < font_->height; ++r) {
                const long long py = static_cast<long long>(y) + r;
                if (py < clip.y0 || py >= clip.y1 || glyph[r] == 0) continue;
                Pixel* line = surface_->Row(static_cast<int>(py));
                for (int b = 0; b < advance; ++b) {
                    const long long px = cx + b;
                    // The mask walks from bit 7 down: a glyph row of 0xA0 sets the pixels at cx
                    // and cx + 2.
                    if ((glyph[r] & (0x80u >> b)) && px >= clip.x0 && px < clip.x1) line[px] = textColor_;
                }
            }
        }
        cx += advance;
    }
}

void SurfaceDC::FillRect(SurfaceRect rect, Pixel colour) {
    // The qualifier is needed because this member hides the free function of the same name.
    if (surface_) client::FillRect(*surface_, rect, colour);
}

bool SurfacesLost() {
    auto& probe = LossProbe();
    // An empty std::function throws when called, hence the test first.
    return probe ? probe() : false;
}

void SetSurfaceLossProbe(std::function<bool()> probe) {
    LossProbe() = std::move(probe);
}

} // namespace client
