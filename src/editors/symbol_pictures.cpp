/*
 * Paints one symbol into a transparent square pixmap sized from the label, then hands the pixmap
 * to the label. The shapes are placed as fractions of the side, so they scale together, and they
 * take the label's own text colour. The picture is fixed at the call: after a resize or a colour
 * change ShowSymbol has to run again.
 */
#include "editors/symbol_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace client {

void ShowSymbol(QLabel* label, Symbol symbol) {
    label->ensurePolished(); // a style sheet gives the text colour
    // The smaller side less 2, but at least 8: a 30 x 20 label gives 18, a 9 x 9 label gives 8
    // instead of 7.
    const int side = std::max(8, std::min(label->width(), label->height()) - 2);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = label->palette().color(label->foregroundRole());
    const double s = side;
    QPen pen(ink, std::max(2.0, s / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    switch (symbol) {
    case Symbol::CheckMark: {
        QPainterPath tick;
        tick.moveTo(s * 0.18, s * 0.55);
        tick.lineTo(s * 0.42, s * 0.78);
        tick.lineTo(s * 0.84, s * 0.22);
        painter.drawPath(tick);
        break;
    }
    case Symbol::Cross:
        painter.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        painter.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        break;
    case Symbol::Refresh: {
        const QRectF ring(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // the arc runs from 60 to 330 degrees and leaves a quarter open on the right.
        painter.drawArc(ring, 60 * 16, 270 * 16);
        // The arrow head at the open end of the ring, pointing along it.
        const double a = 60.0 * M_PI / 180.0;
        // The sine is subtracted because pixel y grows downwards.
        const QPointF tip(s * 0.5 + s * 0.3 * std::cos(a), s * 0.5 - s * 0.3 * std::sin(a));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        QPolygonF head;
        head << tip + QPointF(-s * 0.2, -s * 0.08) << tip + QPointF(s * 0.06, -s * 0.2) << tip + QPointF(s * 0.06, s * 0.12);
        painter.drawPolygon(head);
        break;
    }
    case Symbol::Pointer: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        QPolygonF arrow;
        arrow << QPointF(s * 0.25, s * 0.18) << QPointF(s * 0.8, s * 0.5) << QPointF(s * 0.25, s * 0.82);
        painter.drawPolygon(arrow);
        break;
    }
    }
    painter.end();
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(picture);
}

} // namespace client
