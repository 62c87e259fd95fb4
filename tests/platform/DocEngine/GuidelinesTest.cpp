/*
 * Checks guidelines from the arithmetic of their angles up to whole documents. The first tests
 * need no document: they pin down how degrees become integer millionths and how those integers
 * decide a guideline's kind. The others work on a new document, where each guideline added is an
 * undo step of its own, and cover entries, listing order, modification, layer style, storage as
 * XML and clipping to the page. Since adding leaves steps behind, tests that count steps first
 * note how many there are.
 */
#include <gtest/gtest.h>
#include "Math/Rounding.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/PresetGuidelines.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "Math/Units.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// A value of 0.0000005 degrees is half a millionth and becomes 1, its negative becomes -1, and
// 0.0000004 becomes 0. A billion degrees would be 10^15 millionths, beyond 32 bits, so the result
// stops at the nearest limit instead of wrapping round.
TEST(GuidelinesTest, DegreesBecomeMillionthsRoundedHalfAwayFromZero) {
    const struct {
        double degrees;
        std::int32_t millionths;
    } cases[] = {
        {0.0000005, 1},         {-0.0000005, -1},        {0.0000004, 0},     {90.0, 90000000},
        {-90.0, -90000000},     {12.3456785, 12345679},  {1e9, INT32_MAX},   {-1e9, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(Math::RoundToMillionths(c.degrees), c.millionths) << c.degrees;
}

// The comparison is exact, with no tolerance: 90000000 is vertical, but one millionth more is
// slanted. Half turns in either direction count as horizontal, and 270 degrees as vertical.
TEST(GuidelinesTest, TheKindFollowsExactMultiplesOfTheAxes) {
    const struct {
        std::int32_t angle;
        GUIDELINE_TYPE type;
    } cases[] = {
        {0, GUIDELINE_HORIZONTAL},           {180000000, GUIDELINE_HORIZONTAL}, {-180000000, GUIDELINE_HORIZONTAL},
        {90000000, GUIDELINE_VERTICAL},      {-90000000, GUIDELINE_VERTICAL},   {270000000, GUIDELINE_VERTICAL},
        {45000000, GUIDELINE_SLANTED},       {90000001, GUIDELINE_SLANTED},     {1, GUIDELINE_SLANTED},
    };
    for (const auto& c : cases) EXPECT_EQ(GUIGetGuidelineType(c.angle), c.type) << c.angle;
}

class GuidelineDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(document.OnNewDocument()); }

    CDrawModel& Model() { return *document.GetDrawModel(); }
    // Wraps the creation in its own transaction, so one Undo removes exactly one guideline.
    WNodeHandle Add(const WNodeHandle& layer, double x, double y, double angle) {
        TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_GUIDELINE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.angle = angle;
        const WNodeHandle node = Model().CreateNode(layer, data);
        TRALogTransaction(step);
        return node;
    }

    CDrawlibDoc document;
};

TEST_F(GuidelineDocumentTest, AnEntryHoldsTheAngleInMillionthsAndTwoPointsAnInchApart) {
    const WNodeHandle node = Add(GetGuidesLayer(Model()), 100, 200, 90);
    const std::optional<GUIDEENTRY> entry = GetGuideEntry(Model(), node);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->angle, 90000000);
    EXPECT_EQ(entry->first, (GuidePoint{100, 200}));
    // At 90 degrees the second point lies straight above the first: y grows by one inch in
    // internal units, and x must stay exactly 100.
    EXPECT_EQ(entry->second, (GuidePoint{100, 200 + static_cast<std::int32_t>(kInternalUnitsPerInch)}));
    EXPECT_FALSE(GetGuideEntry(Model(), GetGuidesLayer(Model())));  // no guideline
}

TEST_F(GuidelineDocumentTest, AllGuidelinesListTheMasterPageFirst) {
    // The guideline on the page is created first but has to be listed second, which shows that the
    // order does not follow creation.
    const WNodeHandle onPage = Add(Model().GetActiveLayer(), 0, 0, 0);
    const WNodeHandle onMaster = Add(GetGuidesLayer(Model()), 0, 5, 0);
    Add(Model().GetActiveLayer(), 0, 0, 0);
    const std::vector<WNodeHandle> all = GetAllGuidelines(Model());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], onMaster);
    EXPECT_EQ(all[1], onPage);
}

