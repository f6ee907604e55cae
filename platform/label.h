#pragma once

#include "platform/clickable.h"

namespace platform {

struct LabelDesign {
    Box box;
    Font font;
    QRgb colour;
    Qt::Alignment align;
    const char* text = "";
};

// One line of plain text at the top of a transparent box. A text that would not fit is drawn smaller.
class Label final : public Clickable {
public:
    Label(QWidget& window, const LabelDesign& design, Handler click = {});

    const QString& Text() const { return text_; }
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont FittingFont() const;

    QColor colour_;
    Qt::Alignment align_;
    QString text_;
};

}  // namespace platform
