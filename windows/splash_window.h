#pragma once

#include "platform/command_button.h"
#include "platform/movie_control.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace windows {

// Plays the intro movie until its time is up or the player skips it.
class SplashWindow final : public platform::Window {
public:
    // `closed` is called once, from one of the window's own handlers: the window must live until that has returned.
    SplashWindow(const QString& moviePath, platform::Handler closed);

private:
    void Command1_Click();
    void CloseSplash();

    platform::Handler closed_;

    platform::MovieControl ShockwaveFlash1;  // the movie
    platform::CommandButton Command1;        // Skip
    platform::Timer Timer1;                  // the time allowed for the movie
};

}  // namespace windows
