/*
 * Swaps the picture on press and release. The holders are read anew each time, so a picture set on
 * one of them shows from the next press or release.
 */
#include "platform/image_button.h"

#include <utility>

namespace platform {

ImageButton::ImageButton(QWidget& window, const PictureBoxDesign& design, const Holders& holders, Handler click)
    : PictureBox(window, design, std::move(click)), holders_(holders) {}

void ImageButton::MouseDown() {
    SetPicture(holders_.pressed.Picture());
}

void ImageButton::MouseUp() {
    SetPicture(holders_.released.Picture());
}

}  // namespace platform
