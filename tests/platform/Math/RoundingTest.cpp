/*
 * Checks both conversions from double to int, where a plain cast would be undefined for values
 * outside int: those stop at the nearest end of the range, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Math/Rounding.h"

namespace {

TEST(RoundingTest, HalvesGoAwayFromZeroAndTheRangeStopsAtItsEnds) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        double in;
        int out;
    };
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it rounds up to 1.0,
    // so a simple add-and-floor would give 1 instead of 0.
    const Case cases[] = {{2.5, 3},   {-2.5, -3},  {2.4, 2},   {-2.4, -2}, {0.0, 0},     {-0.5, -1},
                          {0.49999999999999994, 0}, {1e300, kMax}, {-1e300, kMin}, {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(Math::RoundHalfAway(c.in), c.out) << c.in;
}

TEST(RoundingTest, TruncationDropsTheFractionWithinTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const std::pair<double, int> cases[] = {{2.7, 2},         {-2.7, -2},     {0.999, 0},
                                            {1e300, kMax},    {-1e300, kMin}, {std::nan(""), 0},
                                            {std::numeric_limits<double>::infinity(), kMax}};
    for (const auto& [in, out] : cases) EXPECT_EQ(Math::TruncateToInt(in), out) << in;
}

}  // namespace
