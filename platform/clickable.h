#pragma once

#include <QWidget>

#include "platform/design.h"
#include "platform/handler.h"

namespace platform {

// A control that takes clicks. A click is a press and a release of the left button, both inside the control; each half
// of a double click is one.
class Clickable : public QWidget {
protected:
    Clickable(QWidget& window, const Box& box, Handler click);

    // For any mouse button. MouseUp comes before the click that it completes.
    virtual void MouseDown() {}
    virtual void MouseUp() {}

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handler click_;
    bool pressedInside_ = false;
};

}  // namespace platform
