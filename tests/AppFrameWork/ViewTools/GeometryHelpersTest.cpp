/*
 * Checks that points map back through a matrix, both rounded to whole coordinates and as exact
 * doubles, singly and as an array in place. It also checks the angle read from a matrix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFrameWork/ViewTools/GeometryHelpers.h"

namespace {

struct InverseCase {
    const char* name;
    MATRIX matrix;
    POINT in, rounded;
    double exactX, exactY;
};

TEST(GeometryHelpersTest, PointsMapThroughTheInverse) {
    // Translation by 10.5 takes 3 back to -7.5, which rounds to -8; the scale takes (5, 6) back to
    // (5 / 2, 6 / 4) = (2.5, 1.5), rounded to (3, 2). The singular matrix has no inverse, yet must
    // still give (1, 1).
    const InverseCase cases[] = {
        {"translation rounds away from zero", MATRIX::Translation(10.5, 0), {3, 0}, {-8, 0}, -7.5, 0},
        {"positive half rounds up", MATRIX::Translation(-2.5, 0), {0, 1}, {3, 1}, 2.5, 1},
        {"scale", MATRIX::FromRecord(2, 0, 0, 0, 4, 0), {5, 6}, {3, 2}, 2.5, 1.5},
        {"quarter turn", MATRIX::FromRecord(0, -1, 0, 1, 0, 0), {0, 3}, {3, 0}, 3, 0},
        {"singular stays itself", MATRIX::FromRecord(0, 0, 1, 0, 0, 1), {2, 2}, {1, 1}, 1, 1},
    };
    for (const InverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        POINT p = c.in;
        InverseTransformPoint(c.matrix, p);
        EXPECT_EQ(p.x, c.rounded.x);
        EXPECT_EQ(p.y, c.rounded.y);
        std::pair<double, double> exact;
        InverseTransformPointToVector(c.matrix, exact, c.in);
        EXPECT_DOUBLE_EQ(exact.first, c.exactX);
        EXPECT_DOUBLE_EQ(exact.second, c.exactY);
    }
}

TEST(GeometryHelpersTest, ArraysMapInPlaceAndTheArgumentStays) {
    const MATRIX m = MATRIX::Translation(1, 2);
    POINT points[2] = {{1, 2}, {3, 4}};
    InverseTransformPoints(m, points, 2);
    EXPECT_EQ(points[0].x, 0);
    EXPECT_EQ(points[1].y, 2);
    // The inverse has to be worked out on a copy, because the caller's matrix must not change.
    EXPECT_EQ(m, MATRIX::Translation(1, 2));
}

TEST(GeometryHelpersTest, TheLineAngleIsTheRotation) {
    EXPECT_DOUBLE_EQ(LineAngleRadians(MATRIX()), 0.0);
    EXPECT_DOUBLE_EQ(LineAngleRadians(MATRIX::FromRecord(0, -1, 5, 1, 0, 5)), M_PI / 2);
    // Scaling does not matter: the entries 2 and 2 have the same ratio as those of a plain 45
    // degree turn.
    EXPECT_NEAR(LineAngleRadians(MATRIX::FromRecord(2, -2, 0, 2, 2, 0)), M_PI / 4, 1e-15);
}

}  // namespace
