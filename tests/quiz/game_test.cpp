/*
 * Plays whole games through Start, Answer and Tick, and reads the results off a fake view. The
 * scripted numbers repeat one attempt, so the question stays 13 + 17, the right answer stays in
 * slot 0, and a test needs only to count answers. The helpers play runs of answers, count ticks,
 * and compare the board after the end of a game or while a question is open.
 */
#include "quiz/game.h"

#include <gtest/gtest.h>

#include "tests/quiz/fakes.h"

namespace quiz {
namespace {

constexpr const char* kNoLevel2 = "Sorry, Ada you must exceed score 50 to reach level2 ";

class GameTest : public testing::Test {
protected:
    static constexpr int kRight = 0;
    static constexpr int kWrong = 3;

    // The wrong answers come first. Play(6, 4) fills one test of ten questions and leaves 60
    // points.
    void Play(int right, int wrong) {
        for (int i = 0; i < wrong + right; ++i) {
            game.Answer(i < wrong ? kWrong : kRight);
        }
    }

    // A new question shows itself as a reseed. The limit of 99 ends the loop if none comes.
    int TicksUntilTheNextQuestion() {
        const std::size_t asked = random.taken.size();
        int ticks = 0;
        for (; random.taken.size() == asked && ticks < 99; ++ticks) {
            game.Tick();
        }
        return ticks;
    }

    void ExpectEndedWith(const std::string& message, const Texts& timeScoreLevel) {
        // Takes the messages out of the view as well, so that a later check starts with none.
        EXPECT_EQ(std::exchange(view.messages, {}), Texts{message});
        EXPECT_EQ(view.TimeScoreLevel(), timeScoreLevel);
        EXPECT_EQ(view.Text(Field::Question), "Click Start");
        EXPECT_EQ(view.Answers(), Texts(4, ""));
        EXPECT_FALSE(view.countdown);
    }

    void ExpectAsking(const Texts& timeScoreLevel) {
        EXPECT_EQ(view.messages, Texts{});
        EXPECT_EQ(view.TimeScoreLevel(), timeScoreLevel);
        EXPECT_EQ(view.Text(Field::Question), " 13 +  17 = ?");
    }

    FakeView view;
    ScriptedRandom random{{Attempt(0, 13, 17, {1, 2, 3, 4}, kRight)}};
    Game game{view, random};
};

TEST_F(GameTest, FiftyPointsFailTheFirstTest) {
    game.Start();
    Play(5, 5);
    ExpectEndedWith(kNoLevel2, {"9", "50", "1"});
}

TEST_F(GameTest, SixtyPointsPassTheFirstTestAndAHundredAndTenFailTheSecond) {
    game.Start();
    Play(6, 4);
    ExpectAsking({"7", "60", "2"});
    Play(5, 5);
    ExpectEndedWith("Sorry, Ada you must exceed score 110 to reach level3 ", {"7", "110", "2"});
}

TEST_F(GameTest, AHundredAndTwentyPointsPassTheSecondTestAndAreEnoughToWin) {
    game.Start();
    Play(6, 4);
    Play(6, 4);
    ExpectAsking({"5", "120", "3"});
    Play(0, 10);
    ExpectEndedWith("Congratulations, Ada you have won the game with score : 120", {"5", "120", "3"});
}

TEST_F(GameTest, APerfectGameAsksThirtyQuestionsAndGreetsThePlayerAsTyped) {
    // The %1 must come through as plain text, and the blanks around it must stay.
    view.name = " %1 ";
    game.Start();
    Play(30, 0);
    ExpectEndedWith("Congratulations,  %1  you have won the game with score : 300", {"5", "300", "3"});
    EXPECT_EQ(random.taken.size(), 30U);
}

TEST_F(GameTest, AQuestionLastsOneTickMoreThanItsSeconds) {
    game.Start();
    EXPECT_EQ(TicksUntilTheNextQuestion(), 10);
    // The first question ran out of time, so nine right answers finish the test with 90 points.
    Play(9, 0);
    EXPECT_EQ(TicksUntilTheNextQuestion(), 8);
    Play(9, 0);
    EXPECT_EQ(TicksUntilTheNextQuestion(), 6);
    ExpectAsking({"5", "180", "3"});
}

TEST_F(GameTest, RunningOutOfTimeCountsAsAWrongAnswer) {
    game.Start();
    for (int tick = 1; tick < 100; ++tick) {
        game.Tick();
        // Tick 9 shows 0, and tick 10 shows 9 again for the next question.
        ExpectAsking({std::to_string(9 - tick % 10), "0", "1"});
    }
    game.Tick();
    ExpectEndedWith(kNoLevel2, {"0", "0", "1"});
}

TEST_F(GameTest, StartDuringAGameBeginsAgain) {
    game.Start();
    Play(14, 0);
    game.Start();
    ExpectAsking({"9", "0", "1"});
    EXPECT_TRUE(view.countdown);
    Play(0, 10);
    ExpectEndedWith(kNoLevel2, {"9", "0", "1"});
}

TEST_F(GameTest, ABlankAnswerEarnsNothingButOpensUntimedPlay) {
    game.Answer(kRight);
    ExpectAsking({"0", "", ""});
    EXPECT_FALSE(view.countdown);
    Play(10, 0);
    ExpectAsking({"7", "100", "2"});
    EXPECT_FALSE(view.countdown);
}

TEST_F(GameTest, UntimedPlayDoesNotInheritTheLastScore) {
    game.Start();
    Play(30, 0);
    view.messages.clear();

    game.Answer(kRight);
    ExpectAsking({"5", "", "3"});
    // Ten answers are needed after the one that opened play, which is therefore not counted. The
    // score stays blank, and the board keeps the old time and level.
    Play(0, 10);
    ExpectEndedWith(kNoLevel2, {"5", "", "3"});
}

}  // namespace
}  // namespace quiz
