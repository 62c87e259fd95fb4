// The document grid: spacings in internal units from the document's grid
// preferences, and snapping of points to the grid.
#pragma once

#include <cstdint>

#include "AppFunctionalCore/Grid/GridDocument.h"
#include "Math/Units.h"

namespace QZGrid {

// The largest spacing a grid keeps.
constexpr double kMaxGridSpacing = 268435455.0;

struct GridRecord {
    const IGridDocument* document = nullptr;
    // Internal units; one inch until computed.
    double horizontalSpacing = kInternalUnitsPerInch;  // between vertical lines
    double verticalSpacing = kInternalUnitsPerInch;    // between horizontal lines
};

// Sets both spacings from the document's preferences: unit size divided by
// frequency times drawing scale, at most kMaxGridSpacing. A frequency or a
// scale (or a unit size) that is not positive gives no lines in reach: the
// largest spacing.
void ComputeGridSpacing(GridRecord& grid);
double GridSpacingFor(double unitSize, double frequency, double drawingScale);

// A 32-bit point in internal units.
struct GridIntPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The drawing plane of a view: points move into it before snapping and back
// out afterwards.
class IGridDrawingPlane {
public:
    virtual ~IGridDrawingPlane() = default;
    virtual GridPoint ToPlane(GridPoint point) const = 0;
    virtual GridPoint FromPlane(GridPoint point) const = 0;
};

class IGridView {
public:
    virtual ~IGridView() = default;
    virtual const IGridDocument* GetGridDocument() const = 0;
    virtual const IGridDrawingPlane* GetDrawingPlane() const = 0;
};

// Rounds the point to the nearest grid intersection in the view's drawing
// plane (halves away from the origin); returns the plane, or null (point
// unchanged) when the view has no document or plane.
const IGridDrawingPlane* SnapPointToGrid(const GridRecord& grid, const IGridView& view, GridIntPoint& point);

// round(round(c / step) * step), halves away from zero; a step below 1 (or
// not a number) counts as 1.
double SnapCoordinate(double c, double step);

}  // namespace QZGrid
