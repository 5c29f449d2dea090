/*
 * Paints sample sprite sheets, window skins, faces and buttons from simple shapes and hashed
 * noise, so a sheet comes out the same for the same arguments. SampleSheetImage fills a sheet with
 * the see-through key and picks a painter by the path; the painters draw cell after cell and leave
 * the key where nothing is drawn. Player, NPC, knocked-out and face pictures share
 * DrawFigureFrame, which is given its colours by LookOf. SkinImage and HudFaceImage make images of
 * their own, while DrawFigure, DrawCaption and DrawButton draw on the caller's painter and restore
 * its state.
 */
#include "sample_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace client::tools {
namespace {

constexpr QRgb kKey = 0xFF000000;          // see-through on every sheet
constexpr QRgb kWindowKey = 0xFFFF9696;    // cut out of every window skin
// Nearly black but not quite: an outline in pure black would equal kKey and turn into a
// see-through line.
const QColor kOutline(34, 26, 30);

// The floor of 8 keeps shaded colours apart from kKey, so dark art leaves no holes in a sprite:
// 2.4 comes back as 8, 300 as 255.
int Clamp(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 8, 255); // never pure black
}

// A factor above 1 lightens until the channels reach 255. Alpha is dropped, so the result is
// opaque.
QColor Shade(QColor c, double f) {
    return QColor(Clamp(c.red() * f), Clamp(c.green() * f), Clamp(c.blue() * f));
}

// Maps a hash to 0..1 with both ends included, since the divisor is the largest 32-bit value.
double Unit(uint32_t h) {
    return static_cast<double>(h) / 4294967295.0;
}

// Ground: a colour shaded by two octaves of seamless noise, with sparse lighter specks.
void FillGround(QImage& image, int ox, int oy, QColor base, int seed, double depth, double specks) {
    // The cell is written through scanLine without a bounds check, so all of its 32 x 32 pixels
    // must lie inside a 32-bit image.
    for (int y = 0; y < 32; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy + y));
        for (int x = 0; x < 32; ++x) {
            // The weights add up to 1, so n stays in 0..1 and the factor within half of `depth`
            // around 1: a depth of 0.35 gives 0.825 to 1.175. The noise repeats after 32 pixels,
            // so copies of a tile join without a seam.
            double n = 0.65 * PeriodicNoise(x, y, 32, 4, seed) + 0.35 * PeriodicNoise(x, y, 32, 8, seed + 1);
            double f = 1.0 - depth / 2 + depth * n;
            // `specks` is the share of lighter pixels: 0.04 picks about 41 of the 1024.
            if (Unit(Hash3(x, y, seed + 2)) < specks) f += 0.18;
            line[ox + x] = Shade(base, f).rgb();
        }
    }
}

// Skips points outside the image, but does not hold a drawing inside its own tile; callers keep
// their offsets within the cell.
void Pixel(QImage& image, int x, int y, QColor c) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, c.rgb());
}

// Bricks of `w` x `h` pixels, every other row shifted by half a brick (32 is a multiple of both).
void FillBricks(QImage& image, int ox, int oy, QColor stone, int w, int h, int seed) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int row = y / h, shift = (row % 2) * (w / 2);
            // The brick number wraps, so a brick cut by the tile's edge keeps one shade on both
            // sides. With w = 16 in an odd row, x = 30 gives (38 / 16) % 2 = 0, the same brick as
            // x = 0.
            int bx = (x + shift) % w, brick = ((x + shift) / w) % (32 / w);
            bool mortar = (y % h == h - 1) || bx == w - 1;
            // One random value per brick sets its tone and the noise adds grain inside it, 0.85 to
            // 1.22 in all.
            double f = 0.85 + 0.25 * Unit(Hash3(brick, row, seed)) + 0.12 * PeriodicNoise(x, y, 32, 8, seed);
            Pixel(image, ox + x, oy + y, mortar ? Shade(stone, 0.55) : Shade(stone, f));
        }
}

// The trunk goes first so that the crown, which reaches down to row 45, covers its top. The crown
// crosses row 32, where the picture is split into two tiles.
void DrawTree(QPainter& p, int seed) { // over a 32 x 64 area: the top tile and the trunk tile
    p.setPen(kOutline);
    p.setBrush(QColor(110, 72, 40));
    p.drawRect(13, 40, 6, 22);
    QColor leaves = Shade(QColor(48, 128, 56), 0.9 + 0.2 * Unit(Hash3(seed, 7, 1)));
    p.setBrush(leaves);
    p.drawEllipse(QPoint(16, 28), 15, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(leaves, 1.3));
    for (int i = 0; i < 6; ++i) {
        // One hash serves both coordinates: its low bits place the highlight at x 8..21, the bits
        // from 8 up at y 16..33.
        uint32_t h = Hash3(seed, i, 3);
        p.drawEllipse(QPoint(8 + static_cast<int>(h % 14), 16 + static_cast<int>((h >> 8) % 18)), 3, 3);
    }
}

