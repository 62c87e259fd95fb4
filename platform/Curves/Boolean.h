// Boolean operations on the regions that closed paths enclose (non-zero
// winding), through the curve intersections of lib2geom. Open subpaths are
// closed first. The result is made of lines and cubic Béziers.
#pragma once

#include <optional>

#include "Curves/Path.h"

namespace Curves {

enum class BooleanOp { Union, Intersection, AMinusB, BMinusA };

// Empty when the operation could not be computed (its inputs cross in
// ways the intersection graph cannot resolve); an empty path when the
// region is empty.
std::optional<Path> Boolean(const Path& a, const Path& b, BooleanOp op);

}  // namespace Curves
