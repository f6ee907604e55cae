#pragma once

#include <QObject>
#include <optional>

#include "quiz/random.h"
#include "windows/name_window.h"
#include "windows/quiz_window.h"
#include "windows/splash_window.h"

namespace app {

// Owns the windows and leads from each to the next. The first opens when the event loop starts.
class Flow final : public QObject {
public:
    Flow();

private:
    void ShowSplash();
    void ShowIntro();
    void ShowMain();

    quiz::ClockRandom random_;
    std::optional<windows::SplashWindow> Splash;
    std::optional<windows::NameWindow> intro;
    std::optional<windows::QuizWindow> main;
};

}  // namespace app
