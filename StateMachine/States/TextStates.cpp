/*
 * Turns presses of the text tool into text and hands that text to an editing state. CStateDrawText
 * tracks a press in m_drag from button down to button up; Finish then opens a clicked text, puts
 * text in or along a clicked shape, or makes a new text. StartEditing pushes the state that suits
 * the text's type, and both editing states pass their messages to TextEditStateProc. When one of
 * them ends, SM_RESUME takes a temporary text tool off again.
 */
#include "StateMachine/States/TextStates.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Math/Units.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "StateMachine/TextEditing/TextEditStateProc.h"
#include "StateMachine/TextEditing/TextFrameHitTest.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Win32/Environment.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"

// Ties the smallest frame side to a quarter of an inch, so a change of either constant alone stops
// the build.
static_assert(CStateDrawText::kFrameMinimum == kUnitsPerInch / 4);

bool BaseTextState::CanSelect(const WNodeHandle* node) const {
    // {8779FD1C-6FE9-41A6-A547-C1D3841F8F2A}: the custom object that holds text.
    static constexpr GUID kTextComponent{0x8779FD1C, 0x6FE9, 0x41A6, {0xA5, 0x47, 0xC1, 0xD3, 0x84, 0x1F, 0x8F, 0x2A}};
    if (!node || node->IsNull()) return false;
    const int type = node->GetPathType();
    if (type == OBJ_ARTISTIC_TEXT || type == OBJ_PARAGRAPH_TEXT) return true;
    // Other components are refused: the type alone is not enough, and the component's id must
    // match as well.
    return type == OBJ_COMPONENT && node->GetCoreComponentID() == kTextComponent;
}

void CStateTextEditBulkText::InitEventMap() {
    EventRegister0<CStateTextEditBulkText>::Create(*this, L"ViewQualityChange", this,
                                                   &CStateTextEditBulkText::OnViewQualityChange);
}

void CStateTextEditBulkText::OnViewQualityChange() {
    // The caret and selection are drawn from the text at each paint; nothing to refresh.
}

bool CStateTextEdit::OnMessage(const StateMessage& msg) { return TextEditStateProc(*this, msg); }
bool CStateTextEditBulkText::OnMessage(const StateMessage& msg) { return TextEditStateProc(*this, msg); }

namespace {

// A non-null result also promises a draw model, which Finish dereferences without a test.
CDrawlibDoc* DocumentOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    return document && document->GetDrawModel() ? document : nullptr;
}

}  // namespace

void CStateDrawText::StartEditing(IDrawViewComponent* view, const WNodeHandle& text, size_t caret, bool created) {
    IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
    if (!machine) return;
    // Paragraph text goes to the bulk state and any other type to CStateTextEdit. The push carries
    // the node's id in wParam and the caret with the `created` flag in lParam.
    const GUID editing = text.GetObjectType() == OBJ_PARAGRAPH_TEXT ? CStateTextEditBulkText::kStateId : CStateTextEdit::kStateId;
    machine->PushState(editing, text.GetId(), TextEditEnterParam(caret, created), SM_ENTER);
}

