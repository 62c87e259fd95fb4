// Rounding a measure to a whole number: halves go away from zero (2.5 to 3,
// -2.5 to -3), the way sizes, counts and device positions are rounded
// everywhere; truncation drops the fraction. Values beyond the range of int stop at its ends; not a
// number gives 0.
#pragma once

#include <cmath>
#include <limits>

namespace Math {

inline int RoundHalfAway(double value);

// Angles of documents and drawing profiles: degrees to whole millionths of
// a degree, rounded the same way.
inline int RoundToMillionths(double degrees);

inline int RoundHalfAway(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    if (rounded <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

// The whole part (toward zero), with the same ends and not a number as 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

inline int RoundToMillionths(double degrees) { return RoundHalfAway(degrees * 1000000.0); }

}  // namespace Math
