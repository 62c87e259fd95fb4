/*
 * Checks how a mode and a set of selection facts become a box record with its kind, handles,
 * centre and hints. Most tests build the facts by hand and pass them to Fill; the last takes them
 * from a real drawing through FactsFromModel. Within a test the display and its record are used
 * again on purpose, because a second Fill may keep what the first one left.
 */
#include <gtest/gtest.h>

#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"
#include "AppFunctionalCore/PickDisplay/STAPick.h"
#include "../../platform/Tools/ToolTestSupport.h"
#include "DocEngine/DrawModel.h"

namespace {

using namespace PickDisplay;

SelectionFacts Box(std::vector<WNodeHandle> nodes, int x1, int y1, int x2, int y2) {
    SelectionFacts facts;
    // Only the address matters: being static it is the same in each call, so two boxes count as
    // one document unless a test changes the pointer.
    static const int kDocument = 0;
    facts.document = &kDocument;  // one document for every call
    facts.nodes = std::move(nodes);
    facts.x1 = x1, facts.y1 = y1, facts.x2 = x2, facts.y2 = y2;
    return facts;
}

const WNodeHandle kA{1}, kB{2}, kC{3};

TEST(STAPickTest, OneObjectInScaleModeGetsItsBoxHandlesAndScaleHints) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    ASSERT_TRUE(display.Fill(kModeScale, Box({kA}, 0, 0, 100, 50), record));
    EXPECT_EQ(record.kind, kKindTransformable);
    EXPECT_EQ(record.mode, kModeScale);
    // The handles run from (x1, y2) along the y2 edge to (x2, y2), on to (x2, y1), back along the
    // y1 edge and up again, with the middle of each side between its corners.
    const std::array<BoxPoint, 8> handles{BoxPoint{0, 50},  BoxPoint{50, 50}, BoxPoint{100, 50}, BoxPoint{100, 25},
                                          BoxPoint{100, 0}, BoxPoint{50, 0},  BoxPoint{0, 0},    BoxPoint{0, 25}};
    EXPECT_EQ(record.handles, handles);
    EXPECT_EQ(record.centre, (BoxPoint{50, 25}));
    const KeySet& e = EdgeKeys(false);
    // Hint places count from 1 whereas handles count from 0; in scale mode the first eight share
    // one key.
    for (int place = 1; place <= 8; ++place) EXPECT_EQ(record.hints[size_t(place)], QvoString(e[0])) << place;
    EXPECT_EQ(record.hints[9], QvoString(e[11]));
    EXPECT_EQ(record.textFlow[0], BoxPoint{});
}

TEST(STAPickTest, SeveralObjectsInRotateModeGetTheRotateHints) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    ASSERT_TRUE(display.Fill(kModeRotate, Box({kA, kB}, -10, -20, 30, 40), record));
    const KeySet& e = EdgeKeys(false);
    EXPECT_EQ(record.kind, kKindTransformable);
    // Unlike in scale mode, the places checked here each have a key of their own.
    EXPECT_EQ(record.hints[1], QvoString(e[3]));
    EXPECT_EQ(record.hints[2], QvoString(e[1]));
    EXPECT_EQ(record.hints[7], QvoString(e[5]));
    EXPECT_EQ(record.hints[9], QvoString(e[7]));
    EXPECT_EQ(record.hints[13], QvoString(FixedKeys()[2]));
    // Midpoints with negative corners: (-10 + 30) / 2 = 10 and (-20 + 40) / 2 = 10.
    EXPECT_EQ(record.centre, (BoxPoint{10, 10}));
}

TEST(STAPickTest, RefusedRotationFallsBackToTheScaleBox) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    SelectionFacts facts = Box({kA}, 0, 0, 10, 10);
    facts.rotateAllowed = false;  // an OLE object that cannot rotate
    // Fill still succeeds; the record tells the mode really used, not the one asked for.
    ASSERT_TRUE(display.Fill(kModeRotate, facts, record));
    EXPECT_EQ(record.mode, kModeScale);
    EXPECT_EQ(record.hints[1], QvoString(EdgeKeys(false)[0]));
}

