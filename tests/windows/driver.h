#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/window.h"

// Input goes to the top-level window, as the desktop's does, so that focus, stacking and modality all take part.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void Open(platform::Window& window) {
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline void Click(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window.windowHandle(), button, {}, point);
}

inline void Press(QWidget& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

inline void Type(QWidget& window, std::string_view text) {
    for (const char letter : text) {
        QTest::keyClick(window.windowHandle(), letter);
    }
}

inline QImage Screenshot(QWidget& window, const QRect& area = {0, 0, -1, -1}) {
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage Picture(const char* name) {
    return platform::LoadPicture(name).toImage().convertToFormat(QImage::Format_RGB32);
}

// The action must open one message box. That is inspected while it is open, and then dismissed with the key.
inline void ExpectMessageBox(const std::function<void()>& action, const std::function<void(QMessageBox&)>& inspect,
                             Qt::Key key = Qt::Key_Return) {
    int boxes = 0;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            EXPECT_EQ(box->windowTitle(), "Pellaro");
            inspect(*box);
            Press(*box, key);
        }
    });
    watch.start(1);
    action();
    EXPECT_EQ(boxes, 1);
}

// The status with which the action ends the program, if it does.
inline std::optional<int> ExitStatusOf(const std::function<void()>& action) {
    constexpr int kStillRunning = 77;
    QTimer giveUp;
    giveUp.callOnTimeout([] { QApplication::exit(kStillRunning); });
    QTimer::singleShot(0, [&] {
        action();
        giveUp.start(50);
    });
    const int status = QApplication::exec();
    return status == kStillRunning ? std::nullopt : std::optional(status);
}
