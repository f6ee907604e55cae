#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRgb>

// The terms in which a window's design is written, and what they come to on the screen. A pixel here is one of Qt's
// logical pixels, 1/96 inch; Qt scales the whole window on a denser screen.
namespace platform {

// In twips, 15 to the pixel.
struct Size {
    int width;
    int height;
};

// In twips, from the top left corner of the window.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

enum class Typeface { TrebuchetMS, Arial, MSSansSerif, MSSerif };

struct Font {
    Typeface face;
    double points;
    QFont::Weight weight;
};

QSize ToPixels(const Size& size);
QRect ToPixels(const Box& box);

// The typeface itself if it is installed, or else the nearest of its kind.
QFont ToQFont(const Font& font);

// One of the bitmaps in assets/, by its name without the ending. Throws if there is none.
QPixmap LoadPicture(const char* name);

}  // namespace platform