void DrawMaskTile(QImage& image, int ox, int oy, int tile, int seed) {
    using namespace SampleTile;
    QPainter p(&image);
    p.translate(ox, oy);
    // Shapes may reach past the cell; the clip keeps them out of the neighbouring tiles.
    p.setClipRect(0, 0, 32, 32);
    p.setPen(kOutline);
    switch (tile) {
    case Tree:
    case TreeTop: {
        QImage tree(32, 64, QImage::Format_RGB32);
        tree.fill(kKey);
        QPainter t(&tree);
        DrawTree(t, seed);
        t.end();
        // The whole tree is painted on a picture of its own, then TreeTop takes rows 0..31 and
        // Tree rows 32..63.
        p.drawImage(0, 0, tree, 0, tile == TreeTop ? 0 : 32, 32, 32);
        break;
    }
    case Bush:
        p.setBrush(QColor(60, 140, 60));
        p.drawEllipse(3, 10, 26, 20);
        p.setBrush(QColor(90, 170, 80));
        p.setPen(Qt::NoPen);
        p.drawEllipse(8, 13, 8, 6);
        p.setBrush(QColor(200, 40, 50));
        p.drawEllipse(19, 18, 3, 3);
        break;
    case Rock:
        p.setBrush(QColor(128, 124, 120));
        p.drawEllipse(4, 12, 24, 17);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 166, 160));
        p.drawEllipse(9, 14, 9, 5);
        break;
    case Fence:
        p.setBrush(QColor(150, 105, 60));
        // The rails start at -1 and are 33 wide, so their end outlines fall at x = -1 and x = 32,
        // outside the clip, and fence tiles side by side join into one.
        p.drawRect(-1, 12, 33, 4);
        p.drawRect(-1, 21, 33, 4);
        p.drawRect(5, 8, 5, 22);
        p.drawRect(21, 8, 5, 22);
        break;
    case Sign:
        p.setBrush(QColor(120, 80, 44));
        p.drawRect(14, 18, 4, 13);
        p.setBrush(QColor(196, 150, 90));
        p.drawRect(3, 5, 26, 15);
        p.setPen(QColor(90, 60, 34));
        // The three lines end at x 20, 22 and 24, uneven like writing.
        for (int y : {9, 12, 15}) p.drawLine(7, y, 24 - (y % 5), y);
        break;
    case Wall:
    case WallWindow:
    case Door:
        // FillBricks writes to the image directly, so the painter is closed meanwhile. begin()
        // starts again from default settings, which is why the offset and the pen are set once
        // more.
        p.end();
        FillBricks(image, ox, oy, QColor(168, 150, 128), 16, 8, seed + tile);
        p.begin(&image);
        p.translate(ox, oy);
        p.setPen(kOutline);
        if (tile == WallWindow) {
            p.setBrush(QColor(110, 76, 44));
            p.drawRect(7, 6, 18, 16);
            p.setBrush(QColor(120, 170, 220));
            p.drawRect(9, 8, 14, 12);
            p.drawLine(16, 8, 16, 20);
            p.drawLine(9, 14, 23, 14);
        } else if (tile == Door) {
            p.setBrush(QColor(120, 76, 40));
            p.drawRect(6, 4, 20, 28);
            p.setPen(QColor(86, 54, 28));
            for (int x : {11, 16, 21}) p.drawLine(x, 6, x, 31);
            p.setPen(kOutline);
            p.setBrush(QColor(230, 200, 80));
            p.drawEllipse(20, 18, 3, 3);
        }
        break;
    case Roof:
    case RoofEdge:
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                int row = y / 8, shift = (row % 2) * 4;
                int u = (x + shift) % 8, v = y % 8;
                // A shingle is rounded by an ellipse around the middle of its lower edge. At u =
                // 0, v = 0 the sum is 0.77 + 0.77 = 1.53, a dark corner; at u = 3, v = 0 it is
                // 0.78, plain tile.
                double edge = (u - 3.5) * (u - 3.5) / 16.0 + (v - 7.0) * (v - 7.0) / 64.0;
                double f = v == 7 || edge > 1.0 ? 0.6 : 0.85 + 0.03 * v;
                Pixel(image, ox + x, oy + y, Shade(QColor(178, 62, 48), f));
            }
        if (tile == RoofEdge) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 40, 34));
            p.drawRect(0, 26, 32, 6);
        }
        break;
    case Portal: {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(16, 16), 15);
        glow.setColorAt(0, QColor(240, 240, 255));
        glow.setColorAt(0.4, QColor(120, 200, 255));
        glow.setColorAt(1, QColor(110, 50, 190));
        p.setBrush(glow);
        p.drawEllipse(2, 4, 28, 24);
        p.setPen(QPen(QColor(250, 250, 255), 1.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, so this is three quarters of a turn.
        p.drawArc(8, 9, 16, 14, 0, 270 * 16);
        break;
    }
    case Stall:
        p.setBrush(QColor(140, 96, 56));
        p.drawRect(2, 18, 28, 13);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i % 2 ? QColor(240, 236, 220) : QColor(200, 50, 50));
            p.drawRect(i * 8, 2, 8, 10);
        }
        p.setBrush(QColor(230, 180, 60));
        p.drawEllipse(6, 13, 6, 6);
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(18, 13, 6, 6);
        break;
    case Crate:
        p.setBrush(QColor(176, 128, 70));
        p.drawRect(4, 6, 24, 24);
        p.setPen(QColor(120, 80, 40));
        p.drawLine(5, 7, 27, 29);
        p.drawLine(27, 7, 5, 29);
        break;
    case Well:
        p.setBrush(QColor(150, 146, 140));
        p.drawEllipse(3, 6, 26, 22);
        p.setBrush(QColor(50, 90, 170));
        p.drawEllipse(8, 10, 16, 12);
        break;
    case Flowers:
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            uint32_t h = Hash3(seed, i, 11);
            // Centres stay in 4..27 so that the petals, 2 pixels before and 3 after, fit in the
            // cell.
            int x = 4 + static_cast<int>(h % 24), y = 4 + static_cast<int>((h >> 8) % 24);
            static const QColor petals[] = {QColor(240, 80, 90), QColor(250, 220, 80), QColor(200, 120, 240)};
            p.setBrush(petals[i % 3]);
            p.drawEllipse(x - 2, y - 2, 5, 5);
            p.setBrush(QColor(250, 250, 230));
            p.drawRect(x, y, 1, 1);
        }
        break;
    default:
        break;
    }
}

