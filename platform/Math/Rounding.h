// Rounding a measure to a whole number: halves go away from zero (2.5 to 3,
// -2.5 to -3), the way sizes, counts and device positions are rounded
// everywhere; truncation drops the fraction. Values beyond the range of int stop at its ends; not a
// number gives 0.
#pragma once

#include <cmath>
#include <limits>

namespace Math {

// A whole-number value into int: beyond its range the nearest end, not a
// number 0.
inline int ClampToInt(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

inline int RoundHalfAway(double value) { return ClampToInt(std::round(value)); }

// The whole part (toward zero).
inline int TruncateToInt(double value) { return ClampToInt(std::trunc(value)); }

// Angles of documents and drawing profiles: degrees to whole millionths of
// a degree, rounded the same way.
inline int RoundToMillionths(double degrees) { return RoundHalfAway(degrees * 1000000.0); }

}  // namespace Math
