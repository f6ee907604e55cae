#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "quiz/random.h"
#include "quiz/view.h"

using Texts = std::vector<std::string>;

// A quiz window without the window.
struct FakeView final : quiz::View {
    std::string Text(quiz::Field field) const override { return fields.at(static_cast<std::size_t>(field)); }
    void SetText(quiz::Field field, const std::string& text) override {
        fields.at(static_cast<std::size_t>(field)) = text;
    }
    void SetCountdown(bool on) override { countdown = on; }
    std::string PlayerName() const override { return name; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    Texts TimeScoreLevel() const { return {fields.begin(), fields.begin() + 3}; }
    Texts Answers() const { return {fields.begin() + 4, fields.end()}; }

    std::array<std::string, 8> fields;
    bool countdown = false;
    std::string name = "Ada";
    Texts messages;
};

// Each reseed moves on to the next list of numbers, and after the last list to the first again.
class ScriptedRandom final : public quiz::RandomSource {
public:
    using Attempts = std::vector<std::vector<float>>;

    explicit ScriptedRandom(Attempts attempts) : attempts_(std::move(attempts)) {}

    void Reseed() override { taken.push_back(0); }
    float Next() override { return attempts_.at((taken.size() - 1) % attempts_.size()).at(taken.back()++); }

    std::vector<std::size_t> taken;  // how many numbers were taken after each reseed

private:
    Attempts attempts_;
};

// The numbers that make one attempt draw these values.
inline std::vector<float> Attempt(int operatorIndex, int operand1, int operand2, std::array<int, 4> offsets, int slot) {
    const auto giving = [](int value, float bound) { return (static_cast<float>(value) + 0.5f) / bound; };
    return {giving(operatorIndex, 3), giving(operand1, 20),   giving(operand2, 20),   giving(offsets[0], 10),
            giving(offsets[1], 10),   giving(offsets[2], 10), giving(offsets[3], 10), giving(slot, 4)};
}
