/*
 * Builds the pictures of the login and game windows and writes them below the program folder. A
 * window is described as a size, a base colour, a title and a list of SkinMark entries; MarkedSkin
 * paints the plate, then the title, then the marks, and WriteSkin scrambles and stores the result.
 * The marks are only paint and create no control. Pictures that do not fit this scheme, such as
 * the chat or the letter, are painted by hand, and the icons under Game Data/P and the Forms
 * pictures go out as plain PNG. Failures are gathered in one flag per function.
 */
#include "sample_skins.h"

#include "sample_art.h"
#include "sample_folder.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <fstream>
#include <string>

namespace client::tools {
namespace fs = std::filesystem;
namespace {

// Button colours by meaning: agree, neutral, refuse. kCancel is also what a Close mark takes when
// it has no colour of its own, and kParchment does the same for Ground marks.
const QColor kConfirm(52, 120, 64), kPlain(86, 74, 120), kCancel(150, 44, 40);
const QColor kParchment(236, 224, 194);

// Creates the missing folders and replaces an existing file. A folder that could not be created is
// noticed through the stream, which then fails to open and makes the result false.
bool Write(const fs::path& folder, const std::string& relative, const std::vector<uint8_t>& bytes) {
    const fs::path path = folder / relative;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<uint8_t> Png(const QImage& image) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 80);
    // Copies the bytes out, since the buffer dies with this function. The iterators are pointers
    // and cannot turn into byte values, so the braces pick the vector's range constructor and not
    // a two-element list.
    return {encoded.begin(), encoded.end()};
}

// The way for everything under Themes, whose pictures are scrambled; files that stay plain PNG go
// through Png and Write instead.
bool WriteSkin(const fs::path& folder, const std::string& relative, const QImage& image) {
    return Write(folder, relative, ScrambledPng(image));
}

// Writes the text twice, first dark and one pixel to the right and down, then in its colour on
// top, so that it stays legible on light and dark grounds. `align` gives the horizontal side only;
// the text is always centred vertically.
void Text(QPainter& p, const QRect& box, const QString& text, int pixelSize, int align, QColor colour) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.save();
    p.setFont(font);
    p.setPen(QColor(20, 16, 12));
    p.drawText(box.translated(1, 1), align | Qt::AlignVCenter, text);
    p.setPen(colour);
    p.drawText(box, align | Qt::AlignVCenter, text);
    p.restore();
}

// A caption's size for a box: as big as its height allows, and small enough for its width.
int FittingSize(const QRect& box, const QString& text, int largest) {
    // Tries sizes downwards and takes the first whose bold width leaves 4 pixels free. A button 12
    // high starts at min(14, 10) = 10. A box of height 9 or less never enters the loop and gets 7,
    // as does a caption that is still too wide at 8.
    for (int size = std::min(largest, box.height() - 2); size > 7; --size) {
        QFont font("DejaVu Sans");
        font.setPixelSize(size);
        font.setBold(true);
        if (QFontMetrics(font).horizontalAdvance(text) <= box.width() - 4) return size;
    }
    return 7;
}

void Plate(QPainter& p, const QRect& box, const QString& caption, QColor base) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // QRect::bottom() is the last row inside the box, top + height - 1, so one is added to let the
    // gradient end at the real lower edge.
    QLinearGradient g(0, box.top(), 0, box.bottom() + 1);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(170));
    p.setPen(QPen(QColor(230, 196, 110), 1.2));
    p.setBrush(g);
    const double radius = std::min(5.0, box.height() / 3.0);
    // The rectangle shrinks by 0.6, half the pen's width of 1.2, which keeps the outline inside
    // the box. The corner radius is at most 5 and a third of the height on low buttons: 4 for a
    // height of 12.
    p.drawRoundedRect(QRectF(box).adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
    p.restore();
    Text(p, box, caption, FittingSize(box, caption, 14), Qt::AlignHCenter, QColor(250, 236, 200));
}

