/*
 * Builds rectangles, ellipses and arcs and checks how many lines and cubics each is made of, how
 * far it reaches, and whether closed shapes return to their start. Segment counts matter as well
 * as boxes, because a redundant or missing segment can leave the box unchanged.
 */
#include "Curves/Shapes.h"

#include "Curves/Bounds.h"

#include <gtest/gtest.h>

#include <numbers>

using Curves::Path;
using Curves::Segment;
using Math::Rect;

namespace {

constexpr double kPi = std::numbers::pi;

struct Case {
    const char* name;
    Path path;
    int lines, cubics;
    Rect bounds;
    // Has a default so that the rows with exact extents can leave it out.
    double tolerance = 1e-12;  // arcs off the quarter turns stray from the ellipse
};

}  // namespace

TEST(ShapesTest, SegmentsAndBoxes) {
    const Rect box{0, 0, 10, 4};
    // Arcs take one cubic for each started quarter turn, so 100 degrees needs two. From 0 to 90
    // degrees the negative way is 270 degrees: three cubics that pass all four extremes. The pie
    // counts one line because its other radius is the closing line, which is not stored as a
    // segment.
    const Case cases[] = {
        {"sharp rectangle", Curves::Rectangle(box), 4, 0, box},
        {"rounded rectangle", Curves::Rectangle(box, {1, 1, 1, 1}), 4, 4, box},
        {"one rounded corner", Curves::Rectangle(box, {0, 0, 1.5, 0}), 4, 1, box},
        // Radii of 4 on a side of 4 shrink to 2: the short sides vanish.
        {"oversized radii", Curves::Rectangle(box, {4, 4, 4, 4}), 2, 4, box},
        {"ellipse", Curves::Ellipse({1, 1}, 3, 2), 0, 4, {-2, -1, 4, 3}},
        {"open arc over 100 degrees", Curves::Arc({0, 0}, 1, 1, 0, kPi * 100 / 180, Curves::ArcDirection::Positive,
                                                  Curves::ArcClosure::Open),
         0, 2, {std::cos(kPi * 100 / 180), 0, 1, 1}, 1e-5},
        {"quarter pie", Curves::Arc({0, 0}, 2, 2, 0, kPi / 2, Curves::ArcDirection::Positive, Curves::ArcClosure::Pie),
         1, 1, {0, 0, 2, 2}},
        {"three-quarter arc the negative way",
         Curves::Arc({0, 0}, 1, 1, 0, kPi / 2, Curves::ArcDirection::Negative, Curves::ArcClosure::Chord), 0, 3,
         {-1, -1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Stops here on a wrong count, since the loop below indexes the first subpath.
        ASSERT_EQ(c.path.subpaths.size(), 1u) << c.name;
        int lines = 0, cubics = 0;
        for (const Segment& s : c.path.subpaths[0].segments) ++(s.kind == Segment::Kind::Line ? lines : cubics);
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(cubics, c.cubics) << c.name;
        const Rect bounds = Curves::Bounds(c.path);
        EXPECT_NEAR(bounds.left, c.bounds.left, c.tolerance) << c.name;
        EXPECT_NEAR(bounds.bottom, c.bounds.bottom, c.tolerance) << c.name;
        EXPECT_NEAR(bounds.right, c.bounds.right, c.tolerance) << c.name;
        EXPECT_NEAR(bounds.top, c.bounds.top, c.tolerance) << c.name;
    }
}

TEST(ShapesTest, ClosedShapesEndOnTheirStart) {
    for (const Path& path : {Curves::Rectangle({0, 0, 10, 4}, {1, 2, 0, 3}), Curves::Ellipse({1, 1}, 3, 2)}) {
        EXPECT_TRUE(path.subpaths[0].closed);
        // Exact equality, so the closing line has no length. The rectangle mixes different radii
        // with a sharp corner to cover both kinds of corner.
        EXPECT_EQ(path.subpaths[0].End(), path.subpaths[0].start);
    }
}
