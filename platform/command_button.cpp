#include "platform/command_button.h"

#include <qdrawutil.h>

#include <QPainter>
#include <utility>

namespace platform {

CommandButton::CommandButton(QWidget& window, const CommandButtonDesign& design, Handler click)
    : QAbstractButton(&window), backColour_(design.backColour) {
    setGeometry(ToPixels(design.box));
    setFont(ToQFont(design.font));
    setText(design.caption);
    connect(this, &QAbstractButton::clicked, [click = std::move(click)] { Invoke(click); });
}

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
    QPalette colours = DefaultColours();
    colours.setColor(QPalette::Button, backColour_);
    colours.setColor(QPalette::Dark, backColour_.darker(140));

    QPainter painter(this);
    qDrawWinButton(&painter, rect(), colours, isDown(), &colours.button());
    painter.setPen(QPen(colours.buttonText(), 1, Qt::DotLine));
    painter.drawText(isDown() ? rect().translated(1, 1) : rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace platform