void DrawTile(QImage& image, int ox, int oy, int tile, int sheet, bool interfaceSheet) {
    using namespace SampleTile;
    // Gives each tile of each sheet its own pattern as long as a sheet has no more than 1000
    // tiles.
    const int seed = sheet * 1000 + tile;
    if (interfaceSheet) {
        // The editor grid square, the speech balloon's pieces and the overhead icon.
        QPainter p(&image);
        p.translate(ox, oy);
        const bool balloon = tile >= 1 && (tile <= 5 || tile == 15 || tile == 16 || tile == 17 || tile == 19);
        if (tile == 0) {
            p.setPen(QColor(230, 230, 230));
            p.drawRect(0, 0, 31, 31);
            // Has to follow the square, whose outline also covers this corner. Pixel works in
            // image coordinates, so the painter's offset does not apply and ox, oy are added by
            // hand.
            Pixel(image, ox, oy, QColor(0, 0, 0)); // the sheet's key at (0, 0)
        } else if (balloon) {
            // FillGround writes raw scan lines, so the painter is closed first.
            p.end();
            FillGround(image, ox, oy, QColor(250, 248, 240), seed, 0.04, 0.0);
        } else if (tile >= 32 && tile <= 34) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(kOutline);
            p.setBrush(QColor(250, 210, 60));
            // The offset cancels the cell's own position: the centre is 48, 16 or -16 from the
            // left edge of tiles 32, 33 and 34. While the three share a sheet row, all of them
            // draw the icon at one spot, the middle of cell 33.
            p.drawEllipse(QPoint(48 - (tile - 32) * 32, 16), 12, 12);
            p.setBrush(QColor(120, 60, 20));
            p.drawRect(45 - (tile - 32) * 32, 8, 6, 10);
            p.drawRect(45 - (tile - 32) * 32, 20, 6, 4);
        } else {
            FillGround(image, ox, oy, QColor::fromHsv((tile * 23) % 360, 60, 120), seed, 0.3, 0.0);
        }
        return;
    }
    // Sheet 1 is the same village in autumn colours.
    const double autumn = sheet % 2 ? 1.0 : 0.0;
    // Odd sheet numbers get the autumn grass. Grass, GrassFlowers and DarkGrass follow this
    // colour; the other tiles differ between sheets only by their seed.
    const QColor grass = autumn ? QColor(150, 130, 60) : QColor(76, 146, 62);
    switch (tile) {
    case Grass: FillGround(image, ox, oy, grass, seed, 0.35, 0.04); return;
    case GrassFlowers:
        FillGround(image, ox, oy, grass, seed, 0.35, 0.04);
        for (int i = 0; i < 4; ++i) {
            uint32_t h = Hash3(seed, i, 5);
            // At most 28, so the 2 x 2 flower ends inside the cell.
            int x = 3 + static_cast<int>(h % 26), y = 3 + static_cast<int>((h >> 8) % 26);
            QColor c = i % 2 ? QColor(250, 240, 120) : QColor(250, 250, 250);
            Pixel(image, ox + x, oy + y, c);
            Pixel(image, ox + x + 1, oy + y, c);
            Pixel(image, ox + x, oy + y + 1, c);
            Pixel(image, ox + x + 1, oy + y + 1, QColor(230, 140, 40));
        }
        return;
    case Path: FillGround(image, ox, oy, QColor(170, 134, 88), seed, 0.3, 0.06); return;
    case Sand: FillGround(image, ox, oy, QColor(222, 204, 146), seed, 0.2, 0.05); return;
    case DarkGrass: FillGround(image, ox, oy, Shade(grass, 0.7), seed, 0.45, 0.02); return;
    case Water:
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Both waves repeat after 32 pixels in x and in y, so water tiles join. They cross
                // at right angles, and their product passes 0.8 only in small spots, which become
                // the bright glints.
                double wave = std::sin(2 * M_PI * (2 * x + y) / 32.0) * std::sin(2 * M_PI * (x - 2 * y) / 32.0);
                double f = 0.85 + 0.15 * PeriodicNoise(x, y, 32, 4, seed) + (wave > 0.8 ? 0.35 : 0.0);
                Pixel(image, ox + x, oy + y, Shade(QColor(52, 104, 186), f));
            }
        return;
    case Paving: FillBricks(image, ox, oy, QColor(150, 146, 150), 16, 16, seed); return;
    case Planks:
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Each plank is 8 rows high with one joint, moved from plank to plank: x = 0, 21,
                // 10 and 31 from top to bottom.
                bool seam = y % 8 == 7 || (x + (y / 8) * 11) % 32 == 0;
                // Taking y four times as fast squeezes the noise into streaks along the plank; it
                // then repeats every 8 rows, so the planks share one grain.
                double f = seam ? 0.6 : 0.85 + 0.25 * PeriodicNoise(x, y * 4.0, 32, 8, seed);
                Pixel(image, ox + x, oy + y, Shade(QColor(168, 118, 70), f));
            }
        return;
    default:
        break;
    }
    // Relies on the mask tiles being numbered without a gap from Tree to Flowers. A tile outside
    // that range gets an opaque ground instead of a see-through background.
    if (tile >= Tree && tile <= Flowers) {
        DrawMaskTile(image, ox, oy, tile, seed);
        return;
    }
    if (tile == 0) return; // never drawn: the key stays at (0, 0)
    // The rest of the sheet: ground in shifted colours, each its own.
    FillGround(image, ox, oy, QColor::fromHsv((90 + tile * 37) % 360, 90, 150), seed, 0.35, 0.03);
}

// The colours of look n: skin, hair, clothes.
struct Look {
    QColor skin, hair, tunic, trousers;
    // A robe replaces the legs and boots; a hat is drawn over the finished head.
    bool robe, hat;
};

// The hash takes a different third of its input for players and NPCs, so equal numbers give
// different people. Only NPCs wear a robe (odd n) or a hat (n divisible by 3); NPC 3 has both. n
// should not be negative, as the hue could then fall below 0.
Look LookOf(int n, bool npc) {
    static const QColor skins[] = {QColor(240, 200, 160), QColor(204, 150, 106), QColor(150, 100, 70),
                                   QColor(250, 222, 190)};
    static const QColor hairs[] = {QColor(70, 44, 24), QColor(214, 174, 70), QColor(160, 60, 34),
                                   QColor(44, 40, 56), QColor(220, 220, 214)};
    const uint32_t h = Hash3(n, npc ? 2 : 1, 77);
    Look look;
    look.skin = skins[h % 4];
    look.hair = hairs[(h >> 4) % 5];
    // Steps of 47 degrees keep neighbouring looks apart, and NPCs sit half a colour circle from
    // players: look 1 has hue 247 as a player and 67 as an NPC.
    look.tunic = QColor::fromHsv(static_cast<int>((n * 47 + (npc ? 20 : 200)) % 360), 150, 200);
    look.trousers = Shade(QColor::fromHsv(static_cast<int>((n * 47 + 150) % 360), 80, 150), 0.8);
    look.robe = npc && n % 2 == 1;
    look.hat = npc && n % 3 == 0;
    return look;
}

