#pragma once

#include <QWidget>

#include "platform/design.h"

namespace platform {

struct ShapeDesign {
    Box box;
    QRgb fill;
};

// The largest circle that fits in the middle of its box, with a thin outline. It takes no clicks.
class Shape final : public QWidget {
public:
    Shape(QWidget& window, const ShapeDesign& design);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

}  // namespace platform
