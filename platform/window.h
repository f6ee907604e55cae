#pragma once

#include <QWidget>

#include "platform/design.h"

namespace platform {

struct WindowDesign {
    const char* title = "";
    Size size;
    const char* background = nullptr;  // drawn at its own size from the top left corner
};

// Borderless and without a taskbar button. A close request from the desktop ends the program.
class Window : public QWidget {
public:
    explicit Window(const WindowDesign& design);

    // Shows the window in the centre of the screen and gives it the keyboard.
    void Show();

    // Hides it for good: not even the clicks and keys that are already on their way reach it.
    void Hide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap background_;
};

}  // namespace platform