// One figure in a 32 x 64 frame, feet on row 61. `step` -1/0/1 moves the legs, `run` strides
// further, `attack` 0..3 raises the weapon arm (-1 none), `lean` tilts the whole figure (degrees).
void DrawFigureFrame(QPainter& p, QPoint origin, const Look& look, int dir, int step, bool run, int attack) {
    p.save();
    p.translate(origin);
    p.setPen(kOutline);
    // Directions: 0 shows the back, 1 faces the viewer, 2 looks left and 3 looks right. `dir` also
    // indexes the reach table below, so it must stay in 0..3.
    const bool side = dir >= 2;
    const int facing = dir == 2 ? -1 : 1; // side views: -1 left, 1 right
    const int bob = run ? (step != 0 ? -2 : 1) : (step != 0 ? -1 : 0); // a run crouches between strides
    const int lift = run ? 4 : 2;
    if (run && side) p.translate(facing * 1, 0);
    // Legs.
    p.setBrush(look.trousers);
    if (!look.robe) {
        if (side) {
            // In a side view the legs part sideways: walking with step 1 puts them at x 17 and 11,
            // running at 19 and 9. At step 0 both stand at 14 and look like one.
            int spread = step * (run ? 5 : 3);
            p.drawRect(14 + spread, 50 + bob, 4, 11 - (step > 0 ? 1 : 0));
            p.drawRect(14 - spread, 50 + bob, 4, 11 - (step < 0 ? 1 : 0));
        } else {
            // Seen from the front or back a step shows as a shortened leg: 9 pixels instead of 11
            // when walking, 7 when running. The boots below move up by the same `lift` to stay at
            // the leg's end.
            p.drawRect(11, 50 + bob, 4, 11 - (step > 0 ? lift : 0));
            p.drawRect(17, 50 + bob, 4, 11 - (step < 0 ? lift : 0));
        }
        p.setBrush(QColor(80, 54, 34)); // boots
        if (side) {
            int spread = step * (run ? 5 : 3);
            // A boot is one pixel longer than the leg is wide, and that pixel goes to the side the
            // figure faces.
            p.drawRect(14 + spread + (facing > 0 ? 0 : -1), 59 + bob - (step > 0 ? 1 : 0), 5, 2);
            p.drawRect(14 - spread + (facing > 0 ? 0 : -1), 59 + bob - (step < 0 ? 1 : 0), 5, 2);
        } else {
            p.drawRect(11, 59 + bob - (step > 0 ? lift : 0), 4, 2);
            p.drawRect(17, 59 + bob - (step < 0 ? lift : 0), 4, 2);
        }
    }
    // Body.
    p.setBrush(look.tunic);
    const int bodyLeft = side ? 11 : 10, bodyWidth = side ? 10 : 12;
    if (look.robe) {
        QPolygon robe;
        // The shoulders follow `bob` but the hem stays on row 61, so the robe keeps touching the
        // ground while the body moves.
        robe << QPoint(bodyLeft, 36 + bob) << QPoint(bodyLeft + bodyWidth, 36 + bob)
             << QPoint(bodyLeft + bodyWidth + 3, 61) << QPoint(bodyLeft - 3, 61);
        p.drawPolygon(robe);
        p.setBrush(QColor(80, 54, 34));
        p.drawRect(12 + step, 60, 3, 1);
        p.drawRect(18 - step, 60, 3, 1);
    } else {
        p.drawRect(bodyLeft, 36 + bob, bodyWidth, 15);
    }
    p.setBrush(Shade(look.tunic, 0.6)); // belt
    p.drawRect(bodyLeft, 47 + bob, bodyWidth, 2);
    // Arms (the weapon arm is drawn after the head when it faces the viewer).
    auto arm = [&](int x, int swing) {
        p.setBrush(look.tunic);
        p.drawRect(x, 37 + bob + swing, 3, 9);
        p.setBrush(look.skin);
        p.drawRect(x, 46 + bob + swing, 3, 3);
    };
    const int swing = run ? 2 : 1;
    // A side view has a single arm, left out during an attack because the weapon arm replaces it.
    // In the other views the arms swing against each other, and an attack holds the left one still
    // and drops the right one.
    if (side) {
        if (attack < 0) arm(15 - facing * step * 2, 0);
    } else {
        arm(7, attack < 0 ? step * swing : 0);
        if (attack < 0) arm(22, -step * swing);
    }
    // Head.
    const int headY = 29 + bob;
    p.setBrush(look.skin);
    p.drawEllipse(QPoint(16, headY), 7, 7);
    p.setBrush(look.hair);
    p.setPen(Qt::NoPen);
    if (dir == 0) {
        p.drawEllipse(QPoint(16, headY), 7, 7); // the back of the head
    } else if (dir == 1) {
        p.drawChord(9, headY - 8, 15, 12, 0, 180 * 16);
        p.drawRect(9, headY - 3, 2, 5);
        p.drawRect(22, headY - 3, 2, 5);
    } else {
        p.drawChord(9, headY - 8, 15, 12, 0, 180 * 16);
        p.drawRect(facing > 0 ? 9 : 19, headY - 3, 5, 7); // hair at the back
    }
    p.setPen(kOutline);
    p.setBrush(Qt::NoBrush);
    // The hair was painted without a pen over the head's edge, so the outline is drawn a second
    // time.
    p.drawEllipse(QPoint(16, headY), 7, 7);
    // Face.
    const QColor eye(30, 30, 60);
    if (dir == 1) {
        p.fillRect(12, headY, 2, 2, eye);
        p.fillRect(18, headY, 2, 2, eye);
        p.fillRect(15, headY + 4, 2, 1, Shade(look.skin, 0.7));
    } else if (side) {
        p.fillRect(facing > 0 ? 19 : 11, headY, 2, 2, eye);
    }
    if (look.hat) {
        p.setBrush(Shade(look.tunic, 0.7));
        QPolygon hat;
        hat << QPoint(7, headY - 4) << QPoint(25, headY - 4) << QPoint(16, headY - 16);
        p.drawPolygon(hat);
    }
    // The weapon arm.
    if (attack >= 0) {
        static const QPoint reach[4] = {QPoint(0, -10), QPoint(0, 10), QPoint(-10, 0), QPoint(10, 0)};
        // The hand moves out over the four attack frames by 0.4, 0.6, 0.8 and 1 of the reach.
        // Facing right with attack 0 it is at x = 16 + 4 = 20.
        const double t = 0.4 + 0.2 * attack;
        QPoint hand(16 + static_cast<int>(reach[dir].x() * t), 42 + bob + static_cast<int>(reach[dir].y() * t));
        if (side) hand.setY(40 + bob - attack);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(look.skin);
        p.drawRect(hand.x() - 1, hand.y() - 1, 3, 3);
        p.setPen(QPen(QColor(220, 224, 236), 2));
        // In side views the tip is 10 pixels ahead and goes from 8 above the hand to 4 below it, a
        // downward cut. In the other views it moves across, from -3 to 6.
        QPoint tip = hand + QPoint(reach[dir].x() * (side ? 1 : 0) + (side ? 0 : (attack - 1) * 3),
                                   side ? -8 + attack * 4 : reach[dir].y());
        p.drawLine(hand, tip);
    }
    p.restore();
}

