#pragma once

#include <QTimer>
#include <chrono>

#include "platform/handler.h"

namespace platform {

struct TimerDesign {
    std::chrono::milliseconds interval;
    bool enabled;
};

// A precise timer. The ticks that fall due while a message box is open are dropped; the beat goes on.
class Timer {
public:
    Timer(QObject& window, const TimerDesign& design, Handler tick);

    // Enabling begins a full interval, also when the timer is running already.
    void SetEnabled(bool enabled);

private:
    QTimer timer_;
};

}  // namespace platform