TEST(STAPickTest, TheRotationCentreIsKeptOnlyForTheSameSelection) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    ASSERT_TRUE(display.Fill(kModeRotate, Box({kA, kB}, 0, 0, 100, 100), record));
    record.centre = BoxPoint{7, 8};  // the user moved it
    ASSERT_TRUE(display.Fill(kModeRotate, Box({kA, kB}, 0, 0, 100, 100), record));
    EXPECT_EQ(record.centre, (BoxPoint{7, 8}));
    // Same first object, same count, but another selection: a fresh centre.
    ASSERT_TRUE(display.Fill(kModeRotate, Box({kA, kC}, 0, 0, 200, 100), record));
    EXPECT_EQ(record.centre, (BoxPoint{100, 50}));
    // The same nodes in another document do not keep it either.
    record.centre = BoxPoint{7, 8};
    SelectionFacts other = Box({kA, kC}, 0, 0, 200, 100);
    // Any address other than the one in Box stands for another document, as the pointer serves
    // only as an identity.
    other.document = &display;
    ASSERT_TRUE(display.Fill(kModeRotate, other, record));
    EXPECT_EQ(record.centre, (BoxPoint{100, 50}));
    // Scale mode always recentres.
    record.centre = BoxPoint{7, 8};
    // Nodes and document equal those of the last call, so the mode alone causes the new centre.
    ASSERT_TRUE(display.Fill(kModeScale, other, record));
    EXPECT_EQ(record.centre, (BoxPoint{100, 50}));
}

TEST(STAPickTest, ModesWithoutHandlesAndBadModes) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    ASSERT_TRUE(display.Fill(kModeNone, Box({kA}, 0, 0, 10, 10), record));
    EXPECT_EQ(record.kind, kKindNone);
    for (const QvoString& hint : record.hints) EXPECT_TRUE(hint.IsEmpty());
    // A marker value that a refused call must leave in place.
    record.kind = 42;
    EXPECT_FALSE(display.Fill(5, Box({kA}, 0, 0, 10, 10), record));
    EXPECT_FALSE(display.Fill(0, Box({kA}, 0, 0, 10, 10), record));
    EXPECT_EQ(record.kind, 42);  // untouched
}

TEST(STAPickTest, NothingSelectedLeavesOnlyMissingPoints) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    // A leftover of an earlier box; with no nodes it must be cleared, and the corners in the facts
    // are ignored.
    record.x2 = 5;
    ASSERT_TRUE(display.Fill(kModeScale, Box({}, 1, 2, 3, 4), record));
    EXPECT_EQ(record.x1 + record.y1 + record.x2 + record.y2, 0);
    for (const BoxPoint& p : record.handles) EXPECT_EQ(p, BoxPoint{});
    EXPECT_EQ(record.centre.x, kNoPoint);
}

TEST(STAPickTest, GuidelinesInRotateModeShowTheirOwnHints) {
    PickStateDisplay display;
    SelectionBoxRecord record;
    SelectionFacts facts = Box({kA}, 0, 0, 10, 0);
    facts.guideline = true;
    ASSERT_TRUE(display.Fill(kModeRotate, facts, record));
    EXPECT_TRUE(record.guideline);
    EXPECT_EQ(record.guidelineNode, kA);
    EXPECT_TRUE(record.hints[2].IsEmpty());  // no skewing a guideline
    EXPECT_EQ(record.hints[4], QvoString(FixedKeys()[1]));
    EXPECT_EQ(record.hints[8], QvoString(FixedKeys()[0]));
    // The same key as for ordinary objects in rotate mode; places 4 and 8 differ.
    EXPECT_EQ(record.hints[9], QvoString(EdgeKeys(false)[7]));
}

class PickFactsTest : public ::testing::Test, protected tools_test::ToolFixture {};

TEST_F(PickFactsTest, ARotatedObjectIsBoxedByItsTurnedBoundsAndCentredOnThem) {
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.w = 4, data.geometry.h = 2;
    data.matrix = MATRIX::FromRecord(0, -1, 10, 1, 0, 0);  // a quarter turn, moved by (10, 0)
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add");
    WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
    TRALogTransaction(t);
    model->Select(node);
    SelectionFacts facts = FactsFromModel(*model, &document);
    // The matrix maps (x, y) to (10 - y, x), so the 4 by 2 rectangle covers x from 8 to 10 and y
    // from 0 to 4.
    EXPECT_EQ((std::array<int, 4>{facts.x1, facts.y1, facts.x2, facts.y2}), (std::array<int, 4>{8, 0, 10, 4}));
    PickStateDisplay display;
    SelectionBoxRecord record;
    ASSERT_TRUE(display.Fill(kModeRotate, facts, record));
    EXPECT_EQ(record.centre, (BoxPoint{9, 2}));
    EXPECT_EQ(record.handles[0], (BoxPoint{8, 4}));
}

}  // namespace
