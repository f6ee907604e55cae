/*
 * Works out the four answers offered for a problem and writes them to the view. One table row per
 * operator ties together its sign, its arithmetic and the sides on which wrong answers lie, so the
 * question text and the answers agree as long as both use the same Problem.
 */
#include "quiz/candidates.h"

#include <array>

#include "quiz/conversions.h"

namespace quiz {
namespace {

struct Operator {
    std::string_view operatorText;
    int (*apply)(int, int);
    std::array<int, kAnswerFields.size()> sides;  // on which side of the right answer each slot's candidate lies
};

constexpr std::array<Operator, kOperatorCount> kOperators{{
    {" + ", [](int a, int b) { return a + b; }, {-1, +1, -1, +1}},
    {" X ", [](int a, int b) { return a * b; }, {+1, -1, -1, +1}},
    {" - ", [](int a, int b) { return a - b; }, {-1, +1, +1, -1}},
}};

}  // namespace

std::string_view OperatorText(const Problem& problem) {
    return kOperators.at(problem.operatorIndex).operatorText;
}

void WriteCandidates(const Problem& problem, const State& state, View& view) {
    const Operator& operation = kOperators.at(problem.operatorIndex);
    const int rightAnswer = operation.apply(problem.operand1, problem.operand2);
    const std::array offsets{state.offset1, state.offset2, state.offset3, state.offset4};

    for (int slot = 0; slot < std::ssize(kAnswerFields); ++slot) {
        // With 12 + 15, slot 1 wrong and offset2 = 4, side +1 gives 27 + 4 = 31. An offset of 0 in
        // a wrong slot repeats the right answer.
        const int miss = slot == state.correctSlot ? 0 : operation.sides.at(slot) * offsets.at(slot);
        view.SetText(kAnswerFields.at(slot), NumberToText(rightAnswer + miss));
    }
}

}  // namespace quiz
