// The widgets that show surface pixels on screen: the game view (`picScreen` of the main game
// window), which presents a region of the back buffer on every pass, and the picture box, which
// panels and editors fill with a region of a sheet (item icons, faces, previews).
//
// Both keep their own image of their size: presenting or copying writes into it without
// allocating (the image is made again only when the widget's size changes) and schedules a
// repaint. Pixels that fall outside the source surface show the widget's back colour.
#pragma once

#include "platform/surface.h"

#include <QImage>
#include <QWidget>

namespace client {

class SurfaceView : public QWidget {
public:
    explicit SurfaceView(QWidget* parent = nullptr);

    // Shows the region of `source` that starts at (sourceX, sourceY), as large as the view.
    void Present(const Surface& source, int sourceX, int sourceY);
    // What the view shows now (its size; black before the first present).
    const QImage& Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetBackColor(Pixel colour) { backColor_ = colour | 0xFF000000u; }
    Pixel BackColor() const { return backColor_; }

    // Shows a picture (drawn from the top-left corner); a null image clears the box.
    void SetPicture(const QImage& picture);
    // Removes the picture: the box shows its back colour.
    void ClearPicture();
    const QImage& Picture() const { return picture_; }
    // The box's pixels, as large as the box, for drawing into (the picture is then that image).
    QImage& Pixels();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    Pixel backColor_ = 0xFF000000u;
};

// Copies the region of `surface` from (sourceX, sourceY), as large as `target`, into `target` at
// (0, 0). Pixels outside the surface show the box's back colour. Nothing when either is missing.
void CopySurfaceToPicture(const Surface* surface, PictureBox* target, int sourceX, int sourceY);

// Copies the region of `source` from (sourceX, sourceY) into `image` at (0, 0), clipped; pixels
// outside the source get `fill`. `image` must be of Format_RGB32 or Format_ARGB32.
void CopySurfaceRegion(const Surface& source, int sourceX, int sourceY, QImage& image, Pixel fill);

} // namespace client