// Each row is one look and each column one pose; `kind` selects how a column number splits into
// direction and frame.
void FigureSheet(QImage& image, int frameW, int frameH, int columns, int rows, bool npc, int kind) {
    QPainter p(&image);
    for (int r = 0; r < rows; ++r) {
        const Look look = LookOf(r, npc);
        for (int c = 0; c < columns; ++c) {
            // Centres the 32-pixel figure and sets it on the frame's lower edge, so spare height
            // stays empty above: in a 64 x 72 frame it starts at 16, 8.
            QPoint origin(c * frameW + (frameW - 32) / 2, r * frameH + frameH - 64);
            int dir = 0, step = 0, attack = -1;
            bool run = false;
            if (kind == 0) { // players: column 3d + f; f 0..2 walk, 12..14 run, 24..26 attack
                int block = c / 12, within = c % 12;
                // Column 16 is block 1, direction 1, frame 1: the middle pose of a run towards the
                // viewer. Column 29 is block 2, direction 1, frame 2: an attack.
                dir = within / 3;
                int f = within % 3;
                step = f - 1;
                run = block == 1;
                // The step was already set from the frame number; clearing it keeps the legs still
                // while the arm strikes.
                if (block == 2) attack = f, step = 0;
            } else if (kind == 1) { // NPCs: frame f of direction d at 3d + f (f 12: attack)
                int block = c / 12, within = c % 12;
                dir = within / 3;
                step = within % 3 - 1;
                if (block == 1) attack = within % 3, step = 0;
            } else { // melee: column 4d + f, frames 0..3
                // Column 6 is direction 1, attack frame 2; after 16 columns the directions start
                // again.
                dir = (c / 4) % 4;
                attack = c % 4;
            }
            if (kind == 1 && dir == 1 && step == 0 && attack < 0) run = false;
            DrawFigureFrame(p, origin, look, dir, step, run, attack);
        }
    }
}

// Paperdoll layers: a helmet over the head of each frame, its colour by row, a crest by column.
void PaperdollSheet(QImage& image, int frameW, int frameH, int columns, int rows) {
    QPainter p(&image);
    p.setPen(kOutline);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The same placing as in FigureSheet, so that a helmet lands on the head of the figure
            // in the matching frame.
            const int x = c * frameW + (frameW - 32) / 2, y = r * frameH + frameH - 64;
            p.setBrush(QColor::fromHsv((r * 53) % 360, 60, 200));
            p.drawChord(x + 8, y + 20, 16, 14, 0, 180 * 16);
            p.setBrush(QColor::fromHsv((c * 29) % 360, 200, 220));
            // The crest grows upwards only: its top rises with c % 4 while its foot stays at y +
            // 21, on the helmet.
            p.drawRect(x + 15, y + 16 - c % 4, 2, 5 + c % 4);
        }
}

// Knocked-out players: row class x 4 + step, falling further at each step; column = the look.
void KnockoutSheet(QImage& image, int columns, int rows) {
    QPainter p(&image);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            p.save();
            // Moves the origin to the feet, turns and shrinks there, then moves back, so the
            // figure tips over its feet. The cell size is fixed at 32 x 64 here.
            p.translate(c * 32 + 16, r * 64 + 61);
            // The four steps lean by 18, 36, 54 and 72 degrees; the minus sign turns the figure to
            // the left.
            p.rotate(-(r % 4 + 1) * 18.0);
            p.scale(0.8, 0.8);
            p.translate(-16, -61);
            // Four rows share a set of looks, and the next four continue the numbering: with 10
            // columns, row 5, column 2 is look 12 at its second step.
            DrawFigureFrame(p, QPoint(0, 0), LookOf(c + (r / 4) * columns, false), 1, 0, false, -1);
            p.restore();
        }
}

