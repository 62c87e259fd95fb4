/*
 * Feeds hand-made boxes and guidelines to the alignment search and checks the offsets, the records
 * and the final point. A search runs in a fixed order: Begin takes the request and settings, the
 * Visit calls add candidates, FindSpacing compares the gaps once all boxes are known, and Resolve
 * turns the best offsets into a point. Most cases go through RunCase, which starts from one common
 * request and lets each case change it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "DocEngine/Guidelines.h"
#include "snapping/AlignmentGuides/AlignmentSearch.h"

namespace {

// The best offset of an axis for which no candidate came within reach.
constexpr std::int64_t kNone = AlignmentGuides::kNone;

// The moving rectangle of most cases: 50 wide, 100 high, at the origin (y up).
constexpr RECT kMoving{0, 100, 50, 0};

// One row of the offset table. The best offset is signed: it is what must be added to the moving
// rectangle, so a positive one goes right or up.
struct OffsetCase {
    const char* name;
    std::function<void(AlignmentSettings&, AlignmentRequest&)> setUp;
    std::vector<RECT> boxes;  // visited in this order, with ids 1, 2, ...
    int kind;                 // the list checked
    std::vector<std::uint64_t> targets;
    std::int64_t best;  // of the kind's axis (the angle distance for kind 8)
};

// The cursor sits in the middle of the rectangle. With a radius of 20, its left side at 0 reaches
// targets from -20 to 20.
AlignmentRequest MovingRequest() {
    AlignmentRequest request;
    request.moving = kMoving;
    request.cursor = {25, 50};
    request.radius = 20;
    request.marginX = request.marginY = 100;
    return request;
}

// Spacing is switched off before setUp runs, so gaps between the boxes add no records unless a
// case switches it on again. The rotation is given to every box alike.
CAlignmentSearch RunCase(const OffsetCase& c, double rotation = 0) {
    AlignmentSettings settings;
    settings.on = true;
    settings.spacing = false;
    AlignmentRequest request = MovingRequest();
    c.setUp(settings, request);
    CAlignmentSearch search;
    search.Begin(request, settings);
    std::uint64_t id = 1;
    for (const RECT& box : c.boxes) search.VisitObject(id++, box, rotation);
    search.FindSpacing();
    return search;
}

// The kind is the index of the list, and the targets come out in the order the list holds them, so
// the expected ids are sensitive to order.
std::vector<std::uint64_t> Targets(const CAlignmentSearch& search, int kind) {
    std::vector<std::uint64_t> targets;
    for (const auto& record : search.GetLists()[kind]) targets.push_back(record->target);
    return targets;
}

// Leaves the centre lines out, so that only edges can fill the lists.
auto NoCentres = [](AlignmentSettings& s, AlignmentRequest&) { s.edgesToCenter = false; };

// The left side is at 0, so a box starting at 3 gives offset 3. A record 5 units behind the best
// stays (3 and 8), one 12 behind goes (3 and 15). In the first spacing case the boxes are 143 -
// 120 = 23 apart and the nearer is 70 - 50 = 20 away, so the rectangle moves by -3. In the centred
// case the gaps are 30 and 34, and moving by 2 makes both 32.
const OffsetCase kOffsetCases[] = {
    {"EdgesThreeAndEightUnitsAwayShowTogether", NoCentres, {{3, 1000, 1003, 900}, {8, 2000, 2008, 1900}}, AlignLeft, {1, 2}, 3},
    {"AnEdgeFifteenUnitsAwayIsDropped", NoCentres, {{3, 1000, 1003, 900}, {15, 2000, 2015, 1900}}, AlignLeft, {1}, 3},
    {"ANearerEdgeFoundLaterEmptiesTheList", NoCentres, {{15, 2000, 2015, 1900}, {3, 1000, 1003, 900}}, AlignLeft, {2}, 3},
    {"BeyondTheRadiusNothingEnters", NoCentres, {{25, 1000, 1025, 900}}, AlignLeft, {}, kNone},
    {"AnOffsetOfExactlyTheRadiusEnters", NoCentres, {{20, 1000, 1020, 900}}, AlignLeft, {1}, 20},
    {"OffsetsAcrossTheWholeRangeDoNotWrapRoundToNear",
     [](AlignmentSettings& s, AlignmentRequest& r) {
         // The box's right edge minus the moving left side is 4294967294. In 32 bits that would
         // wrap to -2, well inside the radius, so the difference has to be taken in a wider type.
         s.edgesToCenter = false, r.moving = RECT{-2147483647, 100, -2147483600, 0}, r.cursor = {-2147483640, 50};
     },
     {{2147483600, 1000, 2147483647, 900}}, AlignLeft, {}, kNone},
    {"CentreLinesAlign", [](AlignmentSettings&, AlignmentRequest&) {}, {{-975, 1000, 1029, 900}}, AlignCentreX, {1}, 2},
    {"MarginsOnlyWhenNotSnappingToMarginsOnly",
     [](AlignmentSettings& s, AlignmentRequest&) { s.useMargins = true, s.marginsOnly = false; },
     {{-500, 1000, -95, 900}, {2, 3000, 1002, 2900}}, AlignLeft, {1}, 5},
    {"MarginsBesideEdgesWithSnapToMarginsOnly",
     [](AlignmentSettings& s, AlignmentRequest&) { s.useMargins = true, s.edgesToCenter = false; },
     {{-500, 1000, -95, 900}, {2, 3000, 1002, 2900}}, AlignLeft, {1, 2}, 5},
    {"AnInsideMarginOfAWideObject",
     [](AlignmentSettings& s, AlignmentRequest&) { s.useMargins = true, s.outsideMarginsX = false, s.insideMarginsX = true; },
     {{-96, 1000, 200, 900}}, AlignLeft, {1}, 4},
    {"NoInsideMarginOfAnObjectNarrowerThanTheMargin",
     [](AlignmentSettings& s, AlignmentRequest&) {
         // The box is 90 wide and the margin 100, so an inside margin would lie beyond its far
         // side. Edges are off as well, because the right edge at -6 is within the radius and
         // could enter the list by itself.
         s.useMargins = true, s.outsideMarginsX = false, s.insideMarginsX = true, s.edgesToEdges = s.edgesToCenter = false;
     },
     {{-96, 1000, -6, 900}}, AlignLeft, {}, kNone},
    {"TheDraggedTopMatchesAHeight",
     [](AlignmentSettings&, AlignmentRequest& r) {
         // The cursor drags the top while the bottom stays at the reference point. The box is 2000
         // - 1897 = 103 high and the rectangle 100, so the top goes up by 3.
         r.reference = POINT{0, 0}, r.cursor = {50, 100}, r.options.heightMatching = true;
     },
     {{1000, 2000, 1100, 1897}}, AlignHeight, {1}, 3},
    {"TheDraggedBottomMatchesAHeight",
     [](AlignmentSettings&, AlignmentRequest& r) {
         // Here the top is fixed and the bottom is dragged, so the same 3 units of height need a
         // negative offset.
         r.reference = POINT{50, 100}, r.cursor = {0, 0}, r.options.heightMatching = true;
     },
     {{1000, 2000, 1100, 1897}}, AlignHeight, {1}, -3},
    {"EqualSpacingToTheRight",
     [](AlignmentSettings& s, AlignmentRequest& r) { s.spacing = true, r.radius = 10; },
     {{70, 100, 120, 0}, {143, 100, 193, 0}}, AlignLeft, {1}, -3},
    {"EqualSpacingAbove",
     [](AlignmentSettings& s, AlignmentRequest& r) { s.spacing = true, r.radius = 10; },
     {{0, 150, 50, 120}, {0, 193, 50, 173}}, AlignBottom, {1}, -3},
    {"CentredBetweenTwoNeighbours",
     [](AlignmentSettings& s, AlignmentRequest& r) { s.spacing = true, r.radius = 10; },
     {{-80, 100, -30, 0}, {84, 100, 134, 0}}, AlignLeft, {2}, 2},
};

// gtest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const OffsetCase& c, std::ostream* out) { *out << c.name; }

class AlignmentOffsets : public testing::TestWithParam<OffsetCase> {};

}  // namespace

TEST_P(AlignmentOffsets, GiveTheBestOffsetAndTheRecordsNearIt) {
    const OffsetCase& c = GetParam();
    const CAlignmentSearch search = RunCase(c);
    EXPECT_EQ(Targets(search, c.kind), c.targets);
    EXPECT_EQ(AlignmentGuides::IsXKind(c.kind) ? search.GetBestX() : search.GetBestY(), c.best);
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AlignmentOffsets, testing::ValuesIn(kOffsetCases),
                         [](const testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

TEST(AlignmentSearchTest, MarginRecordsKeepTheirMarginAndSide) {
    const OffsetCase c{"", [](AlignmentSettings& s, AlignmentRequest&) { s.useMargins = true, s.marginsOnly = false; },
                       {{-500, 1000, -95, 900}}, AlignLeft, {}, 0};
    // The outside margin lies at -95 + 100 = 5, within reach of the left side at 0.
    const CAlignmentSearch search = RunCase(c);
    ASSERT_EQ(search.GetLists()[AlignLeft].size(), 1u);
    const auto* margin = dynamic_cast<const CAlignmentSnapMargin*>(search.GetLists()[AlignLeft][0].get());
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(margin->margin, 100);
    EXPECT_TRUE(margin->outside);
}

TEST(AlignmentSearchTest, AnAngleMatchesALineFromTheReferencePoint) {
    // Without a moving rectangle only the angle can give an offset. The line leaves the origin at
    // 30°, and the nearest point on it to the cursor is about (1001.15, 578.01).
    const OffsetCase c{"",
                       [](AlignmentSettings&, AlignmentRequest& r) {
                           r.moving.reset(), r.reference = POINT{0, 0}, r.cursor = {1000, 580}, r.options.angleMatching = true;
                       },
                       {{5000, 9000, 6000, 8000}}, AlignRotation, {1}, 2};
    const CAlignmentSearch search = RunCase(c, std::numbers::pi / 6);
    EXPECT_EQ(Targets(search, AlignRotation), c.targets);
    EXPECT_EQ(search.GetBestAngle(), 2);  // 2.29 units off the 30° line, truncated
    // The offset leads to the line's foot: (1000, 580) + (1, -2) lies on it to a unit.
    EXPECT_EQ(search.GetBestX(), 1);
    EXPECT_EQ(search.GetBestY(), -2);

    // Behind the reference point the line gives nothing.
    const OffsetCase behind{"",
                            [](AlignmentSettings&, AlignmentRequest& r) {
                                r.moving.reset(), r.reference = POINT{0, 0}, r.cursor = {-1000, -580},
                                r.options.angleMatching = true;
                            },
                            {{5000, 9000, 6000, 8000}}, AlignRotation, {}, 0};
    EXPECT_EQ(RunCase(behind, std::numbers::pi / 6).GetBestAngle(), kNone);
}

TEST(AlignmentSearchTest, AVerticalGuidelineAlignsTheNearerEdge) {
    AlignmentSettings settings;
    AlignmentRequest request = MovingRequest();
    request.guidelineEdges = true;
    CAlignmentSearch search;
    search.Begin(request, settings);
    // The line at 53 is 3 from the right side at 50 but 53 from the left side, beyond the radius.
    // The slanted one visited after it must add nothing to either axis.
    GUIDEENTRY vertical;
    vertical.first = {53, 0}, vertical.second = {53, 254000};
    search.VisitGuideline(WNodeHandle(), vertical);
    GUIDEENTRY slanted;
    slanted.first = {0, 0}, slanted.second = {1, 1};
    search.VisitGuideline(WNodeHandle(), slanted);
    EXPECT_EQ(search.GetLists()[AlignRight].size(), 1u);
    EXPECT_EQ(search.GetBestX(), 3);
    EXPECT_EQ(search.GetBestY(), kNone);
}

TEST(AlignmentSearchTest, ObjectsOutOfViewTakeNoPart) {
    // The left edge is only 3 units off, but the box lies at 900 to 1000, above the visible area
    // that ends at 200.
    const OffsetCase c{"", [](AlignmentSettings&, AlignmentRequest& r) { r.visibleArea = RECT{-100, 200, 100, -100}; },
                       {{3, 1000, 1003, 900}}, AlignLeft, {}, kNone};
    EXPECT_EQ(RunCase(c).GetBestX(), kNone);
}

TEST(AlignmentSearchTest, OnceSixNeighboursAreCountedEachWalkLooksAtOneBox) {
    // A box far left, then two to the right spaced as the moving rectangle
    // could be: the walk to the right meets the left box first, so it finds
    // the spacing only while the count of neighbours allows a second box.
    auto spacedRight = [](int boxesAbove) {
        AlignmentSettings settings;
        settings.on = true;
        AlignmentRequest request = MovingRequest();
        request.radius = 10;
        CAlignmentSearch search;
        search.Begin(request, settings);
        std::uint64_t id = 1;
        // These boxes raise the count of neighbours without standing in the row to the right.
        for (int i = 0; i < boxesAbove; ++i) search.VisitObject(id++, RECT{0, 200 + 100 * i, 50, 150 + 100 * i}, 0);
        for (const RECT& box : {RECT{-500, 100, -450, 0}, RECT{70, 100, 120, 0}, RECT{143, 100, 193, 0}})
            search.VisitObject(id++, box, 0);
        search.FindSpacing();
        int spaced = 0;
        // The boxes above share the left side at 0 and so put edge records into the same list. The
        // cast counts the spacing records alone.
        for (const auto& record : search.GetLists()[AlignLeft])
            spaced += dynamic_cast<const CAlignmentSnapIntelligentSpace*>(record.get()) != nullptr;
        return spaced;
    };
    EXPECT_EQ(spacedRight(0), 1);
    EXPECT_EQ(spacedRight(6), 0);
}

TEST(AlignmentResolveTest, APointWithinTheRadiusKeepsTheGuidesAway) {
    const CAlignmentSearch base = RunCase(kOffsetCases[0]);
    CAlignmentSearch search = base;
    // The callback would accept any point, so the refusal comes from the first argument alone. The
    // records stay in their lists.
    EXPECT_FALSE(search.Resolve(true, [](POINT) { return true; }));
    EXPECT_EQ(search.GetLists()[AlignLeft].size(), 2u);
}

TEST(AlignmentResolveTest, BothOffsetsMoveTheCursorTogether) {
    // Each box serves one axis: the first gives 3 across, the second 4 up from its top at 104. Its
    // bottom at -5 is 5 away, so the top wins.
    const OffsetCase c{"", NoCentres, {{3, 1000, 1003, 900}, {2000, 104, 3000, -5}}, AlignLeft, {}, 0};
    CAlignmentSearch search = RunCase(c);
    ASSERT_EQ(search.GetBestY(), 4);
    EXPECT_TRUE(search.Resolve(false, [](POINT) { return true; }));
    EXPECT_EQ(search.GetResult().x, 25 + 3);
    EXPECT_EQ(search.GetResult().y, 50 + 4);
    EXPECT_FALSE(search.GetLists()[AlignLeft].empty());
    EXPECT_FALSE(search.GetLists()[AlignTop].empty());
}

TEST(AlignmentResolveTest, WhenOnlyTheXPointWinsTheYGuidesGo) {
    const OffsetCase c{"", NoCentres, {{3, 1000, 1003, 900}, {2000, 104, 3000, -5}}, AlignLeft, {}, 0};
    CAlignmentSearch search = RunCase(c);
    // This refuses any point moved up or down, such as (28, 54), and leaves (28, 50), which uses
    // the X offset alone.
    EXPECT_TRUE(search.Resolve(false, [](POINT p) { return p.y == 50; }));
    EXPECT_EQ(search.GetResult().x, 28);
    EXPECT_FALSE(search.GetLists()[AlignLeft].empty());
    EXPECT_TRUE(search.GetLists()[AlignTop].empty());

    CAlignmentSearch lost = RunCase(c);
    EXPECT_FALSE(lost.Resolve(false, [](POINT) { return false; }));
    // When no point is accepted, the lists are emptied on both axes, so no guide is left to show.
    for (const auto& list : lost.GetLists()) EXPECT_TRUE(list.empty());
}
