#pragma once

#include "platform/picture_box.h"

namespace platform {

// A picture box that shows another picture while a mouse button is held on it. Both pictures come from hidden picture
// boxes of the same window, which must outlive it.
class ImageButton final : public PictureBox {
public:
    struct Holders {
        const PictureBox& released;
        const PictureBox& pressed;
    };

    ImageButton(QWidget& window, const PictureBoxDesign& design, const Holders& holders, Handler click);

protected:
    void MouseDown() override;
    void MouseUp() override;

private:
    Holders holders_;
};

}  // namespace platform
