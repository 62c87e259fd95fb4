/*
 * Checks the data behind the toolbar items: when it is refreshed, which state each item has, and
 * how a page record is read from a document and applied to it. The fixture's manager holds the
 * info object, and both refresh and item states are asked for with that manager. The page tests
 * also watch the undo history, since a page change must be one step there and an unchanged page
 * must add none. The last test follows the reference count.
 */
#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class WTBItemsInfoTest : public DocumentInFrame {
protected:
    // The manager has to be declared before info, because members are initialised in this order
    // and info refers to the object the manager holds.
    WTBItemsMgr manager{WTBItemsInfo::Create()};
    WTBItemsInfo& info = *manager.Info();
};

TEST_F(WTBItemsInfoTest, RefreshRunsOnlyWhenItsStampMoved) {
    EXPECT_TRUE(info.Refresh(manager));
    EXPECT_FALSE(info.Refresh(manager));
    // Writing the value it already has does not count as a change, so the next refresh has nothing
    // to do.
    info.SetArtisticTextFlag(info.GetArtisticTextFlag());
    EXPECT_FALSE(info.Refresh(manager));
    info.SetArtisticTextFlag(!info.GetArtisticTextFlag());
    EXPECT_TRUE(info.Refresh(manager));
    document->GetDrawModel()->Select(box);
    EXPECT_TRUE(info.Refresh(manager));
    EXPECT_FALSE(info.Refresh(manager));
    application->SetActiveDocument(other);
    EXPECT_TRUE(info.Refresh(manager));
    // The four refreshes that returned true: the first one, the changed flag, the selection and
    // the other document. Those that returned false are not counted.
    EXPECT_EQ(info.GetUpdateCount(), 4u);
}

// Items that fit the selected box read 0 and the text items read 1. With no active document
// Outline reads 2.
TEST_F(WTBItemsInfoTest, ItemStatesFollowTheSelection) {
    document->GetDrawModel()->Select(box);
    info.UpdateItemStatesNow(manager);
    EXPECT_EQ(info.GetItemState(WTBItemsInfo::Outline), 0);
    EXPECT_EQ(info.GetItemState(WTBItemsInfo::URLInfo), 0);
    EXPECT_EQ(info.GetItemState(WTBItemsInfo::Text), 1);
    EXPECT_EQ(info.GetItemState(WTBItemsInfo::Envelope), 0);  // one shape takes an envelope
    EXPECT_EQ(info.GetItemState(WTBItemsInfo::FittedText), 1);
    application->SetActiveDocument(nullptr);
    info.UpdateItemStatesNow(manager);
    EXPECT_EQ(info.GetItemState(WTBItemsInfo::Outline), 2);
    EXPECT_EQ(manager.GetItemTargetForActiveView(kItemUnits), 1);
}

// 70 is the last type passed on as it is. The document accepts the higher types, as the assertion
// on SetPaperType shows; only the reported number becomes 0.
TEST_F(WTBItemsInfoTest, PaperTypesFrom71OnAreReportedAs0) {
    const std::pair<int, int> cases[] = {{70, 70}, {71, 0}, {200, 0}, {2, 2}};
    for (auto [type, reported] : cases) {
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kPageSetup);
        ASSERT_TRUE(document->GetDocPrefs().SetPaperType(type));
        ASSERT_TRUE(TRALogTransaction(step));
        EXPECT_EQ(GetPageSizeItemInfo(document).paperType, reported) << type;
    }
    // A record read from the document carries no change bits, so a caller has to set them before
    // applying it.
    EXPECT_EQ(GetPageSizeItemInfo(document).changeBits, 0u);
}

TEST_F(WTBItemsInfoTest, APageRecordChangesThePageAsOneStepOrNothing) {
    CTransactionMgr& history = *document->GetTransactionMgr();
    const size_t steps = history.GetUndoNames().size();
    // True means that nothing failed, not that something changed; the history size below tells the
    // two apart.
    EXPECT_TRUE(ApplyPageSizeItem(document, WPropPage{}));  // no change bits
    WPropPage same = GetPageSizeItemInfo(document);
    same.changeBits = kPageChangeSize | kPageChangeOrientation;
    // The record holds whole internal units, so the converted size loses its fraction here and
    // must still count as the page's own size.
    same.width = int(DocUnits::ToInternal(PAGE_GetPaperSize(document, PAGE_GetCurrentPage(document)).width));
    same.height = int(DocUnits::ToInternal(PAGE_GetPaperSize(document, PAGE_GetCurrentPage(document)).height));
    same.orientation = PAGE_GetPaperSize(document, PAGE_GetCurrentPage(document)).landscape ? 1 : 0;
    EXPECT_TRUE(ApplyPageSizeItem(document, same));  // the values it has
    EXPECT_EQ(history.GetUndoNames().size(), steps);
    WPropPage turned;
    turned.changeBits = kPageChangeOrientation;
    // Takes the opposite of the present orientation, so a change is needed whichever way the page
    // starts.
    turned.orientation = same.orientation ? 0 : 1;
    ASSERT_TRUE(ApplyPageSizeItem(document, turned));
    EXPECT_EQ(history.GetUndoNames().size(), steps + 1);
    EXPECT_EQ(PAGE_GetPaperSize(document, PAGE_GetCurrentPage(document)).landscape, turned.orientation == 1);
    EXPECT_EQ(GetPageSizeItemInfo(document).orientation, turned.orientation);  // the page's, read back

    // A predefined paper gives the page its size; the custom paper has none.
    WPropPage paper;
    paper.changeBits = kPageChangeType;
    paper.paperType = 6;
    PaperInfo a4;
    ASSERT_TRUE(CPaperTypeMgr::GetInstance().GetPaperInfoAt(6, a4));
    ASSERT_TRUE(ApplyPageSizeItem(document, paper));
    EXPECT_EQ(history.GetUndoNames().size(), steps + 2);
    // One unit of tolerance allows for rounding when the size is converted.
    EXPECT_NEAR(DocUnits::ToInternal(PAGE_GetPaperSize(document, PAGE_GetCurrentPage(document)).width), a4.width, 1);
    paper.paperType = CPaperTypeMgr::kCustomPaper;
    EXPECT_TRUE(ApplyPageSizeItem(document, paper));
    EXPECT_EQ(history.GetUndoNames().size(), steps + 2);
}

// The count goes from 1 after Create to 2 with the query, then back to 1 and to 0. The pointer
// must not be used after the last release.
TEST(WTBItemsInfoCount, TheOwnersReferenceSurvivesAQueryAndItsRelease) {
    WTBItemsInfo* info = WTBItemsInfo::Create();
    void* object = nullptr;
    ASSERT_EQ(info->QueryInterface(IID_IDrawToolbarItemsInfo, &object), S_OK);
    EXPECT_EQ(static_cast<IUnknown*>(object)->Release(), 1u);
    EXPECT_EQ(info->Release(), 0u);  // the owner's: the object goes
}

}  // namespace
