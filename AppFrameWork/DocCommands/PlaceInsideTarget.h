// Which container objects placed or dropped on an object go into.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

namespace PlaceInsideResult {
inline constexpr int kTarget = 1;
inline constexpr int kRefused = -1;
inline constexpr int kNothingHit = -3;
}  // namespace PlaceInsideResult

// 1 with the container in `out`; -1 refused (a symmetry when refused, one
// of the objects themselves, no valid container, a lens into a group or a
// text); -3 nothing under the pointer. A group is meant whole when it holds
// anything but containers; one made of containers only gives the object hit.
int GetPlaceInsideTarget(const CDrawModel& model, WNodeHandle& out, const WNodeHandle& hit,
                         const std::vector<WNodeHandle>& objects, bool refuseSymmetry);
