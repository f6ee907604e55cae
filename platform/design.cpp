#include "platform/design.h"

#include <QFontDatabase>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerPoint = 20;

// The best match first.
QStringList Families(Typeface face) {
    switch (face) {
        case Typeface::TrebuchetMS:
            return {"Trebuchet MS", "Cabin", "Fira Sans", "Liberation Sans"};
        case Typeface::Arial:
            return {"Arial", "Liberation Sans"};
        case Typeface::MSSansSerif:
            return {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"};
        case Typeface::MSSerif:
            return {"MS Serif", "Times New Roman", "Liberation Serif"};
    }
    return {};
}

QString NearestFamily(Typeface face) {
    for (const QString& family : Families(face)) {
        // Windows keeps its oldest fonts as bitmaps of a few sizes, which turn into blocks at any other.
        if (QFontDatabase::isSmoothlyScalable(family)) {
            return family;
        }
    }
    return face == Typeface::MSSerif ? "serif" : "sans-serif";
}

}  // namespace

QSize ToPixels(const Size& size) {
    return {size.width / kTwipsPerPixel, size.height / kTwipsPerPixel};
}

QRect ToPixels(const Box& box) {
    return {QPoint(box.left / kTwipsPerPixel, box.top / kTwipsPerPixel), ToPixels(Size{box.width, box.height})};
}

QFont ToQFont(const Font& font) {
    QFont result(NearestFamily(font.face));
    // A size in points would follow the screen's dots per inch, which the boxes do not.
    result.setPixelSize(qRound(font.points * kTwipsPerPoint / kTwipsPerPixel));
    result.setWeight(font.weight);
    result.setItalic(false);
    return result;
}

QPixmap LoadPicture(const char* name) {
    QPixmap picture(QString(":/%1.bmp").arg(name), "BMP");
    if (picture.isNull()) {
        throw std::runtime_error(std::string("Cannot load the picture ") + name);
    }
    return picture;
}

}  // namespace platform
