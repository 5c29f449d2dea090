// The pictures of the sample program folder, drawn by a few deterministic helpers (filled shapes,
// gradients, value noise with a fixed seed that repeats every tile so ground tiles join without a
// seam). Nothing here is hand-placed pixel by pixel and nothing is taken from elsewhere: the same
// inputs give the same pixels on every run.
//
// Sheets keep the key colour (black) at pixel (0, 0) and wherever nothing is drawn; drawn pixels
// are never pure black.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace client::tools {

// The tiles of the sample tile sheets (32 x 32, 14 to a row). Sheet 0 holds the ground and the
// village; the last sheet stays the interface sheet.
namespace SampleTile {
inline constexpr int Grass = 1, GrassFlowers = 2, Path = 3, Water = 4, Sand = 5, DarkGrass = 6,
                     Paving = 7, Planks = 8;
// Masks and fringes (drawn over the ground; black is see-through).
inline constexpr int Tree = 15, TreeTop = 16, Bush = 17, Rock = 18, Fence = 19, Sign = 20, Wall = 21,
                     WallWindow = 22, Door = 23, Roof = 24, RoofEdge = 25, Portal = 26, Stall = 27,
                     Crate = 28, Well = 29, Flowers = 30;
} // namespace SampleTile

// A hash of three numbers: the one source of variation in the pictures.
uint32_t Hash3(int a, int b, int c);

// Value noise in 0..1 on a lattice of `cells` cells per `period` pixels, smoothly interpolated and
// repeating every `period` pixels in both directions.
double PeriodicNoise(double x, double y, int period, int cells, int seed);

// The picture of one sheet, by its path (tile sheets, player, NPC, melee, knocked-out and big-NPC
// sheets, item icons; any other sheet gets a glow of its own colour per frame, as in effects).
// `interfaceSheet` marks the last tile sheet (grid square, speech balloon, overhead icon).
QImage SampleSheetImage(const QString& path, int frameWidth, int frameHeight, int columns, int rows, int seed,
                        bool interfaceSheet = false);

// A window skin: a frame with a title band, the body shaded from `base`, the corners cut in the
// window key colour RGB(255,150,150) unless `cutCorners` is off (a panel inside a picture). Small
// or flat sizes get a bar or a slot instead.
QImage SkinImage(int width, int height, QColor base, bool cutCorners = true);

// One standing figure as the character sheets draw it, for pictures of characters: `look` picks
// the colours, `dir` the facing (0 up, 1 down, 2 left, 3 right).
void DrawFigure(QPainter& painter, const QRect& frame, int look, int dir);

// The HUD's face of player sprite `sprite`: the head and shoulders of the figure the player sheet
// draws for that sprite, `size` pixels square.
QImage HudFaceImage(int sprite, int size);

// A caption in the pictures' font, centred in `box`, light on dark with a shadow.
void DrawCaption(QPainter& painter, const QRect& box, const QString& text, int pixelSize, QColor colour = QColor(250, 236, 200));

// A button in `box`: a rounded bevelled plate of `base` with a gold edge and its caption.
void DrawButton(QPainter& painter, const QRect& box, const QString& caption, QColor base);

} // namespace client::tools
