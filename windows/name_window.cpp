/*
 * Takes a name from a text box and reports it through a callback. The Enter key and the picture
 * both lead to SubmitName, which lets any text but an empty one pass.
 */
#include "windows/name_window.h"

#include <utility>

#include "platform/message_box.h"

namespace windows {
namespace {

using namespace platform;

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr Font kSans{Typeface::MSSansSerif, 15, QFont::Normal};

constexpr WindowDesign kWindow{.title = "7", .size = {4650, 2745}, .background = "introBackground"};
constexpr TextBoxDesign kName{.box = {960, 1440, 2415, 375}, .font = kSans, .colour = kBlue};
constexpr PictureBoxDesign kEnter{.box = {2640, 2040, 1800, 600}, .picture = "enterButton"};

}  // namespace

NameWindow::NameWindow(Handler nameAccepted)
    : Window(kWindow),
      nameAccepted_(std::move(nameAccepted)),
      Text1(*this, kName, [this](char16_t keyCode) { Text1_KeyPress(keyCode); }),
      Picture1(*this, kEnter, [this] { SubmitName(); }) {
    Text1.setFocus();
}

void NameWindow::Text1_KeyPress(char16_t keyCode) {
    if (keyCode == u'\r') {
        SubmitName();
    }
}

void NameWindow::SubmitName() {
    if (Name().isEmpty()) {
        ShowMessage(this, " Please Enter Your Name !", QMessageBox::Information);
        // The window stays open and the player can type again at once.
        Text1.setFocus();
        return;
    }
    // The handler runs before the window hides, and can already read the name through Name.
    nameAccepted_();
    Hide();
}

}  // namespace windows
