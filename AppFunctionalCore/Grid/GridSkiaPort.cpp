/*
 * Draws grid geometry on a Skia canvas, turning internal units with y up into whole pixels with y
 * down. SetSimpleOutline stores the colour in the shared paint, which later lines and dots use.
 */
#include "AppFunctionalCore/Grid/GridSkiaPort.h"

#include <cmath>

namespace QZGrid {

GridSkiaPort::GridSkiaPort(SkCanvas& canvas, GridPoint topLeft, double pixelsPerUnit)
    : m_canvas(canvas), m_topLeft(topLeft), m_pixelsPerUnit(pixelsPerUnit) {
    m_paint.setStyle(SkPaint::kStroke_Style);
    // Width 0 is Skia's hairline, one pixel wide whatever the canvas scale.
    m_paint.setStrokeWidth(0);
}

// Whole pixels: the canvas puts hairlines on pixel centres itself.
SkScalar GridSkiaPort::PixelX(double x) const {
    return SkScalar(std::floor((x - m_topLeft.x) * m_pixelsPerUnit));
}

SkScalar GridSkiaPort::PixelY(double y) const {
    return SkScalar(std::floor((m_topLeft.y - y) * m_pixelsPerUnit));
}

void GridSkiaPort::SetSimpleOutline(GridColour colour) { m_paint.setColor(colour); }

void GridSkiaPort::PolyCurve(const GridPoint* points, size_t count) {
    // Starting at 1 means that zero points or one point draw nothing.
    for (size_t i = 1; i < count; ++i)
        m_canvas.drawLine(PixelX(points[i - 1].x), PixelY(points[i - 1].y), PixelX(points[i].x), PixelY(points[i].y),
                          m_paint);
}

void GridSkiaPort::Dot(GridPoint point) {
    const SkScalar x = PixelX(point.x);
    const SkScalar y = PixelY(point.y);
    // A fresh paint fills by default; the shared one is set to stroke and would only outline the
    // pixel square.
    SkPaint fill(m_paint.getColor());
    m_canvas.drawRect(SkRect::MakeLTRB(x, y, x + 1, y + 1), fill);
}

}  // namespace QZGrid
