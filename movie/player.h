#pragma once

#include <QPainter>
#include <chrono>
#include <map>
#include <optional>

#include "movie/movie.h"

namespace movie {

// Knows what a movie shows at any moment, and paints it.
class Player {
public:
    Player(Movie movie, bool loop);
    Q_DISABLE_COPY_MOVE(Player)

    // Goes to the frame that is due so long after the start, and tells how much later the next one is, if there is one.
    std::optional<std::chrono::milliseconds> Seek(std::chrono::milliseconds elapsed);

    // Covers the area: the stage as large as fits, centred and in proportion, and the background colour around it.
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    void GoToFrame(std::size_t index);
    void PaintShapes(QPainter& painter, const QTransform& view) const;

    Movie movie_;
    bool loop_;
    std::size_t framesApplied_ = 0;
    std::map<int, const Placement*> placed_;  // by depth
};

}  // namespace movie
