// Affine transforms given as six doubles m = {a, b, c, d, e, f}:
//     x' = a*x + c*y + e
//     y' = b*x + d*y + f
// i.e. the matrix [a c e; b d f] applied to the column (x, y, 1). Any
// double[6] or std::array<double, 6> in that order converts to the span.
// A Bézier transformed affinely is the Bézier of its transformed control
// points, so paths transform exactly.
#pragma once

#include "Curves/Path.h"
#include "Math/Affine.h"

#include <span>

namespace Curves {

using AffineRef = std::span<const double, 6>;

inline Math::Affine ToAffine(AffineRef m) { return Math::Affine::FromRecord(m[0], m[2], m[4], m[1], m[3], m[5]); }

inline Math::Point Apply(AffineRef m, Math::Point p) { return ToAffine(m).Apply(p); }

Path Transformed(Path path, AffineRef m);

}  // namespace Curves
