/*
 * Combines two outlines with Boolean and judges the result by asking Contains about chosen points,
 * so no check depends on how the result's segments are arranged. Sources are read under the
 * nonzero rule and results under even-odd. Boolean returns an optional: an empty one is a failure,
 * while an engaged one may hold a path without subpaths, which is a valid answer. The cases run
 * from a dense grid over overlapping shapes to disjoint, empty and exactly touching ones.
 */
#include <gtest/gtest.h>

#include "Curves/Boolean.h"
#include "Curves/Containment.h"
#include "Curves/Shapes.h"

namespace Curves {
namespace {

// Each operation against the winding oracle: a sampled point is inside the
// result exactly when the operation's truth table says so for its two
// sources (points near an outline are skipped: flattening moves them).
TEST(CurveBooleans, EveryOperationAgreesWithTheWindingOfItsSourcesOnSampledPoints) {
    const Path square = Rectangle(Math::Rect{0, 0, 100, 100});
    const Path circle = Ellipse({100, 100}, 60, 60);
    const Path rounded = Rectangle(Math::Rect{40, 40, 180, 160}, CornerRadii{20, 20, 20, 20});
    struct Case {
        BooleanOp op;
        bool (*inside)(bool a, bool b);
    } cases[] = {
        {BooleanOp::Union, [](bool a, bool b) { return a || b; }},
        {BooleanOp::Intersection, [](bool a, bool b) { return a && b; }},
        {BooleanOp::AMinusB, [](bool a, bool b) { return a && !b; }},
        {BooleanOp::BMinusA, [](bool a, bool b) { return b && !a; }},
    };
    // Both partners overlap the square only partly: the circle is centred on its corner and the
    // rounded rectangle starts at 40, so the grid meets points in both, in one and in neither
    // source.
    for (const Path* other : {&circle, &rounded}) {
        for (const Case& c : cases) {
            const std::optional<Path> result = Boolean(square, *other, c.op);
            ASSERT_TRUE(result);
            int checked = 0;
            for (double x = -30; x <= 200; x += 7.3) {
                for (double y = -30; y <= 200; y += 6.1) {
                    const Math::Point p{x, y};
                    const bool a = Contains(square, p, FillRule::NonZero), b = Contains(*other, p, FillRule::NonZero);
                    // A point is dropped when a step of 1 to the right or upwards changes its
                    // membership in either source.
                    const bool nearEdge = Contains(square, {x + 1, y}, FillRule::NonZero) != a ||
                                          Contains(square, {x, y + 1}, FillRule::NonZero) != a ||
                                          Contains(*other, {x + 1, y}, FillRule::NonZero) != b ||
                                          Contains(*other, {x, y + 1}, FillRule::NonZero) != b;
                    if (nearEdge) continue;
                    EXPECT_EQ(Contains(*result, p, FillRule::EvenOdd), c.inside(a, b)) << int(c.op) << " at " << x << "," << y;
                    ++checked;
                }
            }
            // The grid has 32 by 38 points, 1216 in all. This floor stops the test from passing
            // because nearly all of them were skipped.
            EXPECT_GT(checked, 500);
        }
    }
}

TEST(CurveBooleans, ApartShapesIntersectToNothingAndUniteToBoth) {
    const Path a = Rectangle(Math::Rect{0, 0, 10, 10}), b = Rectangle(Math::Rect{20, 0, 30, 10});
    EXPECT_TRUE(Boolean(a, b, BooleanOp::Intersection)->subpaths.empty());
    EXPECT_EQ(Boolean(a, b, BooleanOp::Union)->subpaths.size(), 2u);
}

}  // namespace
}  // namespace Curves

namespace Curves {
namespace {
TEST(CurveBooleans, AnEmptyRegionIsAnsweredWithoutTheGraph) {
    const Path a = Rectangle(Math::Rect{0, 0, 10, 10});
    // An empty path counts as an empty region, so the union with it and the subtraction of it both
    // give back the one outline of the other operand.
    EXPECT_EQ(Boolean(Path(), a, BooleanOp::Union)->subpaths.size(), 1u);
    EXPECT_TRUE(Boolean(a, Path(), BooleanOp::Intersection)->subpaths.empty());
    EXPECT_EQ(Boolean(a, Path(), BooleanOp::AMinusB)->subpaths.size(), 1u);
}
}  // namespace
}  // namespace Curves

namespace Curves {
namespace {
// A circle centred on a corner meets the square where its quarter arcs end:
// the graph alone cannot decide that case.
TEST(CurveBooleans, OutlinesThatMeetWhereSegmentsEndStillCombine) {
    const double in = 254000;
    const Path square = Rectangle(Math::Rect{1 * in, 1 * in, 3 * in, 3 * in});
    // The quarter arcs end at (2, 3) and (3, 2) in units of in, exactly on the square's sides. The
    // points below lie in the square alone, in the circle alone, and in neither though still
    // within the union's box.
    const Path circle = Ellipse({3 * in, 3 * in}, in, in);
    const std::optional<Path> united = Boolean(square, circle, BooleanOp::Union);
    ASSERT_TRUE(united);
    EXPECT_TRUE(Contains(*united, {1.5 * in, 1.5 * in}, FillRule::EvenOdd));
    EXPECT_TRUE(Contains(*united, {3.5 * in, 3.5 * in}, FillRule::EvenOdd));
    EXPECT_FALSE(Contains(*united, {3.9 * in, 1.1 * in}, FillRule::EvenOdd));
}
}  // namespace
}  // namespace Curves
