// Whether a point lies inside a path's area. Every subpath counts as closed
// (an open one by the chord from its end to its start, as renderers fill
// it). The winding number counts +1 for each turn the outline makes around
// the point in the positive angle direction (from +x towards +y) and -1 for
// each turn the other way; cubics are solved exactly, not flattened. A point
// exactly on the outline may count either way (hit tests take the outline
// first). No allocation.
#pragma once

#include "Curves/Path.h"

namespace Curves {

enum class FillRule { NonZero, EvenOdd };

int WindingNumber(const Path& path, Math::Point p);
bool Contains(const Path& path, Math::Point p, FillRule rule);

}  // namespace Curves
