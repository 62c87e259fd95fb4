/*
 * Decides whether a running macro suppresses the selection display, and gives the two hook
 * interfaces default bodies that write a journal step naming the call, so an application without
 * hooks of its own still leaves a trace.
 */
#include "AppFunctionalCore/PickDisplay/SelectionDisplayHooks.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "ToolBase/IStateMachineApp.h"
#include "Utilities/CallJournal.h"

// Either flag is enough. Without an engine application the state machine's flag alone decides.
bool MacrosOptimiseDisplay() {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return (app && app->GetVBAOptimization()) || GetStateMachineApp().IsMacroOptimization();
}

// The default answer is 0; a null result pointer is accepted.
void ISelectionBoxExtension::OnSelectionBoxChange(int* result, WQZDoc*) {
    if (result) *result = 0;
    QvoUtils::JournalStep("SelectionBoxExtension.OnSelectionBoxChange");
}

void ISelectionBoxExtension::DrawVectors(WQZView*, HDC, bool show, bool) {
    QvoUtils::JournalStep(show ? "SelectionBoxExtension.DrawVectors 1" : "SelectionBoxExtension.DrawVectors 0");
}

void ISelectionDisplayListener::OnShownInPickState(WQZView*) {
    QvoUtils::JournalStep("SelectionDisplayListener.OnShownInPickState");
}

void ISelectionDisplayListener::OnShownInOtherState(WQZView*) {
    QvoUtils::JournalStep("SelectionDisplayListener.OnShownInOtherState");
}

void ISelectionDisplayListener::OnHidden(WQZView*) { QvoUtils::JournalStep("SelectionDisplayListener.OnHidden"); }
