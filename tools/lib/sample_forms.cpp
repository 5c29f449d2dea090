/*
 * Draws the window pictures with QPainter and writes them as plain PNG files under
 * Forms/<window>/<control>.png. WriteSampleFormPictures drives the work: it goes through the
 * windows one after another, has a helper draw each picture at its control's size, and hands the
 * image to Save. The helpers keep no state between calls, so a picture depends only on its
 * arguments and the constants in the code. IconBarImage stands apart: it returns its picture and
 * leaves the writing to its caller. A file that fails does not stop the run, it only turns the
 * final result false.
 */
#include "sample_forms.h"

#include "sample_art.h"

#include "panels/frmCarte.h"
#include "widgets/player_window.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <fstream>
#include <string>

namespace client::tools {
namespace {

namespace fs = std::filesystem;

// The large layout numbers in this code are twips and pass through here; numbers used without Px,
// such as the insets, pen widths and most positions on the guide's pages, are already pixels.
// Mixing the two in one rectangle is fine as long as each twip value is converted first.
int Px(int twips) {
    return TwipsToPixels(twips);
}

// A new QImage holds uninitialised memory, so the fill is needed: whatever the later drawing
// leaves uncovered shows this dark brown instead of random pixels.
QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 26, 24));
    return image;
}

// Encodes in memory first, then replaces the file in one write. The error code of
// create_directories is not looked at because a folder that could not be made shows up right
// after: the stream fails to open, the write does nothing and the result is false. PNG is
// lossless, so the 80 affects the compression and not the pixels.
bool Save(const fs::path& folder, const std::string& window, const std::string& control, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 80);
    const fs::path path = folder / "Forms" / window / (control + ".png");
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    return static_cast<bool>(out);
}

// A button: a rounded bevelled plate with its caption.
QImage Button(int width, int height, const QString& caption, QColor base) {
    QImage image = Blank(width, height);
    QPainter p(&image);
    DrawButton(p, QRect(0, 0, width, height), caption, base);
    return image;
}

// The windows' panel: a skin of the window's size with its title written in the title band.
QImage Panel(int width, int height, const QString& title, QColor base) {
    QImage image = SkinImage(width, height, base);
    QPainter p(&image);
    // The title band grows with the window but stays between 12 and 22 pixels: a panel 200 high
    // gets 200 / 12 = 16, one 642 high would get 53 and is held at 22. The caption is 4 smaller
    // than the band, so even the smallest band leaves it a size of 8.
    const int band = std::clamp(height / 12, 12, 22);
    DrawCaption(p, QRect(8, 3, width - 16, band), title, band - 4);
    return image;
}

// The guide's pages and the icon bar each use seven of these eight: the guide has Burst but no
// Trophy, the icon bar Trophy but no Burst. A new value needs its own case in DrawMenuIcon,
// otherwise nothing is drawn for it.
enum class MenuIcon { Bag, Burst, Guild, Figure, Map, Coins, Trophy, Gear };

