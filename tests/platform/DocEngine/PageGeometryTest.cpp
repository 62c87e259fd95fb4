/*
 * Checks how a page's stored size and orientation become the shown size, a rectangle centred on
 * the origin, and undo steps. Sizes go in through LogPageSizeTransaction for one page or through
 * CDocPrefs for the document's default page, and come back through PageRect, ActivePageRect and
 * PageOrigin. A page without a size of its own follows the default kept at the model's root, so
 * changing the default moves its edges.
 */
#include "DocEngine/PageGeometry.h"

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "UnitLiterals.h"

namespace {

using namespace unit_literals;

void ExpectRect(const ZoomRect& r, double left, double top, double right, double bottom) {
    EXPECT_DOUBLE_EQ(r.left, left);
    EXPECT_DOUBLE_EQ(r.top, top);
    EXPECT_DOUBLE_EQ(r.right, right);
    EXPECT_DOUBLE_EQ(r.bottom, bottom);
}

// The orientation turns the size: landscape puts the longer side across.
struct TurnCase {
    // Width, height and whether the page is landscape, as stored.
    PageProperties page;
    double width, height;
};

class PageTurn : public ::testing::TestWithParam<TurnCase> {};

// In the last two cases the stored width is already the longer side: 11 x 8.5 in stays so in
// landscape and becomes 8.5 x 11 in in portrait. The flag picks which side lies across and does
// not just swap the two.
TEST_P(PageTurn, TheShownSizeFollowsTheOrientation) {
    const TurnCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ShownPageSize(c.page).x, c.width);
    EXPECT_DOUBLE_EQ(ShownPageSize(c.page).y, c.height);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PageTurn,
                         ::testing::Values(TurnCase{{8.5_in, 11_in, false}, 8.5_in, 11_in},
                                           TurnCase{{8.5_in, 11_in, true}, 11_in, 8.5_in},
                                           TurnCase{{11_in, 8.5_in, true}, 11_in, 8.5_in},
                                           TurnCase{{11_in, 8.5_in, false}, 8.5_in, 11_in}));

class PageGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        // Adds a second page after page 1; clearing the history then lets the tests count their
        // own steps.
        ASSERT_TRUE(InsertPages(&document, 1, false, 1));
        document.GetTransactionMgr()->ClearHistory();
    }
    CDrawModel& Model() { return *document.GetDrawModel(); }
    CDrawlibDoc document;
};

TEST_F(PageGeometry, EveryPageIsCentredOnTheOriginAtItsOwnSize) {
    // The document's default page, a Letter page, for pages without a size.
    ExpectRect(PageRect(Model(), Model().GetPage(1)), -4.25_in, 5.5_in, 4.25_in, -5.5_in);
    // 4 x 6 in shown in landscape is 6 x 4 in, so the edges lie 3 in and 2 in from the centre.
    // Page 1 must not follow.
    ASSERT_TRUE(LogPageSizeTransaction(&document, Model().GetPage(2), {4_in, 6_in, true}));
    ExpectRect(PageRect(Model(), Model().GetPage(2)), -3_in, 2_in, 3_in, -2_in);
    ExpectRect(PageRect(Model(), Model().GetPage(1)), -4.25_in, 5.5_in, 4.25_in, -5.5_in);
    // The origin is the lower left corner.
    EXPECT_DOUBLE_EQ(PageOrigin(Model(), Model().GetPage(2)).x, -3_in);
    EXPECT_DOUBLE_EQ(PageOrigin(Model(), Model().GetPage(2)).y, -2_in);
    ASSERT_TRUE(SetActivePageNumber(&document, 2));
    ExpectRect(ActivePageRect(Model()), -3_in, 2_in, 3_in, -2_in);
}

