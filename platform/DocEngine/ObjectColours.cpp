/*
 * Puts a caller's test to an object's outline colour and then to the colours its kind of fill
 * uses, stopping at the first one that fails.
 */
#include "DocEngine/ObjectColours.h"

#include <algorithm>

#include "DocEngine/DrawTypes.h"

bool EveryObjectColour(const NodeData& data, const std::function<bool(const CLR_COLORSPEC&)>& test) {
    // An object without an outline skips this test, so its stored outline colour cannot make the
    // answer false.
    if (!data.outline.IsNone() && !test(data.outline.color)) return false;
    switch (data.fill.kind) {
        case FILL_UNIFORM: return test(data.fill.color);
        case FILL_FOUNTAIN:
            // all_of is true for an empty range, so a fountain without stops passes.
            return std::all_of(data.fill.fountain().stops.begin(), data.fill.fountain().stops.end(),
                               [&](const ColorStop& stop) { return test(stop.color); });
        case FILL_TWO_COLOR_PATTERN:
        case FILL_TWO_COLOR_PATTERN_ALT: return test(data.fill.details->pattern.foreground) && test(data.fill.details->pattern.background);
        case FILL_HATCH: return test(data.fill.details->hatch.color) && test(data.fill.details->hatch.background);
        // Every kind not listed above goes on to the mesh points; a fill that has none of them
        // passes.
        default: break;
    }
    // A mesh's colours are those of its grid points.
    return std::all_of(data.fill.details->mesh.points.begin(), data.fill.details->mesh.points.end(),
                       [&](const MeshPatch& point) { return test(point.color); });
}
