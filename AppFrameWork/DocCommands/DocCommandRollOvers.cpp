// The document commands of edit-contents levels and roll-overs.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/RollOvers.h"
#include "Framework/Dockers.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"

void WDocCommandsDS::OnStartEditContents() {
    if (WQZDoc* document = GetDocument()) EditContentsLevels::StartEditContents(*document);
}

void WDocCommandsDS::OnStopEditContents() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // The pick state is entered first, so the level is closed with that state current.
    SMStartAtState(StateIds::kPick);
    EditContentsLevels::FinishEditContents(*document);
}

void WDocCommandsDS::OnCreateRollOver() {
    WQZDoc* document = GetDocument();
    // The test comes before the change of state, so a refused creation leaves the user's current
    // tool alone.
    if (!document || !DocumentRollOvers::CanCreate(*document)) return;
    SMStartAtState(StateIds::kPick);
    DocumentRollOvers::Create(*document);
}

void WDocCommandsDS::OnExtractRollOver() {
    if (WQZDoc* document = GetDocument()) DocumentRollOvers::Extract(*document);
}

void WDocCommandsDS::OnStartEditRollOver() {
    if (WQZDoc* document = GetDocument()) DocumentRollOvers::StartEdit(*document);
}

void WDocCommandsDS::OnFinishEditRollOver() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // The same order as when the editing of contents stops: first the pick state, then the end of
    // the edit.
    SMStartAtState(StateIds::kPick);
    DocumentRollOvers::FinishEdit(*document);
}

// Acts on whichever state is active; GetRollDeleteStateEnabled decides separately whether the
// command is offered.
void WDocCommandsDS::RollDeleteState() {
    if (WQZDoc* document = GetDocument()) DocumentRollOvers::DeleteActiveState(*document);
}

namespace {
// The roll-overs' states are previewed in the active view: no roll-over command is offered.
bool InLivePreview() {
    const WQZView* view = GetActiveQZView();
    // Without an active view this is false, so a missing view alone disables nothing.
    return view && view->IsRollOverLivePreview();
}
}  // namespace

// Uses the same CanCreate test as OnCreateRollOver, and adds the preview check.
int WDocCommandsDS::GetCreateRollOverEnable() {
    WQZDoc* document = GetDocument();
    return document && !InLivePreview() && DocumentRollOvers::CanCreate(*document) ? 1 : 0;
}

int WDocCommandsDS::GetRollStateEnable() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || InLivePreview()) return 0;
    // Either a roll-over as the first selected object or one being edited is enough; further
    // selected objects are not looked at.
    const WNodeHandle first = model->GetFirstSelected();
    return RO_IsRollOver(*model, first) || DocumentRollOvers::EditedRollOver(*model) ? 1 : 0;
}

void WDocCommandsDS::RollDuplicateState() {
    if (WQZDoc* document = GetDocument()) DocumentRollOvers::DuplicateActiveState(*document);
}

int WDocCommandsDS::GetRollDeleteStateEnabled() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The model is tested first because the later conditions dereference it.
    if (!model || InLivePreview() || !DocumentRollOvers::EditedStateHoldsObjects(*model)) return 0;
    // The normal state cannot be deleted, so this gives 0 while it is the active one, even if it
    // holds objects.
    return RO_GetActive_MouseState(*model, DocumentRollOvers::EditedRollOver(*model)) != RO_STATE_NORMAL ? 1 : 0;
}

int WDocCommandsDS::GetRollDuplicateStateEnabled() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The conditions run from left to right and stop at the first that fails, so the model is
    // dereferenced only when there is one. Unlike deletion, this has no test for the normal state
    // here; CanDuplicateActiveState decides.
    return model && !InLivePreview() && DocumentRollOvers::EditedStateHoldsObjects(*model) &&
                   DocumentRollOvers::CanDuplicateActiveState(*model)
               ? 1
               : 0;
}

namespace {

// The state shown by the edited roll-over, else by the first selected object's.
int ShownRollState(const CDrawModel& model) {
    // A roll-over being edited goes before the selection, so selecting objects during the edit
    // does not change which state is shown.
    const WNodeHandle edited = DocumentRollOvers::EditedRollOver(model);
    return RO_GetActive_MouseState(model, edited ? edited : RO_GetContainer(model, model.GetFirstSelected()));
}

}  // namespace

WXmlNode WDocCommandsDS::GetCurrentRollState() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The state number is turned into its list item; without a model an empty node is returned.
    return model ? m_rollStates.ItemOf(ShownRollState(*model)) : WXmlNode();
}

void WDocCommandsDS::PutCurrentRollState(const WXmlNode& item) {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // A state of 0 means that the item stands for no state, and it is ignored.
    const int state = RollStateList::StateOf(item);
    // Putting back the state already shown ends here too, so it neither touches the document nor
    // sends a notification.
    if (!model || !state || state == ShownRollState(*model)) return;
    // The notification follows only a successful change, so listeners that read the property again
    // get the new state.
    if (DocumentRollOvers::SetActiveState(*document, state)) NotifyPropertyChanged(L"CurrentRollState");
}

// The user-interface item of the roll-over state list.
constexpr const wchar_t* kRollStateList = L"8a4b5eb6-4cde-4c32-a913-43c0dceb9338";

// Closes the list once a state has been picked; it is hidden only if it is showing.
void WDocCommandsDS::OnRollStateSelected() {
    if (Framework::IsDockerShown(kRollStateList)) Framework::HideDocker(kRollStateList);
}
