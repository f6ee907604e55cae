#include "platform/bevel.h"

namespace platform {
namespace {

// Filled strips, not lines or qDrawWinPanel, so that they grow with the rest on a dense screen.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

}  // namespace

void DrawBevel(QPainter& painter, const QRect& rect, Relief relief, const QColor& face) {
    const QColor shade = face.darker(140);
    const QColor shadow = face.darker(240);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (relief == Relief::Raised) {
        DrawEdge(painter, rect, Qt::white, shadow);
        DrawEdge(painter, inner, face, shade);
    } else {
        DrawEdge(painter, rect, shade, Qt::white);
        DrawEdge(painter, inner, shadow, face);
    }
}

}  // namespace platform