void CStateDrawText::Finish(IDrawViewComponent* view, CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    const DocumentPoint start = m_drag.Start(), end = m_drag.Current();
    if (!m_drag.IsDrag()) {
        const DocumentPoint near = view->DeviceToDocument(m_drag.DeviceDx() + 3, 0), origin = view->DeviceToDocument(0, 0);
        const WNodeHandle hit = TopmostObjectAt(model, start, std::abs(near.x - origin.x));
        if (IsTextObjectType(hit.GetObjectType())) {
            // Both selection steps go into one transaction. If none can be made, the selection
            // stays as it is and the editing starts all the same.
            if (TRANSACTION* select = TRACreateTransaction(&document, TransactionKind::kGroup, L"Select Text")) {
                model.DeselectAll();
                model.Select(hit);
                TRALogTransaction(select);
            }
            StartEditing(view, hit, CaretIndexAt(model, hit, start.x, start.y), false);
            return;
        }
    }
    if (!m_drag.IsDrag()) {
        // A click on a shape: text inside it, or along its outline.
        WQZView* zoomed = dynamic_cast<WQZView*>(view);
        WNodeHandle shape;
        // Holding Alt asks for text inside the shape; the hover cursor in OnMessage uses the same
        // test, so it foretells the click.
        const int mode = ::GetKeyState(VK_MENU) < 0 ? kTextToolInsideShape : 0;
        const int kind = zoomed ? ClassifyObjectForTextTool(*zoomed, DevicePoint{m_drag.StartX(), m_drag.StartY()}, mode, &shape) : kTextToolNothing;
        WNodeHandle made;
        if (kind == kTextToolInside) made = CreateTextInsideShape(document, shape);
        else if (kind == kTextToolOnPath || kind == kTextToolOnOutline) made = CreateTextOnPath(document, shape, start);
        if (made) {
            StartEditing(view, made, 0, true);
            return;
        }
        // A shape was hit but no text came of it, so the click ends here instead of dropping a
        // loose text on the shape.
        if (kind != kTextToolNothing) return;
    }
    const DocumentRect box = DocumentRect::FromCorners(start, end);
    // Both sides must reach the minimum. A drag twice the minimum wide but half of it high makes
    // artistic text at the press point, given as a box of no size.
    const bool frame = m_drag.IsDrag() && box.Width() >= kFrameMinimum && box.Height() >= kFrameMinimum;
    const DocumentRect at = frame ? box : DocumentRect{start.x, start.y, start.x, start.y};
    const WNodeHandle text = CreateNewText(document, model.GetActiveLayer(), frame ? OBJ_PARAGRAPH_TEXT : OBJ_ARTISTIC_TEXT, at);
    if (text.IsNull()) return;
    StartEditing(view, text, 0, true);
}

bool CStateDrawText::OnMessage(const StateMessage& msg) {
    const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
    switch (msg.message) {
    case SM_ENTER: {
        // Entered with one text selected: its editing starts at once.
        m_drag.End();
        // Temporary means that this state is on top with another one beneath it. It is noted on
        // entry for SM_RESUME to use later.
        if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr)
            m_temporary = machine->GetState(0) == this && machine->GetState(1) != nullptr;
        CDrawlibDoc* document = DocumentOf(msg.view);
        const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
        if (model && model->GetSelectionCount() == 1) {
            const WNodeHandle selected = model->GetFirstSelected();
            const NodeData* data = model->GetData(selected);
            // The caret goes after the last character: a text of "abc" opens with the caret at 3.
            if (data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet())
                StartEditing(msg.view, selected, data->geometry.text.get().text.length(), false);
        }
        return true;
    }
    case WM_LBUTTONDOWN:
        if (!DocumentOf(msg.view)) return false;
        m_drag.Begin(msg.view, x, y);
        return true;
    case WM_MOUSEMOVE:
        // Moves from a view other than the one pressed do not stretch the drag; they only set that
        // view's cursor.
        if (m_drag.IsActive() && msg.view == m_drag.View()) m_drag.Update(x, y);
        else if (WQZView* view = dynamic_cast<WQZView*>(msg.view); view && DocumentOf(msg.view))
            view->SetCursorText(GetTextToolCursor(*view, DevicePoint{x, y}, ::GetKeyState(VK_MENU) < 0 ? kTextToolInsideShape : 0));
        return true;
    // Coming back from any other state than the two editing ones leaves the tool in place.
    case SM_RESUME:
        // The text is done: a temporary text tool goes back to the state below.
        if (m_temporary && msg.view && (msg.stateId == CStateTextEdit::kStateId || msg.stateId == CStateTextEditBulkText::kStateId))
            if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine()) machine->SendStateMessage(SM_EXIT, 0, 0, &kStateId);
        return true;
    case WM_LBUTTONUP: {
        if (!m_drag.IsActive() || msg.view != m_drag.View()) return false;
        m_drag.Update(x, y);
        // Finish still asks m_drag for its points and IsDrag after this call, so End must keep
        // them.
        m_drag.End();
        if (CDrawlibDoc* document = DocumentOf(msg.view)) Finish(msg.view, *document);
        return true;
    }
    case SM_CANCEL:
    case SM_EXIT:
        m_drag.End();
        break;
    default: break;
    }
    return SMStandardStateResponse(*this, msg);
}
