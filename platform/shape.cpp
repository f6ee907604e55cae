/*
 * Draws a circle about the centre of the widget and lets mouse events through to whatever lies
 * beneath.
 */
#include "platform/shape.h"

#include <QPainter>
#include <algorithm>

namespace platform {

Shape::Shape(QWidget& window, const ShapeDesign& design) : QWidget(&window), fill_(design.fill) {
    setGeometry(ToPixels(design.box));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    // A box of 41 by 61 gives a radius of 20; half the pen's width on either side makes that 41
    // pixels across.
    const double radius = (std::min(width(), height()) - 1) / 2.0;  // to the middle of the outline
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(fill_);
    painter.drawEllipse(QRectF(rect()).center(), radius, radius);
}

}  // namespace platform
