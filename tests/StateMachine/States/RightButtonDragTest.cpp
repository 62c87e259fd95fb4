#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "StatesViewTest.h"
#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "Component/MenuMgr.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/CStateRMBDrag.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/DragDrop.h"
#include "Win32/Messages.h"

namespace {

// An ellipse in a view; the drag's nested loop runs the scripted pointer
// steps, one a pump step, as the console's lines would.
class RightButtonDragTest : public StatesViewTest {
protected:
    void SetUp() override {
        StatesViewTest::SetUp();
        ellipse = Add(OBJ_ELLIPSE, RECT{100, 100, 160, 160});
        model->ReplaceSelection({});
        QvoWin32::SetDragLoopPump([this] {
            if (steps.empty()) return false;
            std::function<void()> step = std::move(steps.front());
            steps.pop_front();
            step();
            return true;
        });
    }
    void TearDown() override {
        QvoWin32::SetDragLoopPump({});
        QvoComponent::MenuMgr::SetChooser({});
        StatesViewTest::TearDown();
    }
    // The pointer inside the loop, over the view.
    void Then(UINT message, POINT p) {
        steps.push_back([this, message, p] { QvoWin32::FeedDragPointer(view->GetViewHandle(), message, MK_RBUTTON, p); });
    }
    double Pixels(int n) const { return view->DeviceToDocument(n, 0).x - view->DeviceToDocument(0, 0).x; }
    size_t Objects() const { return model->GetChildren(model->GetActiveLayer()).size(); }
    std::optional<DocumentRect> Box(size_t i) const {
        return ObjectBounds(*model, model->GetChildren(model->GetActiveLayer()).at(i));
    }
    WNodeHandle ellipse;
    std::deque<std::function<void()>> steps;
};

struct DropCase {
    const char* name;
    UINT choice;          // the drop menu's answer
    bool escape;          // the drag is cancelled before the release
    size_t objects;       // after the drop
    int movedBy;          // how far the first object moved (device pixels, x)
    const wchar_t* undo;  // the step's undo name; empty: no step
};

TEST_F(RightButtonDragTest, TheDropMenuMovesCopiesOrCancelsEachAsOneStep) {
    const DropCase cases[] = {
        {"move", DropMenuCommand::kMove, false, 1, 60, L"Move"},
        {"copy", DropMenuCommand::kCopy, false, 2, 0, L"Copy Objects"},
        {"cancel", DropMenuCommand::kCancel, false, 1, 0, L""},
        {"escape", DropMenuCommand::kCopy, true, 1, 0, L""},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QvoString> undoBefore = document->GetTransactionMgr()->GetUndoNames();
        const DocumentRect before = *Box(0);
        QvoComponent::MenuMgr::SetChooser([&](const auto&, POINT) { return c.choice; });
        const POINT press{130, 130}, drop{190, 130};
        if (c.escape) steps.push_back([] { QvoWin32::CancelDragLoop(); });
        Then(WM_MOUSEMOVE, drop);
        Then(WM_RBUTTONUP, drop);
        Send(WM_RBUTTONDOWN, MK_RBUTTON, press);
        EXPECT_EQ(Top(), CStateRMBDrag::kStateId);
        // The first move past the threshold starts the drag, which returns at the release.
        Send(WM_MOUSEMOVE, MK_RBUTTON, POINT{press.x + 10, press.y});
        EXPECT_FALSE(QvoWin32::IsDragLoopRunning());
        EXPECT_NE(Top(), CStateRMBDrag::kStateId);
        steps.clear();
        ASSERT_EQ(Objects(), c.objects);
        EXPECT_NEAR(Box(0)->left - before.left, Pixels(c.movedBy), 1);
        const std::vector<QvoString> undo = document->GetTransactionMgr()->GetUndoNames();
        if (*c.undo == 0) {
            EXPECT_EQ(undo, undoBefore);
            continue;
        }
        ASSERT_EQ(undo.size(), undoBefore.size() + 1);
        EXPECT_EQ(undo.front(), QvoString(c.undo));  // the next to undo first
        if (c.objects == 2) { EXPECT_NEAR(Box(1)->left - before.left, Pixels(60), 1); }
        document->OnUndo();
        EXPECT_EQ(Objects(), 1u);
        EXPECT_NEAR(Box(0)->left, before.left, 1e-6);
    }
}

TEST_F(RightButtonDragTest, AReleaseWithoutDragSelectsAndHandsTheReleaseOn) {
    const POINT press{130, 130};
    Send(WM_RBUTTONDOWN, MK_RBUTTON, press);
    Send(WM_MOUSEMOVE, MK_RBUTTON, POINT{press.x + 1, press.y + 1});  // within the threshold
    EXPECT_EQ(Top(), CStateRMBDrag::kStateId);
    Send(WM_RBUTTONUP, 0, press);
    EXPECT_NE(Top(), CStateRMBDrag::kStateId);
    EXPECT_TRUE(model->IsSelected(ellipse));
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), 1u);  // only the ellipse's creation
}

// A resume (the press ended without a drag) always leaves: a state kept on
// the stack would start a drag at the next move.
TEST_F(RightButtonDragTest, AResumeLeavesSoTheNextMoveStartsNoDrag) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, POINT{130, 130});
    ASSERT_EQ(Top(), CStateRMBDrag::kStateId);
    view->GetStateMachine().SendStateMessage(SM_RESUME, 0, 0, nullptr);
    EXPECT_NE(Top(), CStateRMBDrag::kStateId);
    Then(WM_RBUTTONUP, POINT{190, 130});
    Send(WM_MOUSEMOVE, MK_RBUTTON, POINT{190, 130});
    EXPECT_EQ(steps.size(), 1u);  // no drag loop ran
    EXPECT_EQ(Objects(), 1u);
}

TEST_F(RightButtonDragTest, EmptySpaceOrALockedObjectLeavesAtOnce) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, POINT{300, 250});
    EXPECT_NE(Top(), CStateRMBDrag::kStateId);
    EXPECT_TRUE(model->GetSelection().empty());
    TRANSACTION* lock = TRACreateTransaction(document, 1, L"Lock");
    model->ModifyData(ellipse, [](NodeData& d) { d.flags |= NODE_LOCKED; });
    TRALogTransaction(lock);
    Send(WM_RBUTTONDOWN, MK_RBUTTON, POINT{130, 130});
    EXPECT_NE(Top(), CStateRMBDrag::kStateId);
    EXPECT_TRUE(model->GetSelection().empty());
}

TEST(DragLoopTest, NeedsAPumpAndRunsOneDragAtATime) {
    struct NoData : IDataObject {} data;
    DWORD effect = 7;
    EXPECT_EQ(DoDragDrop(&data, 3, &effect, MK_LBUTTON), E_UNEXPECTED);
    EXPECT_EQ(effect, 0u);
    EXPECT_EQ(DoDragDrop(nullptr, 3, &effect, MK_LBUTTON), E_INVALIDARG);
    HRESULT inner = S_OK;
    QvoWin32::SetDragLoopPump([&] {
        DWORD e = 0;
        inner = DoDragDrop(&data, 3, &e, MK_LBUTTON);
        return false;  // the input ends: the drag is cancelled
    });
    EXPECT_EQ(DoDragDrop(&data, 3, &effect, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(inner, E_UNEXPECTED);
    EXPECT_FALSE(QvoWin32::IsDragLoopRunning());
    QvoWin32::SetDragLoopPump({});
}

}  // namespace
