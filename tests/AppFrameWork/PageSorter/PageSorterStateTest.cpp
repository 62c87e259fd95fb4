/*
 * Runs the page sorter as a state of a real view, from entering it to leaving it by Escape or a
 * double click. The fixture registers the state factories, builds a three-page drawing and leaves
 * one box selected. The tests then enter the sorter state and send it mouse messages and commands.
 * They compare the sorter's own records with the pages of the document, which must agree after
 * each insertion, deletion, undo and redo. The sorter's manager exists only while the state is
 * active, so it has to be fetched after entering.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"

namespace {

// A view of a three-page drawing with one selected object, in the sorter.
class PageSorterState : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // The registry is shared by the whole process, so it is emptied before the states are
        // registered again.
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        // The draw states pass each factory to this callback, which moves its ownership on into
        // the state machine's own registration.
        RegisterDrawStateFactoriesWith([](const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
            RegisterStateFactory(id, std::move(factory));
        });
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        view = document->GetFirstQZView();
        ASSERT_NE(view, nullptr);
        // A blank document has one page, and two more after page 1 make three.
        ASSERT_TRUE(InsertPages(document, 1, false, 2));
        CDrawModel& model = *document->GetDrawModel();
        // The box is logged as a step of its own, after the pages. It is thus the newest undo step
        // when the sorter is entered, and the undo test relies on that.
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Box");
        NodeData box;
        box.objectType = OBJ_RECTANGLE;
        box.geometry.w = box.geometry.h = 10;
        object = model.CreateNode(model.GetActiveLayer(), box);
        TRALogTransaction(t);
        model.Select(object);
    }
    void TearDown() override {
        document = nullptr;
        view = nullptr;
        DocsTest::TearDown();
        // The active state machine is a global pointer, so it is reset once the fixture has been
        // torn down, and the factories are cleared after it.
        SMSetActiveStateMachine(nullptr);
        ClearStateFactories();
        StateFactoryRegistry::Instance().Clear();
    }
    // Gives null when the view is not showing the sorter, which the tests use to see that it has
    // closed.
    WPageImageMgr* Manager() { return ViewPageSorter::GetManager(view); }
    int Pages() { return document->GetDrawModel()->GetPageCount(); }
    // The middle of a page's image, wherever the view's width puts it.
    LPARAM ImageOf(int page) {
        // Pages count from 1 and cells from 0. Adding half the thumbnail size to the cell's corner
        // gives a point well inside the image.
        const POINT corner = PageSorterLayout::CellCorner(Manager()->GetGrid(), page - 1);
        const int half = Manager()->GetThumbnailSize() / 2;
        return MAKELPARAM(corner.x + half, corner.y + half);
    }
    void Send(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0) {
        // Goes straight to the state machine, without the view's own message handling. The Escape
        // test uses the view's dispatch instead.
        view->GetStateMachine().SendStateMessage(message, wParam, lParam, nullptr);
    }

    WQZDoc* document = nullptr;
    WQZView* view = nullptr;
    WNodeHandle object;
};

TEST_F(PageSorterState, EnteringShowsTheSorterAndEscapeGivesTheSelectionBack) {
    ASSERT_TRUE(view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId));
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(view->IsPageSorter());
    EXPECT_EQ(view->GetPageImageManager(), static_cast<IPageImageManager*>(Manager()));
    EXPECT_EQ(Manager()->GetRecordCount(), 3);
    EXPECT_EQ(document->GetDrawModel()->GetSelectionCount(), 0);
    // Key code 27 is Escape. Leaving this way must restore the selection that was emptied on
    // entering.
    view->DispatchViewMessage(WM_KEYDOWN, 27, 1);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_FALSE(view->IsPageSorter());
    EXPECT_EQ(view->GetStateMachine().GetActiveBaseState()->Identifier(), StateIds::kPick);
    EXPECT_TRUE(document->GetDrawModel()->IsSelected(object));
}

TEST_F(PageSorterState, PageCommandsActOnTheSorterAndUndoStaysWithinItsPageChanges) {
    ASSERT_TRUE(view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId));
    WPageImageMgr* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // The drawing's last step (the box) is no page change: undo stops above it.
    EXPECT_FALSE(manager->CanUndo());
    // The left click selects page 1 and the right click makes it the context page. The two are
    // kept apart because insertion uses the context page and deletion uses the selection.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, ImageOf(1));
    Send(WM_LBUTTONUP, 0, ImageOf(1));
    Send(WM_RBUTTONDOWN, MK_RBUTTON, ImageOf(1));
    Send(WM_RBUTTONUP, 0, ImageOf(1));
    EXPECT_EQ(manager->GetContextPage(), 1u);
    Send(34011);  // a page before the context page
    EXPECT_EQ(Pages(), 4);
    EXPECT_EQ(manager->GetRecordCount(), 4);
    Send(34012);  // the selected page goes
    EXPECT_EQ(Pages(), 3);
    EXPECT_EQ(manager->GetRecordCount(), 3);
    EXPECT_TRUE(manager->CanUndo());
    // The page count runs 3, 4, 3 for the insertion and deletion, then 4 and 3 again as both are
    // undone. The redo at the end brings back the insertion alone and gives 4.
    Send(33548);  // undo the deletion
    EXPECT_EQ(Pages(), 4);
    Send(33548);  // and the insertion
    EXPECT_EQ(Pages(), 3);
    EXPECT_FALSE(manager->CanUndo());
    // With only the box's step left, the undo command must do nothing, so the layer still has its
    // one child.
    Send(33548);  // the box stays
    EXPECT_EQ(document->GetDrawModel()->GetChildren(document->GetDrawModel()->GetActiveLayer()).size(), 1u);
    EXPECT_TRUE(manager->CanRedo());
    Send(33549);
    EXPECT_EQ(Pages(), 4);
    EXPECT_EQ(manager->GetRecordCount(), 4);
}

TEST_F(PageSorterState, DeletingEveryPageDoesNothing) {
    ASSERT_TRUE(view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId));
    // No page was clicked before, so the shifted click extends the selection from page 1.
    Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, ImageOf(3));  // shift: pages 1 to 3
    Send(WM_LBUTTONUP, MK_SHIFT, ImageOf(3));
    ASSERT_EQ(Manager()->GetSelectedCount(), 3);
    // A drawing must keep at least one page, so deleting the full selection changes nothing
    // instead of removing some of the pages.
    Send(34012);
    EXPECT_EQ(Pages(), 3);
}

TEST_F(PageSorterState, ADoubleClickOpensTheFirstSelectedPage) {
    ASSERT_TRUE(view->GetStateMachine().EnterState(CStateViewPageSorter::kStateId));
    // The point is worked out once, up front, because the double click closes the sorter and the
    // manager it is computed from is then gone.
    const LPARAM third = ImageOf(3);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, third);
    Send(WM_LBUTTONUP, 0, third);
    Send(WM_LBUTTONDBLCLK, 0, third);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(GetActivePageNumber(document), 3);
}

}  // namespace