// A mark without a valid colour falls back to a default for its kind. Only Button derives it from
// `base`, the colour of the skin below; the other kinds use fixed colours and ignore `base`.
void Mark(QPainter& p, const SkinMark& m, QColor base) {
    switch (m.kind) {
    case SkinMark::Button:
        Plate(p, m.box, m.text, m.colour.isValid() ? m.colour : base.lighter(135));
        break;
    case SkinMark::Close:
        Plate(p, m.box, m.text.isEmpty() ? QString("X") : m.text, m.colour.isValid() ? m.colour : kCancel);
        break;
    case SkinMark::Name:
    case SkinMark::NameRight:
        Text(p, m.box, m.text, FittingSize(m.box, m.text, 12), m.kind == SkinMark::Name ? Qt::AlignLeft : Qt::AlignRight,
             m.colour.isValid() ? m.colour : QColor(240, 214, 150));
        break;
    case SkinMark::Ground: {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, m.box.top(), 0, m.box.bottom());
        g.setColorAt(0, m.colour.isValid() ? m.colour.lighter(106) : kParchment.lighter(106));
        g.setColorAt(1, m.colour.isValid() ? m.colour.darker(108) : kParchment.darker(108));
        p.setPen(QPen(QColor(150, 120, 70), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(m.box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.restore();
        break;
    }
    case SkinMark::Well: {
        // The well is larger than its box: one dark pixel around it and a thin line around that.
        // For a 32 box at x the line runs at x - 2 and x + 33, 36 pixels in all, so grids with a
        // pitch below 36 would draw over their neighbours' lines.
        const QRect well = m.box.adjusted(-1, -1, 1, 1);
        p.fillRect(well, QColor(12, 10, 12));
        p.setPen(QColor(120, 98, 64));
        p.drawRect(well.adjusted(-1, -1, 0, 0));
        break;
    }
    }
}

// The wells of a grid of icons: `count` boxes of `size`, `columns` to a row, `pitchX` x `pitchY`.
void AddWells(std::vector<SkinMark>& marks, QPoint first, int count, int columns, int pitchX, int pitchY, int size = 32) {
    // Fills row by row. With six columns and a pitch of 40 from (16, 40), well 7 is column 1, row
    // 1 and lands at (56, 80). `columns` must not be 0; a pitch of 0 is fine in a direction where
    // the grid has a single row or column.
    for (int i = 0; i < count; ++i)
        marks.push_back({SkinMark::Well, QRect(first.x() + (i % columns) * pitchX, first.y() + (i / columns) * pitchY, size, size)});
}

// These small builders fill SkinMark in its member order: kind, box, text, colour. A colour left
// out stays an invalid QColor, which Mark reads as "take the default".
SkinMark Button(int x, int y, int w, int h, const QString& text, QColor colour = {}) {
    return {SkinMark::Button, QRect(x, y, w, h), text, colour};
}
// Leaves the text empty, so that Mark writes an "X" in the cancel colour.
SkinMark Close(int x, int y, int w, int h) {
    return {SkinMark::Close, QRect(x, y, w, h)};
}
SkinMark Name(int x, int y, int w, int h, const QString& text) {
    return {SkinMark::Name, QRect(x, y, w, h), text};
}
SkinMark NameRight(int x, int y, int w, int h, const QString& text) {
    return {SkinMark::NameRight, QRect(x, y, w, h), text};
}
SkinMark Ground(int x, int y, int w, int h, QColor colour = {}) {
    return {SkinMark::Ground, QRect(x, y, w, h), {}, colour};
}

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The tile `tile` of the sample's first tile sheet.
QImage Tile(int tile) {
    // The sheet is generated on the first call and kept for the rest of the program, because the
    // login scene asks for hundreds of tiles. Tiles count row by row, 14 to a row: tile 15 is cut
    // out at (32, 32).
    static const QImage sheet = SampleSheetImage("Game Data/M/l0.yrk", 32, 32, 14, 4, 0, false);
    return sheet.copy((tile % 14) * 32, (tile / 14) * 32, 32, 32);
}

// A small picture in a 32 x 32 box for the effect icons (petite<n>) and technique icons (grande<n>).
QImage EffectIcon(int n, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    static const QColor colours[] = {QColor(200, 60, 40), QColor(60, 130, 210), QColor(70, 170, 80), QColor(220, 180, 40),
                                     QColor(150, 80, 200), QColor(60, 180, 180), QColor(210, 110, 40), QColor(190, 190, 200)};
    // n % 8 picks both the colour and the sign, so icon 8 looks like icon 0 again. `n` must not be
    // negative, since it would index before the array.
    const QColor c = colours[n % 8];
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(size * 0.4, size * 0.35), size * 0.8);
    g.setColorAt(0, c.lighter(160));
    g.setColorAt(1, c.darker(220));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(240, 220, 160), std::max(1.0, size / 20.0)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));
    // The ground and the frame above are drawn in real pixels so that they meet the image's edges;
    // from here on the signs use a 32 x 32 grid scaled to `size`.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(30, 20, 20), 1.2));
    p.setBrush(QColor(250, 240, 210));
    switch (n % 8) {
    case 0: // a fist: strength
        p.drawRoundedRect(QRectF(9, 10, 14, 13), 3, 3);
        p.drawRect(QRectF(11, 22, 10, 5));
        break;
    case 1: // a shield: defence
        p.drawPolygon(QPolygonF({QPointF(16, 5), QPointF(26, 9), QPointF(24, 20), QPointF(16, 27), QPointF(8, 20), QPointF(6, 9)}));
        break;
    case 2: // a wing: speed
        p.drawPolygon(QPolygonF({QPointF(6, 22), QPointF(26, 6), QPointF(22, 16), QPointF(27, 16), QPointF(12, 26)}));
        break;
    case 3: // a flash: energy
        p.drawPolygon(QPolygonF({QPointF(18, 4), QPointF(9, 18), QPointF(15, 18), QPointF(13, 28), QPointF(23, 13), QPointF(17, 13)}));
        break;
    case 4: // a star
    default: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between radius 12 and 5 and form a star with
            // five tips. The start at -90 degrees puts the first tip at the top, at (16, 4),
            // because y grows downwards.
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 12;
            star << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    case 5: // a drop: healing
        p.drawEllipse(QRectF(9, 13, 14, 14));
        p.drawPolygon(QPolygonF({QPointF(16, 4), QPointF(10, 16), QPointF(22, 16)}));
        break;
    case 6: // a flame
        p.drawEllipse(QRectF(10, 12, 12, 14));
        p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(10, 18), QPointF(22, 18)}));
        break;
    case 7: // a spiral of wind
        // The arcs are open lines, so this case turns the brush off and takes a thicker light pen.
        // Their start and span are in sixteenths of a degree: 300 degrees outside, 270 inside.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 240, 210), 2.5));
        p.drawArc(QRectF(7, 7, 18, 18), 0, 300 * 16);
        p.drawArc(QRectF(11, 11, 10, 10), 90 * 16, 270 * 16);
        break;
    }
    return image;
}

