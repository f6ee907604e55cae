/*
 * Times single operations of the program inside this process: drawing a question, answering it by
 * mouse, and loading and painting a movie. What a benchmark builds before its loop is not timed.
 */
#include <benchmark/benchmark.h>

#include <QTest>

#include "movie/player.h"
#include "movie/reader.h"
#include "quiz/question.h"
#include "tests/quiz/fakes.h"
#include "windows/quiz_window.h"

namespace {

// Goal: under 5 µs.
void DrawQuestion(benchmark::State& run) {
    quiz::ClockRandom random;
    quiz::State state;
    FakeView view;
    while (run.KeepRunning()) {
        quiz::GenerateQuestion(random, state, view);
    }
}
BENCHMARK(DrawQuestion)->Unit(benchmark::kMicrosecond);

// Goal: under 2 ms.
void AnswerClickToRepaintedBoard(benchmark::State& run) {
    quiz::ClockRandom random;
    windows::QuizWindow window(random, [] { return "Ada"; });
    window.Show();
    if (!QTest::qWaitForWindowActive(&window)) {
        run.SkipWithError("the window did not open");
    }
    const auto click = [&](QPoint point) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
        QGuiApplication::sync();  // paints, and waits until the X server has the pixels
    };
    while (run.KeepRunning()) {
        // The click on Start also repaints the board, so it is kept out of the measured time.
        run.PauseTiming();
        click({82, 284});  // Start, so that no game ever reaches its message
        run.ResumeTiming();
        click({68, 184});
    }
}
// Waiting for the X server uses no processor time here, so the clock on the wall is what counts.
BENCHMARK(AnswerClickToRepaintedBoard)->Unit(benchmark::kMillisecond)->UseRealTime();

// Goal: under 5 ms.
void LoadMovie(benchmark::State& run) {
    while (run.KeepRunning()) {
        benchmark::DoNotOptimize(movie::LoadMovie(INTRO_MOVIE));
    }
}
BENCHMARK(LoadMovie)->Unit(benchmark::kMillisecond);

// Goal: under 2 ms.
void DrawMovieFrame(benchmark::State& run) {
    movie::Player player(movie::LoadMovie(INTRO_MOVIE), true);
    QImage image(385, 297, QImage::Format_RGB32);
    // Movie time moves on by 33 ms a pass, however long the painting took. The player loops, so
    // after the last frame Seek starts again from the first instead of staying there.
    for (std::chrono::milliseconds elapsed{}; run.KeepRunning(); elapsed += std::chrono::milliseconds(33)) {
        player.Seek(elapsed);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        player.Paint(painter, image.rect());
    }
}
BENCHMARK(DrawMovieFrame)->Unit(benchmark::kMillisecond);

}  // namespace
