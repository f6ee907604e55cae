/*
 * Connects the quiz game to the controls that show it. Clicks on the answers, on Start and on the
 * ticking timer's behalf go to game_, which works on the window through the View overrides and so
 * needs no knowledge of the controls. Text and SetText both find their label with LabelOf, so the
 * labels themselves hold the text that the game reads back. Exit is handled here, without the
 * game.
 */
#include "windows/quiz_window.h"

#include <stdexcept>
#include <utility>

#include "platform/application.h"
#include "platform/message_box.h"

namespace windows {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 192, 0);
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

constexpr Font kTrebuchet{Typeface::TrebuchetMS, 36, QFont::Normal};
constexpr Font kArial{Typeface::Arial, 14.25, QFont::Bold};
constexpr Font kSans{Typeface::MSSansSerif, 13.5, QFont::Bold};
constexpr Font kSerif{Typeface::MSSerif, 12, QFont::Bold};

// clang-format off
constexpr WindowDesign kWindow{.title = "Form1", .size = {7485, 5160}, .background = "mainBackground"};

constexpr LabelDesign kQuestion{.box = {600, 1080, 4095, 1215}, .font = kTrebuchet, .colour = kRed,
                                .align = Qt::AlignLeft, .text = quiz::kIdlePrompt};

constexpr LabelDesign kAnswer1{.box = { 480, 2520, 1095, 495}, .font = kArial, .colour = kGreen, .align = kCentre};
constexpr LabelDesign kAnswer2{.box = {1920, 2520, 1095, 495}, .font = kSans,  .colour = kGreen, .align = kCentre};
constexpr LabelDesign kAnswer3{.box = {3240, 2520, 1095, 495}, .font = kSans,  .colour = kGreen, .align = kCentre};
constexpr LabelDesign kAnswer4{.box = {4560, 2520, 1095, 495}, .font = kSans,  .colour = kGreen, .align = kCentre};

constexpr ShapeDesign kDot1{.box = { 360, 2640, 135, 255}, .fill = kRed};
constexpr ShapeDesign kDot2{.box = {1800, 2640, 135, 255}, .fill = kRed};
constexpr ShapeDesign kDot3{.box = {3120, 2640, 135, 255}, .fill = kRed};
constexpr ShapeDesign kDot4{.box = {4440, 2640, 135, 255}, .fill = kRed};

constexpr LabelDesign kTime {.box = {6000,  960, 1215, 495}, .font = kSerif, .colour = kRed, .align = kCentre};
constexpr LabelDesign kScore{.box = {6000, 2040, 1215, 495}, .font = kSerif, .colour = kRed, .align = kCentre};
constexpr LabelDesign kLevel{.box = {6000, 3120, 1215, 495}, .font = kSerif, .colour = kRed, .align = kCentre};

// These four boxes start hidden. They serve as arguments to the two image buttons, which take them
// as their released and pressed pictures, so their own positions do not matter to the player.
constexpr PictureBoxDesign kStartReleased{.box = {2400, 4200, 255, 255}, .picture = "startReleased", .visible = false};
constexpr PictureBoxDesign kStartPressed {.box = {2760, 4200, 255, 255}, .picture = "startPressed",  .visible = false};
constexpr PictureBoxDesign kExitReleased {.box = {3120, 5160, 735,  15}, .picture = "exitReleased",  .visible = false};
constexpr PictureBoxDesign kExitPressed  {.box = {4560, 5160, 615,  15}, .picture = "exitPressed",   .visible = false};

constexpr PictureBoxDesign kStart{.box = { 480, 3960, 1500,  600}, .picture = "startReleased"};
constexpr PictureBoxDesign kExit {.box = {6000, 3480, 1260, 1560}, .picture = "exitReleased", .border = Border::Sunken};

// Ticks once a second, but stays off until SetCountdown turns it on.
constexpr TimerDesign kCountdown{.interval = 1000ms, .enabled = false};
// clang-format on

}  // namespace

// Members are built in the order of their declaration, not of this list. The picture holders must
// therefore be declared before the buttons that take them. game_ receives the window while the
// labels do not exist yet, so its constructor must not call back into the view. Destruction runs
// the other way, so game_ outlives the controls whose handlers use it. The answers are numbered
// from 0 here, though the labels count from 1.
QuizWindow::QuizWindow(quiz::RandomSource& random, std::function<QString()> readName)
    : Window(kWindow),
      game_(*this, random),
      readName_(std::move(readName)),
      question(*this, kQuestion),
      a1(*this, kAnswer1, [this] { game_.Answer(0); }),
      a2(*this, kAnswer2, [this] { game_.Answer(1); }),
      a3(*this, kAnswer3, [this] { game_.Answer(2); }),
      a4(*this, kAnswer4, [this] { game_.Answer(3); }),
      Shape1(*this, kDot1),
      Shape2(*this, kDot2),
      Shape3(*this, kDot3),
      Shape4(*this, kDot4),
      Label1(*this, kTime),
      Label2(*this, kScore),
      Label3(*this, kLevel),
      Picture5(*this, kStartReleased),
      Picture6(*this, kStartPressed),
      Picture3(*this, kExitReleased),
      Picture2(*this, kExitPressed),
      Picture4(*this, kStart, {.released = Picture5, .pressed = Picture6}, [this] { game_.Start(); }),
      Picture1(*this, kExit, {.released = Picture3, .pressed = Picture2}, [this] { Picture1_Click(); }),
      Timer1(*this, kCountdown, [this] { game_.Tick(); }) {}

void QuizWindow::Picture1_Click() {
    if (Confirm(this, "Are you sure you want to quit")) {
        EndProgram();
    }
}

std::string QuizWindow::Text(quiz::Field field) const {
    return (this->*LabelOf(field)).Text().toStdString();
}

void QuizWindow::SetText(quiz::Field field, const std::string& text) {
    (this->*LabelOf(field)).SetText(QString::fromStdString(text));
}

void QuizWindow::SetCountdown(bool on) {
    Timer1.SetEnabled(on);
}

// Asks readName_ on each call and keeps no copy, so the game gets the name as it is at that
// moment. The function must not be empty, or the call throws.
std::string QuizWindow::PlayerName() const {
    return readName_().toStdString();
}

void QuizWindow::ShowMessage(const std::string& text) {
    // The namespace is needed: inside the class, the plain name would find this method and hide
    // the free function.
    platform::ShowMessage(this, QString::fromStdString(text));
}

// Returns a pointer to a member and not a label, so that the const Text and the non-const SetText
// can share one table. A new field needs a case here, or using it ends in the exception below.
Label QuizWindow::*QuizWindow::LabelOf(quiz::Field field) {
    // clang-format off
    switch (field) {
        case quiz::Field::TimeLeft: return &QuizWindow::Label1;
        case quiz::Field::Score:    return &QuizWindow::Label2;
        case quiz::Field::Level:    return &QuizWindow::Label3;
        case quiz::Field::Question: return &QuizWindow::question;
        case quiz::Field::Answer1:  return &QuizWindow::a1;
        case quiz::Field::Answer2:  return &QuizWindow::a2;
        case quiz::Field::Answer3:  return &QuizWindow::a3;
        case quiz::Field::Answer4:  return &QuizWindow::a4;
    }
    // clang-format on
    throw std::invalid_argument("No label shows this field");
}

}  // namespace windows
