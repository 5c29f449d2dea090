// A picture or caption that raises clicked on a left-button release over it, after the left button
// went down on it, standing for the transparent labels and pictures the account windows use as
// buttons. The press is the label's own: it does not reach the window under it (where it would
// start a drag). Nothing of the label is touched after the signal: its handler may destroy the
// window.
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
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pressed_ = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const bool pressed = pressed_;
        pressed_ = false;
        if (pressed && rect().contains(event->position().toPoint())) emit clicked();
    }
    void hideEvent(QHideEvent*) override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace client
