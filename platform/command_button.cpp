/*
 * Paints a button by hand on top of QAbstractButton, which tracks presses, keys and focus and
 * emits the signal that leads to Invoke.
 */
#include "platform/command_button.h"

#include <QPainter>
#include <utility>

#include "platform/bevel.h"

namespace platform {

CommandButton::CommandButton(QWidget& window, const CommandButtonDesign& design, Handler click)
    : QAbstractButton(&window), backColour_(design.backColour) {
    setGeometry(ToPixels(design.box));
    setFont(ToQFont(design.font));
    setText(design.caption);
    connect(this, &QAbstractButton::clicked, [click = std::move(click)] { Invoke(click); });
}

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    DrawBevel(painter, rect(), isDown() ? Relief::Sunken : Relief::Raised, backColour_);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawText(isDown() ? rect().translated(1, 1) : rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        // drawRect reaches one pixel beyond the width and height it is given, hence 4 against 3.
        // In a button 100 pixels wide the outline runs from 3 to 96, three pixels clear on both
        // sides.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace platform
