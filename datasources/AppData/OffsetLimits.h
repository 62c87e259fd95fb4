// The bounds of nudge and duplicate offsets, in internal units: 600
// inches, and a thousandth of a millimetre for the smallest nudge.
#pragma once

namespace OffsetLimits {
inline constexpr double kOffsetLimit = 152400000.0;
inline constexpr double kSmallestNudge = 10.0;
}  // namespace OffsetLimits
