#pragma once

#include <QCommonStyle>
#include <QLineEdit>
#include <functional>

#include "platform/design.h"

namespace platform {

struct TextBoxDesign {
    Box box;
    Font font;
    QRgb colour;
};

// One borderless line of any length, on white whatever the desktop's theme.
class TextBox final : public QLineEdit {
public:
    // Is told the character of each key press before the box acts on it.
    using KeyHandler = std::function<void(char16_t keyCode)>;

    TextBox(QWidget& window, const TextBoxDesign& design, KeyHandler keyPress);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCommonStyle plainStyle_;  // the desktop's style may paint in colours of its own
    KeyHandler keyPress_;
};

}  // namespace platform
