/*
 * A line edit with fixed colours that reports typed characters to a handler and then lets
 * QLineEdit process the key as usual.
 */
#include "platform/text_box.h"

#include <QKeyEvent>
#include <limits>
#include <utility>

#include "platform/handler.h"

namespace platform {

TextBox::TextBox(QWidget& window, const TextBoxDesign& design, KeyHandler keyPress)
    : QLineEdit(&window), keyPress_(std::move(keyPress)) {
    QPalette colours;
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Highlight, qRgb(0, 120, 215));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Text, design.colour);
    // setStyle takes no ownership, which is why the style is a member of the box.
    setStyle(&plainStyle_);
    setPalette(colours);
    setFont(ToQFont(design.font));
    setGeometry(ToPixels(design.box));
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Keys without text, such as the arrows, skip the handler. Of a longer text it gets only the
    // first UTF-16 unit.
    if (const QString typed = event->text(); !typed.isEmpty()) {
        Invoke([&] { keyPress_(typed.front().unicode()); });
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace platform
