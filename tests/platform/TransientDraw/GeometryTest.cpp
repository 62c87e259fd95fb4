/*
 * Checks the transient matrix in both directions, including mappings that have no inverse.
 */
#include <gtest/gtest.h>

#include "TransientDraw/Geometry.h"

namespace {

using Transient::LPoint;
using Transient::Matrix;

TEST(TransientMatrixTest, DevicePixelsMapBackToTheLogicalPointsTheyCameFrom) {
    // A view's mapping: scaled, y flipped, scrolled.
    const Matrix view{0.5, 0, 0, -0.5, -20, 300};
    // The last case is a quarter turn at double scale.
    const Matrix cases[] = {Matrix{}, view, Matrix{0, 2, -2, 0, 7, 9}};
    for (const Matrix& m : cases) {
        for (const LPoint p : {LPoint{0, 0}, LPoint{40, 600}, LPoint{-1000, 250}}) {
            const POINT device = m.ToDevice(p);
            // Compares device points, not logical ones: at scale 0.5 several logical points share
            // a pixel.
            const POINT again = m.ToDevice(m.ToLogical(device));
            EXPECT_EQ(again.x, device.x) << p.x << "," << p.y;
            EXPECT_EQ(again.y, device.y) << p.x << "," << p.y;
        }
    }
    // -0.5 * 600 + 300 = 0.
    EXPECT_EQ(view.ToDevice({40, 600}).y, 0);
    EXPECT_EQ(view.ToLogical(POINT{0, 0}), (LPoint{40, 600}));
}

TEST(TransientMatrixTest, AMappingThatCollapsesThePlaneGivesTheOrigin) {
    EXPECT_EQ((Matrix{0, 0, 0, 0, 5, 5}.ToLogical(POINT{5, 5})), LPoint{});
    // Coefficients are nonzero, yet the determinant is 1 * 4 - 2 * 2 = 0.
    EXPECT_EQ((Matrix{1, 2, 2, 4, 0, 0}.ToLogical(POINT{3, 6})), LPoint{});
}

}  // namespace
