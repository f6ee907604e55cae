#pragma once

#include <array>
#include <string>

namespace quiz {

enum class Field { TimeLeft, Score, Level, Question, Answer1, Answer2, Answer3, Answer4 };

// Indexed by slot.
inline constexpr std::array kAnswerFields{Field::Answer1, Field::Answer2, Field::Answer3, Field::Answer4};

// What the question field shows while no game is going on.
inline constexpr const char* kIdlePrompt = "Click Start";

// All that the rules know of the window. The texts of its fields are the only copy of the time left and the score.
// Texts are UTF-8.
class View {
public:
    virtual ~View() = default;

    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, const std::string& text) = 0;

    // While the countdown is on, the view calls Game::Tick once a second. Switching it on begins a full second.
    virtual void SetCountdown(bool on) = 0;

    virtual std::string PlayerName() const = 0;

    // Returns when the player has dismissed the message. No click and no tick reaches the game until then.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace quiz