TEST_F(PageGeometry, ASizeOrOrientationChangeIsOneUndoStep) {
    CTransactionMgr& undo = *document.GetTransactionMgr();
    const WNodeHandle page = Model().GetPage(1);
    const PageProperties before = Model().GetPageSize(page);
    const PageProperties a5{148 * DocUnits::FromMillimetres(1), 210 * DocUnits::FromMillimetres(1), false};
    ASSERT_TRUE(LogPageSizeTransaction(&document, page, a5));
    ASSERT_TRUE(LogPageSizeTransaction(&document, page, {a5.width, a5.height, true}));
    // Newest first. The second change kept the stored width and height and turned the flag, so it
    // is named for the orientation.
    EXPECT_EQ(undo.GetUndoNames(), (std::vector<QvoString>{L"Page Orientation", L"Page Size"}));
    // The same again is no step.
    EXPECT_TRUE(LogPageSizeTransaction(&document, page, {a5.width, a5.height, true}));
    EXPECT_EQ(undo.GetUndoNames().size(), 2u);

    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(Model().GetPageSize(page), a5);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(Model().GetPageSize(page), before);
    ASSERT_TRUE(TRARedo(&document));
    EXPECT_EQ(Model().GetPageSize(page), a5);
}

TEST_F(PageGeometry, RefusedSizesAndNodesThatAreNoPageChangeNothing) {
    const WNodeHandle page = Model().GetPage(1);
    const PageProperties before = Model().GetPageSize(page);
    // One has no width, the other a negative height.
    for (const PageProperties& bad : {PageProperties{0, 1_in, false}, PageProperties{1_in, -1_in, false}})
        EXPECT_FALSE(LogPageSizeTransaction(&document, page, bad));
    EXPECT_FALSE(LogPageSizeTransaction(&document, Model().GetActiveLayer(), {1_in, 1_in, false}));
    EXPECT_FALSE(LogPageSizeTransaction(nullptr, page, {1_in, 1_in, false}));
    EXPECT_EQ(Model().GetPageSize(page), before);
    EXPECT_TRUE(document.GetTransactionMgr()->GetUndoNames().empty());
}

TEST_F(PageGeometry, ADocumentsPreferencesKeepItsDefaultPage) {
    CDocPrefs prefs(document);
    // Preferences count in internal units, the page in document units; both describe the same
    // Letter size.
    EXPECT_EQ(prefs.GetPageWidth(), 8.5 * kInternalUnitsPerInch);
    EXPECT_EQ(prefs.GetPageHeight(), 11 * kInternalUnitsPerInch);
    // Outside a transaction the document's page does not change.
    EXPECT_FALSE(prefs.SetPageSize(4 * kInternalUnitsPerInch, 6 * kInternalUnitsPerInch));
    TRANSACTION* t = TRACreateTransaction(&document, PageTransactionKind::kPageSetup, L"Page Setup");
    // Both changes fall into one transaction, so a single undo brings back the size and the
    // orientation.
    ASSERT_TRUE(prefs.SetPageSize(4 * kInternalUnitsPerInch, 6 * kInternalUnitsPerInch));
    ASSERT_TRUE(prefs.SetLandscape(true));
    ASSERT_TRUE(TRALogTransaction(t));
    // Page 1 has no size of its own, so its rectangle follows the root's new one.
    EXPECT_EQ(Model().GetPageSize(Model().GetRoot()), (PageProperties{4_in, 6_in, true}));
    ExpectRect(PageRect(Model(), Model().GetPage(1)), -3_in, 2_in, 3_in, -2_in);
    EXPECT_TRUE(prefs.GetLandscape());
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(prefs.GetPageWidth(), 8.5 * kInternalUnitsPerInch);
    EXPECT_FALSE(prefs.GetLandscape());

    // The application's defaults keep their own.
    CDocPrefs defaults;
    // Preferences made without a document accept a size outside a transaction and leave the
    // document's 8.5 in width alone.
    EXPECT_TRUE(defaults.SetPageSize(5 * kInternalUnitsPerInch, 7 * kInternalUnitsPerInch));
    EXPECT_EQ(defaults.GetPageWidth(), 5 * kInternalUnitsPerInch);
    EXPECT_EQ(prefs.GetPageWidth(), 8.5 * kInternalUnitsPerInch);
}

}  // namespace
