// TEMPORARY: a plain 32-bit surface with clipped blits and the named sheets, until the real
// surfaces land.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace client {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Surface {
public:
    Surface() = default;
    Surface(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), 0u) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0; }
    uint32_t Pixel(int x, int y) const { return px_[static_cast<size_t>(y * w_ + x)]; }
    void SetPixel(int x, int y, uint32_t c) { px_[static_cast<size_t>(y * w_ + x)] = c; }
    void SetColorKeyFromPixel(int x, int y) { key_ = Pixel(x, y); }
    void Fill(const Rect& r, uint32_t c) {
        for (int y = std::max(0, r.top); y < std::min(h_, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(w_, r.right); ++x) SetPixel(x, y, c);
    }
    void BltFast(int x, int y, const Surface& src, Rect r, bool keyed) {
        r.right = std::min(r.right, src.w_);
        r.bottom = std::min(r.bottom, src.h_);
        if (r.left < 0) { x -= r.left; r.left = 0; }
        if (r.top < 0) { y -= r.top; r.top = 0; }
        for (int sy = r.top; sy < r.bottom; ++sy) {
            int dy = y + sy - r.top;
            if (dy < 0 || dy >= h_) continue;
            for (int sx = r.left; sx < r.right; ++sx) {
                int dx = x + sx - r.left;
                if (dx < 0 || dx >= w_) continue;
                uint32_t c = src.Pixel(sx, sy);
                if (keyed && c == src.key_) continue;
                SetPixel(dx, dy, c);
            }
        }
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
    uint32_t key_ = 0;
};

class TextDC {
public:
    explicit TextDC(Surface& s) : s_(s) {}
    Surface& surface() { return s_; }

private:
    Surface& s_;
};
inline void DrawOutlinedText(TextDC&, int, int, std::string_view, uint32_t) {}
inline uint32_t QBColor(int) { return 0; }
inline uint32_t RGB(int r, int g, int b) { return static_cast<uint32_t>((r << 16) | (g << 8) | b); }

inline Surface BackBuffer;
inline int ViewMarginX = 32;
inline int ViewMarginY = 32;
inline std::vector<Surface> TileSheets;
inline std::vector<bool> TileSheetLoaded;
inline Surface PlayerSheet, MeleeSheet, BigAttackSheet, KnockoutSheet, AuraSheet, EmoticonSheet, ItemIconSurface,
    TargetMarkerSheet, MapMarkerSheet, NpcSheet, BigNpcSheet, RankIconSheet, NpcLogoSheet, PaletteSurface;
inline Surface PaperdollBodySheet, PaperdollMeleeSheet, PaperdollBigAttackSheet;

} // namespace client
namespace client {
inline void CreateGameFont(std::string_view, int) {}
}
