/*
 * Shows a pixmap that is loaded during construction, where a missing picture throws, and that
 * SetPicture can replace later.
 */
#include "platform/picture_box.h"

#include <QPainter>
#include <utility>

#include "platform/bevel.h"

namespace platform {
namespace {

constexpr QColor kBorderColour{227, 227, 227};

}  // namespace

PictureBox::PictureBox(QWidget& window, const PictureBoxDesign& design, Handler click)
    : Clickable(window, design.box, std::move(click)), picture_(LoadPicture(design.picture)), border_(design.border) {
    setVisible(design.visible);
    // The Tab key can reach the box, but a click on it leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (border_ == Border::Sunken) {
        DrawBevel(painter, rect(), Relief::Sunken, kBorderColour);
        // The picture starts inside the bevel, with its top left pixel at (2, 2).
        painter.translate(kBevelWidth, kBevelWidth);
    }
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace platform
