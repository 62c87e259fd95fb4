/*
 * Drives a frame's rulers with mouse messages and drops, then looks at the document, the view and
 * the feedback layer for the result. The fixture puts rulers over a framed view and connects them
 * to behaviours that make guidelines or move the ruler origin. A gesture starts in ruler client
 * coordinates, is mapped to the view, and ends in document coordinates; the tests repeat that
 * mapping to work out the expected values. After the origin has changed, the rulers must be
 * updated from the view before their pixel positions are read. Other tests send data drops to the
 * rulers and to the view below them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "AppFrameWork/DragDrop/WindowDrop.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "../ViewFrame/FramedViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/PageOrder.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Rulers/CDrawRulers.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFrameWork/Rulers/RulerBehaviors.h"
#include "AppFrameWork/Rulers/RulerFrameView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "DocEngine/TransactionMgr.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/Clipboard.h"
#include "platform/ToolBase/StateMachineTestSupport.h"
#include "services/OptionsDialog/OptionsDialog.h"

namespace {

using QZRulers::CDrawGuidelineBehavior;
using QZRulers::CDrawOriginBehavior;

// The frame itself as the rulers' provider.
class FrameProvider : public Framework::IRulerInfoProvider {
public:
    // Borrows the frame, which has to outlive this provider and the rulers that use it.
    explicit FrameProvider(CWnd* frame) : m_frame(frame) {}
    CWnd* GetWindow() override { return m_frame; }
    // Empty, because the tests that need a layout pass their own rectangle to Layout.
    RECT GetLayoutRect() override { return RECT{}; }
    const WindowPainter::IMetrics& GetMetrics() override { return m_metrics; }

private:
    CWnd* m_frame;
    WindowPainter::Metrics m_metrics;
};

// A document shown in a 400 x 300 frame, with rulers of its own over the view.
class RulerDropTest : public FramedViewTest {
protected:
    // The order matters: the base class makes the document, frame and view, then the rulers are
    // created over the view, and the behaviours are attached last.
    void SetUp() override {
        FramedViewTest::SetUp();
        // A fatal failure in the base class leaves only its own SetUp, so it has to be asked for
        // here before the frame and the view are used.
        if (HasFatalFailure()) return;
        ASSERT_EQ(QZRulers::ViewOfFrame(frame.get()), view);
        provider = std::make_unique<FrameProvider>(frame.get());
        rulers = std::make_unique<CDrawRulers>(frame.get());
        ASSERT_TRUE(rulers->Create(provider.get(), CWnd::FromHandle(view->GetViewHandle())));
        // The slot and the behaviour's orientation go together: 0 is horizontal and 1 vertical.
        rulers->SetDropBehavior(0, std::make_shared<CDrawGuidelineBehavior>(frame.get(), 0));
        rulers->SetDropBehavior(1, std::make_shared<CDrawGuidelineBehavior>(frame.get(), 1));
        rulers->SetOriginBehavior(std::make_shared<CDrawOriginBehavior>(frame.get()));
    }
    void TearDown() override {
        // The rulers point to the frame and the view, so they have to go before the base class
        // takes those down.
        rulers.reset();
        FramedViewTest::TearDown();
    }
    // Collects the guidelines by walking everything below the master page. Passing the master to
    // each step keeps the walk inside its subtree, and nodes without data are skipped.
    std::vector<WNodeHandle> Guidelines() const {
        std::vector<WNodeHandle> found;
        CDrawModel* model = document->GetDrawModel();
        const WNodeHandle master = model->GetMasterPage();
        for (WNodeHandle node = model->GetFirstChild(master); !node.IsNull(); node = model->GetNextInTree(node, master)) {
            const NodeData* data = model->GetData(node);
            if (data && data->objectType == OBJ_GUIDELINE) found.push_back(node);
        }
        return found;
    }
    // The view point of a ruler window's client point.
    POINT ViewPointOf(CWnd& ruler, POINT point) const {
        ::MapWindowPoints(ruler.m_hWnd, view->GetViewHandle(), &point, 1);
        return point;
    }
    // Presses, moves and releases in the window's client coordinates. SendMessage returns only
    // when the message has been handled, so the effect can be checked right after the call.
    static void Drag(CWnd& window, POINT from, POINT to) {
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        window.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        window.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }

    // Declared before the rulers, so that it is destroyed after them.
    std::unique_ptr<FrameProvider> provider;
    std::unique_ptr<CDrawRulers> rulers;
};

TEST_F(RulerDropTest, ADragFromTheHorizontalRulerMakesAGuidelineAsOneUndoStep) {
    const POINT release{120, 100};
    // The drop is expected in view coordinates, and the mouse messages use those of the ruler.
    const POINT at = ViewPointOf(rulers->Horizontal(), release);
    const size_t stepsBefore = document->GetTransactionMgr()->GetUndoNames().size();
    Drag(rulers->Horizontal(), POINT{120, 5}, release);

    const std::vector<WNodeHandle> guidelines = Guidelines();
    ASSERT_EQ(guidelines.size(), 1u);
    const NodeData* data = document->GetDrawModel()->GetData(guidelines[0]);
    EXPECT_DOUBLE_EQ(data->geometry.angle, 0.0);
    // A horizontal guideline is fixed by its height alone, so only y is compared with the release
    // point.
    EXPECT_DOUBLE_EQ(data->geometry.y, view->DeviceToDocument(at.x, at.y).y);
    EXPECT_TRUE(document->GetDrawModel()->IsSelected(guidelines[0]));
    EXPECT_TRUE(document->IsModified());
    const auto names = document->GetTransactionMgr()->GetUndoNames();
    // Creating and selecting the guideline together must add just one undo step, and the newest
    // step stands first in the list.
    ASSERT_EQ(names.size(), stepsBefore + 1);
    EXPECT_EQ(names.front(), L"Create Guideline");

    // One undo takes the guideline away and one redo brings it back, which shows that the step is
    // complete.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_TRUE(Guidelines().empty());
    ASSERT_TRUE(TRARedo(document));
    EXPECT_EQ(Guidelines().size(), 1u);
}

TEST_F(RulerDropTest, TheVerticalBehaviourMakesAVerticalGuidelineAndAPointOutsideTheViewNone) {
    CDrawGuidelineBehavior vertical(frame.get(), CDrawGuidelineBehavior::kVertical);
    // Drop takes view coordinates directly, so no mapping is needed. It returns 1 when a guideline
    // was made and 0 when not.
    EXPECT_EQ(vertical.Drop(POINT{40, 30}), 1);
    ASSERT_EQ(Guidelines().size(), 1u);
    const NodeData* data = document->GetDrawModel()->GetData(Guidelines()[0]);
    EXPECT_DOUBLE_EQ(data->geometry.angle, 90.0);
    EXPECT_DOUBLE_EQ(data->geometry.x, view->DeviceToDocument(40, 30).x);

    // Taken after the successful drop: the refusals below must leave neither a guideline nor an
    // empty undo step.
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    // x is -5, left of the view's client area.
    EXPECT_EQ(vertical.Drop(POINT{-5, 30}), 0);
    EXPECT_EQ(CDrawGuidelineBehavior(frame.get(), 7).Drop(POINT{40, 30}), 0);  // no such orientation
    EXPECT_EQ(CDrawGuidelineBehavior(nullptr, 0).Drop(POINT{40, 30}), 0);      // no view
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), steps);
    EXPECT_EQ(Guidelines().size(), 1u);
}

TEST_F(RulerDropTest, UntilMovedTheOriginIsTheActivePagesLowerLeftCorner) {
    CDrawModel& model = *document->GetDrawModel();
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).x, ActivePageRect(model).left);
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).y, ActivePageRect(model).bottom);
    // A landscape page of 6 × 4 inches: the rulers count from its corner.
    const PageProperties page{DocUnits::FromInches(6), DocUnits::FromInches(4), true};
    ASSERT_TRUE(LogPageSizeTransaction(document, model.GetActivePage(), page));
    // The page is centred on the document's zero point and y grows upwards, so a page of 6 by 4
    // inches has its lower-left corner at (-3, -2) inches.
    const DocumentPoint corner{-DocUnits::FromInches(3), -DocUnits::FromInches(2)};
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).x, corner.x);
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).y, corner.y);
    // The rulers have to take over the new origin and zoom before the pixel checks below.
    UpdateRulersFromView(*rulers, *view);
    const DevicePoint at = view->GetZoom().DocumentToDevice(corner);
    // Value 0 must lie at the pixel where the view shows the page corner.
    EXPECT_EQ(rulers->ValueToPixel(Framework::kRulerAxisHorizontal, 0), at.x);
    EXPECT_EQ(rulers->ValueToPixel(Framework::kRulerAxisVertical, 0), at.y);
}

TEST_F(RulerDropTest, DroppingTheCornerMovesTheOriginTheRulersCountFrom) {
    const POINT release{150, 80};
    const POINT at = ViewPointOf(rulers->Corner(), release);
    Drag(rulers->Corner(), POINT{5, 5}, release);
    // The origin is expected under the release point, turned from the corner window's pixels into
    // view pixels and then into document units.
    const DocumentPoint expected = view->DeviceToDocument(at.x, at.y);
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).x, expected.x);
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).y, expected.y);
    EXPECT_TRUE(Guidelines().empty());

    // The rulers follow the document's origin through the view's zoom.
    UpdateRulersFromView(*rulers, *view);
    // The way back: value 0 must land on the pixel where the origin was dropped.
    EXPECT_EQ(rulers->ValueToPixel(Framework::kRulerAxisHorizontal, 0), at.x);
    EXPECT_EQ(rulers->ValueToPixel(Framework::kRulerAxisVertical, 0), at.y);
    // One inch is as many pixels as the zoom shows it.
    const double inch = DocUnits::FromInches(1) * view->GetZoom().GetScale();
    // Ruler positions are whole pixels while the scaled inch is a fraction, hence the tolerance of
    // one pixel.
    EXPECT_NEAR(rulers->ValueToPixel(Framework::kRulerAxisHorizontal, 1.0) - at.x, inch, 1.0);

    EXPECT_EQ(rulers->OnCornerDoubleClick(), 1);  // back to the page's lower-left corner
    const ZoomRect page = ActivePageRect(*document->GetDrawModel());
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).x, page.left);
    EXPECT_DOUBLE_EQ(QZRulers::GetRulerOrigin(document).y, page.bottom);
}

TEST_F(RulerDropTest, TheSettingsOpenTheOptionsPages) {
    // The record of shown dialogs carries over between tests, so the count is compared with its
    // value at the start.
    const int before = LastOptionsDialogShowing().count;
    EXPECT_EQ(rulers->RulerSetupDialog(), 1);
    EXPECT_EQ(LastOptionsDialogShowing().page, CDrawRulers::kRulerOptionsPage);
    EXPECT_EQ(rulers->GridSetupDialog(), 1);
    EXPECT_EQ(LastOptionsDialogShowing().page, CDrawRulers::kGridOptionsPage);
    EXPECT_EQ(LastOptionsDialogShowing().count, before + 2);
    // Text edits change nothing while no text is edited.
    EXPECT_EQ(rulers->SetTabs(Framework::RulerTabs{}), 0);
}

TEST_F(RulerDropTest, AGuidelineDropFirstLeavesTheSubStatesOfItsBaseState) {
    const GUID subState = sm_test::TestId(7);
    auto& registry = StateFactoryRegistry::Instance();
    // Both state factories are registered first, so that the machine can make the states from
    // their IDs.
    registry.Register(QZRulers::kGuidelineBaseState, std::make_unique<sm_test::LambdaFactory>([] {
        return new sm_test::RecordingState(QZRulers::kGuidelineBaseState, true);
    }));
    registry.Register(subState, std::make_unique<sm_test::LambdaFactory>([subState] {
        return new sm_test::RecordingState(subState, false);
    }));
    DrawStateMachine& machine = view->GetStateMachine();
    ASSERT_TRUE(machine.EnterState(QZRulers::kGuidelineBaseState));
    ASSERT_TRUE(machine.PushState(subState, 0, 0, 0));
    // Two levels: the base state with the sub-state on top, which is the situation the drop has to
    // undo.
    ASSERT_EQ(machine.GetStackDepth(), 2);

    EXPECT_EQ(CDrawGuidelineBehavior(frame.get(), 0).Drop(POINT{40, 30}), 1);
    ASSERT_NE(machine.CurrentState(), nullptr);
    GUID top{};
    machine.CurrentState()->GetStateId(top);
    // The sub-state is gone and the base state is still there, so the drop left only what lay
    // above it. The guideline was made as well.
    EXPECT_EQ(top, QZRulers::kGuidelineBaseState);
    EXPECT_EQ(Guidelines().size(), 1u);
}

TEST_F(RulerDropTest, ARulerTakesTheDragsTheViewTakes) {
    auto text = std::make_shared<QvoClip::DataObject>(false);
    text->SetData(QvoClip::formats::UnicodeText(), QvoClip::MakeUtf16Text(L"dropped"));
    auto unknown = std::make_shared<QvoClip::DataObject>(false);
    // A format registered just for this test, which the view does not take.
    unknown->SetData(RegisterClipboardFormatW(L"Ruler Test Stuff"), {1});
    EXPECT_EQ(rulers->OnDragEnter(QvoClip::DataPtr(text), 0, POINT{30, 30}), DROPEFFECT_COPY);
    EXPECT_EQ(rulers->OnDragOver(QvoClip::DataPtr(text), 0, POINT{31, 30}), DROPEFFECT_COPY);
    rulers->OnDragLeave();
    EXPECT_EQ(rulers->OnDragEnter(QvoClip::DataPtr(unknown), 0, POINT{30, 30}), DROPEFFECT_NONE);
    rulers->OnDragLeave();
    // Rulers without a frame have no view to ask, so even text is refused.
    EXPECT_EQ(CDrawRulers(nullptr).OnDragEnter(QvoClip::DataPtr(text), 0, POINT{30, 30}), DROPEFFECT_NONE);
}

TEST_F(RulerDropTest, ADropOnARulerGoesToItsTargetAndOneOnTheViewToTheView) {
    Framework::DeferredWindowMover mover;
    rulers->Layout(RECT{0, 0, 400, 300}, mover);
    // Layout only hands the positions to the mover; they take effect here, before the windows are
    // looked up by point.
    mover.Apply();
    rulers->Show(true);
    ::SetWindowPos(view->GetViewHandle(), nullptr, 20, 20, 380, 280, SWP_NOZORDER);
    auto text = std::make_shared<QvoClip::DataObject>(false);
    text->SetData(QvoClip::formats::UnicodeText(), QvoClip::MakeUtf16Text(L"dropped"));
    const QvoClip::DataPtr data(text);
    // The view starts at (20, 20), which leaves a strip of 20 pixels for each ruler: (100, 8) is
    // above the view, (8, 100) is left of it, and (200, 150) is inside.
    struct Case {
        POINT at;  // in the parent window
        HWND expected;
    } cases[] = {
        {{100, 8}, rulers->Horizontal().m_hWnd},
        {{8, 100}, rulers->Vertical().m_hWnd},
        {{200, 150}, view->GetViewHandle()},
    };
    for (const Case& c : cases) {
        const WindowDropResult result = DropOnWindowAt(parent, c.at, data);
        EXPECT_EQ(result.target, c.expected) << c.at.x << "," << c.at.y;
        // Zero would mean that the target refused the text, so both the routing and the acceptance
        // are checked.
        EXPECT_NE(result.effect, 0u) << c.at.x << "," << c.at.y;
    }
    // Data nobody takes is refused by the target under the point.
    auto unknown = std::make_shared<QvoClip::DataObject>(false);
    unknown->SetData(RegisterClipboardFormatW(L"Ruler Test Stuff"), {1});
    const WindowDropResult refused = DropOnWindowAt(parent, POINT{100, 8}, QvoClip::DataPtr(unknown));
    // The refusal still names the ruler as the target: the drop is not passed on to another
    // window.
    EXPECT_EQ(refused.target, rulers->Horizontal().m_hWnd);
    EXPECT_EQ(refused.effect, 0u);
}

TEST_F(RulerDropTest, TheFeedbackOfADragShowsOnTheViewsTransientLayer) {
    std::shared_ptr<Transient::IObjectMgr> layer = view->GetTransientObjectMgr();
    ASSERT_NE(layer, nullptr);
    // The layer may already hold objects, so the later counts are compared with this one.
    const int before = layer->GetObjectCount();
    Framework::WRulerWnd& ruler = rulers->Horizontal();
    // The messages are sent one by one instead of through Drag, because the line has to be
    // examined while the button is still down.
    ruler.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 5));
    ruler.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120, 100));
    // A reference to the line that the rulers hold themselves; the layer is asked for this very
    // object.
    Transient::TransientPolyline& line = rulers->GetRulerData()->feedbackLine;
    EXPECT_TRUE(layer->IsObjectRegistered(&line));
    EXPECT_EQ(layer->GetObjectCount(), before + 1);
    ASSERT_EQ(line.GetPoints().size(), 2u);
    const POINT at = ViewPointOf(ruler, POINT{120, 100});
    const Transient::Matrix toDevice = view->GetTransientDrawingInterface()->GetCurrentDC();
    // Both ends are at the height of the mouse, so the line runs level through the view at the
    // place where the guideline would go.
    EXPECT_EQ(toDevice.ToDevice(line.GetPoints()[0]).y, at.y);
    EXPECT_EQ(toDevice.ToDevice(line.GetPoints()[1]).y, at.y);
    ruler.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(120, 100));
    // Releasing the button takes the line off the layer, and the same gesture then leaves one real
    // guideline.
    EXPECT_FALSE(layer->IsObjectRegistered(&line));
    EXPECT_EQ(layer->GetObjectCount(), before);
    EXPECT_EQ(Guidelines().size(), 1u);

    // The origin dragged out of the corner shows both lines of its cross.
    Framework::WRulerWnd& corner = rulers->Corner();
    corner.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    corner.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 70));
    EXPECT_TRUE(layer->IsObjectRegistered(&rulers->OriginCrossLine(0)));
    EXPECT_TRUE(layer->IsObjectRegistered(&rulers->OriginCrossLine(1)));
    corner.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 70));
    // Both lines of the cross must be gone, or they would stay drawn over the view after the drag.
    EXPECT_EQ(layer->GetObjectCount(), before);
}

}  // namespace
