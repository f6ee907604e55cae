#include "movie/shape_reader.h"

#include <algorithm>
#include <map>
#include <utility>

namespace movie {
namespace {

enum FillType { Solid = 0x00, Linear = 0x10, Radial = 0x12, FirstBitmap = 0x40, LastBitmap = 0x43 };
enum StyleChange { MoveTo = 1, LeftFill = 2, RightFill = 4, LineStyle = 8, NewStyles = 16 };

// Every gradient is laid out in a square that reaches this far from the origin, and put in place by its matrix.
constexpr double kGradientReach = 16384;

struct Edge {
    QPointF from;
    std::optional<QPointF> control;
    QPointF to;
};

void Append(const Edge& edge, QPainterPath& path) {
    if (edge.control) {
        path.quadTo(*edge.control, edge.to);
    } else {
        path.lineTo(edge.to);
    }
}

// The file lists edges in any order, each with the fill on its left and on its right. This collects those of one fill,
// all turned to have it on their right, and joins them end to start into closed outlines.
class Area {
public:
    explicit Area(const QBrush& brush) : brush_(brush) {}

    void Add(const Edge& edge) { edges_.emplace(Key(edge.from), edge); }

    Figure TakeFigure() {
        QPainterPath path;
        while (!edges_.empty()) {
            path.moveTo(edges_.begin()->second.from);
            for (auto next = edges_.begin(); next != edges_.end();) {
                const Edge edge = edges_.extract(next).mapped();
                Append(edge, path);
                next = edges_.find(Key(edge.to));
            }
        }
        return {path, brush_, std::nullopt};
    }

private:
    static std::pair<double, double> Key(QPointF point) { return {point.x(), point.y()}; }

    QBrush brush_;
    std::multimap<std::pair<double, double>, Edge> edges_;  // by their start
};

// Collects the edges of one line style. Their ends are round, so they can be painted a batch at a time, which lets the
// player stop in between.
class Line {
public:
    Line(int width, const QColor& colour) : blank_{{}, colour, width} {}

    void Add(const Edge& edge) {
        constexpr int kPointsPerBatch = 96;
        if (batches_.empty() || batches_.back().path.elementCount() >= kPointsPerBatch) {
            batches_.push_back(blank_);
        }
        QPainterPath& path = batches_.back().path;
        if (path.isEmpty() || path.currentPosition() != edge.from) {
            path.moveTo(edge.from);
        }
        Append(edge, path);
    }

    const std::vector<Figure>& Figures() const { return batches_; }

private:
    Figure blank_;
    std::vector<Figure> batches_;
};

class ShapeReader {
public:
    ShapeReader(BitReader& in, int version, Budget& budget) : in_(in), version_(version), budget_(budget) {}

    Shape Read() {
        in_.Rect();  // the bounds, which the edges tell as well
        ReadStyles();
        for (;;) {
            budget_.SpendOne();
            if (in_.Flag()) {
                AddEdge(ReadEdge());
            } else if (const int changes = in_.Bits(5); changes != 0) {
                ReadStyleChange(changes);
            } else {
                FinishLayer();
                return std::move(shape_);
            }
        }
    }

private:
    void ReadStyles() {
        for (int count = ReadCount(version_ >= 2); count > 0; --count) {
            budget_.SpendOne();
            areas_.emplace_back(ReadFill());
        }
        for (int count = ReadCount(true); count > 0; --count) {
            budget_.SpendOne();
            const int width = in_.U16();
            lines_.emplace_back(width, ReadColour());
        }
        const int widths = in_.U8();
        fillBits_ = widths >> 4;
        lineBits_ = widths & 15;
    }

    int ReadCount(bool extensible) {
        const int count = in_.U8();
        return extensible && count == 0xFF ? in_.U16() : count;
    }

    QColor ReadColour() { return in_.Colour(version_ >= 3); }

