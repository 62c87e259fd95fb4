// Where the grid draws: a port taking internal-unit geometry, so the grid's
// drawing code knows nothing of pixels or of the drawing library.
#pragma once

#include <cstddef>

#include "AppFunctionalCore/Grid/GridDocument.h"

namespace QZGrid {

// A rectangle in internal units, y growing upwards (top > bottom).
struct GridRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

class IGridPort {
public:
    virtual ~IGridPort() = default;
    // The outline of the lines that follow: simple, solid, hairline.
    virtual void SetSimpleOutline(GridColour colour) = 0;
    // An open poly-curve through the points.
    virtual void PolyCurve(const GridPoint* points, size_t count) = 0;
    // One dot of the outline's colour.
    virtual void Dot(GridPoint point) = 0;
};

}  // namespace QZGrid
