/*
 * Draws problems, offsets and the right slot at random until the four answers on the board differ.
 * An attempt writes straight into the state and the view, and the check reads the texts back from
 * there, so what a failed attempt wrote is overwritten by a later one.
 */
#include "quiz/question.h"

#include <algorithm>
#include <array>
#include <string>

#include "quiz/candidates.h"
#include "quiz/conversions.h"

namespace quiz {
namespace {

constexpr int kSmallestOperand = 10;
constexpr int kOperandBound = 20;
constexpr int kOffsetBound = 10;
constexpr int kSlotCount = kAnswerFields.size();

std::string QuestionText(const Problem& problem) {
    return NumberToTextWithBlank(problem.operand1)
        .append(OperatorText(problem))
        .append(NumberToTextWithBlank(problem.operand2))
        .append(" = ?");
}

// Sorting puts equal texts side by side, where adjacent_find can see them.
bool AnswersDistinct(const View& view) {
    std::array<std::string, kSlotCount> texts;
    std::ranges::transform(kAnswerFields, texts.begin(), [&](Field field) { return view.Text(field); });
    std::ranges::sort(texts);
    return std::ranges::adjacent_find(texts) == texts.end();
}

// One attempt at a question; false if it has to be thrown away.
bool DrawQuestion(RandomSource& random, State& state, View& view) {
    random.Reseed();

    Problem problem{};
    problem.operatorIndex = Draw(random, kOperatorCount);
    problem.operand1 = Draw(random, kOperandBound);
    // A small first operand discards the whole attempt, operator included, whereas a small second
    // one is merely drawn again below.
    if (problem.operand1 < kSmallestOperand) {
        return false;
    }
    do {
        problem.operand2 = Draw(random, kOperandBound);
    } while (problem.operand2 < kSmallestOperand);

    // Offsets run from 0 to 9 and may clash. For 12 + 15, slots 0 and 2 both lie below the answer,
    // so if both are wrong with offset 3, each shows 24 and the attempt fails.
    state.offset1 = Draw(random, kOffsetBound);
    state.offset2 = Draw(random, kOffsetBound);
    state.offset3 = Draw(random, kOffsetBound);
    state.offset4 = Draw(random, kOffsetBound);
    state.correctSlot = Draw(random, kSlotCount);

    WriteCandidates(problem, state, view);
    view.SetText(Field::Question, QuestionText(problem));
    return AnswersDistinct(view);
}

}  // namespace

void GenerateQuestion(RandomSource& random, State& state, View& view) {
    while (!DrawQuestion(random, state, view)) {
    }
}

}  // namespace quiz
