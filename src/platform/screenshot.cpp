// Window capture and the numbered screenshot files.
#include "platform/screenshot.h"

#include "platform/paths.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace client {
namespace {

// How many owners stand between `w` and `window` (1 for a window `window` owns), 0 when `window`
// does not own it. An owned window stays above its owner, and above its owner's owner.
int OwnerDepth(const QWidget* w, const QWidget* window) {
    int depth = 0;
    for (const QWidget* owner = w->parentWidget(); owner; owner = owner->parentWidget()) {
        ++depth;
        if (owner->window() == window) return depth;
        owner = owner->window();
    }
    return 0;
}

} // namespace

// The window's area as the screen shows it: the window itself, then every shown window of the program
// that it owns (tool windows, which stay above their owner) and every pop-up or stay-on-top window,
// each where it lies over the area, with its shape and its opacity. Deeper-owned windows come later;
// windows at the same depth keep the order in which they were made.
QImage CaptureForm(QWidget* window) {
    if (!window || window->width() < 1 || window->height() < 1) return {};
    QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!window->isWindow()) return picture;
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    struct Over {
        QWidget* w;
        int depth;
    };
    std::vector<Over> over;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w == window || !w->isVisible() || w->isMinimized() || w->windowType() == Qt::Desktop) continue;
        int depth = OwnerDepth(w, window);
        const bool above = w->windowType() == Qt::Popup || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (depth == 0 && !above) continue;
        if (depth == 0) depth = 1 << 20;
        if (!QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(area)) continue;
        over.push_back({w, depth});
    }
    std::stable_sort(over.begin(), over.end(), [](const Over& a, const Over& b) { return a.depth < b.depth; });
    QPainter painter(&picture);
    for (const Over& o : over) {
        // Drawn on a clear layer: what the window's shape leaves out shows what lies under it.
        QImage layer(o.w->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        o.w->render(&layer);
        painter.setOpacity(o.w->windowOpacity());
        painter.drawImage(o.w->mapToGlobal(QPoint(0, 0)) - area.topLeft(), layer);
    }
    return picture;
}

std::string NextScreenshotName() {
    // Numbers are tried from 0 on each call, so a gap is filled first: with Screenshot0.bmp and
    // Screenshot2.bmp present, the result is Screenshot1.bmp.
    for (long long i = 0;; ++i) {
        std::string name = "Screenshot" + std::to_string(i) + ".bmp";
        if (!FileExistsInAppFolder(name)) return name;
    }
}

std::string SaveScreenshot(const QImage& picture) {
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failed encoding touches no file, and a name is
    // looked up only once there are bytes to write.
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP") || bytes.isEmpty()) return {};
    std::string name = NextScreenshotName();
    if (!WriteAppFileAtomic(name, bytes.constData(), static_cast<size_t>(bytes.size()))) return {};
    return name;
}

bool TakeScreenshot(QWidget* window) {
    return !SaveScreenshot(CaptureForm(window)).empty();
}

} // namespace client
