#pragma once

#include <cstdint>

namespace quiz {

// What a game remembers besides the texts of its view.
struct State {
    int correctSlot = 0;

    // How far the candidate in each slot lies from the right answer.
    int offset1 = 0;
    int offset2 = 0;
    int offset3 = 0;
    int offset4 = 0;

    // The questions begun. It alone decides the level, and it is 0 exactly while the board is blank.
    std::int16_t questionCount = 0;
    std::int16_t secondsPerQuestion = 0;
};

}  // namespace quiz
