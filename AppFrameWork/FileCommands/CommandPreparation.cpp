/*
 * Sends the active state machine back to its pick state, either at once or depending on the state
 * that is active now. Without an active state machine nothing is restarted.
 */
#include "AppFrameWork/FileCommands/CommandPreparation.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/States/TextStates.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"

namespace CommandPreparation {

bool IsTextBeingEdited(const WQZDoc& document) {
    const WQZView* view = GetActiveQZView();
    // The state identifier read below belongs to the active view, so the state of another
    // document's view must not answer for this document.
    if (!view || view->GetDrawlibDocument() != &document || !SMGetActiveStateMachine()) return false;
    const GUID active = StateMachine::GetActiveStateIdentifier();
    return active == CStateTextEdit::kStateId || active == CStateTextEditBulkText::kStateId;
}

void RestartPickState() {
    if (SMGetActiveStateMachine()) SMStartAtState(StateIds::kPick);
}

void RestartPickStateUnlessPageSorter() {
    if (SMGetActiveStateMachine() && StateMachine::GetActiveStateIdentifier() != CStateViewPageSorter::kStateId)
        RestartPickState();
}

void RestartPickStateWhileTextEdited(const WQZDoc& document) {
    if (IsTextBeingEdited(document)) RestartPickState();
}

}  // namespace CommandPreparation
