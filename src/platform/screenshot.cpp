// Window capture and the numbered screenshot files.
#include "platform/screenshot.h"

#include "platform/paths.h"

#include <QBuffer>
#include <QPixmap>
#include <QWidget>

namespace client {

QImage CaptureForm(QWidget* window) {
    if (!window || window->width() < 1 || window->height() < 1) return {};
    return window->grab().toImage();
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
