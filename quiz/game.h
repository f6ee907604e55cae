#pragma once

#include <string>

#include "quiz/random.h"
#include "quiz/state.h"
#include "quiz/view.h"

namespace quiz {

// The rules of play: three levels of ten questions, with a test of the score between them.
class Game {
public:
    Game(View& view, RandomSource& random) : view_(view), random_(random) {}

    // Begins a timed game, whatever was going on.
    void Start();

    // A click on the answer in slot 0 to 3. On a blank board it begins an untimed round.
    void Answer(int slot);

    // One second of the countdown.
    void Tick();

private:
    void NextQuestion();
    void EndGame(const std::string& message);
    double Number(Field field) const;

    View& view_;
    RandomSource& random_;
    State state_;
};

}  // namespace quiz
