#pragma once

#include "quiz/random.h"
#include "quiz/state.h"
#include "quiz/view.h"

namespace quiz {

// Puts a new question on the board with four different answers, the right one at state.correctSlot.
void GenerateQuestion(RandomSource& random, State& state, View& view);

}  // namespace quiz
