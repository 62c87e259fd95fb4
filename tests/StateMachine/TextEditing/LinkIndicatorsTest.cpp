#include "StateMachine/TextEditing/LinkIndicators.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"

namespace {

// A rectangular frame's corners, top-left first, clockwise.
LinkFramePoints Box(double left, double bottom, double right, double top) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true};
}

}  // namespace

TEST(LinkIndicators, EndpointsJoinTheFacingSides) {
    const LinkFramePoints out = Box(0, 0, 1000, 600);
    struct Case {
        const char* what;
        LinkFramePoints in;
        Math::Point from, to;
    } cases[] = {
        {"right", Box(2000, 0, 3000, 600), {1000, 300}, {2000, 300}},
        {"right and below", Box(2000, -1500, 3000, -1000), {1000, 300}, {2500, -1000}},
        {"right and above", Box(2000, 1000, 3000, 1500), {1000, 300}, {2500, 1000}},
        {"below", Box(0, -1500, 1000, -1000), {500, 0}, {500, -1000}},
        {"above", Box(0, 1000, 1000, 1500), {500, 600}, {500, 1000}},
        {"left", Box(-3000, 0, -2000, 600), {0, 300}, {-2000, 300}},
        {"left and below", Box(-3000, -1500, -2000, -1000), {0, 300}, {-2500, -1000}},
        {"overlapping", Box(500, 300, 1500, 900), {500, 600}, {1000, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ends = ComputeLinkEndpoints(out, c.in, true, true, std::nullopt);
        ASSERT_TRUE(ends);
        EXPECT_DOUBLE_EQ(ends->first.x, c.from.x);
        EXPECT_DOUBLE_EQ(ends->first.y, c.from.y);
        EXPECT_DOUBLE_EQ(ends->second.x, c.to.x);
        EXPECT_DOUBLE_EQ(ends->second.y, c.to.y);
    }
}

TEST(LinkIndicators, StubsTieBreaksAndShapes) {
    const LinkFramePoints out = Box(0, 0, 1000, 600), in = Box(2000, 0, 3000, 600);
    // Only one frame on the page: a stub from its side.
    auto ends = ComputeLinkEndpoints(out, in, true, false, std::nullopt);
    ASSERT_TRUE(ends);
    EXPECT_DOUBLE_EQ(ends->second.x, 1000 + kLinkStubLength);
    EXPECT_DOUBLE_EQ(ends->second.y, 300);
    ends = ComputeLinkEndpoints(out, in, false, true, std::nullopt);
    ASSERT_TRUE(ends);
    EXPECT_DOUBLE_EQ(ends->first.x, 2000 - kLinkStubLength);
    EXPECT_DOUBLE_EQ(ends->second.x, 2000);
    // The last link arrived where this one would leave: it leaves a third down the side.
    ends = ComputeLinkEndpoints(out, in, true, true, Math::Point{1000, 300});
    ASSERT_TRUE(ends);
    EXPECT_DOUBLE_EQ(ends->first.y, 400);
    // A shaped frame leaves from its first point furthest right.
    const LinkFramePoints triangle{{{0, 0}, {1000, 600}, {1000, 0}}, false};
    ends = ComputeLinkEndpoints(triangle, in, true, true, Math::Point{1000, 600});
    ASSERT_TRUE(ends);
    EXPECT_DOUBLE_EQ(ends->first.x, 1000);
    EXPECT_DOUBLE_EQ(ends->first.y, 600);
    // A visible frame without points has no link.
    EXPECT_FALSE(ComputeLinkEndpoints(LinkFramePoints{{}, true}, in, true, true, std::nullopt));
}

namespace {
class LinkIndicatorView : public ActiveViewTest {
protected:
    void TearDown() override {
        ClearLinkIndicators();
        ActiveViewTest::TearDown();
    }
    WNodeHandle Frame(double left, double bottom, double w, double h) {
        return CreateNewText(*document, Model().GetActiveLayer(), OBJ_PARAGRAPH_TEXT,
                             DocumentRect{left, bottom + h, left + w, bottom});
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
};
}  // namespace

TEST_F(LinkIndicatorView, ChainsOnThePageGetLinesAndOffPageFramesAStubWithTheirPage) {
    const WNodeHandle a = Frame(0, 0, 100000, 100000), b = Frame(300000, 0, 100000, 100000);
    // A single frame has no indicator.
    BuildLinkIndicators(*view, a);
    EXPECT_EQ(LinkIndicatorShapeCount(), 0u);
    ASSERT_TRUE(LogLinkTextFrames(*document, a, b));
    // A third frame on a second page.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kPageCreate);
    const WNodeHandle page = Model().InsertPage(1);
    ASSERT_TRUE(page);
    TRALogTransaction(t);
    WNodeHandle layer = Model().GetFirstChild(page);
    ASSERT_TRUE(layer);
    const WNodeHandle c = CreateNewText(*document, layer, OBJ_PARAGRAPH_TEXT, DocumentRect{0, 100000, 100000, 0});
    ASSERT_TRUE(LogLinkTextFrames(*document, b, c));
    const std::vector<LinkIndicatorRecord> records = BuildLinkIndicatorRecords(*view, a);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].label.empty());
    EXPECT_EQ(records[0].arrow.size(), 3u);
    EXPECT_TRUE(records[1].fromVisible);
    EXPECT_FALSE(records[1].toVisible);
    EXPECT_DOUBLE_EQ(records[1].to.x - records[1].from.x, kLinkStubLength);
    EXPECT_EQ(records[1].toPage, 2);
    EXPECT_NE(records[1].label.find(L"2"), std::wstring::npos);
    BuildLinkIndicators(*view, c);
    EXPECT_EQ(LinkIndicatorShapeCount(), 4u);  // two lines, two arrowheads
}

TEST_F(LinkIndicatorView, FramesCloserThanTheShortestLinkGetNone) {
    // The right side of the first lies 29000 units from the left side of the second.
    const WNodeHandle a = Frame(0, 0, 100000, 100000), b = Frame(129000, 0, 100000, 100000);
    ASSERT_TRUE(LogLinkTextFrames(*document, a, b));
    EXPECT_TRUE(BuildLinkIndicatorRecords(*view, a).empty());
    // The rubber band: to the middle of the left side for a pointer left of the frame.
    const std::optional<Math::Point> end = LinkRubberBandTarget(b, {0, 50000});
    ASSERT_TRUE(end);
    EXPECT_DOUBLE_EQ(end->x, 129000);
    EXPECT_DOUBLE_EQ(end->y, 50000);
}
