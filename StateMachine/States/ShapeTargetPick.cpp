/*
 * Runs the pick of targets for weld, trim and intersect. Entering moves the selection into
 * m_sources and empties it; from then on the model's selection holds the targets. A plain release
 * over a valid target, or letting go of Shift with targets gathered, goes to Perform, which leaves
 * the state before it shapes. m_picking is true only between a successful entry and the exit, and
 * the exit and input handlers do nothing without it.
 */
#include "StateMachine/States/ShapeTargetPick.h"

#include <algorithm>
#include <optional>

#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Desktop.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"

namespace {

constexpr uint64_t kEscape = 0x1B;
constexpr int kHintCategory = 1;

// One row per command; the strings are keys, two for cursors and one for a resource text.
struct CommandEntry {
    int64_t command;
    const wchar_t* cursor;
    const wchar_t* shiftCursor;
    const wchar_t* failed;  // the error when the selection cannot be shaped
};
constexpr CommandEntry kCommands[] = {
    {ShapeTarget::kWeldTarget, L"dafb4144-e0fa-2db5-4efb-59399def4bd0", L"02d816f3-5b90-e1bb-4a0a-e9c0772be70c",
     L"9f6c0e52-3d4b-4f0e-a1f1-5c1e7d2b8a40"},
    {ShapeTarget::kIntersectTarget, L"b5c7648c-fe9d-d088-4a05-7875fef1a46d", L"1e2a5765-60ed-d6b3-4c8a-0cd714ac5596",
     L"2b7d4e61-8a3c-4c52-9e1b-6f0a3d5c7e81"},
    {ShapeTarget::kTrimTarget, L"7c7040d9-edc9-9b80-41a0-27fae0ad45bb", L"dd6d3b2a-d5a6-3980-4259-34117e6f8596",
     L"c4e8a1f3-6b2d-4d7e-8f50-1a9b3c6d2e74"},
    {ShapeTarget::kBoundary, L"86c86458-a2c9-7a91-407b-65cb2f7638e9", L"86c86458-a2c9-7a91-407b-65cb2f7638e9",
     L"9f6c0e52-3d4b-4f0e-a1f1-5c1e7d2b8a40"},
};
constexpr const wchar_t* kPickHint = L"7076df6a-9455-44b7-a9c7-d4f6d30e31c2";
constexpr const wchar_t* kInvalidTarget = L"d92c6390-0e6f-44ee-b649-559d22809388";
constexpr const wchar_t* kNothingThere = L"276cd565-ace7-4ffd-a6cc-b7748418b335";

// Null for a number not in the table; OnEnter and CursorKey both rely on that.
const CommandEntry* Entry(int64_t command) {
    for (const CommandEntry& entry : kCommands)
        if (entry.command == command) return &entry;
    return nullptr;
}

std::optional<DocumentShaping::Operation> OperationOf(int64_t command) {
    using DocumentShaping::Operation;
    switch (command) {
    case ShapeTarget::kWeldTarget: return Operation::Weld;
    case ShapeTarget::kTrimTarget: return Operation::Trim;
    case ShapeTarget::kIntersectTarget: return Operation::Intersect;
    // Boundary ends up here as well: OnEnter carries it out directly, so it has no operation for
    // Perform.
    default: return std::nullopt;
    }
}

// GetKeyState sets the high bit of a signed 16-bit value while the key is down, hence the test for
// a negative number.
bool ShiftHeld() { return ::GetKeyState(VK_SHIFT) < 0; }

void SetHint(const QvoString& text) {
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager()) status->SetCategoryText(text, kHintCategory);
}

CDrawModel* ModelOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    return document ? document->GetDrawModel() : nullptr;
}

}  // namespace

namespace ShapeTarget {
// The command travels as the unsigned entry wParam, and OnEnter casts it back to int64_t.
bool Start(int64_t command) { return StateMachine::PushState(CStateTrimIntersectWeld::kStateId, uint64_t(command), 0); }

QvoString CursorKey(int64_t command, bool shiftHeld) {
    const CommandEntry* entry = Entry(command);
    return entry ? QvoString(shiftHeld ? entry->shiftCursor : entry->cursor) : QvoString();
}
}  // namespace ShapeTarget

void ShapeTargetPick::OnEnter(IDrawViewComponent* view, uint64_t wParam, int64_t) {
    m_command = int64_t(wParam);
    m_sources.clear();
    // Cleared before the early exits below, so that OnExit leaves the selection alone when no pick
    // began.
    m_picking = false;
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    const CommandEntry* entry = Entry(m_command);
    std::vector<WNodeHandle> sources = document && entry ? DocumentShaping::SourcesForTargets(*document)
                                                         : std::vector<WNodeHandle>();
    // Also true without a document or for an unknown command, so `document` is not null further
    // down. An unknown command leaves without a message.
    if (sources.empty()) {
        if (entry) QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(entry->failed));
        LeaveActiveState(view);
        return;
    }
    if (m_command == ShapeTarget::kBoundary) {
        // Placed round the selection at once, never waiting for a click.
        DocumentShaping::Boundary(*document, sources);
        LeaveActiveState(view);
        return;
    }
    SetHint(Framework::Resources::GetString(kPickHint));
    m_sources = document->GetDrawModel()->GetSelection();  // in selection order
    m_picking = true;
    // Must come after the selection is stored in m_sources, or the sources would be lost.
    document->GetDrawModel()->ReplaceSelection({});
    UpdateCursor(view);
    view->InvalidateView();
}

