/*
 * Runs the mode in which a click chooses the object to copy style, effect or properties from. A
 * start command goes through Start to BeginPicking, which switches the picking mode on; a click
 * then goes to Pick. Every way out goes through End, which restores the cursor, pops the state
 * and, if picking had begun, switches the mode off and announces it.
 */
#include "StateMachine/States/CStateCopyStyle.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/CopyEffect.h"
#include "StateMachine/States/CopyProperties.h"
#include "ToolBase/ToolDataSourceBase.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/Messages.h"

namespace {

// The commands that start a pick, and those that only cancel the mode.
bool StartsPicking(uint32_t message) {
    switch (message) {
    case 16422: case 33558: case 33577: case 33578: case 33619: case 34656: case 34657:
    case 34660: case 34661: case 34662: case 34663: case 34664: case 34708:
        return true;
    default:
        return false;
    }
}
bool CancelsAtStart(uint32_t message) {
    return message == SM_ENTER || message == 33878 || message == 33880 || message == 33882;
}

// The cursors of the pick: one for the two extra-data commands, one for the rest.
constexpr const wchar_t* kExtraCursor = L"91752ac5-0628-e980-4035-30b62b15722c";
constexpr const wchar_t* kPickCursor = L"8954c645-d898-debe-4ad6-67fbf09c080d";

// Does nothing for a view that is not a WQZView.
void SetCursor(IDrawViewComponent* view, const QvoString& key) {
    if (WQZView* qzView = dynamic_cast<WQZView*>(view)) qzView->SetCursorText(key);
}

}  // namespace

void CStateCopyStyle::Start(const StateMessage& msg) {
    m_command = msg.message;
    m_kind = msg.wParam;
    // m_picking is still false here, so End pops the state without sending EndCopyStyle, which
    // would have no matching BeginCopyStyle.
    if (CancelsAtStart(msg.message) || !StartsPicking(msg.message)) return End(msg);
    if (msg.message == kCopyProperties) {
        // With lParam 1 no dialog is shown; otherwise a dialog that returns false ends the mode
        // before picking starts.
        if (msg.lParam == 1) {
            m_properties = CopyPropertyBits::kFill;
        } else if (!RunCopyPropertiesDialog(*msg.view->GetDrawlibDocument(), m_properties)) {
            return End(msg);
        }
    }
    BeginPicking(msg);
}

void CStateCopyStyle::BeginPicking(const StateMessage& msg) {
    // End reverses each of these steps, so anything added here needs its counterpart there.
    m_picking = true;
    WToolDataSourceBase::SetInPickingMode(true);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"BeginCopyStyle");
    SetCursor(msg.view, m_command == 34663 || m_command == 34664 ? kExtraCursor : kPickCursor);
}

void CStateCopyStyle::Pick(const StateMessage& msg) {
    CDrawlibDoc* document = msg.view->GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    // The macros keep the sign of each 16-bit half: a low word of 0xFFFB gives x = -5, not 65531.
    const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
    const DocumentPoint at = msg.view->DeviceToDocument(x, y);
    // Inside groups and effects too: the copy finds the effect around what was hit.
    const WNodeHandle target = TopmostObjectAt(*model, {at.x, at.y}, CanvasPickTolerance(), true);
    CopyStyleOrEffect(*document, target, m_kind, m_properties);
    // Empty space copies nothing: the mode stays for another click.
    if (!target.IsNull()) End(msg);
}

void CStateCopyStyle::End(const StateMessage& msg) {
    // The flag is copied and cleared before the pop, so that an End nested in PopState finds it
    // false and EndCopyStyle goes out once. After the pop only the local copy is read.
    const bool picking = m_picking;
    m_picking = false;
    SetCursor(msg.view, QvoString());
    // The pop happens only while this is state 0, so a late End does not take another state off
    // the stack.
    if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine(); machine && machine->GetState(0) == this) {
        const GUID none{};
        machine->PopState(&none, 0, 0, SM_CANCEL);
    }
    if (!picking) return;
    WToolDataSourceBase::SetInPickingMode(false);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"EndCopyStyle");
}

bool CStateCopyStyle::OnMessage(const StateMessage& msg) {
    // Start, Pick and End use msg.view without testing it, so this check has to come first.
    if (!msg.view || !msg.view->GetDrawlibDocument()) return true;
    // While a pick is running, a further start command skips this branch and does not replace the
    // command or kind in use.
    if (!m_picking && (StartsPicking(msg.message) || CancelsAtStart(msg.message))) {
        Start(msg);
        return true;
    }
    switch (msg.message) {
    case WM_LBUTTONUP: Pick(msg); break;
    case WM_CHAR:
    case WM_KEYDOWN:  // the console's keys send no characters
        // VK_ESCAPE and the escape character are both 27, so one test serves WM_CHAR and
        // WM_KEYDOWN.
        if ((msg.wParam & 0xFFFF) == VK_ESCAPE) End(msg);
        break;
    case SM_EXIT: End(msg); break;
    case kConfirmCancel: {
        const QvoString text = Framework::Resources::GetLegacyString(L"QZCoreIntl", int(msg.wParam));
        // Any answer other than IDNO leaves the pick running.
        if (QvoComponent::MessageMgr::ShowConfirmation(text) == IDNO) End(msg);
        break;
    }
    default: break;
    }
    return true;
}
