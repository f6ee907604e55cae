/*
 * A top-level window that centres itself, paints an optional background and turns a close event
 * into the end of the event loop.
 */
#include "platform/window.h"

#include <QPainter>
#include <QScreen>

#include "platform/application.h"
#include "platform/x11.h"

namespace platform {

Window::Window(const WindowDesign& design)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      background_(design.background ? LoadPicture(design.background) : QPixmap()) {
    setWindowTitle(design.title);
    setFixedSize(ToPixels(design.size));
}

void Window::Show() {
    const QRect area = screen()->geometry();
    // On a screen 1920 pixels wide that begins at 0, a window of 600 goes to 660. The screen's own
    // left and top count too, as they need not be zero.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    KeepOffTaskbar(*this);
    show();
    activateWindow();  // not every window manager does this for a tool window
}

void Window::Hide() {
    hide();
    // Show does not enable the window again.
    setEnabled(false);
}

void Window::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, background_);
}

void Window::closeEvent(QCloseEvent* /*event*/) {
    EndProgram();
}

}  // namespace platform
