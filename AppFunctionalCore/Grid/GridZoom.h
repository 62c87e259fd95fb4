// The spacing of the grid as drawn: grown with the zoom so that lines stay
// apart on screen.
#pragma once

#include <optional>

namespace QZGrid {

// Grid lines are drawn at least this far apart, in pixels.
constexpr double kMinGridLinePixels = 6.0;

struct GridSpacings {
    double horizontal = 0;
    double vertical = 0;
};

struct RulerTicks {
    double tick = 0;    // spacing of the ruler's ticks, internal units
    int divisions = 1;  // divisions between two ticks
};

struct GridZoomContext {
    // The setting that keeps grid lines kMinGridLinePixels apart.
    bool enforceMinimumSpacing = true;
    // The view frame's rulers; nothing when the view has none.
    std::optional<RulerTicks> horizontalRuler;
    std::optional<RulerTicks> verticalRuler;
    // The document's unit-scale value; 1 without an active document.
    double unitScale = 1.0;
};

// Doubles the spacing until it is at least `minimum`; a spacing that
// doubling does not grow (zero, negative, not a number) becomes `minimum`.
double DoubleSpacingToMinimum(double spacing, double minimum);

// Grows one spacing to the ruler tick. A spacing that cannot grow (zero,
// negative, not a number) takes the tick; a unit scale that is not positive
// counts as 1.
double GrowSpacingToRulerTick(double spacing, double tick, int divisions, double unitScale = 1.0);

// Grows both spacings for display; pixel sizes are in internal units.
void AdjustGridSpacingToZoom(GridSpacings& spacings, double pixelWidth, double pixelHeight,
                             const GridZoomContext& context);

}  // namespace QZGrid
