#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "Framework/Events/EventBroadcaster.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateIds.h"
#include "Utilities/CallJournal.h"

namespace {

// The state message that tells a view's state machine the page changed.
constexpr uint32_t kPageChangedMessage = 16385;

}  // namespace

bool WQZDoc::GoToPage(WQZDoc* document, int page) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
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
    if (target < 1 || target > count || target == current) return false;
    return SetActivePageNumber(document, target);
}

bool WQZDoc::GotoPageNumber(int page) {
    // A text edited on the canvas stays on its page: its state is left first.
    if (IsCurrentEditTextFrame(this)) SMStartAtState(ToolStateIds::kPick);
    if (!GoToPage(this, page)) return false;
    if (MayBroadcast()) IAppEventBroadcaster::GetInstance().NotifyListeners(L"ActivePageChange");
    return true;
}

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