// Big NPCs: a round creature, squashed with each frame, its eyes towards its direction.
void BigNpcSheet(QImage& image, int columns, int rows) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < rows; ++r) {
        QColor body = QColor::fromHsv((r * 71 + 100) % 360, 160, 190);
        for (int c = 0; c < columns; ++c) {
            int dir = (c / 3) % 4, f = c % 3;
            // Each frame gets wider and flatter around a fixed middle, and its foot stays on row
            // 62: frame 0 is 48 x 48 from row 14, frame 2 is 56 x 42 from row 20. Cells are always
            // 64 x 64.
            QRectF blob(c * 64 + 8 - f * 2, r * 64 + 14 + f * 3, 48 + f * 4, 48 - f * 3);
            QRadialGradient g(blob.center() - QPointF(8, 10), 40);
            g.setColorAt(0, body.lighter(150));
            g.setColorAt(1, body.darker(130));
            p.setPen(kOutline);
            p.setBrush(g);
            p.drawEllipse(blob);
            // Direction 0 is the view from behind, so it has no eyes. For left and right the eyes
            // move by 8 and the pupils by 2 more.
            if (dir != 0) {
                static const int dx[4] = {0, 0, -8, 8};
                QPointF centre = blob.center() + QPointF(dx[dir], -4);
                p.setBrush(QColor(250, 250, 250));
                p.drawEllipse(centre + QPointF(-7, 0), 5, 6);
                p.drawEllipse(centre + QPointF(7, 0), 5, 6);
                p.setBrush(QColor(30, 30, 40));
                p.drawEllipse(centre + QPointF(-7 + dx[dir] / 4, 1), 2, 3);
                p.drawEllipse(centre + QPointF(7 + dx[dir] / 4, 1), 2, 3);
            }
        }
    }
}

// Item icon p: a shape of its own (sword, shield, potions, helmet, ...).
void DrawIcon(QPainter& p, int icon) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1.2));
    const int shape = icon % 16;
    const QColor tint = QColor::fromHsv((icon / 16) * 140 + 10, 40, 60); // the second set shifts colours
    auto c = [&](int r, int g, int b) {
        QColor col(r, g, b);
        // The first 16 icons keep their colours; later ones reuse the shapes with a turned hue.
        // Icon 17 is the shield turned by 150 degrees, so its blue of about 222 ends near 12, a
        // red.
        return icon >= 16 ? QColor::fromHsv((col.hue() + tint.hue()) % 360, col.saturation(), col.value()) : col;
    };
    QPainterPath path;
    switch (shape) {
    case 0: // sword
        p.setBrush(c(210, 214, 226));
        p.drawPolygon(QPolygon({QPoint(22, 3), QPoint(27, 4), QPoint(12, 20), QPoint(10, 18)}));
        p.setBrush(c(170, 120, 50));
        p.drawRect(6, 18, 9, 3);
        p.drawLine(8, 22, 4, 27);
        break;
    case 1: // shield
        path.moveTo(16, 3);
        path.lineTo(27, 7);
        path.quadTo(27, 22, 16, 29);
        path.quadTo(5, 22, 5, 7);
        path.closeSubpath();
        p.setBrush(c(60, 100, 190));
        p.drawPath(path);
        p.setBrush(c(230, 200, 80));
        p.drawEllipse(QPoint(16, 14), 4, 4);
        break;
    case 2: // potion
    case 3:
        p.setBrush(shape == 2 ? c(220, 50, 60) : c(60, 110, 230));
        p.drawEllipse(8, 11, 16, 17);
        p.setBrush(c(200, 220, 230));
        p.drawRect(13, 5, 6, 7);
        p.setBrush(c(150, 100, 60));
        p.drawRect(12, 3, 8, 3);
        break;
    case 4: // helmet
        p.setBrush(c(170, 174, 186));
        p.drawChord(5, 6, 22, 26, 0, 180 * 16);
        p.drawRect(5, 18, 22, 4);
        p.setBrush(c(200, 40, 40));
        p.drawRect(15, 2, 3, 6);
        break;
    case 5: // armour
        p.setBrush(c(150, 110, 70));
        p.drawPolygon(QPolygon({QPoint(8, 5), QPoint(13, 5), QPoint(16, 9), QPoint(19, 5), QPoint(24, 5),
                                QPoint(28, 12), QPoint(24, 14), QPoint(24, 28), QPoint(8, 28), QPoint(8, 14),
                                QPoint(4, 12)}));
        break;
    case 6: // ring
        // Without a brush the middle of the ring stays see-through; the brush comes back for the
        // stone.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c(230, 190, 60), 3));
        p.drawEllipse(QPoint(16, 18), 8, 8);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c(80, 220, 200));
        p.drawEllipse(QPoint(16, 9), 4, 4);
        break;
    case 7: // boots
        p.setBrush(c(130, 84, 44));
        p.drawPolygon(QPolygon({QPoint(9, 4), QPoint(17, 4), QPoint(17, 20), QPoint(27, 23), QPoint(27, 28),
                                QPoint(8, 28)}));
        break;
    case 8: // bow
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c(150, 100, 50), 3));
        // Starts at the bottom and turns half a circle through the right side; the string at x =
        // 14 joins the two ends.
        p.drawArc(4, 3, 20, 26, -90 * 16, 180 * 16);
        p.setPen(QPen(c(230, 230, 220), 1));
        p.drawLine(14, 4, 14, 28);
        break;
    case 9: // staff
        p.setPen(QPen(c(130, 90, 50), 3));
        p.drawLine(8, 28, 22, 8);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(c(170, 80, 230));
        p.drawEllipse(QPoint(23, 7), 5, 5);
        break;
    case 10: // gem
        p.setBrush(c(60, 210, 140));
        p.drawPolygon(QPolygon({QPoint(9, 10), QPoint(16, 4), QPoint(23, 10), QPoint(16, 28)}));
        p.drawLine(9, 10, 23, 10);
        break;
    case 11: // coins
        p.setBrush(c(240, 200, 60));
        for (int i = 0; i < 3; ++i) p.drawEllipse(6 + i * 6, 18 - i * 5, 12, 8);
        break;
    case 12: // key
        p.setBrush(c(220, 190, 70));
        p.drawEllipse(4, 6, 10, 10);
        p.drawRect(13, 10, 14, 3);
        p.drawRect(22, 13, 3, 5);
        break;
    case 13: // scroll
        p.setBrush(c(236, 222, 180));
        p.drawRect(7, 7, 18, 18);
        p.drawEllipse(4, 4, 6, 22);
        p.setPen(QPen(c(120, 90, 60), 1));
        for (int y : {12, 16, 20}) p.drawLine(11, y, 22, y);
        break;
    case 14: // apple
        p.setBrush(c(210, 40, 40));
        p.drawEllipse(6, 9, 20, 19);
        p.setBrush(c(60, 160, 60));
        p.drawEllipse(16, 3, 8, 5);
        break;
    default: // bag
        p.setBrush(c(170, 130, 80));
        p.drawEllipse(5, 10, 22, 19);
        p.drawRect(11, 5, 10, 6);
        p.setPen(QPen(c(90, 60, 30), 2));
        p.drawLine(10, 11, 22, 11);
        break;
    }
}

