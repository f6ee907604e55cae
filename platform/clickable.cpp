/*
 * Builds a click out of separate Qt events: a left press sets pressedInside_, and the matching
 * release uses it up and runs the handler through Invoke. A subclass hooks in through MouseDown
 * and MouseUp.
 */
#include "platform/clickable.h"

#include <QMouseEvent>
#include <utility>

namespace platform {

Clickable::Clickable(QWidget& window, const Box& box, Handler click) : QWidget(&window), click_(std::move(click)) {
    setGeometry(ToPixels(box));
}

bool Clickable::event(QEvent* event) {
    // A message box that opens while a button is held swallows the release.
    if (event->type() == QEvent::WindowBlocked) {
        pressedInside_ = false;
        MouseUp();
    }
    return QWidget::event(event);
}

void Clickable::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedInside_ = rect().contains(event->pos());
    }
    MouseDown();
}

void Clickable::mouseReleaseEvent(QMouseEvent* event) {
    MouseUp();
    // The flag is cleared before the position is tested, so a release outside the control also
    // ends the press.
    if (event->button() == Qt::LeftButton && std::exchange(pressedInside_, false) && rect().contains(event->pos())) {
        Invoke(click_);
    }
}

}  // namespace platform
