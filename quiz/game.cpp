/*
 * Runs the course of a game. Start, Answer and a Tick with no time left all go through
 * NextQuestion, which counts the question, tests the score where a level ends, and then either
 * draws a question or ends the game. Score and time left are read back from the view's texts,
 * while state_ holds the count, the right slot and the seconds per question.
 */
#include "quiz/game.h"

#include <array>
#include <cstdint>

#include "quiz/conversions.h"
#include "quiz/question.h"

namespace quiz {
namespace {

constexpr double kPointsPerAnswer = 10;
constexpr int kQuestionsPerGame = 30;

struct Level {
    const char* name;
    std::int16_t secondsPerQuestion;
};

// Applied when the question with this number comes up, before it is drawn: at question 11 a score
// of 50 ends the game, and 60 leads to level 2.
struct LevelTest {
    int questionCount;
    double scoreToExceed;
    Level reward;
    const char* refusal;
};

constexpr Level kFirstLevel{"1", 9};
constexpr std::array kLevelTests{
    LevelTest{11, 50, {"2", 7}, " you must exceed score 50 to reach level2 "},
    LevelTest{21, 110, {"3", 5}, " you must exceed score 110 to reach level3 "},
};

void EnterLevel(const Level& level, State& state, View& view) {
    view.SetText(Field::Level, level.name);
    state.secondsPerQuestion = level.secondsPerQuestion;
}

}  // namespace

void Game::Start() {
    view_.SetCountdown(true);
    view_.SetText(Field::Score, "0");
    EnterLevel(kFirstLevel, state_, view_);
    // NextQuestion raises this to 1, so a game broken off halfway starts over at its first
    // question.
    state_.questionCount = 0;
    NextQuestion();
}

void Game::Answer(int slot) {
    if (state_.questionCount == 0) {
        // No question was asked, so nothing is earned, and the last game's points must not pass this round's tests.
        view_.SetText(Field::Score, "");
    } else if (slot == state_.correctSlot) {
        view_.SetText(Field::Score, NumberToText(Number(Field::Score) + kPointsPerAnswer));
    }
    NextQuestion();
}

void Game::Tick() {
    const double timeLeft = Number(Field::TimeLeft);
    // The 0 is shown for a second too: from 9, nine ticks count down to 0 and the tenth brings the
    // next question.
    if (timeLeft > 0) {
        view_.SetText(Field::TimeLeft, NumberToText(timeLeft - 1));
    } else {
        NextQuestion();
    }
}

void Game::NextQuestion() {
    ++state_.questionCount;

    for (const LevelTest& test : kLevelTests) {
        if (state_.questionCount != test.questionCount) {
            continue;
        }
        if (Number(Field::Score) <= test.scoreToExceed) {
            EndGame("Sorry, " + view_.PlayerName() + test.refusal);
            return;
        }
        EnterLevel(test.reward, state_, view_);
    }
    // The count reaches 31 once the 30th question is answered or has run out of time.
    if (state_.questionCount > kQuestionsPerGame) {
        EndGame("Congratulations, " + view_.PlayerName() +
                " you have won the game with score : " + view_.Text(Field::Score));
        return;
    }

    GenerateQuestion(random_, state_, view_);
    view_.SetText(Field::TimeLeft, NumberToText(state_.secondsPerQuestion));
}

// The score stays on show afterwards, which is why Answer clears it when a click starts a round on
// the blank board.
void Game::EndGame(const std::string& message) {
    view_.ShowMessage(message);

    state_.questionCount = 0;
    view_.SetCountdown(false);
    view_.SetText(Field::Question, kIdlePrompt);
    for (const Field answer : kAnswerFields) {
        view_.SetText(answer, "");
    }
}

double Game::Number(Field field) const {
    return TextToNumber(view_.Text(field));
}

}  // namespace quiz
