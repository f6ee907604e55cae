/*
 * Shows a movie in a window and calls a handler when the window closes. The timer and the Skip
 * button both end in CloseSplash, so the clean-up is the same either way.
 */
#include "windows/splash_window.h"

#include <utility>

#include "platform/x11.h"

namespace windows {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr QRgb kPink = qRgb(255, 192, 192);
constexpr Font kSans{Typeface::MSSansSerif, 12, QFont::Bold};

constexpr WindowDesign kWindow{.size = {5745, 4440}};
constexpr Box kMovie{0, 0, 5775, 4455};
constexpr CommandButtonDesign kSkip{
    .box = {120, 3720, 1215, 495}, .caption = "Skip >>", .font = kSans, .backColour = kPink};
// Enabled from the start, so the nine seconds do not wait for any call from outside.
constexpr TimerDesign kTimeAllowed{.interval = 9000ms, .enabled = true};

// The movie is set to loop, so its own end does not close the window.
MovieSettings Settings(const QString& moviePath) {
    return {
        .movie = moviePath,
        .source = moviePath,
        .windowMode = "Window",
        .play = true,
        .loop = true,
        .quality = "High",
        .alignment = "",
        .contextMenu = true,
        .base = "",
        .scaleMode = "ShowAll",
        .deviceFonts = false,
        .embedMovie = false,
        .backgroundColour = "",
        .remoteParameters = "",
        .stacking = "below",
    };
}

}  // namespace

SplashWindow::SplashWindow(const QString& moviePath, Handler closed)
    : Window(kWindow),
      closed_(std::move(closed)),
      ShockwaveFlash1(*this, kMovie, Settings(moviePath)),
      Command1(*this, kSkip, [this] { Command1_Click(); }),
      Timer1(*this, kTimeAllowed, [this] { CloseSplash(); }) {
    ShockwaveFlash1.setFocus();
}

void SplashWindow::Command1_Click() {
    SwallowSecondClick();
    CloseSplash();
}

void SplashWindow::CloseSplash() {
    // Stopping the timer first keeps a later tick from calling closed_ again after a skip. The
    // handler comes last, when the window is already hidden.
    Timer1.SetEnabled(false);
    Hide();
    closed_();
}

}  // namespace windows
