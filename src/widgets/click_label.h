// A picture or caption that raises clicked on a left-button release over it, standing for the
// transparent labels and pictures the account windows use as buttons. Nothing of the label is
// touched after the signal: its handler may destroy the window.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace client {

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
