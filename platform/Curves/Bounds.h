// Exact bounding boxes: a cubic's box holds its end points and its points
// where dx/dt or dy/dt vanish, never the bare control polygon. With a
// transform the control points are transformed first, so the box is exact
// for the transformed outline (not the transformed box of the original).
// Subpaths without segments add nothing; an empty path has an Empty() box.
#pragma once

#include "Curves/Cubic.h"
#include "Curves/Path.h"
#include "Curves/Transform.h"
#include "Math/Rect.h"

namespace Curves {

Math::Rect CubicBounds(const Cubic& cubic);
Math::Rect Bounds(const Path& path);
Math::Rect Bounds(const Path& path, AffineRef m);

}  // namespace Curves
