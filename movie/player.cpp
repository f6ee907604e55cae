#include "movie/player.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace movie {
namespace {

// A small file can ask for a frame that takes minutes to paint, and the window would hang meanwhile. So a frame is left
// unfinished after this long, in processor time where the system counts that, so that a busy machine loses nothing.
constexpr std::clock_t kTimePerFrame = CLOCKS_PER_SEC / 10;

// Painting one figure cannot be interrupted, so an outsized one is left out. What costs is the length of its outline,
// in pixels, and above all that which lies on the stage.
bool IsOutsized(const QPainterPath& path, double lineWidth, const QRectF& stage) {
    constexpr double kLongestOutline = 150'000;
    constexpr double kFarthestWalk = 65'536;  // Qt cuts off what lies farther out
    const auto onStage = [&](QPointF point) {
        return QPointF(qBound(stage.left(), point.x(), stage.right()), qBound(stage.top(), point.y(), stage.bottom()));
    };

    double length = 2.0 * path.elementCount();
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element to = path.elementAt(i);
        if (!to.isMoveTo()) {
            const QPointF from = path.elementAt(i - 1);
            length += (onStage(to) - onStage(from)).manhattanLength();
            length += std::min((to - from).manhattanLength(), kFarthestWalk) / 64;
        }
    }
    if (lineWidth > 0) {  // two sides, and a round corner at each point
        length = 2 * length + path.elementCount() * 2 * std::min(lineWidth, stage.width());
    }
    return length > kLongestOutline;
}

QColor Transformed(const QColor& colour, const ColourTransform& transform) {
    const auto channel = [&](std::size_t index, int value) {
        return std::clamp(value * transform.multiply.at(index) / 256 + transform.add.at(index), 0, 255);
    };
    return {channel(0, colour.red()), channel(1, colour.green()), channel(2, colour.blue()),
            channel(3, colour.alpha())};
}

QBrush Transformed(QBrush brush, const ColourTransform& transform) {
    if (transform == ColourTransform{}) {
        return brush;
    }
    if (!brush.gradient()) {
        brush.setColor(Transformed(brush.color(), transform));
        return brush;
    }
    QGradient gradient = *brush.gradient();
    for (const auto& [position, colour] : brush.gradient()->stops()) {
        gradient.setColorAt(position, Transformed(colour, transform));
    }
    QBrush result(gradient);
    result.setTransform(brush.transform());
    return result;
}

void PaintFigure(QPainter& painter, const Figure& figure, const QTransform& toPixels, const ColourTransform& colours) {
    // A line stays round however its shape is stretched, and never gets thinner than a pixel.
    const double scale = (std::hypot(toPixels.m11(), toPixels.m12()) + std::hypot(toPixels.m21(), toPixels.m22())) / 2;
    const double lineWidth = figure.lineWidth ? std::max(*figure.lineWidth * scale, 1.0) : 0;
    const QPainterPath path = toPixels.map(figure.path);
    if (IsOutsized(path, lineWidth, painter.clipBoundingRect())) {
        return;
    }

    QBrush brush = Transformed(figure.brush, colours);
    if (figure.lineWidth) {
        painter.strokePath(path, QPen(brush, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        brush.setTransform(brush.transform() * toPixels);
        painter.fillPath(path, brush);
    }
}

}  // namespace

Player::Player(Movie movie, bool loop) : movie_(std::move(movie)), loop_(loop) {
    if (!movie_.frames.empty()) {
        GoToFrame(0);
    }
}

std::optional<std::chrono::milliseconds> Player::Seek(std::chrono::milliseconds elapsed) {
    const std::size_t count = movie_.frames.size();
    if (count < 2 || movie_.frameRate <= 0) {
        return std::nullopt;
    }

    const double frames = static_cast<double>(elapsed.count()) * movie_.frameRate / 1000;
    const auto due = static_cast<std::size_t>(frames);
    if (!loop_ && due >= count - 1) {
        GoToFrame(count - 1);
        return std::nullopt;
    }
    GoToFrame(due % count);
    const std::chrono::duration<double> nextAt((std::floor(frames) + 1) / movie_.frameRate);
    return std::chrono::ceil<std::chrono::milliseconds>(nextAt) - elapsed;
}

void Player::GoToFrame(std::size_t index) {
    if (index + 1 < framesApplied_) {
        framesApplied_ = 0;
        placed_.clear();
    }
    for (; framesApplied_ <= index; ++framesApplied_) {
        for (const Change& change : movie_.frames[framesApplied_]) {
            placed_[change.depth] = &change.placement;
        }
    }
}

void Player::Paint(QPainter& painter, const QRectF& area) const {
    painter.fillRect(area, movie_.background);
    const QRectF& stage = movie_.stage;
    if (stage.isEmpty()) {
        return;
    }

    const double scale = std::min(area.width() / stage.width(), area.height() / stage.height());
    QTransform view = QTransform::fromTranslate(area.center().x(), area.center().y());
    view.scale(scale, scale).translate(-stage.center().x(), -stage.center().y());

    painter.save();
    painter.setClipRect(view.mapRect(stage), Qt::IntersectClip);
    PaintShapes(painter, view);
    painter.restore();
}

void Player::PaintShapes(QPainter& painter, const QTransform& view) const {
    const std::clock_t start = std::clock();
    for (const auto& [depth, placement] : placed_) {
        if (!placement->shape) {
            continue;
        }
        for (const Figure& figure : *placement->shape) {
            if (std::clock() - start > kTimePerFrame) {
                return;
            }
            PaintFigure(painter, figure, placement->matrix * view, placement->colours);
        }
    }
}

}  // namespace movie
