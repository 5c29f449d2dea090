// The look of captions the client draws over its dark skins and panels: white and bold, so they
// read against any dark ground the windows have (the frame, the answer boxes, the chat, the shops).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace client {

inline void ShowLightCaption(QWidget* caption, QColor colour = Qt::white) {
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
    QFont font = caption->font();
    font.setBold(true);
    caption->setFont(font);
}

} // namespace client
