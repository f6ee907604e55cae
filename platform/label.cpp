/*
 * Draws a line of text whose font size is worked out at each paint, so SetText only has to store
 * the text and ask for a repaint.
 */
#include "platform/label.h"

#include <QPainter>
#include <utility>

namespace platform {

Label::Label(QWidget& window, const LabelDesign& design, Handler click)
    : Clickable(window, design.box, std::move(click)),
      colour_(design.colour),
      align_(design.align),
      text_(design.text) {
    setFont(ToQFont(design.font));
}

void Label::SetText(const QString& text) {
    text_ = text;
    update();
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    if (text_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(FittingFont());
    painter.setPen(colour_);
    painter.drawText(rect(), static_cast<int>(align_ | Qt::AlignAbsolute | Qt::AlignTop), text_);
}

QFont Label::FittingFont() const {
    QFont fitting = font();
    const auto fits = [&] {
        const QFontMetricsF metrics(fitting);
        return metrics.horizontalAdvance(text_) < width() && metrics.ascent() < height();
    };
    // Works on a copy, so a shorter text later gets the full size back. If a 20 pixel font first
    // fits at 17, it is measured four times. The loop ends at 1 because a pixel size must stay
    // above zero.
    while (fitting.pixelSize() > 1 && !fits()) {
        fitting.setPixelSize(fitting.pixelSize() - 1);
    }
    return fitting;
}

}  // namespace platform
