/*
 * Decides whether a fill holds a sought colour, and rewrites fill and outline colours into a
 * target colour model. SeeksFill and ConvertFill walk the same fill kinds with the same test and
 * the same FillParts, so a kind added to one belongs in the other too. Converted colours of
 * gradients, patterns and meshes are gathered in a copy and written to the fill's details only
 * when one changed, and the bool result reports that change.
 */
#include "find/Engine/ColourModelReplace.h"

#include <algorithm>

#include "Colour/WClrConvert.h"
#include "find/Criteria/FindInfo.h"

namespace ColourModelReplace {

namespace {

bool Convert(CLR_COLORSPEC& colour, CLR_MODEL to) {
    CLR_COLORSPEC converted = WClrConvert::ConvertColorSpec(colour, to);
    // An equal result counts as unchanged, which keeps details from being edited for nothing.
    if (converted == colour) return false;
    colour = std::move(converted);
    return true;
}

}  // namespace

// The braces fill FillParts by position, so their order must stay uniform, fountain, two-colour,
// mesh.
FillParts ConcernedParts(const CFindInfo& replace) {
    const FindCriteria::ReplaceOptions& options = replace.uniformFill.replace;
    return {replace.fillKinds.kinds[FindCriteria::FillKinds::Uniform] != 0, options.fountain != 0, options.twoColor != 0,
            options.mesh != 0};
}

bool SeeksFill(const Fill& fill, bool meshObject, const ColourTest& meets, const FillParts& parts) {
    if (meshObject) {
        const auto& points = fill.details->mesh.points;
        return parts.mesh && std::any_of(points.begin(), points.end(), [&](const MeshPatch& p) { return meets(p.color); });
    }
    switch (fill.kind) {
        case FILL_UNIFORM: return parts.uniform && meets(fill.color);
        case FILL_FOUNTAIN: {
            const auto& stops = fill.details->fountain.stops;
            return parts.fountain && std::any_of(stops.begin(), stops.end(), [&](const ColorStop& s) { return meets(s.color); });
        }
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT:
            return parts.twoColor && (meets(fill.details->pattern.foreground) || meets(fill.details->pattern.background));
        default: return false;
    }
}

// A uniform fill is converted without asking meets, so a caller that wants only sought colours
// asks SeeksFill first.
bool ConvertFill(Fill& fill, bool meshObject, CLR_MODEL to, const ColourTest& meets, const FillParts& parts) {
    bool changed = false;
    if (meshObject) {
        if (!parts.mesh) return false;
        std::vector<MeshPatch> points = fill.details->mesh.points;
        // Convert stands before changed in the ||, since the other order would skip the points
        // after the first change.
        for (MeshPatch& point : points)
            if (meets(point.color)) changed = Convert(point.color, to) || changed;
        if (changed) fill.details.edit().mesh.points = std::move(points);
        return changed;
    }
    switch (fill.kind) {
        case FILL_UNIFORM: return parts.uniform && Convert(fill.color, to);
        case FILL_FOUNTAIN: {
            if (!parts.fountain) return false;
            std::vector<ColorStop> stops = fill.details->fountain.stops;
            // The test runs before any conversion: with three stops and one sought, all three are
            // converted.
            if (std::none_of(stops.begin(), stops.end(), [&](const ColorStop& stop) { return meets(stop.color); })) return false;
            for (ColorStop& stop : stops) changed = Convert(stop.color, to) || changed;
            if (changed) fill.details.edit().fountain.stops = std::move(stops);
            return changed;
        }
        case FILL_TWO_COLOR_PATTERN: case FILL_TWO_COLOR_PATTERN_ALT: {
            if (!parts.twoColor) return false;
            PatternFill pattern = fill.details->pattern;
            if (!meets(pattern.foreground) && !meets(pattern.background)) return false;
            changed = Convert(pattern.foreground, to);
            changed = Convert(pattern.background, to) || changed;
            if (changed) fill.details.edit().pattern = std::move(pattern);
            return changed;
        }
        default: return false;
    }
}

bool ConvertOutline(Outline& outline, CLR_MODEL to) { return !outline.IsNone() && Convert(outline.color, to); }

}  // namespace ColourModelReplace
