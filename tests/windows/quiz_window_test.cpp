/*
 * Plays on a real quiz window with mouse events and reads the board back from the labels found at
 * fixed places. The random numbers are scripted: four lists give the same sum with the right
 * answer in slots 0 to 3 in turn, and the number of reseeds tells how many questions were drawn.
 * Tests that would have to wait for the countdown shorten the interval of the window's timer.
 * Message boxes are met by ExpectMessageBox while the action that opens them is still running.
 */
#include "windows/quiz_window.h"

#include <QScreen>

#include "tests/quiz/fakes.h"
#include "tests/windows/driver.h"

namespace {

constexpr QRect kQuestion{40, 72, 273, 81};
constexpr std::array<QRect, 4> kAnswers{
    {{32, 168, 73, 33}, {128, 168, 73, 33}, {216, 168, 73, 33}, {304, 168, 73, 33}}};
constexpr QRect kTime{400, 64, 81, 33};
constexpr QRect kScore{400, 136, 81, 33};
constexpr QRect kLevel{400, 208, 81, 33};
constexpr QRect kStart{32, 264, 100, 40};
constexpr QRect kExitPicture{402, 234, 80, 100};

class QuizWindowTest : public testing::Test {
protected:
    void SetUp() override { Open(window); }

    // The texts of the labels that have exactly these boxes.
    Texts TextsOf(const std::vector<QRect>& boxes) const {
        Texts texts;
        for (const QRect& box : boxes) {
            // childAt finds the topmost widget at the centre. A widget that is no label, or has
            // another box, gives a text that no expectation contains.
            const auto* label = dynamic_cast<platform::Label*>(window.childAt(box.center()));
            texts.push_back(label && label->geometry() == box ? label->Text().toStdString() : "no such label");
        }
        return texts;
    }
    Texts Board() const { return TextsOf({kQuestion, kAnswers[0], kAnswers[1], kAnswers[2], kAnswers[3]}); }
    Texts Numbers() const { return TextsOf({kTime, kScore, kLevel}); }
    QTimer& Countdown() const { return *window.findChild<QTimer*>(); }

    // Plays up to the message, never choosing the right slot.
    void Lose() {
        Click(window, kStart.center());
        for (int question = 0; question < 10; ++question) {
            // The right slot is (size - 1) % 4, and this one lies two further: after one reseed
            // the answer is in slot 0 and the click goes to slot 2. The size counts across games,
            // so a second game works too.
            Click(window, kAnswers.at((random.taken.size() + 1) % 4).center());
        }
    }

    // The right answer moves through the slots from left to right.
    ScriptedRandom random{{Attempt(0, 13, 17, {4, 7, 2, 9}, 0), Attempt(0, 13, 17, {4, 7, 2, 9}, 1),
                           Attempt(0, 13, 17, {4, 7, 2, 9}, 2), Attempt(0, 13, 17, {4, 7, 2, 9}, 3)}};
    QString name = "Ada";
    windows::QuizWindow window{random, [this] { return name; }};
};

TEST_F(QuizWindowTest, OpensIdleWithNothingButItsControlsOnTheBackground) {
    EXPECT_EQ(Board(), Texts({"Click Start", "", "", "", ""}));
    EXPECT_EQ(Numbers(), Texts(3, ""));
    EXPECT_FALSE(Countdown().isActive());

    const QImage shown = Screenshot(window);
    // The region keeps the labels that are empty, so these must let the background show. Left out
    // are the texts and pictures, with two more pixels around the exit picture.
    QRegion bare = QRegion(0, 0, 499, 344) - kQuestion - kStart - kExitPicture.adjusted(-2, -2, 2, 2);
    for (const int left : {24, 120, 208, 296}) {
        EXPECT_EQ(shown.pixel(left + 4, 184), qRgb(255, 0, 0));
        bare -= QRect(left, 180, 9, 9);
    }
    const QImage background = Picture("mainBackground");
    for (const QRect& area : bare) {
        EXPECT_EQ(shown.copy(area), background.copy(area));
    }
}

TEST_F(QuizWindowTest, EachAnswerLabelScoresForItsOwnSlot) {
    Click(window, kStart.center());
    EXPECT_EQ(Board(), Texts({" 13 +  17 = ?", "30", "37", "28", "39"}));
    for (const QRect& answer : kAnswers) {
        Click(window, answer.bottomRight());
    }
    // The fifth question uses the first list again, with its answer in slot 0, so slot 1 earns
    // nothing and the score stays 40.
    Click(window, kAnswers[1].center());
    EXPECT_EQ(Numbers(), Texts({"9", "40", "1"}));
}

TEST_F(QuizWindowTest, OnlyALeftPressAndReleaseInsideIsAClick) {
    const QPoint inside = kAnswers[0].center();
    const QPoint dot{28, 184};
    Click(window, inside, Qt::RightButton);
    Click(window, inside, Qt::MiddleButton);
    for (const auto& [from, to] : {std::pair(inside, dot), std::pair(dot, inside)}) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
    }
    // An answer on the idle board would draw a question, so no reseed means that no click was
    // taken.
    EXPECT_EQ(random.taken.size(), 0U);

    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inside);
    // A double click counts as two: one opens play and the other answers.
    EXPECT_EQ(random.taken.size(), 2U);
}

