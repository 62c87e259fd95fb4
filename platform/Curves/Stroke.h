// The region a stroke covers, as a path to fill: the path's outline offset
// by half the width to either side, with its joins, caps and dashes, through
// Clipper's polygon offsets. Curves are flattened first, so the region is
// made of straight lines only (within `tolerance` of the true stroke). The
// region is filled with the non-zero rule.
#pragma once

#include <optional>
#include <vector>

#include "Curves/Path.h"

namespace Curves {

struct StrokeStyle {
    enum class Cap { Butt, Round, Square };
    // A bevel is drawn square (cut at half the width beyond the corner).
    enum class Join { Miter, Round, Bevel };
    double width = 0;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    double miterLimit = 4;  // the miter's length over the width
    // On and off lengths in widths, from each subpath's start; an odd
    // count repeats once with on and off swapped. Empty: solid.
    std::vector<double> dashes;
};

// Empty when the stroke cannot be computed (no width, a coordinate beyond
// the offset's range); an empty path when it covers nothing.
std::optional<Path> StrokeRegion(const Path& path, const StrokeStyle& style, double tolerance);

}  // namespace Curves