void DrawMenuIcon(QPainter& p, const QRectF& box, MenuIcon icon) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 32.0, box.height() / 32.0);
    const QPen outline(QColor(34, 26, 30), 1.2);
    p.setPen(outline);
    switch (icon) {
    case MenuIcon::Bag:
        p.setBrush(QColor(176, 128, 74));
        p.drawEllipse(5, 10, 22, 19);
        p.drawRect(11, 5, 10, 6);
        break;
    case MenuIcon::Burst: {
        QPolygonF star;
        // Sixteen points, 22.5 degrees apart, alternate between radius 14 (even) and 6 (odd),
        // which gives a star with eight tips. Around the centre 16 the tips reach from 2 to 30,
        // inside the grid.
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8, r = i % 2 ? 6 : 14;
            star << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
        }
        p.setBrush(QColor(250, 170, 40));
        p.drawPolygon(star);
        break;
    }
    case MenuIcon::Guild:
        p.setBrush(QColor(60, 100, 190));
        p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(27, 7), QPointF(25, 20), QPointF(16, 29), QPointF(7, 20),
                                 QPointF(5, 7)}));
        p.setBrush(QColor(236, 200, 80));
        p.drawPolygon(QPolygonF({QPointF(16, 8), QPointF(18, 14), QPointF(23, 14), QPointF(19, 17), QPointF(21, 23),
                                 QPointF(16, 19), QPointF(11, 23), QPointF(13, 17), QPointF(9, 14), QPointF(14, 14)}));
        break;
    case MenuIcon::Figure:
        // The rectangle runs from y -22 to 34, so it overhangs the grid at the top and a little at
        // the bottom. No clip is set here: what lies outside the box is cut only by the picture's
        // edge or by a clip of the caller.
        DrawFigure(p, QRect(2, -22, 28, 56), 3, 1);
        break;
    case MenuIcon::Map:
        p.setBrush(QColor(232, 214, 168));
        p.drawRect(4, 6, 24, 20);
        p.setPen(QPen(QColor(60, 120, 60), 2));
        p.drawLine(8, 20, 14, 12);
        p.drawLine(14, 12, 20, 18);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(20, 9, 24, 13);
        p.drawLine(24, 9, 20, 13);
        break;
    case MenuIcon::Coins:
        p.setBrush(QColor(240, 200, 60));
        // The ellipses stand at (5, 18), (11, 13) and (17, 8); each later coin lies above and to
        // the right and covers part of the one before.
        for (int i = 0; i < 3; ++i) p.drawEllipse(5 + i * 6, 18 - i * 5, 13, 9);
        break;
    case MenuIcon::Trophy:
        p.setBrush(QColor(240, 200, 60));
        // Qt counts these angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 180 degrees and spanning 180 gives the lower half of the ellipse, from y 12
        // to 24, as the cup's bowl; the stem and the foot follow below it.
        p.drawChord(8, 0, 16, 24, 180 * 16, 180 * 16);
        p.drawRect(14, 12, 4, 10);
        p.drawRect(9, 22, 14, 5);
        break;
    case MenuIcon::Gear: {
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            // Each tooth is turned about the centre from a fresh state. Without the save and
            // restore the translation and the rotation would add up from one tooth to the next and
            // carry the teeth out of the icon.
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45);
            p.setBrush(QColor(170, 174, 186));
            p.drawRect(-3, -14, 6, 6);
            p.restore();
        }
        p.setBrush(QColor(170, 174, 186));
        // Drawn after the teeth on purpose: they reach from 8 to 14 units from the centre, and
        // this disc of radius 10 covers their inner ends so that they seem to grow out of the
        // wheel.
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.setBrush(QColor(60, 60, 70));
        p.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    }
    }
    p.restore();
}

// A key cap with its letter, for the guide's pages.
void DrawKey(QPainter& p, const QRect& box, const QString& label) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 36), 1.5));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(236, 236, 240));
    g.setColorAt(1, QColor(160, 160, 172));
    p.setBrush(g);
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QColor(30, 30, 36));
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Labels of more than two characters get 4 pixels less, and nothing goes below 9: a key 28
    // high shows an arrow at 14 and "Shift" at 10.
    font.setPixelSize(std::max(9, box.height() / 2 - (label.size() > 2 ? 4 : 0)));
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, label);
    p.restore();
}

// A strip of ground tiles with figures on it, for illustrations.
void DrawScene(QPainter& p, const QRect& box, int seed) {
    // Paints the ground and its frame only; the callers add figures and keys afterwards, on top.
    // The ground is laid in 4 x 4 blocks that may overhang the box, hence the clip: in a box from
    // y 210 to 339 the last row of blocks starts at 338 and would run to 341.
    p.save();
    p.setClipRect(box);
    for (int y = box.top(); y < box.bottom(); y += 4)
        for (int x = box.left(); x < box.right(); x += 4) {
            double n = PeriodicNoise(x, y, 256, 16, seed);
            p.fillRect(x, y, 4, 4, QColor::fromHsv(105, 110, static_cast<int>(120 + 50 * n)));
        }
    p.setPen(QPen(QColor(220, 200, 140), 1));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the rectangle is made one smaller to keep the right and bottom lines inside the clip.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.restore();
}

