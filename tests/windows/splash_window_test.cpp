/*
 * Opens the splash window with a small movie made on the spot or with none, checks that it closes
 * exactly once, and then follows the whole path from splash to name to quiz. Find looks the
 * windows up among the application's top-level widgets, since the test gets no other hold on those
 * that the flow opens.
 */
#include "windows/splash_window.h"

#include <QTemporaryFile>

#include "app/flow.h"
#include "tests/movie/assembly.h"
#include "tests/windows/driver.h"

namespace {

constexpr QRect kSkip{8, 248, 81, 33};

template <typename Window>
Window* Find() {
    // Hidden windows are found as well, so a null result means that the window does not exist.
    // qWaitFor takes the function itself as its condition.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

TEST(SplashWindow, LoopsItsMovieUnderThePinkButton) {
    QTemporaryFile whiteThenRed;
    ASSERT_TRUE(whiteThenRed.open());
    whiteThenRed.write(File(RedSquare() + ShowFrame() + Place(1, 1) + ShowFrame()));
    whiteThenRed.close();

    windows::SplashWindow window(whiteThenRed.fileName(), [] {});
    Open(window);
    EXPECT_EQ(window.childAt(kSkip.center())->geometry(), kSkip);
    EXPECT_EQ(Screenshot(window).pixel(kSkip.topLeft() + QPoint(5, 5)), qRgb(255, 192, 192));
    // Red first and white after it: white can only return if the movie starts again.
    for (const QRgb colour : {kRed, kWhite}) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Screenshot(window).pixel(100, 50) == colour; }));
    }
}

TEST(SplashWindow, ClosesOnceWhateverComesFirstEvenWithoutAMovie) {
    using Way = std::function<void(QWidget&)>;
    const Way skip = [](QWidget& window) { Click(window, kSkip.center()); };
    const Way timeOut = [](QWidget& window) {
        // Makes a running timer fire at once, and leaves a stopped one stopped.
        window.findChild<QTimer*>()->setInterval(0);
        QTest::qWait(20);
    };
    const Way keyboard = [](QWidget& window) {
        Press(window, Qt::Key_Tab);
        Press(window, Qt::Key_Space);
    };

    for (const Way& first : {skip, timeOut, keyboard}) {
        int closed = 0;
        windows::SplashWindow window("/no/such/movie.swf", [&] { ++closed; });
        Open(window);
        EXPECT_EQ(window.findChild<QTimer*>()->interval(), 9000);
        // None of these keys may close the window before the button has been given the focus.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
            Press(window, key);
        }
        EXPECT_EQ(closed, 0);

        first(window);
        EXPECT_EQ(closed, 1);
        // These ways come too late and must not call back again.
        skip(window);
        timeOut(window);
        EXPECT_EQ(closed, 1);
    }
}

TEST(Flow, LeadsFromTheSplashToAGameThatKnowsTheName) {
    const app::Flow flow;
    ASSERT_TRUE(QTest::qWaitFor(Find<windows::SplashWindow>));
    EXPECT_FALSE(Find<windows::NameWindow>());
    Click(*Find<windows::SplashWindow>(), kSkip.center());

    ASSERT_TRUE(QTest::qWaitFor(Find<windows::NameWindow>));
    auto& intro = *Find<windows::NameWindow>();
    EXPECT_FALSE(Find<windows::SplashWindow>());
    EXPECT_FALSE(Find<windows::QuizWindow>());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&intro));
    Type(intro, "Grace");
    Press(intro, Qt::Key_Return);

    auto* quiz = Find<windows::QuizWindow>();
    ASSERT_TRUE(quiz && QTest::qWaitForWindowActive(quiz));
    EXPECT_FALSE(intro.isVisible());
    Click(*quiz, {82, 284});
    auto* countdown = quiz->findChild<QTimer*>();
    // The ticks now follow each other without a wait, and ten unanswered questions lose the game.
    countdown->setInterval(0);
    ExpectMessageBox([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return !countdown->isActive(); })); },
                     [](QMessageBox& box) { EXPECT_TRUE(box.text().startsWith("Sorry, Grace you")); });
}

}  // namespace
