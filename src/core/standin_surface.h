// TEMPORARY: the surface operations and named sheets the drawing uses, until the real surfaces
// land (same names and shapes).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace client {
// Kept apart from the real surface types so the two never meet in one program.
namespace standin {

using Pixel = uint32_t;
// Each component keeps only its low 8 bits, so 256 becomes 0 instead of spilling into its
// neighbour. Alpha is fixed at 0xFF: Rgb(255, 128, 0) gives 0xFFFF8000.
constexpr Pixel Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
           static_cast<Pixel>(b & 0xFF);
}
struct SurfaceRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Surface {
public:
    Surface() = default;
    Surface(int w, int h) { Create(w, h); }
    void Create(int w, int h) {
        w_ = w, h_ = h;
        // Every pixel is reset to opaque black and earlier Row pointers may dangle, but a colour
        // key set before stays in force.
        px_.assign(static_cast<size_t>(w * h), 0xFF000000u);
    }
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Outside the surface the result is 0, which no Rgb value equals because of its alpha.
    Pixel ReadPixel(int x, int y) const {
        return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0 : px_[static_cast<size_t>(y * w_ + x)];
    }
    // Does no bounds check, so callers clip y first, as BltFast and FillRect do.
    Pixel* Row(int y) { return px_.data() + static_cast<size_t>(y * w_); }
    const Pixel* Row(int y) const { return px_.data() + static_cast<size_t>(y * w_); }
    void Fill(Pixel c) { std::fill(px_.begin(), px_.end(), c); }
    void SetColorKey(Pixel k) { key_ = k, hasKey_ = true; }
    bool HasColorKey() const { return hasKey_; }
    Pixel ColorKey() const { return key_; }

private:
    int w_ = 0, h_ = 0;
    std::vector<Pixel> px_;
    Pixel key_ = 0;
    bool hasKey_ = false;
};

enum class BltKey { None, Source };

// Clips in source coordinates against the rectangle, the source and the destination at once. With
// x = -5, r.x = 0, a width of 32 and a destination 20 wide, x0 is 5 and x1 is 25, so source
// columns 5..24 land on 0..19. If nothing remains, the loops do not run and the result is still
// true.
inline bool BltFast(Surface& dest, int x, int y, const Surface& src, SurfaceRect r, BltKey key) {
    int x0 = std::max({r.x, 0, r.x - x}), y0 = std::max({r.y, 0, r.y - y});
    int x1 = std::min({r.x + r.width, src.Width(), r.x + dest.Width() - x});
    int y1 = std::min({r.y + r.height, src.Height(), r.y + dest.Height() - y});
    // Asking for a keyed copy from a source without a colour key copies every pixel.
    bool keyed = key == BltKey::Source && src.HasColorKey();
    for (int sy = y0; sy < y1; ++sy) {
        const Pixel* s = src.Row(sy);
        Pixel* d = dest.Row(y + sy - r.y);
        for (int sx = x0; sx < x1; ++sx)
            if (!keyed || s[sx] != src.ColorKey()) d[x + sx - r.x] = s[sx];
    }
    return true;
}
// Parts outside the destination are cut off, and a zero or negative size fills nothing.
inline void FillRect(Surface& dest, SurfaceRect r, Pixel c) {
    for (int y = std::max(0, r.y); y < std::min(dest.Height(), r.y + r.height); ++y)
        for (int x = std::max(0, r.x); x < std::min(dest.Width(), r.x + r.width); ++x) dest.Row(y)[x] = c;
}
// The key is the colour found now, so the sheet's pixels must be in place first; later changes to
// that pixel do not move the key.
inline void SetSurfaceColorKey(Surface& s, int x, int y) { s.SetColorKey(s.ReadPixel(x, y)); }

// Borrows the surface, which must outlive it; Release only drops the pointer.
class SurfaceDC {
public:
    explicit SurfaceDC(Surface& s) : s_(&s) {}
    void Release() { s_ = nullptr; }

private:
    Surface* s_;
};
inline void DrawOutlinedText(SurfaceDC&, int, int, std::string_view, Pixel) {}
inline Pixel QBColor(int) { return Rgb(0, 0, 0); }
inline void CreateGameFont(std::string_view, int) {}

inline Surface BackBuffer;
inline int ViewMarginX = 32;
inline int ViewMarginY = 32;
inline std::vector<Surface> TileSheets;
inline std::vector<bool> TileSheetLoaded;
inline Surface PlayerSheet, MeleeSheet, BigAttackSheet, KnockoutSheet, AuraSheet, EmoticonSheet, ItemIconSurface,
    TargetMarkerSheet, MapMarkerSheet, NpcSheet, BigNpcSheet, RankIconSheet, NpcLogoSheet, PaletteSurface;
inline Surface PaperdollBodySheet, PaperdollMeleeSheet, PaperdollBigAttackSheet;

} // namespace standin
using namespace standin;
} // namespace client
