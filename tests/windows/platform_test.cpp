/*
 * Tests what the windows share: a background that fits the labels, text that shrinks to fit,
 * colours that ignore the application's palette, and exceptions that end the program. The looks
 * are compared pixel by pixel.
 */
#include <stdexcept>

#include "platform/label.h"
#include "tests/windows/driver.h"
#include "windows/name_window.h"
#include "windows/quiz_window.h"
#include "windows/splash_window.h"

namespace platform {
namespace {

TEST(Pictures, TheBoardAndTheBoxesAreWhiteExactlyWhereTheLabelsExpect) {
    const QImage background = Picture("mainBackground");
    EXPECT_EQ(background.size(), QSize(500, 346));
    for (const QRect area :
         {QRect(19, 26, 362, 290), QRect(404, 62, 79, 24), QRect(404, 132, 79, 24), QRect(404, 202, 79, 24)}) {
        // Includes a border one pixel wide, which must not be white, so that a white area that is
        // too large fails as well.
        for (int y = area.top() - 1; y <= area.bottom() + 1; ++y) {
            for (int x = area.left() - 1; x <= area.right() + 1; ++x) {
                ASSERT_EQ(background.pixel(x, y) == qRgb(255, 255, 255), area.contains(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(Label, ShrinksATextThatWouldBeCutOff) {
    QWidget window;
    Label label(window, {.box = {0, 0, 4095, 1215},
                         .font = {Typeface::Arial, 72, QFont::Bold},
                         .colour = qRgb(255, 0, 0),
                         .align = Qt::AlignLeft});
    // The two would look the same if their last sign were cut off.
    label.SetText(" 19 X  19 = ?");
    const QImage question = Screenshot(label);
    label.SetText(" 19 X  19 = 2");
    EXPECT_NE(Screenshot(label), question);
}

// A window is built anew for each look, so that it meets the palette of the moment from the start.
// The arguments are therefore used twice.
template <typename Window, typename... Arguments>
void ExpectTheSameUnderADarkTheme(const Arguments&... arguments) {
    const auto look = [&] {
        Window window(arguments...);
        return Screenshot(window);
    };
    const QImage usual = look();
    const QPalette colours = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::black));
    EXPECT_EQ(look(), usual);
    // The tests share one application, so the usual palette has to return.
    QApplication::setPalette(colours);
}

TEST(Windows, KeepTheirColoursUnderADarkTheme) {
    quiz::ClockRandom random;
    ExpectTheSameUnderADarkTheme<windows::SplashWindow>("", [] {});
    ExpectTheSameUnderADarkTheme<windows::NameWindow>([] {});
    // std::ref lets the const arguments still carry a generator that can be changed.
    ExpectTheSameUnderADarkTheme<windows::QuizWindow>(std::ref(random), [] { return ""; });
}

TEST(Handler, AnExceptionIsShownAndEndsTheProgramWithAFailure) {
    Window window({.size = {1500, 1500}});
    const Label label(
        window, {.box = {0, 0, 1500, 1500}, .font = {Typeface::Arial, 12, QFont::Normal}, .colour = 0, .align = {}},
        [] { throw std::runtime_error("Out of cheese"); });
    Open(window);
    // The click has to happen inside a running event loop, since QApplication::exit does nothing
    // without one.
    const auto status = ExitStatusOf([&] {
        ExpectMessageBox(
            [&] {
                Click(window, {50, 50});
            },
            [](QMessageBox& box) { EXPECT_EQ(box.text(), "Out of cheese"); });
    });
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace platform
