/*
 * Checks how a point is rounded to the nearest grid intersection. The point is carried into the
 * view's drawing plane, rounded there relative to the grid origin in steps of spacing times unit
 * scale, and carried back, with the plane returned as the sign of success. The fake view hands out
 * whatever document and plane a test gives it, either of which may be null, and borrows both, so
 * they must outlive the view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFunctionalCore/Grid/Grid.h"
#include "FakeGridDocument.h"

using namespace QZGrid;
using QZGridTest::FakeGridDocument;

namespace {
// A plane shifted by a fixed offset from the page.
class ShiftedPlane final : public IGridDrawingPlane {
public:
    explicit ShiftedPlane(GridPoint shift) : m_shift(shift) {}
    // ToPlane and FromPlane must stay exact inverses, or a snapped point would come back displaced
    // by more than the rounding.
    GridPoint ToPlane(GridPoint p) const override { return {p.x + m_shift.x, p.y + m_shift.y}; }
    GridPoint FromPlane(GridPoint p) const override { return {p.x - m_shift.x, p.y - m_shift.y}; }

private:
    GridPoint m_shift;
};

class FakeView final : public IGridView {
public:
    const IGridDocument* GetGridDocument() const override { return document; }
    const IGridDrawingPlane* GetDrawingPlane() const override { return plane; }
    const IGridDocument* document = nullptr;
    const IGridDrawingPlane* plane = nullptr;
};
}  // namespace

struct SnapCase {
    const char* name;
    double spacing;
    double unitScale;
    GridPoint origin;
    GridPoint planeShift;
    GridIntPoint point;
    GridIntPoint expected;
};

class GridSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(GridSnapTest, RoundsToTheNearestIntersection) {
    const SnapCase& c = GetParam();
    FakeGridDocument document;
    document.grid.origin = c.origin;
    document.unitScale = c.unitScale;
    ShiftedPlane plane(c.planeShift);
    FakeView view;
    view.document = &document;
    view.plane = &plane;
    GridRecord grid{&document, c.spacing, c.spacing};
    GridIntPoint point = c.point;
    // The point is changed in place; the returned plane must be the view's own, not merely a plane
    // that is not null.
    EXPECT_EQ(SnapPointToGrid(grid, view, point), &plane);
    EXPECT_EQ(point.x, c.expected.x);
    EXPECT_EQ(point.y, c.expected.y);
}

// In the relative case 600 lies 500 from the origin at 100, half a step, so it goes up to 1000 and
// ends at 1100. In the plane case 900 becomes 1200, rounds to 1000 and returns as 700. In the last
// case the 32-bit maximum lies just under 8 steps from the origin; 8 steps plus 1000 would be
// 2147484640, so the result is held at the limit, and likewise at the minimum.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridSnapTest,
    ::testing::Values(SnapCase{"nearest", 1000, 1, {}, {}, {1499, -1499}, {1000, -1000}},
                      SnapCase{"halfGoesAwayFromOrigin", 1000, 1, {}, {}, {1500, -1500}, {2000, -2000}},
                      SnapCase{"relativeToTheGridOrigin", 1000, 1, {100, 100}, {}, {600, -400}, {1100, -900}},
                      SnapCase{"inThePlane", 1000, 1, {}, {300, 0}, {900, 0}, {700, 0}},
                      SnapCase{"unitScaleWidensTheStep", 500, 2, {}, {}, {1400, 600}, {1000, 1000}},
                      SnapCase{"zeroSpacingStepsByOne", 0, 1, {}, {}, {1234, -77}, {1234, -77}},
                      SnapCase{"negativeSpacingStepsByOne", -50, 1, {}, {}, {1234, -77}, {1234, -77}},
                      SnapCase{"zeroUnitScaleStepsByOne", 1000, 0, {}, {}, {1234, -77}, {1234, -77}},
                      SnapCase{"staysIn32Bits", 268435455, 1, {1000, -1000}, {}, {2147483647, -2147483647 - 1},
                               {2147483647, -2147483647 - 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridSnapTest, AViewWithoutDocumentOrPlaneLeavesThePoint) {
    FakeGridDocument document;
    ShiftedPlane plane({});
    GridRecord grid{&document, 1000, 1000};
    // Each round leaves out exactly one of the two, so a missing document and a missing plane are
    // each shown to be enough to refuse.
    for (bool withDocument : {false, true}) {
        FakeView view;
        view.document = withDocument ? &document : nullptr;
        view.plane = withDocument ? nullptr : &plane;
        GridIntPoint point{1499, 1};
        EXPECT_EQ(SnapPointToGrid(grid, view, point), nullptr);
        EXPECT_EQ(point.x, 1499);
    }
}

TEST(GridSnapTest, SnapCoordinateRoundsHalvesAwayFromZero) {
    EXPECT_EQ(SnapCoordinate(2.5, 1), 3);
    EXPECT_EQ(SnapCoordinate(-2.5, 1), -3);
    // A step that is not a number counts as 1, so a whole coordinate stays where it is.
    EXPECT_EQ(SnapCoordinate(7, NAN), 7);
}