// Every page starts from the same background, frame and heading line, then the switch adds its own
// illustration. Pages 6 and any unknown number stop at the background. The background must cover
// the whole image because its pixels start uninitialised.
QImage GuidePage(int page, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient back(0, 0, 0, height);
    back.setColorAt(0, QColor(26, 34, 58));
    back.setColorAt(1, QColor(14, 18, 32));
    p.fillRect(image.rect(), back);
    p.setPen(QColor(206, 172, 96));
    p.drawRect(0, 0, width - 1, height - 1);
    p.drawLine(30, 34, width - 30, 34);
    const QRect scene(40, 210, width - 80, 130);
    switch (page) {
    case 1: { // the arrow keys, then Shift with them, beside a walking figure
        DrawScene(p, scene, 11);
        // The keys sit on a grid of 30 pixels with faces of 28, which leaves a gap of 2. From (70,
        // 230) the up arrow lands at (100, 230) and left, down and right at 70, 100 and 130 in the
        // row at 260.
        const int k = 30, x0 = 70, y0 = 230;
        DrawKey(p, QRect(x0 + k, y0, k - 2, k - 2), QString::fromUtf8("\u2191"));
        DrawKey(p, QRect(x0, y0 + k, k - 2, k - 2), QString::fromUtf8("\u2190"));
        DrawKey(p, QRect(x0 + k, y0 + k, k - 2, k - 2), QString::fromUtf8("\u2193"));
        DrawKey(p, QRect(x0 + 2 * k, y0 + k, k - 2, k - 2), QString::fromUtf8("\u2192"));
        DrawKey(p, QRect(x0 + 140, y0 + k, 70, k - 2), "Shift");
        for (int i = 0; i < 3; ++i) DrawFigure(p, QRect(330 + i * 50, 226, 48, 96), 1, 3);
        break;
    }
    case 2:
        DrawScene(p, scene, 12);
        DrawKey(p, QRect(70, 250, 60, 40), "Ctrl");
        DrawKey(p, QRect(150, 250, 40, 40), "W");
        DrawFigure(p, QRect(300, 226, 48, 96), 2, 3);
        DrawMenuIcon(p, QRectF(360, 250, 48, 48), MenuIcon::Burst);
        break;
    case 3: {
        DrawScene(p, scene, 13);
        DrawKey(p, QRect(70, 250, 40, 40), "T");
        DrawKey(p, QRect(130, 250, 40, 40), "Y");
        // The glow is painted before the figure so that it lies behind it. Its outer stop has
        // alpha 0, so it fades into the ground, and the pen is off because an outline would draw a
        // hard ring around the fade.
        QRadialGradient aura(QPointF(340, 280), 60);
        aura.setColorAt(0, QColor(255, 240, 140));
        aura.setColorAt(1, QColor(255, 140, 40, 0));
        p.setBrush(aura);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(340, 280), 60, 55);
        DrawFigure(p, QRect(316, 226, 48, 96), 5, 1);
        break;
    }
    case 4: { // the chat box
        DrawKey(p, QRect(70, 250, 160, 36), "Espace");
        // Starting at 270 and being width - 310 wide, the box ends 40 pixels before the right
        // edge, the same margin the ground strip of the other pages keeps.
        QRect chat(270, 220, width - 310, 110);
        p.fillRect(chat, QColor(10, 12, 20));
        p.setPen(QColor(206, 172, 96));
        p.drawRect(chat);
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(QColor(230, 230, 230));
        p.drawText(chat.adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromUtf8("Chloe : Bonjour !\nYann : Salut, on va au champ ?\n> _"));
        break;
    }
    case 5: { // the pictured icon bar under the seven icon areas
        // The bar is derived from the seven icon areas so that it frames them: six steps of 900
        // twips, one icon of 615 and 10 pixels on either side. At 15 twips to a pixel the icons
        // span x 80 to 481 and the bar 70 to 491. Change the step or the size here and in the loop
        // below together.
        QRect bar(Px(1200) - 10, Px(1200) - 6, 6 * Px(900) + Px(615) + 20, Px(615) + 12);
        p.drawImage(bar, SkinImage(bar.width(), bar.height(), QColor(90, 70, 50), false));
        const MenuIcon icons[7] = {MenuIcon::Bag, MenuIcon::Burst, MenuIcon::Guild, MenuIcon::Figure,
                                   MenuIcon::Map, MenuIcon::Coins, MenuIcon::Gear};
        for (int i = 0; i < 7; ++i)
            DrawMenuIcon(p, QRectF(Px(1200 + i * 900), Px(1200), Px(615), Px(615)), icons[i]);
        break;
    }
    case 6:
        break; // its two pictures are controls of their own
    default:
        break;
    }
    return image;
}

