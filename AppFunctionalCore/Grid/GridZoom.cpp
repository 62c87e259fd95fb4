/*
 * Enlarges the horizontal and vertical grid spacing for display. One way doubles a spacing until
 * its lines are far enough apart in pixels; the other multiplies it by small factors until it
 * reaches the ruler's tick. AdjustGridSpacingToZoom picks one way for both directions, and the
 * ruler way needs both rulers and the minimum-spacing setting off.
 */
#include "AppFunctionalCore/Grid/GridZoom.h"

#include <cmath>

namespace QZGrid {

double DoubleSpacingToMinimum(double spacing, double minimum) {
    while (spacing < minimum) {
        const double doubled = spacing * 2;
        // Zero and negative spacings don't grow when doubled, so without this exit the loop would
        // never end.
        if (!(doubled > spacing)) return minimum;
        spacing = doubled;
    }
    // Not-a-number compares false with everything, so it skips the loop and is caught here.
    return std::isnan(spacing) ? minimum : spacing;
}

namespace {
// Ratios of exactly 2, 3, 4 or 5 land on the tick in one step. Other ratios up to 10 follow the
// ruler's divisions: with 10 divisions the factor is 5, with 6 it is 3, with 8 it is 2.
double GrowthFactor(double ratio, int divisions) {
    if (ratio > 10) return 10;
    if (ratio == 2) return 2;
    if (ratio == 4) return 4;
    if (ratio == 3) return 3;
    if (ratio == 5) return 5;
    if (divisions % 5 == 0) return 5;
    if (divisions % 3 != 0) return 2;
    return 3;
}
}  // namespace

double GrowSpacingToRulerTick(double spacing, double tick, int divisions, double unitScale) {
    if (!(unitScale > 0) || !std::isfinite(unitScale)) unitScale = 1.0;
    spacing *= unitScale;
    tick /= unitScale;
    if (!(spacing > 0) || !std::isfinite(spacing)) return tick > 0 ? tick : spacing;
    // Spacing 1 with tick 40 and 10 divisions grows by 10, then by 4, and stops at 40. The tick
    // can be passed: spacing 1 with tick 7 and 8 divisions goes 2, 4, 8.
    while (tick > spacing) {
        const double grown = spacing * GrowthFactor(tick / spacing, divisions);
        if (!(grown > spacing)) break;
        spacing = grown;
    }
    return spacing;
}

void AdjustGridSpacingToZoom(GridSpacings& spacings, double pixelWidth, double pixelHeight,
                             const GridZoomContext& context) {
    const double minimumHorizontal = kMinGridLinePixels * pixelWidth;
    const double minimumVertical = kMinGridLinePixels * pixelHeight;
    const bool useRulers = !context.enforceMinimumSpacing && context.horizontalRuler && context.verticalRuler;
    if (!useRulers) {
        spacings.horizontal = DoubleSpacingToMinimum(spacings.horizontal, minimumHorizontal);
        spacings.vertical = DoubleSpacingToMinimum(spacings.vertical, minimumVertical);
        return;
    }
    spacings.horizontal = GrowSpacingToRulerTick(spacings.horizontal, context.horizontalRuler->tick,
                                                 context.horizontalRuler->divisions, context.unitScale);
    spacings.vertical = GrowSpacingToRulerTick(spacings.vertical, context.verticalRuler->tick,
                                               context.verticalRuler->divisions, context.unitScale);
}

}  // namespace QZGrid
