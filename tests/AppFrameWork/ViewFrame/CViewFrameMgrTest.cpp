/*
 * Exercises a frame window with a document's view inside it, from creation through scrolling,
 * painting, page tabs and timers to closing. The document owns the views and the frame gives one
 * of them its window; either may go first, so some tests close one side and look at what the other
 * still holds. The document also has a first view of its own, which serves wherever two views are
 * needed. Painting is checked by reading back pixels at places worked out from the zoom. Tabs are
 * synchronised by explicit update calls, which carry a choice from document to sheet or from sheet
 * to document.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/QZView/ViewWindowCalls.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "FramedViewTest.h"
#include "AppFrameWork/ViewFrame/FrameBehaviors.h"
#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "DocEngine/Containers.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TransactionKinds.h"
#include "AppFrameWork/ViewImage/PageBackgroundGeometry.h"
#include "AppFrameWork/ViewImage/ViewBackgroundColours.h"
#include "Win32/Paint.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// A document shown in a frame of 400 × 300 under a window of its own.
class ViewFrameTest : public FramedViewTest {
protected:
    // A box over the device rectangle as the view maps it now.
    void AddBoxOver(RECT device, std::uint32_t fill) {
        // The device rectangle is converted once, with the zoom of this moment. A test that reads
        // the pixels back must set its scale before calling this, or the box ends up elsewhere.
        CDrawModel* model = document->GetDrawModel();
        model->BeginChanges();
        model->CreateNode(model->GetActiveLayer(), BoxOver(device, fill));
        model->EndChanges();
    }
    void HidePage(int page) {
        CDrawModel* model = document->GetDrawModel();
        model->BeginChanges();
        model->ModifyData(model->GetPage(page), [](NodeData& d) { d.flags |= NODE_HIDDEN; });
        model->EndChanges();
    }
    // Asks the tab view each time, because editing a roll-over puts another sheet in place of the
    // page tabs; a stored pointer would go on naming the old one.
    Framework::WSheetTabWnd* Sheet() const { return frame->GetTabView()->GetSheetTabWnd(); }

};

TEST_F(ViewFrameTest, TheFrameMakesTheDocumentsViewInsideItself) {
    bool listed = false;
    // The view must be in the document's own list, since the document and not the frame keeps it
    // alive.
    for (const auto& each : document->GetViews()) listed |= each.get() == view;
    EXPECT_TRUE(listed);
    EXPECT_EQ(view->GetFrameManager(), frame.get());
    EXPECT_EQ(frame->GetQZView(), view);
    EXPECT_EQ(::GetParent(view->GetViewHandle()), frame->GetSafeHwnd());
    int width = 0, height = 0;
    view->GetClientSize(&width, &height);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    // The window's creation started the tools and set the bars' range.
    EXPECT_GE(view->GetStateMachine().GetStackDepth(), 1);
    int low = -1, high = -1;
    ASSERT_TRUE(::GetScrollRange(frame->GetScrollBarHandle(SB_HORZ), SB_CTL, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 10000);
    // The new view shows its page's top-left corner 16 pixels inside; the
    // first size of the window keeps it there.
    const ZoomRect page = ActivePageRect(*document->GetDrawModel());
    const DevicePoint corner = view->GetZoom().DocumentToDevice({page.left, page.top});
    EXPECT_EQ(corner.x, 16);
    EXPECT_EQ(corner.y, 16);
}

TEST_F(ViewFrameTest, TheFramesBarsFollowTheZoomAndTheirScrollsPanTheView) {
    HWND bar = frame->GetScrollBarHandle(SB_VERT);
    ASSERT_NE(bar, nullptr);
    SCROLLINFO before;
    before.fMask = SIF_ALL;
    ::GetScrollInfo(bar, SB_CTL, &before);
    ASSERT_TRUE(view->ZoomIn());
    SCROLLINFO zoomed;
    zoomed.fMask = SIF_ALL;
    ::GetScrollInfo(bar, SB_CTL, &zoomed);
    // At twice the zoom the window covers a smaller part of the document, so the thumb's page size
    // shrinks.
    EXPECT_LT(zoomed.nPage, before.nPage);
    EXPECT_GT(zoomed.nPage, 0u);
    // A line down from the bar moves the view down a tenth of its height.
    int width = 0, height = 0;
    view->GetClientSize(&width, &height);
    const double top = view->GetZoom().GetOrigin().y;
    ::SendMessageW(view->GetViewHandle(), WM_VSCROLL, 1, LPARAM(bar));
    // Document y grows upwards, so scrolling down lowers the origin. The step is rounded to whole
    // pixels before it is converted: a client height of 254 gives 25 pixels, divided by the scale
    // of zoom 2.
    EXPECT_NEAR(top - view->GetZoom().GetOrigin().y, std::lround(height * 0.1) / DocUnits::ScaleAtZoom(2), 1e-9_px);
}

TEST_F(ViewFrameTest, ClosingTheDocumentClosesItsViewsAndTheirWindows) {
    HWND window = view->GetViewHandle();
    ASSERT_TRUE(::IsWindow(window));
    ASSERT_TRUE(document->Close(0));
    // Closing destroyed both objects, so the fixture's pointers are cleared here and nothing later
    // can use them.
    document = nullptr;
    view = nullptr;
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(frame->GetQZView(), nullptr);
}

TEST_F(ViewFrameTest, ADocumentBindingOfAnotherTypeIsAFault) {
    CViewFrameMgr other;
    // A binding that holds an int is a programming error and throws, while a manager without a
    // binding answers null. Callers have to handle the null but not the wrong type.
    other.SetDocumentBinding(QvoUtils::Any(42));
    EXPECT_THROW(other.GetBoundDocument(), std::bad_cast);
    CViewFrameMgr empty;
    EXPECT_EQ(empty.GetBoundDocument(), nullptr);
}

TEST_F(ViewFrameTest, AViewWindowOutsideAFrameIsRefused) {
    // The view gets a plain parent window instead of a frame, so creation returns null and leaves
    // the view without a window.
    WQZView loose(document);
    EXPECT_EQ(CreateViewWindowIn(loose, parent), nullptr);
    EXPECT_EQ(loose.GetViewWindow(), nullptr);
}

TEST_F(ViewFrameTest, ClosingTheFrameHandsActivationToTheDocumentsOtherView) {
    view->Activate();
    ASSERT_EQ(GetActiveQZView(), view);
    WQZView* other = document->GetFirstQZView();
    ASSERT_NE(other, view);
    // Destroying the frame takes the view's window with it, but the view stays alive in the
    // document. That is why it can still be asked for its window and frame manager, which must
    // both be null by then.
    frame.reset();
    EXPECT_EQ(GetActiveQZView(), other);
    EXPECT_EQ(view->GetViewWindow(), nullptr);
    EXPECT_EQ(view->GetFrameManager(), nullptr);
}

TEST_F(ViewFrameTest, TheViewPaintsPageBorderShadowAndShapesThroughItsImage) {
    // At a quarter zoom the page's corner comes to (4, 4); the Letter page
    // (8.5 × 11 inches) is 204 pixels wide.
    ASSERT_TRUE(view->GetZoom().SetScale(DocUnits::ScaleAtZoom(0.25)));
    const ZoomRect page = ActivePageRect(*document->GetDrawModel());
    const DevicePoint corner = view->GetZoom().DocumentToDevice({page.left, page.top});
    const DevicePoint far = view->GetZoom().DocumentToDevice({page.right, page.bottom});
    ASSERT_EQ(corner.x, 4);
    ASSERT_EQ(far.x, 4 + 204);
    AddBoxOver({10, 10, 60, 60}, 0x3366CC);
    view->InvalidateView();
    const WindowPixels pixels = SnapshotPixels(view->GetViewHandle());
    ASSERT_GT(pixels.width, far.x + 12);
    const COLORREF desktop = kViewDesktopColour;
    // A COLORREF has red in its low byte, while the snapshot holds red in the high one, so the
    // bytes are swapped before comparing: 0x00CC6633 becomes 0x3366CC.
    auto rgb = [](COLORREF c) { return (std::uint32_t(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    EXPECT_EQ(pixels.At(2, 2), rgb(desktop));
    EXPECT_EQ(pixels.At(corner.x, 100), rgb(ViewImage::PageBorderColour()));
    // The right edge is exclusive: with far.x at 208 the last border pixel is 207, the shadow is
    // met at 210 and the desktop again at 219.
    EXPECT_EQ(pixels.At(far.x - 1, 100), rgb(ViewImage::PageBorderColour()));
    EXPECT_EQ(pixels.At(far.x + 2, 100), rgb(ViewImage::PageShadowColour(desktop, false)));
    // Inside the page but outside the box, which ends at 60, so this must be bare white paper.
    EXPECT_EQ(pixels.At(150, 150), 0xFFFFFFu);
    EXPECT_EQ(pixels.At(35, 35), 0x3366CCu);
    EXPECT_EQ(pixels.At(far.x + 11, 100), rgb(desktop));
}

TEST_F(ViewFrameTest, TheViewFollowsItsPagesSizeAndItsUndo) {
    CDrawModel& model = *document->GetDrawModel();
    const double before = view->GetZoom().GetExtentRect().Width();
    const PageProperties wide{20_in, 10_in, true};
    ASSERT_TRUE(LogPageSizeTransaction(document, model.GetActivePage(), wide));
    // The scroll bars reach over the wider page, and zoom to page fits it.
    EXPECT_GE(view->GetZoom().GetExtentRect().Width(), before + 11.5_in);
    ASSERT_TRUE(view->ZoomToPage());
    int width = 0, height = 0;
    view->GetClientSize(&width, &height);
    const ZoomRect page = ActivePageRect(model);
    const DevicePoint a = view->GetZoom().DocumentToDevice({page.left, page.top});
    const DevicePoint b = view->GetZoom().DocumentToDevice({page.right, page.bottom});
    // The fit leaves a margin on both sides, given as a fraction of the page's width, so the page
    // gets the client width divided by 1 plus twice that fraction. One pixel is allowed for
    // rounding the two corners.
    EXPECT_NEAR(b.x - a.x, width / (1 + 2 * WZoomManager::kFitMargin), 1.0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(b.y, height);
    // The wide page's border and paper where the view shows it.
    const WindowPixels pixels = SnapshotPixels(view->GetViewHandle());
    auto rgb = [](COLORREF c) { return (std::uint32_t(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    const int middle = (a.y + b.y) / 2;
    const std::uint32_t border = rgb(ViewImage::PageBorderColour());
    EXPECT_EQ(pixels.At(a.x - 2, middle), rgb(kViewDesktopColour));
    EXPECT_TRUE(pixels.At(a.x - 1, middle) == border || pixels.At(a.x, middle) == border);  // within the rounding
    EXPECT_EQ(pixels.At((a.x + b.x) / 2, middle), 0xFFFFFFu);

    // Undone, the page and the scroll extent (the page and a tenth of the
    // client on each side) are the Letter page's again.
    ASSERT_TRUE(TRAUndo(document));
    const ZoomRect letter = ActivePageRect(model);
    EXPECT_DOUBLE_EQ(letter.Width(), 8.5_in);
    // The extent adds width / 10 whole pixels on each side, converted to document units at the
    // current scale. That is still the scale chosen for the wide page, as the undo does not zoom
    // back.
    EXPECT_NEAR(view->GetZoom().GetExtentRect().Width(), letter.Width() + 2 * (width / 10) / view->GetZoom().GetScale(),
                1e-6_px);
}

TEST_F(ViewFrameTest, AnObjectChangeRedrawsItsBoxAndNoMore) {
    AddBoxOver({40, 40, 80, 80}, 0x3366CC);
    // Painting validates the window. Without it the whole client area would still be waiting for a
    // repaint, and the update rectangle would say nothing about the object.
    SnapshotPixels(view->GetViewHandle());  // everything painted
    CDrawModel* model = document->GetDrawModel();
    const WNodeHandle node = model->GetLastChild(model->GetActiveLayer());
    view->InvalidateForObjectChange(0, &node);
    RECT update{};
    ASSERT_TRUE(::GetUpdateRect(view->GetViewHandle(), &update, FALSE));
    EXPECT_LE(update.left, 40);
    EXPECT_LE(update.top, 40);
    // One pixel beyond the box's edge at 80 must be included, and the upper limit of 100 shows
    // that the redraw stays close to the object.
    EXPECT_GE(update.right, 81);
    EXPECT_GE(update.bottom, 81);
    EXPECT_LT(update.right, 100);
    // This kind of change is not limited to the object's box: the update area now begins at the
    // left edge and reaches past 200, though the node is the same.
    view->InvalidateForObjectChange(7, &node);
    ASSERT_TRUE(::GetUpdateRect(view->GetViewHandle(), &update, FALSE));
    EXPECT_EQ(update.left, 0);
    EXPECT_GT(update.right, 200);
}

TEST_F(ViewFrameTest, AnUnchangedClientAreaKeepsTheCentreAndNoSizeDividesNothing) {
    int width = 0, height = 0;
    view->GetClientSize(&width, &height);
    ASSERT_TRUE(view->ZoomIn());
    const ZoomPoint centre = view->GetZoom().GetZoomCenter();
    view->OnWindowSize(width, height);
    EXPECT_NEAR(view->GetZoom().GetZoomCenter().x, centre.x, 1e-9_px);
    EXPECT_NEAR(view->GetZoom().GetZoomCenter().y, centre.y, 1e-9_px);
    EXPECT_DOUBLE_EQ(view->GetZoom().GetScale(), DocUnits::ScaleAtZoom(2));
    // Called twice on purpose: the first call goes from a real size to none, the second starts
    // from none. A ratio of old and new size would divide by zero in the second, and the scale
    // must survive both.
    view->OnWindowSize(0, 0);
    view->OnWindowSize(0, 0);
    EXPECT_DOUBLE_EQ(view->GetZoom().GetScale(), DocUnits::ScaleAtZoom(2));
}

TEST_F(ViewFrameTest, HiddenPagesGetNoTabAndTabsMapToTheShownPages) {
    ASSERT_TRUE(InsertPages(document, 1, false, 4));
    // Empty names make the tabs fall back to their default text, which the check below reads.
    for (int page = 1; page <= 5; ++page) ASSERT_TRUE(RenamePage(document, page, L""));
    HidePage(2);
    HidePage(3);
    frame->UpdateTabs();
    // Pages 1, 4 and 5 remain, on tabs 0, 1 and 2. An unnamed tab is numbered by its place among
    // the shown pages, so page 5 reads Page3.
    ASSERT_EQ(Sheet()->GetItemCount(), 3);
    EXPECT_EQ(Sheet()->GetItemText(2).ToUtf8(), "Page3");
    // The active page 4 is the second tab, not tab "4 - 1".
    ASSERT_TRUE(SetActivePageNumber(document, 4));
    frame->UpdateTabs();
    EXPECT_EQ(Sheet()->GetCurSel(), 1);
    // Picking the third tab goes to page 5.
    Sheet()->SetCurSel(2);
    // The same call now works in the other direction: the sheet's selection was changed and not
    // the document's page, so the document follows the tab.
    frame->UpdateTabs();
    EXPECT_EQ(GetActivePageNumber(document), 5);
}

TEST_F(ViewFrameTest, ANamedPageShowsItsNameOnItsTab) {
    ASSERT_TRUE(RenamePage(document, 1, L"Cover"));
    frame->UpdateTabs();
    EXPECT_EQ(Sheet()->GetItemText(0), L"1: Cover");
}

TEST_F(ViewFrameTest, TabDragsAndInsertButtonsActOnPages) {
    EXPECT_EQ(frame->GetTabBehavior()->DoPageTabMoveOrCopy(0, 0, 8), 0);
    WDrawInsertPageAfterBehavior after(*frame);
    EXPECT_EQ(after.Insert(0xFFFFFFFFu), 1);
    EXPECT_EQ(PAGE_GetNumPages(document), 2);
    // Two pages plus the maximum less 3 leave room for exactly one more, so the next insertion
    // succeeds and the one after it must return 0.
    ASSERT_TRUE(InsertPages(document, 2, false, CDrawModel::kMaxPages - 3));
    ASSERT_EQ(PAGE_GetNumPages(document), CDrawModel::kMaxPages - 1);
    EXPECT_TRUE(after.IsAvailable());
    EXPECT_EQ(after.Insert(0xFFFFFFFFu), 1);
    EXPECT_FALSE(after.IsAvailable());
    EXPECT_EQ(after.Insert(0xFFFFFFFFu), 0);
    EXPECT_EQ(PAGE_GetNumPages(document), CDrawModel::kMaxPages);
}

TEST_F(ViewFrameTest, HidingTheCornerButtonRestoresTheCornersOwnProcedure) {
    HWND corner = frame->GetSizeBox();
    ASSERT_NE(corner, nullptr);
    const LONG_PTR subclassed = ::GetWindowLongPtrW(corner, GWLP_WNDPROC);
    frame->HideCornerButton();
    const LONG_PTR own = ::GetWindowLongPtrW(corner, GWLP_WNDPROC);
    // A different value shows that the corner was subclassed while its button was visible.
    EXPECT_NE(own, subclassed);
    frame->ShowCornerButton();
    EXPECT_EQ(::GetWindowLongPtrW(corner, GWLP_WNDPROC), subclassed);
    frame->HideCornerButton();
    // The second round matters: showing the button again must save the corner's own procedure once
    // more, or hiding it would restore the wrong one.
    EXPECT_EQ(::GetWindowLongPtrW(corner, GWLP_WNDPROC), own);
}

TEST_F(ViewFrameTest, ViewTimersReplaceTheirNamesakeAndStopOnlyWhatRuns) {
    int first = 0, second = 0;
    EXPECT_EQ(view->StartViewTimer(5, 100, [&] { ++first; }), 5u);
    // Reusing id 5 replaces the callback instead of adding a second timer, so firing it by hand
    // runs only the later one.
    EXPECT_EQ(view->StartViewTimer(5, 100, [&] { ++second; }), 5u);
    view->OnViewTimer(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The result tells whether something was stopped: 0 for an id that was never started, 1 for
    // the running one.
    EXPECT_EQ(view->StopViewTimer(6), 0);
    EXPECT_EQ(view->StopViewTimer(5), 1);
    EXPECT_FALSE(view->IsViewTimerRunning(5));
}

TEST_F(ViewFrameTest, SerialNumbersDifferAndFlagBWaitsForThePageSorter) {
    EXPECT_NE(view->GetViewSerialNumber(), document->GetFirstQZView()->GetViewSerialNumber());
    view->SetPageSorter(true);
    view->SetStateFlagB(true);
    // The request made in page sorter mode is dropped and not remembered, so the flag has to be
    // set again after that mode ends.
    EXPECT_FALSE(view->GetStateFlagB());
    view->SetPageSorter(false);
    view->SetStateFlagB(true);
    EXPECT_TRUE(view->GetStateFlagB());
}

TEST_F(ViewFrameTest, TheTabTitleDoublesAmpersandsAndNumbersTheViews) {
    document->SetTitle(L"Salt & Pepper");
    view->UpdateFrameTabText(2);
    // The document has its first view and this one.
    EXPECT_EQ(frame->GetTabTitle().ToUtf8(), "Salt && Pepper:2");
    EXPECT_EQ(frame->GetTabTooltip().ToUtf8(), "Salt && Pepper:2");
}

// Counts one application event.
class EventCount {
public:
    explicit EventCount(const wchar_t* name) : m_name(name) {
        // The broadcaster keeps a delegate bound to this object's address, so a counter must not
        // be copied or moved while it listens.
        IAppEventBroadcaster::GetInstance().AddListener<>(m_name, QvoUtils::Delegate<void()>::FromMember(this, &EventCount::On));
    }
    ~EventCount() {
        // The delegate is built again from the same object and member to name the listener to
        // remove. Left in place, it would call into a destroyed counter on the next event.
        IAppEventBroadcaster::GetInstance().RemoveListener<>(m_name, QvoUtils::Delegate<void()>::FromMember(this, &EventCount::On));
    }
    void On() { ++count; }
    int count = 0;

private:
    QvoString m_name;
};

TEST_F(ViewFrameTest, OnlyAChangeOfTheActiveViewIsAnnounced) {
    view->Activate();
    // Created after the first activation, so that only later changes are counted.
    EventCount changes(L"ActiveViewChange");
    view->Activate();
    EXPECT_EQ(changes.count, 0);
    document->GetFirstQZView()->Activate();
    EXPECT_EQ(changes.count, 1);
}

TEST_F(ViewFrameTest, AWireframeViewDrawsOutlinesOnlyAndEachChangeIsAnnounced) {
    ASSERT_TRUE(view->GetZoom().SetScale(DocUnits::ScaleAtZoom(0.25)));
    AddBoxOver({10, 10, 60, 60}, 0x3366CC);
    EventCount changes(L"ViewQualityChange");
    view->SetViewQuality(1);
    // A repeated value is no change: it must neither raise the count above 1 nor overwrite the
    // previous quality, which stays 3.
    view->SetViewQuality(1);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(view->GetPreviousViewQuality(), 3);
    const WindowPixels pixels = SnapshotPixels(view->GetViewHandle());
    ASSERT_GT(pixels.width, 60);
    EXPECT_EQ(pixels.At(35, 35), 0xFFFFFFu) << "no fill in wireframe";
    view->SetViewQuality(3);
    EXPECT_EQ(SnapshotPixels(view->GetViewHandle()).At(35, 35), 0x3366CCu);
}

TEST_F(ViewFrameTest, ThePageSorterHidesTheTabsAndTheImageUntilItGoes) {
    view->ShowPageSorter();
    EXPECT_TRUE(view->IsPageSorterShown());
    // The size the sorter starts with when no zoom level was chosen.
    EXPECT_EQ(view->GetPageSorterThumbnailSize(), 250);
    EXPECT_FALSE(frame->GetTabView()->TabsShown());
    view->HidePageSorter();
    EXPECT_FALSE(view->IsPageSorterShown());
    EXPECT_TRUE(frame->GetTabView()->TabsShown());
}

}  // namespace

namespace {

TEST_F(ViewFrameTest, EditingARollOverShowsItsStateTabsAndTheButtonFinishes) {
    CDrawModel* model = document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.w = data.geometry.h = 1_in;
    const WNodeHandle shape = model->CreateNode(model->GetActiveLayer(), data);
    TRALogTransaction(t);
    model->ReplaceSelection({shape});
    // Works on the selection and leaves the new roll-over selected, which is how the next line
    // gets its node.
    ASSERT_TRUE(DocumentRollOvers::Create(*document));
    const WNodeHandle rollover = model->GetFirstSelected();
    // Kept to compare addresses later: editing must bring in a different sheet, and finishing must
    // bring back this very one.
    Framework::WSheetTabWnd* pages = Sheet();
    ASSERT_TRUE(DocumentRollOvers::StartEdit(*document));
    ASSERT_NE(Sheet(), pages);  // the strip's own sheet, a child of the tab view
    EXPECT_EQ(::GetParent(Sheet()->GetSafeHwnd()), frame->GetTabView()->GetSafeHwnd());
    ASSERT_EQ(Sheet()->GetItemCount(), 3);
    EXPECT_EQ(Sheet()->GetItemText(1), L"Over");
    EXPECT_EQ(Sheet()->GetCurSel(), 0);
    // Picking the shown state's tab changes nothing; another switches.
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    // Tab 0 is already the shown state, so an update must not log a transaction; otherwise merely
    // refreshing the tabs would fill the undo history.
    frame->GetTabView()->GetTabBehavior()->Update();
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), steps);
    Sheet()->SetCurSel(2);
    frame->GetTabView()->GetTabBehavior()->Update();
    // Tab 2 is the down state, the last of the three tabs. The update changes the document's
    // roll-over and keeps the sheet's selection there.
    EXPECT_EQ(RO_GetActive_MouseState(*model, rollover), RO_STATE_DOWN);
    EXPECT_EQ(Sheet()->GetCurSel(), 2);
    // The status button finishes the roll-over's editing; the page tabs return.
    frame->GetTabView()->ClickStatusButton();
    EXPECT_EQ(GetEditContentsLevel(*model), -1);
    EXPECT_EQ(Sheet(), pages);
}

TEST_F(ViewFrameTest, AContainerLevelShowsOnlyTheButton) {
    CDrawModel* model = document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData group;
    group.treeType = TREE_GROUP;
    group.objectType = OBJ_GROUP;
    // The property makes this group a container whose contents can be edited; the rectangle
    // created under it gives it something to edit.
    group.properties.edit()[kContainerProperty] = L"1";
    const WNodeHandle container = model->CreateNode(model->GetActiveLayer(), group);
    NodeData frameData;
    frameData.objectType = OBJ_RECTANGLE;
    model->CreateNode(container, frameData);
    TRALogTransaction(t);
    model->ReplaceSelection({container});
    ASSERT_TRUE(EditContentsLevels::StartEditContents(*document));
    // A container has no states to choose from, so the sheet is empty and the status button is the
    // way out used here; the level of -1 afterwards means that no contents are being edited.
    EXPECT_EQ(Sheet()->GetItemCount(), 0);
    frame->GetTabView()->ClickStatusButton();
    EXPECT_EQ(GetEditContentsLevel(*model), -1);
}

}  // namespace
