/*
 * Holds the selection aside while the user points at something to put it in. The handles are
 * copied into m_contents on SM_ENTER, become the selection again only while OnPress tries a
 * placement, and are dropped on SM_EXIT. A successful press, a declined question, Escape and a
 * command all go out through LeaveActiveState. Messages without a branch here fall to
 * AuxiliaryDrawState.
 */
#include "StateMachine/States/CStateCradletPick.h"

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"

namespace {

constexpr uint64_t kEscape = 0x1B;
// Two tool messages the pick leaves alone.
constexpr uint32_t kIgnoredA = 33198, kIgnoredB = 33199;
// Both ignored ids lie inside this range, so they need their own cases; the default branch would
// end the pick for them.
constexpr uint32_t kFirstCommand = 32768, kLastCommand = 36863;

constexpr const wchar_t* kCannotHold = L"d92c6390-0e6f-44ee-b649-559d22809388";
constexpr const wchar_t* kCannotTake = L"4760ed84-3a36-49bf-a256-9473db602fa3";
constexpr const wchar_t* kNothingThere = L"276cd565-ace7-4ffd-a6cc-b7748418b335";

CDrawModel* ModelOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    return document ? document->GetDrawModel() : nullptr;
}

}  // namespace

bool CStateCradletPick::OnMessage(const StateMessage& msg) {
    switch (msg.message) {
    case SM_ENTER:
        if (CDrawModel* model = ModelOf(msg.view)) {
            // Copied before the next line empties the selection, which is the source of these
            // handles.
            m_contents = model->GetSelection();
            model->ReplaceSelection({});
        }
        if (msg.view) msg.view->SetCursorKey(kCursor);
        return true;
    case SM_EXIT:
        m_contents.clear();
        if (msg.view) msg.view->SetCursorKey(QvoString());
        return AuxiliaryDrawState::OnMessage(msg);
    // Keys are consumed whether or not they do anything; with empty contents even Escape leaves
    // the state in place.
    case WM_KEYDOWN:
    case WM_CHAR:
        // Escape comes as a key press from the console and as a character.
        if (msg.wParam == kEscape && !m_contents.empty()) LeaveActiveState(msg.view);
        return true;
    case WM_LBUTTONDOWN: OnPress(msg); return true;
    case kIgnoredA:
    case kIgnoredB: return true;
    default:
        if (msg.message >= kFirstCommand && msg.message <= kLastCommand) {
            // The command ends the pick and runs in the state that resumes.
            LeaveActiveState(msg.view);
            SMDispatchMessage(msg.message, msg.wParam, msg.lParam);
            return true;
        }
        return AuxiliaryDrawState::OnMessage(msg);
    }
}

void CStateCradletPick::OnPress(const StateMessage& msg) {
    CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = ModelOf(msg.view);
    if (!model || m_contents.empty()) return;
    // The press point is a window message's: signed 16-bit halves.
    const DocumentPoint at = msg.view->DeviceToDocument(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    const WNodeHandle hit = TopmostObjectAt(*model, {at.x, at.y}, CanvasPickTolerance(), true);
    const WNodeHandle target = hit ? DocumentContainers::PlaceTarget(*model, hit) : WNodeHandle();
    const wchar_t* refusal = kNothingThere;
    if (target) {
        // CanPlaceInside and PlaceInside are given only the document and the target, so what is to
        // be placed reaches them as the selection.
        model->ReplaceSelection(m_contents);
        if (DocumentContainers::CanPlaceInside(*document, target) && DocumentContainers::PlaceInside(*document, target)) {
            LeaveActiveState(msg.view);  // the contents go on SM_EXIT
            return;
        }
        // Back to the deselected condition of SM_ENTER, ready for another press; m_contents still
        // has the handles.
        model->ReplaceSelection({});
        // A valid target means the contents were the obstacle; otherwise the object itself cannot
        // be a container. With no target at all kNothingThere stands.
        refusal = DocumentContainers::IsValidTarget(*model, target) ? kCannotTake : kCannotHold;
    }
    if (QvoComponent::MessageMgr::ShowConfirmation(Framework::Resources::GetString(refusal)) != IDYES)
        LeaveActiveState(msg.view);
}
