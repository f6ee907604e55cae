#pragma once

#include "platform/clickable.h"

namespace platform {

enum class Border { None, Sunken };

struct PictureBoxDesign {
    Box box;
    const char* picture;
    Border border = Border::None;
    bool visible = true;
};

// Shows a picture at its own size, inside its border if it has one.
class PictureBox : public Clickable {
public:
    PictureBox(QWidget& window, const PictureBoxDesign& design, Handler click = {});

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    Border border_;
};

}  // namespace platform