// A sub-page of the interface page: the icon big on the right of a framed box.
QImage GuideSubPage(int sub, int width, int height) {
    QImage image = SkinImage(width, height, QColor(40, 52, 86), false);
    QPainter p(&image);
    // Same order as the icons on page 5, so sub-page n carries the n-th icon of the bar; reorder
    // both or neither. `sub` counts from 1 and must stay within 1 to 7, because it indexes this
    // array as sub - 1.
    const MenuIcon icons[7] = {MenuIcon::Bag, MenuIcon::Burst, MenuIcon::Guild, MenuIcon::Figure,
                               MenuIcon::Map, MenuIcon::Coins, MenuIcon::Gear};
    DrawMenuIcon(p, QRectF(width - 130, height - 120, 96, 96), icons[sub - 1]);
    return image;
}

// The world map: sea and land drawn from noise, raised around every place, with the places' names.
QImage WorldMap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    struct Place {
        QPointF at;
        QString name;
    };
    // The order follows the destination numbers, shifted by one: names[n - 1] belongs to
    // destination n. The terrain code relies on it as well, since it takes places[6], the seventh
    // entry, as the centre of the desert. If the destination count grew, the added entries would
    // compile as empty names.
    const QString names[kWorldMapDestinations] = {
        "Tortue", "District", "Serpent", "Ostralin", QString::fromUtf8("P\u00f4le Nord"), "Lunor",
        QString::fromUtf8("D\u00e9sert"), "Tour", "Arbre", "North", "Fenlow"};
    std::vector<Place> places;
    for (int n = 1; n <= kWorldMapDestinations; ++n) {
        // The hot spot gives the top left corner; 16 pixels further right and down is the middle
        // of a 32-pixel spot, where the town is drawn and the land is raised.
        QPoint t = DestinationHotSpotTwips(n);
        places.push_back({QPointF(Px(t.x()) + 16, Px(t.y()) + 16), names[n - 1]});
    }
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a whole line can be written directly.
        // The painter for the towns and the frame is opened only after these loops.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double h = 0.6 * PeriodicNoise(x, y, 1024, 8, 21) + 0.4 * PeriodicNoise(x, y, 1024, 32, 22) - 0.55;
            double nearest = 1e9;
            for (const Place& place : places)
                nearest = std::min(nearest, std::hypot(x - place.at.x(), y - place.at.y()));
            // A bell curve around the nearest place lifts it out of the sea: +0.35 at the place,
            // about +0.21 at 70 pixels, about +0.05 at 140. Where the two noises mix to 0.5, h is
            // -0.05 and would be sea, but the place itself reaches 0.30 and the land extends some
            // 138 pixels around it.
            h += 0.35 * std::exp(-nearest * nearest / (2 * 70.0 * 70.0));
            // Shifts the borders of the north and the desert by up to 20 pixels for noise between
            // 0 and 1, so that they are not a straight line and a circle; the desert test doubles
            // it.
            const double wobble = 40 * (PeriodicNoise(x, y, 1024, 16, 23) - 0.5);
            QColor c;
            if (h < 0) {
                // The order of the tests matters: sea and beach come first, so snow and desert
                // only colour land, and both win over mountains. The shade follows the height; at
                // h = -0.5 the value is 190 - 80 = 110, and the clamp stops very deep water at 60.
                c = QColor::fromHsv(205, 150, std::clamp(static_cast<int>(190 + 160 * h), 60, 200));
            } else if (h < 0.03) {
                c = QColor(226, 210, 150);
            } else if (y + wobble < 100) {
                c = QColor(236, 240, 246); // the cold north
            } else if (std::hypot(x - places[6].at.x(), y - places[6].at.y()) + 2 * wobble < 100) {
                c = QColor(224, 196, 120); // the desert
            } else if (h > 0.28) {
                c = QColor::fromHsv(28, 60, std::clamp(static_cast<int>(120 + 200 * (h - 0.28)), 100, 200)); // mountains
            } else {
                c = QColor::fromHsv(100, 120, std::clamp(static_cast<int>(200 - 260 * h), 80, 200));
            }
            line[x] = c.rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Place& place : places) { // a small town at every place
        p.setPen(QPen(QColor(40, 30, 24), 1));
        p.setBrush(QColor(236, 226, 200));
        p.drawRect(QRectF(place.at.x() - 9, place.at.y() - 2, 18, 11));
        p.setBrush(QColor(180, 60, 46));
        p.drawPolygon(QPolygonF({place.at + QPointF(-11, -2), place.at + QPointF(11, -2), place.at + QPointF(0, -12)}));
        DrawCaption(p, QRect(static_cast<int>(place.at.x()) - 60, static_cast<int>(place.at.y()) + 14, 120, 18),
                    place.name, 13);
    }
    // The frame, the title and the bar under the map where the chosen destination shows.
    p.setBrush(Qt::NoBrush);
    // The pen is centred on its path: 8 wide at an inset of 4 it covers the outer 8 pixels, and
    // the 2-wide line at inset 9 covers the next two. The bar below therefore starts at x 10 and
    // stops 10 short of the right and bottom edges.
    p.setPen(QPen(QColor(110, 76, 40), 8));
    p.drawRect(QRectF(4, 4, width - 8, height - 8));
    p.setPen(QPen(QColor(230, 196, 110), 2));
    p.drawRect(QRectF(9, 9, width - 18, height - 18));
    QLinearGradient bar(0, Px(8100), 0, height);
    bar.setColorAt(0, QColor(90, 64, 40));
    bar.setColorAt(1, QColor(50, 34, 22));
    p.fillRect(QRect(10, Px(8100), width - 20, height - Px(8100) - 10), bar);
    DrawCaption(p, QRect(20, 14, 300, 28), "Carte du monde", 20);
    DrawCaption(p, QRect(20, Px(8160), Px(3500) - 30, Px(900)),
                QString::fromUtf8("Choisis une destination d\u00e9bloqu\u00e9e puis GO"), 12);
    return image;
}