// The map editor's toolbar pictures: a strip with the four tool spots pictured, and 24 x 24 mode
// buttons with a letter or a sign each.
QImage ToolButton(const QString& sign, QColor base, bool pressed) {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(40, 36, 44));
    QPainter p(&image);
    // The pressed state differs twice, by a lighter face and by the yellow frame added below,
    // while the sign stays the same.
    Plate(p, QRect(0, 0, 24, 24), sign, pressed ? base.lighter(150) : base);
    if (pressed) {
        p.setPen(QPen(QColor(250, 230, 120), 2));
        p.drawRect(1, 1, 21, 21);
    }
    return image;
}

} // namespace

QImage MarkedSkin(int width, int height, QColor base, const QString& title, const std::vector<SkinMark>& marks,
                  bool cutCorners) {
    // The marks are painted in the order of the list and after the title, so a later mark covers
    // an earlier one where they overlap. An empty title draws nothing. The title's band is a
    // twelfth of the height, kept between 12 and 22: a window 220 high gets 18 and a text size of
    // 13.
    QImage image = SkinImage(width, height, base, cutCorners);
    QPainter p(&image);
    if (!title.isEmpty()) {
        const int band = std::clamp(height / 12, 12, 22);
        Text(p, QRect(10, 3, width - 20, band), title, band - 5, Qt::AlignLeft, QColor(250, 226, 160));
    }
    for (const SkinMark& m : marks) Mark(p, m, base);
    return image;
}

QImage IconBarToggleImage() {
    QImage toggle = SkinImage(26, 26, QColor(90, 70, 30));
    QPainter p(&toggle);
    for (int y : {7, 12, 17}) p.fillRect(QRect(6, y, 14, 3), QColor(240, 214, 150));
    return toggle;
}

