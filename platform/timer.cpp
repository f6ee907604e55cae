/*
 * Wraps a repeating QTimer that runs on behind a modal box; each timeout checks for such a box
 * before it calls the handler.
 */
#include "platform/timer.h"

#include <QApplication>
#include <utility>

namespace platform {

// The window is the timer's parent but does not own its memory, so this object must be destroyed
// before the window.
Timer::Timer(QObject& window, const TimerDesign& design, Handler tick) : timer_(&window) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(design.interval);
    timer_.callOnTimeout([tick = std::move(tick)] {
        if (!QApplication::activeModalWidget()) {
            Invoke(tick);
        }
    });
    SetEnabled(design.enabled);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace platform
