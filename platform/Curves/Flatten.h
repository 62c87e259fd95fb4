// Flattening to polylines: every point of the curve lies within `tolerance`
// of the polyline. A cubic is cut into n equal parameter steps with
// n = ceil(sqrt(0.75 * L / tolerance)), L the longer second difference of its
// control points (|p0 - 2p1 + p2| or |p1 - 2p2 + p3|), which bounds the chord
// error by tolerance; n is at most kMaxFlatteningSteps (a non-positive
// tolerance takes that many).
#pragma once

#include "Curves/Cubic.h"
#include "Curves/Path.h"

#include <vector>

namespace Curves {

inline constexpr int kMaxFlatteningSteps = 10000;

struct Polyline {
    std::vector<Math::Point> points;  // from the subpath's start
    bool closed = false;              // joined back to the first point
};

int FlatteningSteps(const Cubic& cubic, double tolerance);
// Appends the cubic's points after p0, ending exactly at p3.
void FlattenCubic(const Cubic& cubic, double tolerance, std::vector<Math::Point>& out);
// One polyline per subpath that has segments.
std::vector<Polyline> Flatten(const Path& path, double tolerance);

}  // namespace Curves
