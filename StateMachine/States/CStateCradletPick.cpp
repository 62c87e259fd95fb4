#include "StateMachine/States/CStateCradletPick.h"

#include <utility>

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ObjectBounds.h"
#include "Win32/Messages.h"

namespace {
constexpr uint64_t kEscape = 0x1B;
}  // namespace

bool CStateCradletPick::OnMessage(const StateMessage& msg) {
    switch (msg.message) {
    case SM_ENTER: m_buttonDown = false; return true;
    case WM_LBUTTONDOWN: m_buttonDown = true; return true;
    case WM_KEYDOWN:
        if (msg.wParam == kEscape) LeaveActiveState(msg.view);
        return true;
    case WM_LBUTTONUP: {
        // A release without a press in this state is not a pick.
        if (!std::exchange(m_buttonDown, false)) return true;
        CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
        CDrawModel* model = document ? document->GetDrawModel() : nullptr;
        if (!model) return true;
        const DocumentPoint at = msg.view->DeviceToDocument(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
        const WNodeHandle hit = TopmostObjectAt(*model, {at.x, at.y}, CanvasPickTolerance(), true);
        if (hit && DocumentContainers::PlaceInside(*document, DocumentContainers::PlaceTarget(*model, hit)))
            LeaveActiveState(msg.view);
        return true;
    }
    default: return AuxiliaryDrawState::OnMessage(msg);
    }
}
