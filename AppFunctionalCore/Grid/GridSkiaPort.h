// A grid port drawing on a Skia canvas: internal units map to the canvas's
// pixels through the view's top-left corner and its zoom.
#pragma once

#include "AppFunctionalCore/Grid/GridPort.h"
#include "Skia/SkCanvas.h"

namespace QZGrid {

class GridSkiaPort final : public IGridPort {
public:
    // `topLeft` is the internal-unit point at pixel (0, 0); `pixelsPerUnit`
    // the zoom (pixels per internal unit).
    GridSkiaPort(SkCanvas& canvas, GridPoint topLeft, double pixelsPerUnit);

    void SetSimpleOutline(GridColour colour) override;
    void PolyCurve(const GridPoint* points, size_t count) override;
    void Dot(GridPoint point) override;

    // The pixel a point falls in.
    SkScalar PixelX(double x) const;
    SkScalar PixelY(double y) const;

private:
    SkCanvas& m_canvas;
    GridPoint m_topLeft;
    double m_pixelsPerUnit;
    SkPaint m_paint;
};

}  // namespace QZGrid
