// Generated animated buttons for the sample program folder (see sample_animations.h). Each frame
// is a colour ramp with a light band that sweeps across it, a blocky mark on the left and the
// button's word beside it.
#include "sample_animations.h"

#include "screens/ani_gif_properties.h"
#include "screens/gif_codec.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace client::tools {
namespace {

// GIF stores its 16-bit numbers low byte first, so 295 (0x0127) goes out as 0x27, 0x01. Bits above
// the sixteenth are dropped, which limits sizes to 65535.
void Le16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// 5 x 5 marks: plus (new account), key (password), speech bubble (forum), heart (social page).
constexpr const char* kGlyphs[4][5] = {
    {"..#..", "..#..", "#####", "..#..", "..#.."},
    {"###..", "#.###", "###.#", "....#", "...##"},
    {"#####", "#...#", "#####", ".#...", "#...."},
    {".#.#.", "#####", "#####", ".###.", "..#.."},
};

} // namespace

// Builds the whole GIF in memory in the order the format demands: header, shared palette, loop
// block, then a control block, descriptor and pixel data for each frame, and the trailer. Width
// and height must be positive; hue and glyph are clamped into their tables. A non-empty caption
// needs a running QGuiApplication, because Qt fonts depend on it.
std::vector<uint8_t> MakeButtonAnimation(int width, int height, int frames, int hue, int glyph, const QString& caption) {
    static constexpr uint32_t kBase[6] = {0x2E6FD8, 0xC8872A, 0x3FA34D, 0x8A3FC4, 0xC43F5A, 0x3FB2B2};
    const uint32_t base = kBase[std::clamp(hue, 0, 5)];
    // Entries 0..127: black to the base colour; 128..255: the base colour to white.
    std::vector<uint8_t> table;
    for (int i = 0; i < 256; ++i) {
        for (int shift : {16, 8, 0}) {
            const int c = static_cast<int>((base >> shift) & 0xFF);
            // For a channel of 46, entry 0 gives 9, entry 128 gives exactly 46 and entry 255 gives
            // 255.
            const int v = i < 128 ? c * (i + 32) / 160 : c + (255 - c) * (i - 128) / 127;
            table.push_back(static_cast<uint8_t>(std::clamp(v, 0, 255)));
        }
    }
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Le16(out, width);
    Le16(out, height);
    // 0xF7 announces a global palette of 256 entries, so exactly 768 bytes of table must follow
    // these three.
    out.insert(out.end(), {0xF7, 0, 0});
    out.insert(out.end(), table.begin(), table.end());
    const std::string netscape = "NETSCAPE2.0";
    out.insert(out.end(), {0x21, 0xFF, 11});
    out.insert(out.end(), netscape.begin(), netscape.end());
    out.insert(out.end(), {3, 1, 0, 0, 0}); // loop forever

    // A height of 40 gives cells of 5 pixels and a 25-pixel mark starting at row 7. The minimum of
    // 1 keeps the divisions by cell below valid for very low buttons.
    const int cell = std::max(1, height / 7);
    const int glyphX = cell, glyphY = (height - 5 * cell) / 2;
    // The caption, right of the mark: its letters in the lightest entry, their shadow in a dark one.
    QImage words(width, height, QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels; zero means no ink, which is also what an empty caption
    // leaves.
    words.fill(0);
    if (!caption.isEmpty()) {
        QPainter p(&words);
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(std::max(9, height * 11 / 20));
        p.setFont(font);
        const QRect box(glyphX + 6 * cell + 4, 0, width - (glyphX + 6 * cell + 4) - 6, height);
        p.setPen(QColor(90, 90, 90));
        // The shadow goes first so that the letters cover it. Its grey of 90 and their white of
        // 255 fall on either side of the ink threshold of 160 used below.
        p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.setPen(QColor(255, 255, 255));
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int f = 0; f < frames; ++f) {
        // Centres of a 295-pixel, 7-frame button run from about 21 to 274 in equal steps of width
        // / frames.
        const double band = (f + 0.5) * width / frames;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Shade falls from 120 at the top to just above 60, and glow adds at most 100, so
                // the ramp stays within 60 to 220.
                const double shade = 60 + 60.0 * (height - y) / height;
                const double glow = std::max(0.0, 1.0 - std::abs(x - band) / (width / 6.0));
                int index = static_cast<int>(shade + glow * 100);
                const int gx = (x - glyphX) / cell, gy = (y - glyphY) / cell;
                // Integer division rounds towards zero, so a pixel just left of or above the mark
                // would also land in cell 0; the first two tests exclude it.
                if (x >= glyphX && y >= glyphY && gx < 5 && gy < 5 && kGlyphs[std::clamp(glyph, 0, 3)][gy][gx] == '#')
                    index = 250;
                const int ink = qGray(words.pixel(x, y));
                if (ink > 160)
                    index = 255;
                else if (ink > 60)
                    index = 24;
                // Tested last, so the border wins over mark and caption.
                if (y == 0 || y == height - 1 || x == 0 || x == width - 1) index = 20;
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                    static_cast<uint8_t>(std::clamp(index, 0, 255));
            }
        out.insert(out.end(), {0x21, 0xF9, 4, 0x04, 1, 0, 0, 0}); // keep, 10 ms
        out.push_back(0x2C);
        Le16(out, 0);
        Le16(out, 0);
        Le16(out, width);
        Le16(out, height);
        // No local palette and no interlacing: the frame uses the shared table, with rows from top
        // to bottom as in pixels.
        out.push_back(0);
        const std::vector<uint8_t> data = EncodeGifImageData(pixels);
        out.insert(out.end(), data.begin(), data.end());
    }
    out.push_back(0x3B);
    return out;
}

// The index i ties together size, hue, mark, caption and file name, so the tables must keep the
// same order. The first failed write returns false and leaves earlier files in place.
bool WriteSampleAnimations(const std::filesystem::path& programFolder) {
    struct Button {
        int width, height, frames, hue;
    } const buttons[4] = {{295, 40, 7, 0}, {277, 31, 6, 1}, {248, 29, 5, 2}, {225, 27, 6, 3}};
    const std::filesystem::path folder = programFolder / "Forms" / "frmMainMenu";
    std::error_code ec;
    // The error code only prevents an exception; if the folder can't be made, opening the file
    // fails and the stream test below reports it.
    std::filesystem::create_directories(folder, ec);
    const QString captions[4] = {"Nouveau compte", "Changer le mot de passe", "Forum", QString::fromUtf8("Page du jeu")};
    for (int i = 0; i < 4; ++i) {
        const Button& b = buttons[i];
        AniGifProperties p;
        p.GIF = MakeButtonAnimation(b.width, b.height, b.frames, b.hue, i, captions[i]);
        const std::vector<uint8_t> bytes = EncodeAniGifProperties(p);
        std::ofstream file(folder / ("ucAniGIF" + std::to_string(i + 1) + ".anigif"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) return false;
    }
    return true;
}

} // namespace client::tools
