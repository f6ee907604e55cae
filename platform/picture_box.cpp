#include "platform/picture_box.h"

#include <qdrawutil.h>

#include <QPainter>
#include <utility>

namespace platform {
namespace {

constexpr int kSunkenBorderWidth = 2;

}  // namespace

PictureBox::PictureBox(QWidget& window, const PictureBoxDesign& design, Handler click)
    : Clickable(window, design.box, std::move(click)), picture_(LoadPicture(design.picture)), border_(design.border) {
    setVisible(design.visible);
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
        const QPalette colours = DefaultColours();
        qDrawWinPanel(&painter, rect(), colours, true, &colours.dark());
        painter.translate(kSunkenBorderWidth, kSunkenBorderWidth);
    }
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace platform
