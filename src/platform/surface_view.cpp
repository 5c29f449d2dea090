// The game view and the picture box: the only places surface pixels are handed to Qt.
#include "platform/surface_view.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace client {

// Each image row is written in three parts: fill, copied pixels, fill. With sourceX -3, a source 5
// wide and an image 10 wide, left is 3, x0 is 3 and x1 is 8, so columns 0 to 2 and 8 to 9 get the
// fill and 3 to 7 get source columns 0 to 4.
void CopySurfaceRegion(const Surface& source, int sourceX, int sourceY, QImage& image, Pixel fill) {
    const int w = image.width();
    const int h = image.height();
    if (w < 1 || h < 1) return;
    fill |= 0xFF000000u;
    // The source columns that exist: [x0, x1) of the image.
    const long long left = -static_cast<long long>(sourceX);
    // The 64-bit arithmetic keeps extreme source positions from overflowing before the clamp.
    const long long x0 = std::clamp<long long>(left, 0, w);
    const long long x1 = std::clamp<long long>(left + source.Width(), 0, w);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<Pixel*>(image.scanLine(y));
        const long long sy = static_cast<long long>(sourceY) + y;
        // An empty overlap must end here, because the copy below needs a source column that
        // exists.
        if (sy < 0 || sy >= source.Height() || x0 >= x1) {
            std::fill(line, line + w, fill);
            continue;
        }
        std::fill(line, line + x0, fill);
        // x0 - left is the first source column: 0 when sourceX is negative, otherwise sourceX
        // itself.
        std::memcpy(line + x0, source.Row(static_cast<int>(sy)) + (x0 - left), static_cast<size_t>(x1 - x0) * sizeof(Pixel));
        std::fill(line + x1, line + w, fill);
    }
}

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::Present(const Surface& source, int sourceX, int sourceY) {
    if (frame_.size() != size()) {
        frame_ = QImage(size(), QImage::Format_RGB32);
        frame_.fill(Qt::black);
    }
    CopySurfaceRegion(source, sourceX, sourceY, frame_, 0xFF000000u);
    update();
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, frame_);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::ClearPicture() {
    picture_ = QImage();
    update();
}

QImage& PictureBox::Pixels() {
    // SetPicture may have stored another size or pixel format, and writers rely on 32-bit pixels.
    // A new image starts uninitialised, so the caller must write all of it and then call update().
    if (picture_.size() != size() || picture_.format() != QImage::Format_RGB32)
        picture_ = QImage(size(), QImage::Format_RGB32);
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(backColor_));
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void CopySurfaceToPicture(const Surface* surface, PictureBox* target, int sourceX, int sourceY) {
    if (!surface || !target) return;
    // Clearing first drops the old picture even when the box has no area and the copy is skipped.
    target->ClearPicture();
    if (target->width() < 1 || target->height() < 1) return;
    CopySurfaceRegion(*surface, sourceX, sourceY, target->Pixels(), target->BackColor());
    target->update();
}

} // namespace client
