#include "StateMachine/States/CStateViewPageSorter.h"

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "datasources/UndoHistory/UndoHistorySource.h"

namespace {

constexpr uint32_t kMouseMove = 512, kLButtonDown = 513, kLButtonUp = 514, kLButtonDblClk = 515,
                   kRButtonDown = 516, kRButtonUp = 517, kKeyDown = 256, kTimer = 275;
constexpr uint32_t kUndo = 33548, kRedo = 33549;
constexpr uint32_t kInsertAfter = 34010, kInsertBefore = 34011, kDeletePages = 34012, kTurnPages = 34017;
constexpr uint64_t kEscape = 27;

POINT PointOf(int64_t lParam) {
    return POINT{int16_t(uint16_t(lParam & 0xFFFF)), int16_t(uint16_t((lParam >> 16) & 0xFFFF))};
}

void RaiseRedoCeiling(WPageImageMgr& manager) {
    IPageSorterDocument* pages = manager.GetDocument();
    const int ceiling = pages->GetUndoPosition() + CountLeadingPageChanges(pages->GetRedoKinds());
    manager.SetRedoCeiling(ceiling);
    UpdateUndoRedoHistory(pages->GetDrawlibDocument(), kHistoryLastReachable, ceiling);
}

}  // namespace

bool CStateViewPageSorter::OnMessage(const StateMessage& msg) {
    WPageImageMgr* manager = ViewPageSorter::GetManager(msg.view);
    const POINT point = PointOf(msg.lParam);
    const uint32_t keys = uint32_t(msg.wParam);
    switch (msg.message) {
    case kMouseMove: if (manager) manager->OnMouseMove(keys, point); break;
    case kLButtonDown: if (manager) manager->OnLButtonDown(keys, point); break;
    case kLButtonUp: if (manager) manager->OnLButtonUp(keys, point); break;
    case kLButtonDblClk: if (manager) manager->OnLButtonDblClk(keys); break;
    case kRButtonDown: if (manager) manager->OnRButtonDown(keys, point); break;
    case kRButtonUp: if (manager) manager->OnRButtonUp(keys, point); break;
    case kKeyDown:
        if (msg.wParam == kEscape) {
            if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr)
                machine->EnterState(StateIds::kPick, 0, 0);
        } else {
            SMStandardStateResponse(*this, msg);
        }
        break;
    case kTimer: break;
    case SM_ENTER: Enter(msg); break;
    case SM_EXIT: Leave(msg); break;
    case kUndo:
        // The undo runs only down to the first step that is not a page change
        // made before the sorter opened.
        if (manager) {
            RaiseRedoCeiling(*manager);
            if (manager->CanUndo() && manager->GetDocument()->GetDrawlibDocument())
                TRAUndo(manager->GetDocument()->GetDrawlibDocument());
        }
        break;
    case kRedo:
        if (manager && manager->CanRedo() && manager->GetDocument()->GetDrawlibDocument())
            TRARedo(manager->GetDocument()->GetDrawlibDocument());
        break;
    case kInsertAfter:
    case kInsertBefore:
        if (manager) manager->InsertPageAtContext(msg.message == kInsertBefore);
        break;
    case kDeletePages:
        // The last pages are never all deleted.
        if (manager && manager->GetSelectedCount() < manager->GetDocument()->GetPageCount())
            manager->DeleteSelectedPages();
        break;
    case kTurnPages:
        // TODO: turn the selected pages' paper orientation through the
        // page-size data source (UpdatePageSizeDataSourceFor); the engine
        // keeps no page orientation yet.
        break;
    default: SMStandardStateResponse(*this, msg); break;
    }
    return true;
}

void CStateViewPageSorter::Enter(const StateMessage& msg) {
    auto* view = dynamic_cast<WQZView*>(msg.view);
    CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    m_savedSelection.clear();
    if (model) {
        m_savedSelection = model->GetSelection();
        model->DeselectAll();
    }
    if (view) view->EnterPageSorter();
    if (WPageImageMgr* manager = ViewPageSorter::GetManager(msg.view)) {
        IPageSorterDocument* pages = manager->GetDocument();
        const int position = pages->GetUndoPosition();
        const int floor = position - CountLeadingPageChanges(pages->GetUndoKinds());
        const int ceiling = position + CountLeadingPageChanges(pages->GetRedoKinds());
        manager->SetUndoFloor(floor);
        manager->SetRedoCeiling(ceiling);
        // The history reaches only the rows of the page changes around the
        // current one (from the floor's row; a floor of 0 bounds nothing).
        UpdateUndoRedoHistory(pages->GetDrawlibDocument(), kHistoryFirstReachable, floor - 1);
        UpdateUndoRedoHistory(pages->GetDrawlibDocument(), kHistoryLastReachable, ceiling);
    }
    if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr) {
        m_savedStateFlags = machine->GetStateFlags();
        machine->SetStateFlags(m_savedStateFlags & ~1u);
    }
    if (msg.view) msg.view->MarkSelectionForReanalysis();
}

void CStateViewPageSorter::Leave(const StateMessage& msg) {
    if (WPageImageMgr* manager = ViewPageSorter::GetManager(msg.view)) {
        manager->SetUndoFloor(-1);
        manager->SetRedoCeiling(-1);
        UpdateUndoRedoHistory(manager->GetDocument()->GetDrawlibDocument(), kHistoryFirstReachable, -1);
    }
    if (auto* view = dynamic_cast<WQZView*>(msg.view)) view->LeavePageSorter();
    else ViewPageSorter::Forget(msg.view);
    IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr;
    if (machine) {
        machine->SetStateFlags(m_savedStateFlags);
        machine->CancelState();
    }
    CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
    if (CDrawModel* model = document ? document->GetDrawModel() : nullptr) {
        for (const WNodeHandle& node : m_savedSelection)
            if (CDrawModel::IsAlive(node) && model->Contains(node)) model->Select(node);
    }
    m_savedSelection.clear();
    if (msg.view) msg.view->MarkSelectionForReanalysis();
}