// Effects, projectiles and the like: a glow in the frame's own colour, its core that colour.
void GlowSheet(QImage& image, int frameW, int frameH, int columns, int rows, int seed) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int frames = columns * rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int frame = r * columns + c;
            // Spreads the frames evenly over the colour circle, with a start that depends on the
            // seed. With seed 1 and 8 frames, frame 4 gets 0.618 + 0.5, which wraps to 0.118.
            double hue = std::fmod(seed * 0.618034 + static_cast<double>(frame) / frames, 1.0);
            double value = (frame % 2) ? 0.75 : 0.95;
            QColor colour = QColor::fromHsvF(static_cast<float>(hue), 0.8f, static_cast<float>(value));
            QPointF centre(c * frameW + frameW / 2.0, r * frameH + frameH / 2.0);
            // One pixel less than half the smaller side keeps the glow inside its cell.
            double radius = std::min(frameW, frameH) / 2.0 - 1;
            QRadialGradient g(centre, radius);
            g.setColorAt(0, colour);
            g.setColorAt(0.35, colour);
            g.setColorAt(1, Shade(colour, 0.2));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // The width pulses over four columns: 0.7, 0.8, 0.9 and 1 times the radius.
            p.drawEllipse(centre, radius * (0.6 + 0.4 * ((c % 4) + 1) / 4.0), radius * 0.9);
        }
}

// A face: head and shoulders of `look` on a soft background.
void FacePicture(QImage& image, const Look& look) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, image.height());
    back.setColorAt(0, QColor(70, 90, 130));
    back.setColorAt(1, QColor(30, 40, 70));
    p.fillRect(image.rect(), back);
    // Both axes scale by the width, so the figure keeps its shape. The shift by 18 counts in
    // figure rows because it follows the scaling: the head, rows 22 to 36, moves to 4 to 18, and a
    // square picture ends near the waist.
    p.scale(image.width() / 32.0, image.width() / 32.0);
    p.translate(0, -18);
    DrawFigureFrame(p, QPoint(0, 0), look, 1, 0, false, -1);
}

} // namespace

// Unsigned arithmetic wraps at 32 bits, so the result is the same on every platform. The shifts
// bring high bits down, which matters because callers take remainders and low bits. Any change
// here alters all the patterns and looks built on it.
uint32_t Hash3(int a, int b, int c) {
    uint32_t h = 2166136261u;
    for (int v : {a, b, c}) {
        h ^= static_cast<uint32_t>(v);
        h *= 16777619u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
    }
    return h;
}

