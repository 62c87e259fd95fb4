/*
 * Turns grid preferences into line spacings and moves points to the nearest crossing.
 * ComputeGridSpacing fills the record that SnapPointToGrid reads, so it has to run first;
 * otherwise the one-inch defaults apply. Snapping works in the coordinates of the view's drawing
 * plane, and the result is transformed back and clamped to 32 bits.
 */
#include "AppFunctionalCore/Grid/Grid.h"

#include <cmath>
#include <limits>

#include "AppFunctionalCore/Grid/GridUnits.h"

namespace QZGrid {

// A unit of 254000 with 8 lines per unit at scale 1 gives 31750; scale 2 halves that to 15875.
double GridSpacingFor(double unitSize, double frequency, double drawingScale) {
    const double linesPerUnit = frequency * drawingScale;
    // No division by zero nor a negative spacing from a broken setting or
    // unit conversion.
    if (!(linesPerUnit > 0) || !(unitSize > 0) || !std::isfinite(unitSize)) return kMaxGridSpacing;
    const double spacing = unitSize / linesPerUnit;
    return spacing > kMaxGridSpacing ? kMaxGridSpacing : spacing;
}

void ComputeGridSpacing(GridRecord& grid) {
    if (!grid.document || !grid.document->HasPreferences()) return;
    const IGridDocument& document = *grid.document;
    const GridSettings settings = document.GetGridSettings();
    grid.horizontalSpacing = GridSpacingFor(GridUnitSize(settings.horizontalUnit, document),
                                            settings.horizontalFrequency, settings.drawingScale);
    grid.verticalSpacing = GridSpacingFor(GridUnitSize(settings.verticalUnit, document), settings.verticalFrequency,
                                          settings.drawingScale);
}

// For c = 7 and step = 2.5, 2.8 steps round to 3, which is 7.5 and rounds to 8.
double SnapCoordinate(double c, double step) {
    if (!(step >= 1.0)) step = 1.0;
    return std::round(std::round(c / step) * step);
}

namespace {
int32_t ClampToInt32(double value) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // NaN would fail both comparisons below, and the range has to be checked before the conversion
    // to an integer.
    if (std::isnan(value)) return 0;
    if (value <= lo) return std::numeric_limits<int32_t>::min();
    if (value >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::llround(value));
}
}  // namespace

const IGridDrawingPlane* SnapPointToGrid(const GridRecord& grid, const IGridView& view, GridIntPoint& point) {
    const IGridDocument* document = view.GetGridDocument();
    const IGridDrawingPlane* plane = view.GetDrawingPlane();
    if (!document || !plane) return nullptr;
    const GridPoint origin = document->HasPreferences() ? document->GetGridSettings().origin : GridPoint{};
    const double unitScale = document->GetUnitScale();
    GridPoint inPlane = plane->ToPlane({double(point.x), double(point.y)});
    // Taking the origin off first makes the lines run through it: with origin 100 and spacing
    // 1000, 1700 becomes 1600, snaps to 2000 and ends at 2100.
    inPlane.x = SnapCoordinate(inPlane.x - origin.x, grid.horizontalSpacing * unitScale) + origin.x;
    inPlane.y = SnapCoordinate(inPlane.y - origin.y, grid.verticalSpacing * unitScale) + origin.y;
    const GridPoint out = plane->FromPlane(inPlane);
    point = {ClampToInt32(out.x), ClampToInt32(out.y)};
    return plane;
}

}  // namespace QZGrid
