#pragma once

#include <QAbstractButton>

#include "platform/design.h"
#include "platform/handler.h"

namespace platform {

struct CommandButtonDesign {
    Box box;
    const char* caption;
    Font font;
    QRgb backColour;
};

// A raised button in a colour of its own, whatever the desktop's style.
class CommandButton final : public QAbstractButton {
public:
    CommandButton(QWidget& window, const CommandButtonDesign& design, Handler click);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColour_;
};

}  // namespace platform