double PeriodicNoise(double x, double y, int period, int cells, int seed) {
    // Width of a lattice square: period 32 with 4 cells gives 8 pixels. `cells` must not be 0.
    const double size = static_cast<double>(period) / cells;
    const double gx = x / size, gy = y / size;
    const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
    const double fx = gx - x0, fy = gy - y0;
    auto at = [&](int i, int j) {
        // Wraps the lattice, also for negative indices: with 4 cells, -1 becomes 3 and 4 becomes
        // 0. So x = 31 already blends towards the value at x = 0, which makes the noise seamless.
        return Unit(Hash3(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed));
    };
    // The curve is flat at both ends, so no creases show along the lattice lines.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(fx), sy = smooth(fy);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

QImage SampleSheetImage(const QString& path, int frameWidth, int frameHeight, int columns, int rows, int seed,
                        bool interfaceSheet) {
    QImage image(frameWidth * columns, frameHeight * rows, QImage::Format_RGB32);
    // The painters cover only parts of many cells; the rest must already hold the key.
    image.fill(kKey);
    const QString p = path.toLower();
    if (p.startsWith("game data/m/l")) {
        // The prefix has 13 characters, so "game data/m/l1.yrk" gives "1"; text that is no number
        // gives 0. Tiles are placed 32 pixels apart whatever the frame size, so these sheets need
        // 32 x 32 frames.
        const int sheet = p.mid(13, p.indexOf('.') - 13).toInt();
        for (int t = 0; t < columns * rows; ++t)
            DrawTile(image, (t % columns) * 32, (t / columns) * 32, t, sheet, interfaceSheet);
    } else if (p == "game data/g/2.yrk") {
        FigureSheet(image, frameWidth, frameHeight, columns, rows, false, 0);
    } else if (p == "game data/i/1.yrk" || p == "game data/i/2.yrk") {
        PaperdollSheet(image, frameWidth, frameHeight, columns, rows);
    } else if (p == "game data/g/3.yrk") {
        FigureSheet(image, frameWidth, frameHeight, columns, rows, true, 1);
    } else if (p == "game data/g/4.yrk") {
        FigureSheet(image, frameWidth, frameHeight, columns, rows, false, 2);
    } else if (p == "game data/g/5.yrk") {
        KnockoutSheet(image, columns, rows);
    } else if (p == "game data/g/1.yrk") {
        BigNpcSheet(image, columns, rows);
    } else if (p == "game data/h/2.yrk") {
        QPainter painter(&image);
        for (int i = 0; i < columns * rows; ++i) {
            // DrawIcon changes the pen, brush and render hint, and translate adds up, so every
            // icon starts from a saved state.
            painter.save();
            painter.translate((i % columns) * frameWidth, (i / columns) * frameHeight);
            DrawIcon(painter, i);
            painter.restore();
        }
    } else if (p == "game data/q/1.yrk" || p == "game data/i/4.yrk") {
        // NPC logos and guild ranks: row 0 is "none" and stays see-through.
        GlowSheet(image, frameWidth, frameHeight, columns, rows, seed);
        // GlowSheet has painted all rows by now; the first one is put back to the key afterwards.
        for (int y = 0; y < frameHeight; ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, kKey);
    } else if (p.startsWith("game data/j/")) {
        // Odd seeds give an NPC's face, even seeds a player's.
        FacePicture(image, LookOf(seed, seed % 2));
    } else if (p.startsWith("themes/")) {
        image = SkinImage(image.width(), image.height(), QColor::fromHsv((seed * 37) % 360, 90, 90));
    } else {
        GlowSheet(image, frameWidth, frameHeight, columns, rows, seed);
    }
    return image;
}

QImage SkinImage(int width, int height, QColor base, bool cutCorners) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // The size chooses the style, and the bar is tested first: 30 x 10 is a bar although it would
    // also pass as a slot. Bars and slots return early, so `cutCorners` affects panels only.
    if (height <= 16) { // a bar
        QLinearGradient g(0, 0, 0, height);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(0.5, base);
        g.setColorAt(1, base.darker(160));
        p.fillRect(image.rect(), g);
        p.setPen(base.darker(250));
        // Qt draws the right and lower outline at x + width and y + height, hence the minus 1 to
        // keep them in the image.
        p.drawRect(0, 0, width - 1, height - 1);
        return image;
    }
    if (width <= 40 && height <= 40) { // a slot or a small button
        p.fillRect(image.rect(), base.darker(220));
        QLinearGradient g(0, 0, 0, height);
        g.setColorAt(0, base.darker(140));
        g.setColorAt(1, base.lighter(120));
        p.fillRect(2, 2, width - 4, height - 4, g);
        p.setPen(base.lighter(170));
        p.drawLine(2, height - 2, width - 2, height - 2);
        return image;
    }
    // A panel: the frame, the title band, the body.
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0, base.lighter(118));
    body.setColorAt(1, base.darker(135));
    p.fillRect(image.rect(), body);
    p.end();
    // The grain repeats every 64 pixels: one table of it serves every skin.
    static const std::vector<double> grain = [] {
        // Filled once, when the first panel is painted; the factors run from 0.96 to 1.04.
        std::vector<double> g(64 * 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) g[static_cast<size_t>(y * 64 + x)] = 1.0 + 0.08 * (PeriodicNoise(x, y, 64, 16, 5) - 0.5);
        return g;
    }();
    // The grain goes on before the title band and the frame, which therefore stay smooth. Clamp
    // keeps dark bases from reaching black.
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double f = grain[static_cast<size_t>((y % 64) * 64 + x % 64)];
            const QRgb c = line[x];
            line[x] = qRgb(Clamp(qRed(c) * f), Clamp(qGreen(c) * f), Clamp(qBlue(c) * f));
        }
    }
    p.begin(&image);
    // A twelfth of the height within 12..22: 120 gives 12, 240 gives 20 and 480 gives 22.
    const int title = std::clamp(height / 12, 12, 22);
    QLinearGradient band(0, 0, 0, title);
    band.setColorAt(0, base.darker(120));
    band.setColorAt(1, base.darker(190));
    p.fillRect(3, 3, width - 6, title, band);
    p.setPen(QColor(206, 172, 96));
    p.drawLine(3, title + 3, width - 4, title + 3);
    p.setPen(base.darker(300));
    p.drawRect(0, 0, width - 1, height - 1);
    p.setPen(QColor(206, 172, 96));
    // Each inner frame starts one pixel further in and is two smaller, so the three lie side by
    // side: at width 100 their right edges are at 99, 98 and 97.
    p.drawRect(1, 1, width - 3, height - 3);
    p.setPen(base.lighter(160));
    p.drawRect(2, 2, width - 5, height - 5);
    p.end();
    if (!cutCorners) return image;
    const int cut = 5;
    // Comes last, since the key must replace the frame's corners. Each corner loses a triangle of
    // 5 + 4 + 3 + 2 + 1 = 15 pixels, mirrored from the upper left one.
    for (int y = 0; y < cut; ++y)
        for (int x = 0; x < cut - y; ++x)
            for (auto [px, py] : {std::pair{x, y}, {width - 1 - x, y}, {x, height - 1 - y}, {width - 1 - x, height - 1 - y}})
                image.setPixel(px, py, kWindowKey);
    return image;
}

void DrawFigure(QPainter& painter, const QRect& frame, int look, int dir) {
    painter.save();
    painter.translate(frame.topLeft());
    // Stretches the 32 x 64 figure to the frame, each axis by itself. The move comes before the
    // scaling so that the frame's position stays in the caller's units.
    painter.scale(frame.width() / 32.0, frame.height() / 64.0);
    DrawFigureFrame(painter, QPoint(0, 0), LookOf(look, false), dir, 0, false, -1);
    painter.restore();
}

void DrawCaption(QPainter& painter, const QRect& box, const QString& text, int pixelSize, QColor colour) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(20, 16, 12));
    // The dark copy, one pixel down and to the right, must come first; the coloured text then
    // covers all but its shadow.
    painter.drawText(box.translated(1, 1), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

void DrawButton(QPainter& painter, const QRect& box, const QString& caption, QColor base) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // QRect::bottom() is the last row inside the box, so 1 is added to reach its real edge.
    QLinearGradient g(0, box.top(), 0, box.bottom() + 1);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(170));
    painter.setPen(QPen(QColor(230, 196, 110), 1.5));
    painter.setBrush(g);
    // Drawn in by 1 so that the outer half of the 1.5 wide pen, 0.75, stays inside the box.
    painter.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 5, 5);
    painter.restore();
    // The caption takes half the button's height but at least 10 pixels: a height of 40 gives 20,
    // a height of 16 gives 10.
    DrawCaption(painter, box, caption, std::max(10, box.height() / 2));
}

QImage HudFaceImage(int sprite, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // The new image has no defined content; FacePicture starts by filling all of it with an opaque
    // background.
    FacePicture(image, LookOf(sprite, false));
    return image;
}

} // namespace client::tools