TEST_F(GuidelineDocumentTest, TheModifyStepTurnsMovesAndRestylesExactlyOnce) {
    const WNodeHandle node = Add(GetGuidesLayer(Model()), 0, 1000, 0);
    const WNodeHandle box = [&] {
        TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        const WNodeHandle made = Model().CreateNode(Model().GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        TRALogTransaction(step);
        return made;
    }();
    // Both nodes are selected because the modify step works on the whole selection, which here
    // mixes a guideline with an ordinary object.
    Model().Select(node);
    Model().Select(box);
    const size_t steps = document.GetTransactionMgr()->GetUndoNames().size();
    // Holds a move of (0, 500), a centre of (0, 1000) and a quarter turn in radians. The
    // guideline's point is the centre, so turning leaves it in place and the move takes it to (0,
    // 1500), while its angle goes from 0 to 90000000. Applying the step twice would change both
    // results.
    GuidelineTransformValues turn{{0, 500}, {0, 1000}, 3.14159265358979323846 / 2};
    ASSERT_TRUE(LogTypedTransaction(&document, TransactionKind::kGuidelineModify, 0, TransactionIid::kGuidelineModify,
                                    turn, 0, Model().GetSelection()));
    ASSERT_TRUE(LogTypedTransaction(&document, TransactionKind::kGuidelineModify, 0, TransactionIid::kGuidelineModify,
                                    GuidelinePenPatternValues{5}, 0, Model().GetSelection()));
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), steps + 2);
    EXPECT_EQ(GetGuideEntry(Model(), node)->angle, 90000000);
    EXPECT_EQ(GetGuideEntry(Model(), node)->first, (GuidePoint{0, 1500}));
    EXPECT_EQ(GetGuidelinePenPattern(Model(), node), 5);
    EXPECT_FALSE(Model().GetData(box)->matrix.IsIdentity());  // the rest of the selection goes along

    // Steps are undone in reverse order: the pattern first, then the turn and move, which must
    // restore the guideline and the box together.
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(GetGuidelinePenPattern(Model(), node), kDefaultGuidelinePattern);  // the layer's again
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(GetGuideEntry(Model(), node)->angle, 0);
    EXPECT_EQ(GetGuideEntry(Model(), node)->first, (GuidePoint{0, 1000}));
    EXPECT_TRUE(Model().GetData(box)->matrix.IsIdentity());
}

TEST_F(GuidelineDocumentTest, TheGuidesLayerStyleIsOneStepAndSurvivesTheFile) {
    const WNodeHandle layer = GetGuidesLayer(Model());
    const WNodeHandle node = Add(layer, 0, 0, 30);
    EXPECT_EQ(GetDefaultLineStyleForGuidelineLayer(&document), kDefaultGuidelinePattern);
    EXPECT_EQ(GetDefaultGuidelineColor(&document), kDefaultGuidelineColor);
    const size_t steps = document.GetTransactionMgr()->GetUndoNames().size();
    ASSERT_TRUE(LogLayerStyle(&document, layer, true, 1));
    ASSERT_TRUE(LogLayerColor(&document, layer, true, 0x123456));
    ASSERT_TRUE(LogLayerColor(&document, layer, true, 0x123456));  // equal: no step
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), steps + 2);
    EXPECT_EQ(GetGuidelinePenPattern(Model(), node), 1);
    // The guideline gets pattern 5 of its own while its layer has 1. Both must survive the file
    // separately, and the guideline's own value wins.
    Model().Select(node);
    LogTypedTransaction(&document, TransactionKind::kGuidelineModify, 0, TransactionIid::kGuidelineModify,
                        GuidelinePenPatternValues{5}, 0, Model().GetSelection());
    Model().DeselectAll();

    // Reading gives a separate model, so the document and its undo steps remain for the checks at
    // the end.
    const NativeXmlReadResult read = DrawModelFromXml(DrawModelToXml(Model(), {}));
    ASSERT_TRUE(read.model) << read.error;
    const WNodeHandle readLayer = GetGuidesLayer(*read.model);
    EXPECT_EQ(read.model->GetData(readLayer)->layer.get().linePattern, 1);
    EXPECT_EQ(read.model->GetData(readLayer)->layer.get().guideColor, 0x123456u);
    const std::vector<WNodeHandle> readGuidelines = GetAllGuidelines(*read.model);
    ASSERT_EQ(readGuidelines.size(), 1u);
    EXPECT_EQ(GetGuidelinePenPattern(*read.model, readGuidelines[0]), 5);
    EXPECT_EQ(GetGuideEntry(*read.model, readGuidelines[0])->angle, 30000000);

    // Three steps are undone: the guideline's pattern, the layer's colour and the layer's style.
    // Creating the guideline is not undone, so node can still be used below.
    ASSERT_TRUE(TRAUndo(&document));
    ASSERT_TRUE(TRAUndo(&document));
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(GetDefaultLineStyleForGuidelineLayer(&document), kDefaultGuidelinePattern);
    EXPECT_EQ(GetDefaultGuidelineColor(&document), kDefaultGuidelineColor);
    EXPECT_FALSE(LogLayerStyle(&document, node, true, 1));  // no layer
}

TEST_F(GuidelineDocumentTest, ClippingMovesBothPointsToThePageEdges) {
    Math::Point a{0, 0}, b{1, 1};
    ASSERT_TRUE(GUIClipPointsToPageSize(Model(), a, b));
    EXPECT_NE(a.x, b.x);
    // Both points have the same y, so they describe a horizontal line far above the page. It never
    // meets the page, so the call returns false and leaves the points as they were.
    Math::Point far1{1e9, 1e9}, far2{1e9 + 1, 1e9};
    EXPECT_FALSE(GUIClipPointsToPageSize(Model(), far1, far2));
    EXPECT_EQ(far1.x, 1e9);  // kept
}

}  // namespace
