/*
 * Plays a movie by the clock, not by counting frames: Advance seeks to the elapsed time, requests
 * a repaint and arms a single-shot timer for the wait that Seek returns. When Seek returns none,
 * the timer stays idle and playback rests there.
 */
#include "platform/movie_control.h"

#include <QPainter>
#include <algorithm>
#include <chrono>
#include <utility>

#include "movie/reader.h"
#include "platform/handler.h"

namespace platform {
namespace {

// A movie may ask for 255 frames a second; what no screen would show is skipped.
constexpr std::chrono::milliseconds kShortestWait{10};

}  // namespace

// The player is built from settings_, which must therefore stay declared before player_.
MovieControl::MovieControl(QWidget& window, const Box& box, MovieSettings settings)
    : QWidget(&window), settings_(std::move(settings)), player_(movie::LoadMovie(settings_.movie), settings_.loop) {
    setGeometry(ToPixels(box));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    nextFrame_.callOnTimeout([this] { Invoke([this] { Advance(); }); });
    if (settings_.play) {
        clock_.start();
        Advance();
    }
}

void MovieControl::Advance() {
    if (const auto wait = player_.Seek(std::chrono::milliseconds(clock_.elapsed()))) {
        // A wait of 4 ms becomes 10; the next Seek still gets the true elapsed time, so the movie
        // keeps its pace.
        nextFrame_.start(std::max(*wait, kShortestWait));
    }
    update();
}

void MovieControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, settings_.quality != "Low");
    player_.Paint(painter, rect());
}

}  // namespace platform
