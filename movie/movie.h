#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// A movie as it is held in memory. All lengths are in the file's own unit, the twentieth of a pixel.
namespace movie {

// One area or one set of lines, all in the same paint.
struct Figure {
    QPainterPath path;
    QBrush brush;
    std::optional<double> lineWidth;  // none: the path is filled
};

// From back to front.
using Shape = std::vector<Figure>;

// Each of red, green, blue and alpha becomes value * multiply / 256 + add.
struct ColourTransform {
    std::array<int, 4> multiply{256, 256, 256, 256};
    std::array<int, 4> add{};

    bool operator==(const ColourTransform&) const = default;
};

struct Placement {
    std::shared_ptr<const Shape> shape;  // none: there is nothing to draw
    QTransform matrix;
    ColourTransform colours;
};

struct Change {
    int depth;
    Placement placement;
};

// Only what differs from the frame before, so that a movie's memory is in proportion to its file.
using Frame = std::vector<Change>;

struct Movie {
    QRectF stage;
    double frameRate = 0;
    QColor background = Qt::white;
    std::vector<Frame> frames;
};

}  // namespace movie
