// The view's side of the pick-state display: it fills the document's
// selection-box record, keeps the status-bar hint and shows or hides the
// box (WQZViewSelectionDisplay.cpp draws it).
#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"
#include "AppFunctionalCore/PickDisplay/STAPick.h"
#include "AppFunctionalCore/PickDisplay/SelectionDisplayHooks.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/WDrawStatBar.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Paint.h"

namespace {

// Where a bad mode is reported from.
constexpr const wchar_t* kSourceName = L"AppFunctionalCore/STAPick";
constexpr int kSourceLine = 926;

void SetToolStatusText(const QvoString& text) {
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager()) status->SetCategoryText(text, STATUSBAR_TOOL);
}

// Scale takes its hint from the state machine, which is given the view; rotate and none read fixed
// resource strings. The third mode leaves the status text as it was.
void SetPickStatusText(int mode, IDrawViewComponent* view) {
    switch (mode) {
    case PickDisplay::kModeScale: SetToolStatusText(GetStateMachineApp().GetPickHintString(view)); break;
    case PickDisplay::kModeRotate: SetToolStatusText(Framework::Resources::GetString(PickDisplay::kRotateStatusKey)); break;
    case PickDisplay::kModeNone:
        SetToolStatusText(Framework::Resources::GetString(PickDisplay::kNothingSelectedStatusKey));
        break;
    default: break;
    }
}

// Draws the box that is shown again, from the record as it stands.
void UpdateSelectionBox(WQZView& view, bool show) {
    if (MacrosOptimiseDisplay()) return;
    // A view without a window still goes through the display call, with a null context. A context
    // obtained here is released here.
    HWND window = view.GetViewHandle();
    HDC dc = window ? ::GetDC(window) : nullptr;
    // With refresh set, the handles are drawn again only if the shown state already equals show,
    // so this call never switches the box on or off.
    view.DisplaySelectionBoxUsingDC(dc, show, true, false);
    if (dc) ::ReleaseDC(window, dc);
}

}  // namespace

// Works in a fixed order: hide the old box, fill the record, store the mode, then update the
// status text, the extension and the box. Nothing happens while macros suppress the display, or
// when there are selected nodes that do not count as visible.
void WQZView::SetPickDisplay(int mode, bool show, bool update, bool noDisplay) {
    WQZDoc* document = GetQZDoc();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || MacrosOptimiseDisplay()) return;
    PickDisplay::SelectionFacts facts = PickDisplay::FactsFromModel(*model, document);
    if (!facts.nodes.empty() && !facts.visible) return;

    // During a temporary state, a request for the third mode leaves a document in scale, rotate or
    // none mode alone and just refreshes its box. If the document is already in the third mode,
    // the record is filled again without hiding the box first.
    if (mode == PickDisplay::kModeThird && BaseDrawState::GetTemporaryStateMode() != 0) {
        const int current = document->GetDistortMode();
        if (current == PickDisplay::kModeScale || current == PickDisplay::kModeRotate ||
            current == PickDisplay::kModeNone) {
            UpdateSelectionBox(*this, show);
            return;
        }
    } else {
        DisplaySelectionBox(false, true);
    }

    PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    // When Fill refuses the mode, the document's distort mode and the status text stay as they
    // were.
    if (!PickDisplay::ThePickStateDisplay().Fill(mode, facts, record)) {
        if (WQZApp* app = WQZApp::Get()) app->ReportError(PickDisplay::PickStateDisplay::kBadModeError, kSourceName, kSourceLine);
        return;
    }
    // The record's mode is stored rather than the argument, so the document agrees with what the
    // record shows.
    document->SetDistortMode(record.mode);
    // The hint belongs to the pick state; another active state keeps its own text.
    if (StateMachine::GetActiveStateIdentifier() == StateIds::kPick) {
        if (facts.nodes.empty())
            SetToolStatusText(Framework::Resources::GetString(PickDisplay::kNothingSelectedStatusKey));
        else
            SetPickStatusText(record.mode, this);
    }
    // The extension hears of the change before the box is drawn, and also when nothing is
    // selected.
    if (show) {
        int answer = 0;
        if (WQZApp* app = WQZApp::Get()) app->GetSelectionBoxExtension().OnSelectionBoxChange(&answer, document);
    }
    if (facts.nodes.empty()) return;
    if (!noDisplay) DisplaySelectionBox(show, update);
}

void WQZView::DisplaySelectionBox(bool show, bool update) { RedrawSelectionBox(show, update); }
