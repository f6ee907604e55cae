#pragma once

#include <QPainter>

namespace platform {

inline constexpr int kBevelWidth = 2;

enum class Relief { Raised, Sunken };

// A three-dimensional edge just inside the rectangle, in shades of the face's colour.
void DrawBevel(QPainter& painter, const QRect& rect, Relief relief, const QColor& face);

}  // namespace platform
