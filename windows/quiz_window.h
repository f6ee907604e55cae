#pragma once

#include <functional>

#include "platform/image_button.h"
#include "platform/label.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "quiz/game.h"

namespace windows {

// Where the game is played.
class QuizWindow final : public platform::Window, private quiz::View {
public:
    QuizWindow(quiz::RandomSource& random, std::function<QString()> readName);

private:
    void Picture1_Click();

    std::string Text(quiz::Field field) const override;
    void SetText(quiz::Field field, const std::string& text) override;
    void SetCountdown(bool on) override;
    std::string PlayerName() const override;
    void ShowMessage(const std::string& text) override;

    static platform::Label QuizWindow::*LabelOf(quiz::Field field);

    quiz::Game game_;
    std::function<QString()> readName_;

    platform::Label question;
    platform::Label a1, a2, a3, a4;                  // the answers
    platform::Shape Shape1, Shape2, Shape3, Shape4;  // the dot before each answer
    platform::Label Label1;                          // time left
    platform::Label Label2;                          // score
    platform::Label Label3;                          // level
    platform::PictureBox Picture5, Picture6;         // hold Start's released and pressed pictures
    platform::PictureBox Picture3, Picture2;         // hold Exit's released and pressed pictures
    platform::ImageButton Picture4;                  // Start
    platform::ImageButton Picture1;                  // Exit
    platform::Timer Timer1;                          // the countdown
};

}  // namespace windows
