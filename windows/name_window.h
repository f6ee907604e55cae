#pragma once

#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/window.h"

namespace windows {

// Asks for the player's name. Once that is given the window hides, but lives on: its text box holds the only copy.
class NameWindow final : public platform::Window {
public:
    explicit NameWindow(platform::Handler nameAccepted);

    QString Name() const { return Text1.text(); }

private:
    void Text1_KeyPress(char16_t keyCode);
    void SubmitName();

    platform::Handler nameAccepted_;

    platform::TextBox Text1;        // the name
    platform::PictureBox Picture1;  // Enter
};

}  // namespace windows
