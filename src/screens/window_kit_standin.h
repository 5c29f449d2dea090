// Stand-in for the player window kit until it lands: twips geometry, skins, frameless windows and
// a clickable picture.
#pragma once

#include "core/scrambler.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace client {

inline int Twips(int twips) { return twips / 15; }
inline QRect TwipsRect(int x, int y, int w, int h) { return QRect(Twips(x), Twips(y), Twips(w), Twips(h)); }

inline QPixmap LoadSkin(std::string_view path) {
    QPixmap pixmap;
    if (auto bytes = ReadUnscrambled(path))
        pixmap.loadFromData(bytes->data(), static_cast<uint>(bytes->size()));
    return pixmap;
}

inline void SetWindowTransparency(QWidget* window, int alpha) { window->setWindowOpacity(alpha / 255.0); }

// A picture or label that raises clicked on a left-button release. Nothing of the label is touched
// after the signal: its handler may destroy the window.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    }
};

} // namespace client