    QBrush ReadFill() {
        const int type = in_.U8();
        if (type == Solid) {
            return ReadColour();
        }
        if (type == Linear) {
            return ReadGradient(QLinearGradient(-kGradientReach, 0, kGradientReach, 0));
        }
        if (type == Radial) {
            return ReadGradient(QRadialGradient(0, 0, kGradientReach));
        }
        if (type < FirstBitmap || type > LastBitmap) {
            throw Unreadable("unknown fill");
        }
        in_.U16();
        in_.Matrix();
        return Qt::NoBrush;
    }

    QBrush ReadGradient(QGradient gradient) {
        const QTransform matrix = in_.Matrix();
        const int count = in_.U8() & 15;
        for (int stop = 0; stop < count; ++stop) {
            budget_.SpendOne();
            // Two stops at one ratio make a sharp step. Qt would keep only one, so each lies a hair past the last.
            const double position = (in_.U8() + stop * 0.001) / (255 + count * 0.001);
            gradient.setColorAt(position, ReadColour());
        }
        gradient.setInterpolationMode(QGradient::ComponentInterpolation);
        QBrush brush(gradient);
        brush.setTransform(matrix);
        return brush;
    }

    QPointF ReadPoint(int bits) {
        const int x = in_.SignedBits(bits);
        return QPoint(x, in_.SignedBits(bits));
    }

    Edge ReadEdge() {
        const bool straight = in_.Flag();
        const int bits = in_.Bits(4) + 2;
        if (!straight) {
            const QPointF control = pen_ + ReadPoint(bits);
            return {pen_, control, control + ReadPoint(bits)};
        }
        if (const bool slanted = in_.Flag(); slanted) {
            return {pen_, std::nullopt, pen_ + ReadPoint(bits)};
        }
        const QPointF direction = in_.Flag() ? QPointF(0, 1) : QPointF(1, 0);
        return {pen_, std::nullopt, pen_ + direction * in_.SignedBits(bits)};
    }

    void ReadStyleChange(int changes) {
        if ((changes & MoveTo) != 0) {
            pen_ = ReadPoint(in_.Bits(5));
        }
        const auto select = [&](StyleChange style, int bits, int& index) {
            if ((changes & style) != 0) {
                index = in_.Bits(bits);
            } else if ((changes & NewStyles) != 0) {
                index = 0;
            }
        };
        select(LeftFill, fillBits_, left_);
        select(RightFill, fillBits_, right_);
        select(LineStyle, lineBits_, line_);
        if ((changes & NewStyles) != 0) {
            FinishLayer();
            ReadStyles();
        }
    }

    void AddEdge(const Edge& edge) {
        if (std::max(left_, right_) > std::ssize(areas_) || line_ > std::ssize(lines_)) {
            throw Unreadable("unknown style");
        }
        if (left_ != 0 && left_ != right_) {
            areas_[left_ - 1].Add({edge.to, edge.control, edge.from});
        }
        if (right_ != 0 && left_ != right_) {
            areas_[right_ - 1].Add(edge);
        }
        if (line_ != 0) {
            lines_[line_ - 1].Add(edge);
        }
        pen_ = edge.to;
    }

    // Each set of styles makes a layer: its lines lie over its areas, and both over the layers before.
    void FinishLayer() {
        for (Area& area : std::exchange(areas_, {})) {
            if (const Figure figure = area.TakeFigure(); !figure.path.isEmpty()) {
                shape_.push_back(figure);
            }
        }
        for (const Line& line : std::exchange(lines_, {})) {
            shape_.insert(shape_.end(), line.Figures().begin(), line.Figures().end());
        }
    }

    BitReader& in_;
    int version_;
    Budget& budget_;
    Shape shape_;

    std::vector<Area> areas_;
    std::vector<Line> lines_;
    int fillBits_ = 0;
    int lineBits_ = 0;

    QPointF pen_;
    // The styles in use, counted from 1; 0 is none.
    int left_ = 0;
    int right_ = 0;
    int line_ = 0;
};

}  // namespace

Shape ReadShape(BitReader& in, int version, Budget& budget) {
    return ShapeReader(in, version, budget).Read();
}

}  // namespace movie
