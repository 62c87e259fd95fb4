#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSteps.h"
#include "Framework/Events/EventBroadcaster.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateIds.h"
#include "Utilities/CallJournal.h"
#include "datasources/PageData/PageOperations.h"

namespace {

// The state message that tells a view's state machine the page changed.
constexpr uint32_t kPageChangedMessage = 16385;

// What a shape-drawing tool's state hears after the page it draws on changed.
constexpr uint32_t kShapeDrawingPageMessage = 34586;
// The automation document event of a page made active.
constexpr long kPageActivatedEvent = 19;
// The drop-shadow tool's state, and what it is told before the page turns.
constexpr uint32_t kDropShadowState = 80;
constexpr uint32_t kDropShadowPageMessage = 16386;
constexpr GUID kDropShadowPageTarget{0x3EF4721C, 0xE2BF, 0x48A6, {0x8E, 0x38, 0x40, 0x54, 0xB9, 0xA1, 0xE9, 0x5F}};

// The tools that go on working on the page turned to: Shape, Bezier, Blend,
// Interactive_Fill, Transparency, Distort, Contour and Extrude.
constexpr uint32_t kPageKeepingTools[] = {2, 6, 74, 71, 72, 79, 113, 73};

// The machine's base state when it is one of those tools; the null GUID otherwise.
GUID PageKeepingTool(IDrawStateMachine& machine) {
    IDrawState* base = machine.GetActiveBaseState();
    if (!base) return {};
    const uint32_t number = StateNumberFromGuid(base->Identifier());
    for (uint32_t tool : kPageKeepingTools)
        if (tool == number) return base->Identifier();
    return {};
}

// The page a number or relative code turns to; 0 when it turns to none
// (no such page, or the page already active).
int PageTurnedTo(WQZDoc* document, int page) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 0;
    const int count = model->GetPageCount();
    const int current = GetActivePageNumber(document);
    int target = page;
    switch (page) {
    case -1: target = 1; break;
    case -2: target = count; break;
    case -3: target = current - 1; break;
    case -4: target = current + 1; break;
    default: break;
    }
    return target < 1 || target > count || target == current ? 0 : target;
}

}  // namespace

bool WQZDoc::GoToPage(WQZDoc* document, int page) {
    const int target = PageTurnedTo(document, page);
    return target != 0 && SetActivePageNumber(document, target);
}

bool WQZDoc::GotoPageNumber(int page) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (auto* active = dynamic_cast<WQZView*>(app ? app->GetActiveView() : nullptr)) {
        IDrawState* state = active->GetStateMachine().GetState(0);
        if (state && StateNumberFromGuid(state->Identifier()) == kDropShadowState)
            active->GetStateMachine().SendStateMessage(kDropShadowPageMessage, 0, 0, &kDropShadowPageTarget);
    }
    // A text edited on the canvas stays on its page: its state is left first.
    if (IsCurrentEditTextFrame(this)) SMStartAtState(ToolStateIds::kPick);
    // A tool's unfinished steps (its nested states) end before the page
    // turns; the tool starts afresh on the new page.
    IDrawStateMachine* machine = SMGetActiveStateMachine();
    const GUID tool = machine && PageTurnedTo(this, page) ? PageKeepingTool(*machine) : GUID{};
    if (tool != GUID{}) StateMachine::LeaveNestedStates(*machine, kPageChangedMessage);
    const bool moved = GoToPage(this, page);
    if (tool != GUID{}) machine->EnterState(tool);
    if (!moved) return false;
    if (MayBroadcast()) IAppEventBroadcaster::GetInstance().NotifyListeners(L"ActivePageChange");
    return true;
}

bool WQZDoc::SetActivePage(const WNodeHandle& node, int page, bool log, bool keepState, bool noEvent, int sizeFlag) {
    (void)sizeFlag;  // pages here all take the document's size registration
    CDrawModel* model = GetDrawModel();
    if (!model) return false;
    const WNodeHandle current = model->GetActivePage();
    const WNodeHandle clipping = model->GetPageOf(node);
    const WNodeHandle target = clipping ? clipping : node;
    const int targetNumber = model->GetPageIndex(target);
    if (targetNumber < 1) return false;  // the master page or no page of this document
    if (target == current && (page < 1 || page == GetActivePageNumber(this))) return true;

    IDrawStateMachine* machine = current && !keepState ? SMGetActiveStateMachine() : nullptr;
    const GUID tool = machine ? PageKeepingTool(*machine) : GUID{};
    if (machine) StateMachine::LeaveNestedStates(*machine, kPageChangedMessage);
    const bool changed = log && current ? LogPageCleanupDesktopTransaction(this, target, page) != 0
                                        : SetActivePageNumber(this, targetNumber);
    if (tool != GUID{}) machine->EnterState(tool);
    if (!changed) return false;

    MarkDrawingInfoStale();
    RefreshPageSizeState();
    if (machine && machine->GetActiveBaseState()) {
        const uint32_t base = StateNumberFromGuid(machine->GetActiveBaseState()->Identifier());
        if (base == 100 || base == 101) machine->SendStateMessage(kShapeDrawingPageMessage, 0, 0, nullptr);
    }
    if (!noEvent) {
        const int spread = CurrentSpread(this);
        const int number = page >= 1 ? page : SpreadReferencePage(spread, true);
        FireDocumentEvent(kPageActivatedEvent, {QvoUtils::Any(number)});
    }
    if (MayBroadcast()) IAppEventBroadcaster::GetInstance().NotifyListeners(L"ActivePageChange");
    return true;
}

bool WQZDoc::TogglePageOrientation(WQZDoc* document) { return ::TogglePageOrientation(document); }

bool WQZDoc::SetPageOrientation(WQZDoc* document, int orientation) { return ::SetPageOrientation(document, orientation); }

bool WQZDoc::GoToPageCode4() {
    QvoUtils::JournalStep("WQZDoc::GoToPageCode4");
    const bool moved = GoToPage(this, -4);
    if (moved) OnPagesChanged();
    else UpdateViewFramesPageState();
    return moved;
}

bool WQZDoc::GoToPageCode3() {
    QvoUtils::JournalStep("WQZDoc::GoToPageCode3");
    const bool moved = GoToPage(this, -3);
    if (moved) OnPagesChanged();
    else UpdateViewFramesPageState();
    return moved;
}

void WQZDoc::OnPagesChanged() {
    for (const auto& view : GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) qzView->OnPagesChanged();
    if (MayBroadcast())
        IAppEventBroadcaster::GetInstance().NotifyListeners<std::uint64_t>(L"PagesChanged", EventDocument());
    if (IDrawStateMachine* machine = SMGetActiveStateMachine())
        machine->SendStateMessage(kPageChangedMessage, 0, 0, nullptr);
    // The page tabs show the new active page.
    UpdateViewFramesPageState();
}

void WQZDoc::UpdateViewFramesPageState() {
    CDrawModel* model = GetDrawModel();
    const bool navigable = model && model->GetPageCount() > 0;
    for (const auto& view : GetViews()) {
        auto* qzView = dynamic_cast<WQZView*>(view.get());
        if (!qzView || !qzView->GetFrameManager()) continue;
        if (navigable && !qzView->HasInPlaceActiveItem()) qzView->GetFrameManager()->UpdateTabs();
    }
}