// One picture of a short animation: `frame` moves the people and nothing else, and the scenery
// involves no chance, so frames shown in turn do not flicker. WriteLoginSkins asks for frames 0 to
// 4.
QImage LoginSceneFrame(int width, int height, int frame) {
    namespace T = SampleTile;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // The ground: grass, the path crossing it, the paved square with its stall and well.
    const int cols = width / 32 + 1, rows = height / 32 + 1;
    // The tile counts are rounded up by the + 1, so the ground covers the picture even when its
    // size is no multiple of 32: 405 pixels give 13 columns, or 416 pixels. This matters because
    // the image starts uninitialised.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // A fixed pattern scatters the flowers over about one tile in eleven, for instance (0,
            // 0) and (1, 5). The two lines below overrule it where the path or the square lies.
            int ground = (x * 7 + y * 3) % 11 == 0 ? T::GrassFlowers : T::Grass;
            if (y == 3 || x == 5) ground = T::Path;
            if (x >= 7 && y >= 6 && y <= 10) ground = T::Paving;
            p.drawImage(x * 32, y * 32, Tile(ground));
        }
    // Draws a tile over the ground with its black pixels cleared. The comparison ignores the alpha
    // byte and matches kSampleKeyColour, so any pure black inside a tile turns transparent too.
    // The conversion to ARGB32 comes first because RGB32 has no alpha to clear.
    auto mask = [&](int tile, int x, int y) {
        QImage t = Tile(tile).convertToFormat(QImage::Format_ARGB32);
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i)
                if ((t.pixel(i, j) & 0xFFFFFF) == 0) t.setPixel(i, j, 0);
        p.drawImage(x * 32, y * 32, t);
    };
    // A house at the top left, trees along the top, the stall and the well on the square.
    for (int x = 0; x < 4; ++x) {
        // The house is four tiles wide: two rows of roof, then a wall with the window in its
        // second column and the door in its third.
        mask(T::Roof, x, 0);
        mask(T::RoofEdge, x, 1);
        mask(x == 2 ? T::Door : (x == 1 ? T::WallWindow : T::Wall), x, 2);
    }
    for (int x = 7; x < cols; x += 2) {
        mask(T::TreeTop, x, 0);
        mask(T::Tree, x, 1);
    }
    for (int x = 8; x < 12; ++x) mask(T::Stall, x, 6);
    mask(T::Well, 10, 9);
    mask(T::Sign, 4, 4);
    mask(T::Bush, 0, 11);
    mask(T::Flowers, 1, 7);
    mask(T::Crate, 12, 8);
    // People: one walks down the path, one across it, the shopkeeper behind the stall.
    DrawFigure(p, QRect(5 * 32, 80 + frame * 16, 32, 64), 1, 1);
    // The walker advances 20 pixels a frame, from x 40 to 120. Its box runs from y 56 to 120, so
    // the lower end stays within the path's row at 96 to 127. The walker before it follows the
    // path in column 5, 16 pixels a frame.
    DrawFigure(p, QRect(40 + frame * 20, 3 * 32 - 40, 32, 64), 3, 3);
    DrawFigure(p, QRect(9 * 32 + 4, 5 * 32 - 20, 32, 64), 5, 1);
    DrawFigure(p, QRect(8 * 32 + (frame % 2) * 6, 10 * 32 - 30, 32, 64), 2, frame < 2 ? 2 : 3);
    // The frame and the name of the place.
    p.setPen(QPen(QColor(206, 172, 96), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    DrawCaption(p, QRect(0, height - 34, width, 28), U("Village d'essai"), 18);
    return image;
}

namespace {

// Writes marked skins into a folder, remembering whether every one was written.
struct SkinWriter {
    // A reference, not a copy: the folder passed in must outlive the writer, which holds for the
    // two functions below, where both last for the same call.
    const fs::path& folder;
    bool ok = true;
    void operator()(const std::string& path, int w, int h, QColor base, const QString& title,
                    const std::vector<SkinMark>& marks, bool cut = true) {
        // &= evaluates its right side even when `ok` is already false, so one failed skin does not
        // keep the others from being written, and a later success cannot clear the failure.
        ok &= WriteSkin(folder, path, MarkedSkin(w, h, base, title, marks, cut));
    }
};

} // namespace

bool WriteLoginSkins(const fs::path& folder) {
    SkinWriter skin{folder};
    // An alias, so that files written directly and files written through `skin` report into the
    // same flag.
    bool& ok = skin.ok;

    // The login road. The login screen: connect and quit; the character choice: back to the login.
    // The account and password windows are not layered: no cut corners.
    skin("Themes/L/1.yrk", 812, 443, QColor::fromHsv((40 * 37) % 360, 90, 90), "",
         {Button(560, 192, 171, 21, "Connexion", kConfirm), Close(784, 2, 27, 29)});
    // The hue comes from a number times 37, wrapped at 360, to give the screens different tints:
    // 46 * 37 = 1702 becomes 262, while the first screen's 40 * 37 = 1480 becomes 40.
    skin("Themes/L/7.yrk", 812, 443, QColor::fromHsv((46 * 37) % 360, 90, 90), "",
         {Close(778, 2, 31, 23), Ground(500, 104, 220, 82, QColor(60, 50, 80)), Ground(500, 216, 220, 82, QColor(60, 50, 80)),
          Ground(500, 320, 220, 82, QColor(60, 50, 80))});
    skin("Themes/L/8.yrk", 309, 57, QColor(90, 60, 120), "", {Name(0, 18, 309, 30, U("Patiente un instant\u2026"))});
    skin("Themes/L/9.yrk", 309, 57, QColor(60, 80, 120), "", {Name(0, 18, 309, 30, U("Chargement\u2026"))}, false);
    skin("Themes/L/10.yrk", 309, 57, QColor(60, 120, 80), "", {}, false);
    skin("Themes/L/11.yrk", 812, 443, QColor::fromHsv((50 * 37) % 360, 90, 90), U("Nouveau compte"),
         {Button(552, 288, 144, 33, U("Cr\u00e9er"), kConfirm), Close(778, 2, 32, 23)}, false);
    skin("Themes/L/12.yrk", 812, 443, QColor::fromHsv((51 * 37) % 360, 90, 90), U("Changer le mot de passe"),
         {Button(552, 288, 144, 33, "Valider", kConfirm), Close(778, 2, 32, 23)}, false);
    // The five frames take the numbers 2 to 6, the gap between the login screen (1) and the
    // character choice (7).
    for (int n = 0; n < 5; ++n) ok &= WriteSkin(folder, "Themes/L/" + std::to_string(n + 2) + ".yrk", LoginSceneFrame(405, 414, n));
    return ok;
}

// The positions are pixels from each skin's top left corner. Moving a mark here changes the
// picture alone, so it has to follow the control it stands for.
bool WriteGameSkins(const fs::path& folder) {
    SkinWriter skin{folder};
    bool& ok = skin.ok;

    // The bag, its drop question, the empty slot, the shop menu and the shop.
    {
            // The three actions lie under the last row of slots: their faces fill what the slots leave.
        std::vector<SkinMark> m = {Button(16, 192, 60, 12, "Utiliser"), Button(80, 192, 60, 12, "Vendre"),
                                   Button(144, 192, 60, 12, "Jeter"), Close(240, 6, 18, 19)};
        // Appended after the buttons and so painted over them: the last row of wells starts at y
        // 160, its boxes end at 191 and their border reaches 193, across the top edge of the
        // buttons at 192.
        AddWells(m, {16, 40}, 24, 6, 40, 40);
        skin("Themes/D/21.yrk", 264, 220, QColor(0x5A, 0x46, 0x32), "Sac", m);
    }
    skin("Themes/D/22.yrk", 240, 120, QColor(0x5A, 0x46, 0x32), "",
         {Ground(14, 46, 212, 26), Button(40, 88, 60, 19, "Jeter", kConfirm), Button(140, 88, 60, 19, "Annuler", kCancel)});
    {
        QImage slot(32, 32, QImage::Format_RGB32);
        // The same near-black as the inside of a Well mark, so an empty slot blends into the well
        // around it; only the faint inner line tells them apart.
        slot.fill(QColor(12, 10, 12));
        QPainter p(&slot);
        p.setPen(QColor(34, 30, 30));
        p.drawRect(1, 1, 29, 29);
        p.end();
        ok &= WriteSkin(folder, "Themes/D/37.yrk", slot);
    }
    skin("Themes/D/26.yrk", 312, 96, QColor(0x5A, 0x46, 0x32), "Boutique",
         {Button(24, 40, 120, 19, "Acheter", kConfirm), Button(168, 40, 120, 19, "Vendre"), Close(288, 6, 20, 19)});
    {
        std::vector<SkinMark> m = {Ground(52, 282, 210, 38), Button(360, 280, 80, 19, "Acheter", kConfirm), Close(448, 6, 20, 19)};
        // Sixty-six wells in rows of 11 make six rows; with a pitch of 38 the last starts at y 230
        // and ends above the button and the framed field at the bottom. The single well added next
        // stands to the left of that field.
        AddWells(m, {16, 40}, 66, 11, 38, 38);
        m.push_back({SkinMark::Well, QRect(16, 284, 32, 32)});
        skin("Themes/D/3.yrk", 472, 320, QColor(0x46, 0x3C, 0x32), "Boutique", m);
    }
    {
        std::vector<SkinMark> m = {Close(433, 6, 20, 19), Name(20, 120, 300, 16, "Ton sac")};
        AddWells(m, {20, 40}, 20, 11, 38, 38);
        AddWells(m, {20, 140}, 24, 11, 38, 38);
        skin("Themes/D/5.yrk", 460, 240, QColor(0x4B, 0x3C, 0x2D), "Coffre", m);
    }

    // The character sheet: the names beside its values, the three training steps of each
    // statistic, its close; the options; the key configuration.
    {
        std::vector<SkinMark> m = {NameRight(104, 28, 80, 16, "nom"), NameRight(104, 48, 80, 16, "classe"),
                                   NameRight(24, 68, 80, 16, "niveau"), NameRight(24, 88, 80, 16, "points"),
                                   Close(356, 0, 20, 20)};
        const char* stats[4] = {"Force", "D\u00e9fense", "\u00c9nergie", "Vitesse"};
        for (int i = 0; i < 4; ++i) {
            // The top of the buttons' row. The name is 11 high and starts 12 above it, which
            // leaves one free pixel: for the first statistic it covers y 108 to 118 and the
            // buttons begin at 120. The rows repeat every 28 pixels.
            const int y = 120 + 28 * i;
            m.push_back(Name(128, y - 12, 150, 11, U(stats[i])));
            m.push_back(Button(284, y, 24, 16, "+1"));
            m.push_back(Button(310, y, 26, 16, "+10"));
            m.push_back(Button(338, y, 30, 16, "+100"));
        }
        // Two rows of three at a pitch of 36, the tightest at which the wells' outer lines do not
        // overlap. They end at y 97, just above the caption at 100.
        AddWells(m, {208, 28}, 6, 3, 36, 36);
        m.push_back(Name(208, 100, 104, 12, U("\u00e9quipement")));
        skin("Themes/D/41.yrk", 376, 317, QColor(30, 26, 44).lighter(160), "Fiche", m, false);
    }
    skin("Themes/D/32.yrk", 150, 190, QColor(24, 32, 52).lighter(160), "Options",
         {Name(20, 26, 110, 13, "Musique"), Name(20, 68, 110, 12, "Sons"), Name(20, 107, 110, 13, U("\u00c9cran")),
          Name(36, 140, 94, 16, U("Effets r\u00e9duits")), Button(20, 162, 52, 20, "Touches"), Button(78, 162, 52, 20, "Amis"),
          Close(130, 0, 20, 20)}, false);
    {
        const struct {
            int x, y;
            const char* name;
        } keys[] = {{20, 40, "Attaque"}, {105, 40, "Guilde"},  {20, 73, "Courir"},        {105, 73, "Options"},
                    {20, 106, "Ki"},     {105, 106, "T\u00e9l\u00e9port"}, {20, 139, "Qu\u00eates"}, {105, 139, "Fiche"},
                    {20, 172, "Sac"},    {105, 172, "Pot. \u00e9nergie"}, {20, 205, "Pot. vie"}, {105, 205, "Carte"}};
        std::vector<SkinMark> m = {Button(20, 244, 69, 22, "Valider", kConfirm), Button(105, 244, 69, 22, U("D\u00e9faut")),
                                   Close(174, 0, 20, 20)};
        // The table's y is not where the name goes: each name sits 14 pixels higher. The row at 40
        // has its names at y 26 to 38, and the place at 40 itself is left unpainted.
        for (const auto& k : keys) m.push_back(Name(k.x, k.y - 14, 69, 13, U(k.name)));
        skin("Themes/D/16.yrk", 194, 277, QColor(24, 32, 52).lighter(160), "Touches", m, false);
    }

    // The friends, their menu, the player list, the duo bar, the teleport question.
    skin("Themes/D/1.yrk", 260, 400, QColor(24, 40, 32).lighter(160), "Amis",
         {Name(16, 26, 228, 14, "En ligne"), Name(16, 162, 228, 14, "Hors ligne"),
          Button(16, 344, 72, 28, "Noter"), Button(94, 344, 72, 28, "Retirer"), Button(172, 344, 72, 28, "Fermer", kCancel),
          Close(232, 4, 24, 24)});
    skin("Themes/D/2.yrk", 120, 120, QColor(30, 50, 40).lighter(160), "",
         {Button(8, 8, 104, 24, U("Message priv\u00e9")), Button(8, 34, 104, 24, "Ajouter ami"), Button(8, 60, 104, 24, "Duo"),
          Button(8, 86, 104, 24, "Fermer", kCancel)}, false);
    skin("Themes/D/24.yrk", 180, 300, QColor(24, 40, 32).lighter(160), "Joueurs", {}, false);
    skin("Themes/D/11.yrk", 240, 40, QColor(50, 30, 50).lighter(160), "", {Ground(6, 8, 184, 24), Close(196, 8, 36, 24)});
    skin("Themes/D/10.yrk", 300, 140, QColor(24, 32, 52).lighter(160), U("T\u00e9l\u00e9portation"),
         {Button(40, 92, 80, 28, "Oui", kConfirm), Button(180, 92, 80, 28, "Non", kCancel), Close(272, 4, 24, 24)});

    // The guild windows.
    skin("Themes/D/17.yrk", 300, 220, QColor(40, 30, 24).lighter(160), "Nouvelle guilde",
         {Ground(216, 114, 48, 21), Name(20, 25, 190, 14, "Nom de la guilde"), Name(216, 60, 80, 14, "Logo"),
          Button(20, 168, 120, 28, U("Cr\u00e9er"), kConfirm), Close(272, 4, 24, 24)});
    {
        std::vector<SkinMark> m = {Ground(18, 18, 324, 24), Button(20, 344, 160, 28, "Quitter la guilde", kCancel),
                                   Close(332, 4, 24, 24)};
        skin("Themes/D/44.yrk", 360, 420, QColor(40, 30, 24).lighter(160), "", m);
    }
    skin("Themes/D/18.yrk", 320, 36, QColor(70, 50, 30).lighter(160), "",
         {Button(1, 2, 102, 32, "Inviter"), Button(109, 2, 102, 32, "Exclure"), Button(217, 2, 102, 32, "Transmettre")}, false);
    skin("Themes/D/19.yrk", 280, 200, QColor(40, 30, 24).lighter(160), "Successeur",
         {Button(20, 152, 120, 28, "Valider", kConfirm), Close(252, 4, 24, 24)});

    // The quest log; the death window; the chat; the bubble; the letter; the picture frame.
    skin("Themes/D/34.yrk", 400, 360, QColor(0x4B, 0x3C, 0x2D), U("Qu\u00eates"),
         {Ground(168, 138, 224, 180), {SkinMark::Well, QRect(170, 40, 96, 96)}, Button(280, 322, 110, 18, "Abandonner", kCancel),
          Close(376, 4, 20, 20)});
    skin("Themes/A/8.yrk", 300, 200, QColor(0x3C, 0x1E, 0x1E), "K.O.",
         {Ground(116, 38, 68, 34), Button(80, 88, 140, 24, U("R\u00e9appara\u00eetre"), kConfirm),
          Button(16, 140, 127, 40, U("R\u00e9surrection")), Button(157, 140, 127, 40, U("R\u00e9surrection totale"))});
    {
        // Painted by hand because it has a light strip across the top and one large dark field,
        // which no mark describes. The strip covers y 3 to 24, the line follows at 25 and the
        // field begins at 27.
        QImage chat = SkinImage(354, 178, QColor(30, 34, 50), true);
        QPainter p(&chat);
        QLinearGradient strip(0, 0, 0, 26);
        strip.setColorAt(0, kParchment.lighter(105));
        strip.setColorAt(1, kParchment.darker(112));
        p.fillRect(QRect(4, 3, 346, 22), strip);
        p.fillRect(QRect(6, 27, 342, 145), QColor(14, 16, 26));
        p.setPen(QColor(150, 120, 70));
        p.drawLine(4, 25, 349, 25);
        p.end();
        ok &= WriteSkin(folder, "Themes/D/4.yrk", chat);
        for (const auto& [path, colour] : {std::pair{"Themes/D/29.yrk", QColor(250, 244, 226)},
                                            std::pair{"Themes/D/31.yrk", QColor(250, 196, 110)}}) {
            QImage tab(82, 20, QImage::Format_RGB32);
            // The mark drawn on top has rounded corners; the fill gives the pixels outside them a
            // defined colour. The two tabs differ only in the mark's colour.
            tab.fill(kParchment);
            QPainter t(&tab);
            Mark(t, {SkinMark::Ground, QRect(0, 0, 82, 20), {}, colour}, colour);
            t.end();
            ok &= WriteSkin(folder, path, tab);
        }
    }
    {
        QImage bubble = SkinImage(258, 68, kParchment.darker(104), true);
        QPainter p(&bubble);
        // Inset by 4 on each side of the 258 x 68 picture, so the darker skin remains as a rim.
        p.fillRect(QRect(4, 4, 250, 60), kParchment);
        p.end();
        ok &= WriteSkin(folder, "Themes/D/20.yrk", bubble);
    }
    {
        QImage letter = SkinImage(320, 240, QColor(200, 180, 140), true);
        QPainter p(&letter);
        p.fillRect(QRect(8, 30, 304, 202), kParchment);
        p.setPen(QColor(200, 184, 150));
        // Ruled lines every 18 pixels, ten of them from y 50 to 212, all on the paper that ends at
        // 231.
        for (int y = 50; y < 230; y += 18) p.drawLine(16, y, 304, y);
        Text(p, QRect(12, 4, 200, 20), "Lettre", 15, Qt::AlignLeft, QColor(70, 44, 20));
        // The invalid base colour does no harm, because a Close mark falls back to kCancel and
        // never looks at it.
        Mark(p, {SkinMark::Close, QRect(288, 4, 28, 24)}, QColor());
        p.end();
        ok &= WriteSkin(folder, "Themes/D/23.yrk", letter);
    }
    skin("Themes/D/33.yrk", 320, 360, QColor(0x3C, 0x32, 0x28), "Image", {Close(288, 4, 28, 24)});

    // The guide: its pages are pictures of their own; the skin carries the close.
    skin("Themes/D/45.yrk", 800, 451, QColor(18, 24, 40).lighter(160), "", {Close(772, 8, 20, 20)});

    // The techniques and the macro bar: wells for the icons.
    {
        std::vector<SkinMark> m = {{SkinMark::Well, QRect(170, 24, 48, 48)}, Close(305, 2, 28, 18)};
        // A single row of six, hence the vertical pitch of 0; the macro bar below is the opposite
        // case, one column with a horizontal pitch of 0.
        AddWells(m, {10, 214}, 6, 6, 44, 0);
        skin("Themes/D/28.yrk", 335, 282, QColor(0x3C, 0x4B, 0x5A), "Techniques", m);
        std::vector<SkinMark> bar;
        AddWells(bar, {10, 10}, 6, 1, 0, 42);
        skin("Themes/D/25.yrk", 52, 270, QColor(0x3C, 0x4B, 0x5A), "", bar);
    }

    // The map editor: its toolbar strip with quit, save and quit, properties and the view of the
    // map without its objects; the two mode buttons (on and off); one-step restore; the layer strip
    // with the thirteen layers' names and save, fill and clear.
    {
        QImage strip = SkinImage(473, 24, QColor(50, 46, 60), false);
        QPainter p(&strip);
        const struct {
            int x;
            const char* sign;
            QColor colour;
        } tools[] = {{4, "X", kCancel}, {30, "\u2713", kConfirm}, {56, "P", kPlain}, {82, "\u25CE", kPlain}};
        // The buttons are 24 wide and start 26 apart, which leaves 2 pixels between them. They are
        // pasted as finished pictures, so they look the same as the separate mode buttons.
        for (const auto& t : tools) p.drawImage(t.x, 0, ToolButton(U(t.sign), t.colour, false));
        Text(p, QRect(196, 0, 270, 24), U("\u00c9diteur de carte"), 13, Qt::AlignLeft, QColor(240, 214, 150));
        p.end();
        ok &= WriteSkin(folder, "Themes/C/5.yrk", strip);
        ok &= WriteSkin(folder, "Themes/C/3.yrk", ToolButton("C", kPlain, false)); // layers, off
        ok &= WriteSkin(folder, "Themes/C/4.yrk", ToolButton("C", kPlain, true));  // layers, on
        // Here off has the higher number and on the lower, the reverse of the layers pair above.
        ok &= WriteSkin(folder, "Themes/C/2.yrk", ToolButton("A", kPlain, false)); // attributes, off
        ok &= WriteSkin(folder, "Themes/C/1.yrk", ToolButton("A", kPlain, true));  // attributes, on
        ok &= WriteSkin(folder, "Themes/C/7.yrk", ToolButton(U("\u21B6"), QColor(150, 110, 40), false));
        const char* layers[13] = {"Sol",  "Masq", "Anim", "Masq2", "Anim2", "Masq3", "Anim3",
                                  "Frng", "AnimF", "Frng2", "AnF2", "Frng3", "AnF3"};
        std::vector<SkinMark> m = {Button(460, 4, 28, 40, "Sauv"), Button(494, 4, 28, 40, "Rempl"), Button(528, 4, 28, 40, "Vider", kCancel)};
        // Each name gets 33 of a 34-pixel step. The last one starts at 6 + 34 * 12 = 414 and ends
        // at 446, before the buttons that begin at 460; FittingSize shrinks the longer names to
        // their box.
        for (int i = 0; i < 13; ++i) m.push_back(Name(6 + 34 * i, 5, 33, 16, layers[i]));
        skin("Themes/C/6.yrk", 568, 49, QColor(50, 46, 60), "", m, false);
    }

    // The effect icons of the HUD, and the technique icons (the empty one, then one per icon).
    for (int n = 0; n <= 8; ++n) {
        ok &= Write(folder, "Game Data/P/petite" + std::to_string(n) + ".png", Png(EffectIcon(n, 32)));
        // Shifted by three so that a technique icon differs from the effect icon of the same
        // number: grande0 shows sign 3, the flash, and grande8 comes round to 11 % 8 = 3 again.
        ok &= Write(folder, "Game Data/P/grande" + std::to_string(n) + ".png", Png(EffectIcon(n + 3, 32)));
    }
    {
        QImage none(32, 32, QImage::Format_RGB32);
        // The colour of a well's inside, so the empty technique icon looks like a well with
        // nothing in it.
        none.fill(QColor(12, 10, 12));
        ok &= Write(folder, "Game Data/P/rien.png", Png(none));
    }

    // The main window's pictures: the quest offer, the duo and guild invitations (a light box for
    // their dark words) and the quest clock.
    {
        // The skin stays visible as a rim 3 pixels wide around the light field. These four go
        // through Png and Write, so they are not scrambled.
        auto box = [](int w, int h) {
            QImage image = SkinImage(w, h, kParchment.darker(115), false);
            QPainter p(&image);
            p.fillRect(QRect(3, 3, w - 6, h - 6), kParchment);
            return image;
        };
        const std::string main = "Forms/frmQuorin/";
        ok &= Write(folder, main + "PicQueteOuiNon.png", Png(box(200, 40)));
        ok &= Write(folder, main + "PicDUO.png", Png(box(200, 60)));
        ok &= Write(folder, main + "PicAddGuild.png", Png(box(200, 60)));
        ok &= Write(folder, main + "tmpsquete.png", Png(box(60, 22)));
    }
    return ok;
}

} // namespace client::tools
