#include "snapping/ProjectedAxes/AxonometricAxes.h"
#include "Math/Rounding.h"

#include <gtest/gtest.h>

using namespace AxonometricAxes;

TEST(AxonometricAxes, ScalesOfTrueProjections) {
    const struct {
        double x, z;
        std::optional<std::array<double, 3>> scales;
    } cases[] = {
        {30, 30, std::array<double, 3>{0.8165, 0.8165, 0.8165}},
        {390, -330, std::array<double, 3>{0.8165, 0.8165, 0.8165}},  // the same angles, a turn off
        {60, 60, std::nullopt},                                      // the sum reaches 90
        {0, 30, std::nullopt},                                       // a > 0 is strict
        {100, 100, std::nullopt},                                    // both beyond 90, the sum below 270
        {-30, -30, std::array<double, 3>{0.8165, 0.8165, 0.8165}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " / " << c.z);
        EXPECT_EQ(Scales(c.x, c.z), c.scales);
    }
    const auto dimetric = Scales(7, 42);
    ASSERT_TRUE(dimetric);
    EXPECT_EQ((*dimetric)[0], 0.9451);
    EXPECT_EQ((*dimetric)[2], 0.4661);
}

TEST(AxonometricAxes, ProfileAnglesAndBack) {
    EXPECT_EQ(ToProfileAngles(30, 90, 30), (std::array<long, 3>{330000000, 90000000, 210000000}));
    const std::array<double, 3> back = FromProfileAngles({330000000, 90000000, 210000000});
    EXPECT_DOUBLE_EQ(back[0], 30);
    EXPECT_DOUBLE_EQ(back[1], 90);
    EXPECT_DOUBLE_EQ(back[2], 30);
    EXPECT_EQ(Math::RoundToMillionths(-2.5e-6), -3);
    EXPECT_EQ(Math::RoundToMillionths(1e12), std::numeric_limits<int>::max()) << "stops at the ends of int";
}

TEST(AxonometricAxes, AnglesOfDrawnLines) {
    // With the Y axis straight up, a line drawn to the left and up at 30
    // degrees is an X axis of 30, one to the right and up a Z axis of 30.
    EXPECT_NEAR(XAngleOfLine(0, 0, -866, 500, 90), 30, 1e-2);
    EXPECT_NEAR(ZAngleOfLine(0, 0, 866, 500, 90), 30, 1e-2);
    EXPECT_NEAR(YAngleOfLine(0, 0, 0, 100), 90, 1e-9);
    EXPECT_NEAR(YAngleOfLine(0, 0, 0, -100), 270, 1e-9) << "into 0..360";
    EXPECT_NEAR(ZAngleOfLine(0, 0, 866, 500, 100), 20, 1e-2) << "measured from a tilted Y axis";
}
