// The document's save, save-as and import commands: what they prepare
// before the save routine or the import placement takes over.
#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/FileCommands/CommandPreparation.h"
#include "AppFrameWork/ImportPlacement/ImportPlacement.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/States/CStateImport.h"
#include "ToolBase/StateIdTable.h"

namespace {

// The task-progress kind the save task counts itself under.
constexpr int kSaveTaskKind = 3;
// The import placement state's flags.
constexpr uint64_t kImportPlacementFlags = 16384;

}  // namespace

void WQZDoc::Save() {
    if (DocumentTaskProgress::IsAnyTaskRunning({kSaveTaskKind}, 3)) return;
    CommandPreparation::RestartPickStateWhileTextEdited(*this);
    SetSaveSelectionOnly(false);
    DoSaveAs(false);
}

void WQZDoc::SaveAs(std::vector<int> filters) {
    CommandPreparation::RestartPickStateUnlessPageSorter();
    SetSaveSelectionOnly(false);
    DoSaveAs(true, std::move(filters));
}

int WQZDoc::Import(unsigned, const std::function<bool(ImportPlacement&)>& callback) {
    CDrawModel* model = GetDrawModel();
    if (!model) return 1;
    const NodeData* layer = model->GetData(model->GetActiveLayer());
    if (!layer || (layer->flags & (NODE_LOCKED | NODE_HIDDEN))) {
        ShowUserWarning(L"The active layer is locked or hidden: nothing can be placed on it.");
        return 1;
    }
    CommandPreparation::RestartPickState();
    WQZView* view = GetActiveQZView();
    if (!view || view->GetDrawlibDocument() != this) return 1;
    // One placement at a time on a view.
    if (const auto* running = dynamic_cast<const ImportPlacement*>(view->GetImportPlaceState()); running && running->IsBusy())
        return 1;
    auto placement = std::make_shared<ImportPlacement>(view);
    if (!callback || !callback(*placement)) return 1;
    // The dialog may have let the user activate another view of the drawing:
    // the placement goes on there.
    if (WQZView* now = GetActiveQZView(); now && now != view && now->GetDrawlibDocument() == this) {
        auto moved = std::make_shared<ImportPlacement>(now);
        moved->CopyFrom(placement.get());
        placement = moved;
        view = now;
    }
    view->SetImportPlaceState(placement);
    DrawStateMachine& machine = view->GetStateMachine();
    machine.EnterState(StateIds::kPick, 0, 0);
    machine.PushState(CStateImport::kStateId, kImportPlacementFlags, 0, SM_ENTER);
    return 0;
}
