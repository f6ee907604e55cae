#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPainterPath>
#include <QSize>
#include <QTransform>
#include <variant>
#include <vector>

// Writes as much of the SWF format as the intro movie needs. Lengths are in pixels.
namespace swf {

// Closed outlines that do not cross, and what fills them.
struct Layer {
    QPainterPath path;
    std::variant<QColor, QRadialGradient> fill;
};

struct Actor {
    int shape;
    QTransform matrix = {};
    double opacity = 1;

    bool operator==(const Actor&) const = default;
};

class Writer {
public:
    Writer(QSize stage, int frameRate, const QColor& background);

    // The layers go from back to front. Returns the shape's id.
    int DefineShape(const std::vector<Layer>& layers);

    // The actors go from back to front, and every frame has the same number of them.
    void AddFrame(const std::vector<Actor>& actors);

    // The whole file, compressed.
    QByteArray File() const;

private:
    QSize stage_;
    int frameRate_;
    int shapeCount_ = 0;
    int frameCount_ = 0;
    std::vector<Actor> lastFrame_;
    QByteArray tags_;
};

}  // namespace swf