TEST_F(QuizWindowTest, ButtonsLookPressedWhileAnyMouseButtonIsHeld) {
    for (const auto& [area, released, pressed] : {std::tuple(kStart, "startReleased", "startPressed"),
                                                  std::tuple(kExitPicture, "exitReleased", "exitPressed")}) {
        for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            EXPECT_EQ(Screenshot(window, area), Picture(released));
            QTest::mousePress(window.windowHandle(), button, Qt::ShiftModifier, area.center());
            EXPECT_EQ(Screenshot(window, area), Picture(pressed));
            // Let go outside the picture, so that a left press does not become a click.
            QTest::mouseRelease(window.windowHandle(), button, {}, QPoint(1, 1));
        }
        EXPECT_EQ(Screenshot(window, area), Picture(released));
    }
}

TEST_F(QuizWindowTest, StartDuringAGameBeginsAFullSecond) {
    Click(window, kStart.center());
    QTest::qWait(100);
    // Started before the click and read after the timer, so a slow machine only makes the check
    // easier. A countdown that ran on would have about 900 ms left, well below the 990.
    const QDeadlineTimer fullSecond(990);
    Click(window, kStart.center());
    const int untilTick = Countdown().remainingTime();
    EXPECT_GE(untilTick, fullSecond.remainingTime());
}

TEST_F(QuizWindowTest, ExitAsksFirstAndTheGameStandsStillMeanwhile) {
    Click(window, kStart.center());
    EXPECT_EQ(Countdown().interval(), 1000);
    EXPECT_EQ(Countdown().timerType(), Qt::PreciseTimer);

    const auto isQuestion = [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Are you sure you want to quit");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(Screenshot(window, kExitPicture), Picture("exitReleased"));

        const Texts before = Numbers();
        // A countdown still running would tick many times in the 50 ms below, and slot 0 holds the
        // first right answer, so a click that got through would score.
        Countdown().setInterval(1);
        Click(window, kAnswers[0].center());
        QTest::qWait(50);
        Countdown().setInterval(1000);
        EXPECT_EQ(Numbers(), before);
    };
    const auto exitWith = [&](Qt::Key key) {
        return ExitStatusOf([&] { ExpectMessageBox([&] { Click(window, kExitPicture.center()); }, isQuestion, key); });
    };
    EXPECT_EQ(exitWith(Qt::Key_Escape), std::nullopt);
    EXPECT_TRUE(Countdown().isActive());
    EXPECT_EQ(exitWith(Qt::Key_Return), 0);
}

TEST_F(QuizWindowTest, TimeRunningOutUnderAHeldButtonEndsTheGameAndReleasesTheButton) {
    Click(window, kStart.center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, kStart.center());
    Countdown().setInterval(1);
    // A hundred ticks, ten for each of ten questions, end the game while the button is down.
    ExpectMessageBox([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return !Countdown().isActive(); })); },
                     [&](QMessageBox& box) {
                         EXPECT_EQ(box.text(), "Sorry, Ada you must exceed score 50 to reach level2 ");
                         // If this release still counted as a click on Start, a new game would
                         // draw an eleventh question.
                         QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, kStart.center());
                         QTest::qWait(50);
                     });
    EXPECT_EQ(random.taken.size(), 10U);
    EXPECT_EQ(Board(), Texts({"Click Start", "", "", "", ""}));
    EXPECT_EQ(Numbers(), Texts({"0", "0", "1"}));
    EXPECT_EQ(Screenshot(window, kStart), Picture("startReleased"));
}

TEST_F(QuizWindowTest, TheNameIsShownAsTyped) {
    for (const char* typed : {"<b>Ada</b>", "<img src=x>", "R&D %1", "ليلى", "小明"}) {
        name = typed;
        ExpectMessageBox([&] { Lose(); },
                         [&](QMessageBox& box) {
                             EXPECT_EQ(box.text(), "Sorry, " + name + " you must exceed score 50 to reach level2 ");
                             EXPECT_EQ(box.textFormat(), Qt::PlainText);
                             EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                         });
    }
}

TEST_F(QuizWindowTest, AVeryLongNameLeavesTheMessageOnTheScreenAndReadable) {
    // A word without a break, words that can wrap, a script without blanks, and 5000 lines that
    // would be too tall.
    for (const char* piece : {"W", "word ", "明", "line\n"}) {
        name = QString(piece).repeated(5000);
        ExpectMessageBox([&] { Lose(); },
                         [&](QMessageBox& box) {
                             EXPECT_TRUE(box.screen()->geometry().contains(box.frameGeometry()));
                             // Folds line breaks and runs of blanks, and removes the blank at the
                             // end of the message.
                             const QString text = box.text().simplified();
                             EXPECT_TRUE(text.startsWith("Sorry,"));
                             EXPECT_TRUE(text.endsWith("you must exceed score 50 to reach level2"));
                         });
    }
}

}  // namespace