// The seed only picks the hue, 33 degrees per step and wrapped to stay below 360: destination 1
// gets 33, destination 11 gets 363 - 360 = 3. Seeds must not be negative; 0 is used for the banner
// without a destination.
QImage DestinationBanner(int width, int height, const QString& text, int seed) {
    QImage image = SkinImage(width, height, QColor::fromHsv((seed * 33) % 360, 80, 110), false);
    QPainter p(&image);
    DrawCaption(p, QRect(0, 0, width, height), text, height / 3);
    return image;
}

QImage Marker(int size) {
    // This picture needs an alpha channel, unlike the RGB32 ones; in RGB32 the corners around the
    // ring would come out opaque.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent); // the map shows around the ring
    QPainter p(&image);
    QRadialGradient g(QPointF(size / 2.0, size / 2.0), size / 2.0);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.5, QColor(250, 200, 60));
    g.setColorAt(1, QColor(200, 90, 30));
    p.setPen(QPen(QColor(60, 30, 10), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, size - 6, size - 6));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(size / 2.0 - 4, size / 2.0 - 4, 8, 8));
    return image;
}

} // namespace

QImage IconBarImage() {
    const int width = Px(4890), height = Px(570);
    QImage image = SkinImage(width, height, QColor(90, 70, 50));
    QPainter p(&image);
    // Left and size are twips. An icon is 6 pixels smaller than the lesser of its spot and the
    // bar's height, then centred in both directions. At 15 twips to a pixel the bar is 38 high: a
    // spot of 615 is 41 wide and gets an icon of 32, a spot of 375 is 25 wide and gets 19.
    const struct {
        int left, size;
        MenuIcon icon;
    } spots[] = {{0, 615, MenuIcon::Bag},      {720, 615, MenuIcon::Guild},   {1440, 615, MenuIcon::Figure},
                 {2160, 615, MenuIcon::Map},   {2880, 615, MenuIcon::Coins},  {3720, 375, MenuIcon::Trophy},
                 {4440, 375, MenuIcon::Gear}};
    for (const auto& s : spots) {
        const int size = std::min(Px(s.size), height) - 6;
        DrawMenuIcon(p, QRectF(Px(s.left) + (Px(s.size) - size) / 2.0, (height - size) / 2.0, size, size), s.icon);
    }
    return image;
}

