// The point of a path's outline nearest to a given point. The outline is
// every segment plus, for closed subpaths, the closing line (segment index
// segments.size(), t running from the end back to the start). Lines project
// exactly; cubics are searched by subdivision, pruning parts whose control
// box lies farther than the best point found, then polished with Newton steps
// on (B(t) - p) . B'(t) = 0. No allocation.
#pragma once

#include "Curves/Cubic.h"
#include "Curves/Path.h"

#include <cstddef>
#include <limits>

namespace Curves {

struct OutlinePoint {
    static constexpr size_t kNone = size_t(-1);
    double distance = std::numeric_limits<double>::infinity();
    size_t subpath = kNone;
    size_t segment = kNone;
    double t = 0;  // along the segment, 0 at its start
    Math::Point point;

    bool Found() const { return subpath != kNone; }
};

// Only outline points within maxDistance count (nothing farther is searched);
// when there is none the result is not Found() and its distance infinite.
OutlinePoint NearestOnOutline(const Path& path, Math::Point p,
                              double maxDistance = std::numeric_limits<double>::infinity());

// The point of one cubic nearest to p, by the same search.
struct CubicPoint {
    double t = 0;
    Math::Point point;
    double distance = 0;
};
CubicPoint NearestOnCubic(const Cubic& cubic, Math::Point p);

}  // namespace Curves
