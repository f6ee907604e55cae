#pragma once

#include <string_view>

#include "quiz/state.h"
#include "quiz/view.h"

namespace quiz {

inline constexpr int kOperatorCount = 3;

struct Problem {
    int operatorIndex;
    int operand1;
    int operand2;
};

// The sign with a blank on each side.
std::string_view OperatorText(const Problem& problem);

// Puts the right answer into the correct slot, and into each other slot a number that misses it by that slot's offset.
void WriteCandidates(const Problem& problem, const State& state, View& view);

}  // namespace quiz