// Results are gathered with &=, which does not short-circuit: after a failed file the remaining
// pictures are still drawn and written, and the failure stays recorded in `ok`.
bool WriteSampleFormPictures(const fs::path& folder) {
    bool ok = true;
    // The world map.
    const std::string map = "frmCarte";
    ok &= Save(folder, map, "Form", WorldMap(Px(12195), Px(9375)));
    for (int n = 1; n <= kWorldMapDestinations; ++n) {
        // The markers are numbered from 0 while destinations count from 1, so TP0 belongs to
        // destination 1.
        ok &= Save(folder, map, "TP" + std::to_string(n - 1), Marker(Px(480)));
        // The length is passed along with the characters, so the conversion does not depend on a
        // terminating zero.
        const QString name = QString::fromLatin1(DestinationPictureName(n).data(),
                                                 static_cast<int>(DestinationPictureName(n).size()));
        ok &= Save(folder, map, std::string(DestinationPictureName(n)),
                   DestinationBanner(Px(4800), Px(900), "Destination : " + name, n));
    }
    ok &= Save(folder, map, "aucunedestination", DestinationBanner(Px(4800), Px(900), "Aucune destination", 0));
    ok &= Save(folder, map, "GO", Button(Px(1200), Px(600), "GO", QColor(40, 130, 60)));
    ok &= Save(folder, map, "Label1", Button(Px(420), Px(420), "X", QColor(150, 40, 40)));

    // The tournament creation.
    const std::string tournament = "frmTournoi";
    {
        QImage form = Panel(Px(4800), Px(3000), "Tournoi", QColor(110, 84, 60));
        QPainter p(&form);
        DrawCaption(p, QRect(Px(300), Px(600), Px(2000), Px(330)), "Joueurs :", 13);
        DrawCaption(p, QRect(Px(300), Px(1200), Px(2000), Px(330)), "Prix (tavos) :", 13);
        // Ends the painting before the image is handed to Save, so no painter is active on it
        // while it is being encoded. The other blocks do the same.
        p.end();
        ok &= Save(folder, tournament, "Form", form);
    }
    ok &= Save(folder, tournament, "TournoiOK", Button(Px(1500), Px(420), QString::fromUtf8("Cr\u00e9er"), QColor(40, 120, 60)));
    ok &= Save(folder, tournament, "fermer", Button(Px(1500), Px(420), "Fermer", QColor(140, 50, 40)));

    // The fusion window: the altar under its hot spot.
    const std::string fusion = "frmfusionobjet";
    {
        QImage form = Panel(Px(6000), Px(4500), "Fusion d'objets", QColor(96, 76, 60));
        QPainter p(&form);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient's radius of 900 twips is larger than the circle's 780, so the rim is
        // reached at about 0.87 of the way and never takes the full dark colour.
        QRadialGradient g(QPointF(Px(3000), Px(1800)), Px(900));
        g.setColorAt(0, QColor(200, 160, 255));
        g.setColorAt(1, QColor(60, 30, 90));
        p.setBrush(g);
        p.setPen(QPen(QColor(230, 196, 110), 2));
        p.drawEllipse(QPointF(Px(3000), Px(1800)), Px(780), Px(780));
        p.end();
        ok &= Save(folder, fusion, "Form", form);
    }
    ok &= Save(folder, fusion, "Label2", Button(Px(2400), Px(480), "Fusionner", QColor(90, 60, 150)));
    ok &= Save(folder, fusion, "Label1", Button(Px(420), Px(360), "X", QColor(150, 40, 40)));

    // The ranking: a badge before every place of the three columns.
    const std::string ranking = "Classement";
    {
        QImage form = Panel(Px(13935), Px(9630), "Classement", QColor(80, 64, 48));
        QPainter p(&form);
        p.setRenderHint(QPainter::Antialiasing);
        // Places run down a column before moving to the next, and the left edges are not in rising
        // order: 1 to 10 stand at 600, 11 to 20 at 9600 on the right, 21 to 30 at 5100 in the
        // middle. Column 1, row 4 is place 10 + 4 + 1 = 15.
        const int columnLeft[3] = {600, 9600, 5100};
        const QColor medals[3] = {QColor(230, 190, 40), QColor(190, 190, 200), QColor(205, 120, 50)};
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 10; ++row) {
                const int place = column * 10 + row + 1;
                QRectF badge(Px(columnLeft[column]) - 32, Px(1500 + row * 720) - 2, 26, 26);
                p.setPen(QPen(QColor(40, 30, 24), 1));
                p.setBrush(row < 3 ? medals[row] : QColor(70, 60, 50));
                p.drawEllipse(badge);
                DrawCaption(p, badge.toRect(), QString::number(place), 11);
            }
        p.end();
        ok &= Save(folder, ranking, "Form", form);
    }
    ok &= Save(folder, ranking, "Label2", Button(Px(600), Px(480), "X", QColor(150, 40, 40)));

    // The guide: six pages, the interface page's seven sub-pages, the objects page's two pictures.
    const std::string guide = "Tuto";
    for (int page = 1; page <= 6; ++page)
        ok &= Save(folder, guide, "Guide" + std::to_string(page), GuidePage(page, Px(8940), Px(5535)));
    // The sub-page number is appended to "Guide5", giving Guide51 to Guide57 beside the page
    // Guide5 itself.
    for (int sub = 1; sub <= 7; ++sub)
        ok &= Save(folder, guide, "Guide5" + std::to_string(sub), GuideSubPage(sub, Px(7740), Px(2700)));
    {
        QImage ground(Px(3600), Px(1080), QImage::Format_RGB32);
        QPainter p(&ground);
        // Given the whole rectangle, the ground also serves as the fill of the uninitialised
        // image, so it must come before the figure, the coins and the key.
        DrawScene(p, ground.rect(), 31);
        DrawFigure(p, QRect(40, 2, 34, 68), 1, 3);
        DrawMenuIcon(p, QRectF(90, 30, 30, 30), MenuIcon::Coins);
        DrawKey(p, QRect(150, 18, 76, 36), "Entrer");
        p.end();
        ok &= Save(folder, guide, "Image1", ground);
        QImage bag = SkinImage(Px(3600), Px(1080), QColor(90, 70, 50), false);
        QPainter b(&bag);
        DrawMenuIcon(b, QRectF(Px(1800) - 28, Px(540) - 28, 56, 56), MenuIcon::Bag);
        b.end();
        ok &= Save(folder, guide, "Image2", bag);
    }

    // The administration panel: the columns drawn as panels, and its icon.
    const std::string admin = "frmadmin";
    {
        // These sizes are pixels, not twips, and so are the frames below: the last one ends at x
        // 1008, 7 pixels inside the right edge.
        QImage form(1015, 749, QImage::Format_RGB32);
        QPainter p(&form);
        QLinearGradient g(0, 0, 0, form.height());
        g.setColorAt(0, QColor(0, 80, 80));
        g.setColorAt(1, QColor(0, 44, 44));
        p.fillRect(form.rect(), g);
        // One frame round each column of controls (they start at x 16, 240, 500 and 760).
        for (auto [left, right] : {std::pair{10, 230}, {234, 492}, {494, 752}, {754, 1008}}) {
            p.setPen(QColor(120, 190, 180));
            // The alpha of 140 out of 255 darkens the columns but lets the gradient behind them
            // show through.
            p.setBrush(QColor(0, 30, 34, 140));
            p.drawRoundedRect(QRect(left, 8, right - left, 733), 6, 6);
        }
        p.end();
        ok &= Save(folder, admin, "Form", form);
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(QColor(0, 64, 64));
        QPainter i(&icon);
        DrawMenuIcon(i, QRectF(0, 0, 32, 32), MenuIcon::Gear);
        i.end();
        ok &= Save(folder, admin, "Icon", icon);
    }
    return ok;
}

} // namespace client::tools