void ShapeTargetPick::OnExit(IDrawViewComponent* view, uint64_t, int64_t) {
    // The state leaves on its own; only the pick's traces go.
    if (!m_picking) return;
    // Leave calls OnExit itself and then leaves the state; with the flag down, a further OnExit
    // returns at once.
    m_picking = false;
    view->SetCursorKey(QvoString());
    SetHint(QvoString());
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager())
        status->ClearOperationStatus(view->GetDrawlibDocument());
    if (CDrawModel* model = ModelOf(view)) {
        // Sources that went from the model during the pick are dropped. If Leave has emptied
        // m_sources, this clears the selection.
        std::vector<WNodeHandle> still;
        for (const WNodeHandle& node : m_sources)
            if (model->Contains(node)) still.push_back(node);
        model->ReplaceSelection(still);
    }
    m_sources.clear();
}

void ShapeTargetPick::Leave(IDrawViewComponent* view, bool reselect) {
    // Emptying the list first makes OnExit select nothing, which is what Perform needs.
    if (!reselect) m_sources.clear();
    OnExit(view, 0, 0);
    LeaveActiveState(view);
}

void ShapeTargetPick::UpdateCursor(IDrawViewComponent* view) const {
    if (view) view->SetCursorKey(ShapeTarget::CursorKey(m_command, ShiftHeld()));
}

void ShapeTargetPick::OnButtonUp(IDrawViewComponent* view, uint64_t, int64_t lParam) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = ModelOf(view);
    if (!m_picking || !model) return;
    // The release point is a window message's: signed 16-bit halves.
    const DocumentPoint at = view->DeviceToDocument(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const WNodeHandle hit = TopmostObjectAt(*model, {at.x, at.y}, CanvasPickTolerance(), true);
    const bool valid = DocumentShaping::IsValidTarget(*document, hit, m_sources);
    if (ShiftHeld()) {
        std::vector<WNodeHandle> targets = model->GetSelection();
        const auto picked = std::find(targets.begin(), targets.end(), hit);
        // Looked up before validity is considered, so a second release on a target takes it off
        // and no object is listed twice. With A and B picked, a release on A leaves B.
        if (!hit.IsNull() && picked != targets.end()) targets.erase(picked);
        else if (valid) targets.push_back(hit);
        else ::MessageBeep(MB_ICONINFORMATION);
        model->ReplaceSelection(targets);
        return;
    }
    if (valid) {
        // Perform reads its targets from the selection, so the hit is made the selection,
        // replacing targets gathered before.
        model->ReplaceSelection({hit});
        Perform(view);
        return;
    }
    const int answer = QvoComponent::MessageMgr::ShowConfirmation(
        Framework::Resources::GetString(hit.IsNull() ? kNothingThere : kInvalidTarget),
        MB_YESNOCANCEL | MB_ICONQUESTION);
    // Yes keeps picking; No and Cancel both leave with the sources selected again.
    if (answer != IDYES) Leave(view, true);
    else view->InvalidateView();
}

void ShapeTargetPick::Perform(IDrawViewComponent* view) {
    CDrawlibDoc* document = view->GetDrawlibDocument();
    // Both lists are copied before Leave, which empties m_sources and replaces the selection.
    // After Leave only locals are used, no members.
    const std::vector<WNodeHandle> targets = document->GetDrawModel()->GetSelection();
    const std::vector<WNodeHandle> sources = m_sources;
    const std::optional<DocumentShaping::Operation> operation = OperationOf(m_command);
    // The operation runs in the state below, which resumes first.
    Leave(view, false);
    // Leave has left nothing selected, so when the shaping fails the sources are selected here.
    if (!operation || !DocumentShaping::ShapeOntoTargets(*document, *operation, sources, targets))
        document->GetDrawModel()->ReplaceSelection(sources);
}

void ShapeTargetPick::OnKeyDown(IDrawViewComponent* view, uint64_t wParam, int64_t) {
    if (!m_picking) return;
    // Shift changes only the cursor here; the release handler reads the key's state for itself.
    if (wParam == VK_SHIFT) UpdateCursor(view);
    // The view hands Escape on as a key press as well as a character.
    else if (wParam == kEscape) Leave(view, true);
}

void ShapeTargetPick::OnKeyUp(IDrawViewComponent* view, uint64_t wParam, int64_t) {
    if (wParam != VK_SHIFT || !m_picking) return;
    CDrawModel* model = ModelOf(view);
    // Releasing Shift finishes the pick if it has gathered targets; with none the plain cursor
    // returns and the pick goes on.
    if (model && model->GetSelectionCount() > 0) Perform(view);
    else UpdateCursor(view);
}

void ShapeTargetPick::OnChar(IDrawViewComponent* view, uint64_t wParam, int64_t) {
    // If the key press has already ended the pick, m_picking is false and the character does
    // nothing.
    if (wParam == kEscape && m_picking) Leave(view, true);
}
