#include "StateMachine/States/CStateTrimIntersectWeld.h"

#include "StateMachine/States/ShapeTargetPick.h"

namespace {
constexpr uint32_t kWmKeyDown = 256, kWmKeyUp = 257, kWmChar = 258;
constexpr uint32_t kWmLButtonDown = 513, kWmLButtonUp = 514;
// Two tool commands that the picking leaves alone.
constexpr uint32_t kIgnoredCommandA = 33548, kIgnoredCommandB = 33549;
}  // namespace

CStateTrimIntersectWeld::CStateTrimIntersectWeld() : m_pick(std::make_unique<ShapeTargetPick>()) {}

bool CStateTrimIntersectWeld::OnMessage(const StateMessage& msg) {
    WTrimIntersectWeldState* pick = m_pick.get();
    if (!pick) return IDrawState::OnMessage(msg);  // still leaves on SM_EXIT
    IDrawViewComponent* view = msg.view;
    switch (msg.message) {
    case SM_ENTER: pick->OnEnter(view, msg.wParam, msg.lParam); break;
    case SM_EXIT:
        pick->OnExit(view, msg.wParam, msg.lParam);
        IDrawState::OnMessage(msg);  // leaves unless the companion popped it already
        break;
    case kIgnoredCommandA:
    case kIgnoredCommandB: break;
    case kWmLButtonDown:
        pick->OnButtonDown(view, msg.wParam, msg.lParam);
        pick->SetButtonDown(true);
        break;
    case kWmLButtonUp:
        // A release without a press in this state is not a pick.
        if (pick->IsButtonDown()) {
            pick->OnButtonUp(view, msg.wParam, msg.lParam);
            pick->SetButtonDown(false);
        }
        break;
    case kWmKeyDown: pick->OnKeyDown(view, msg.wParam, msg.lParam); break;
    case kWmKeyUp: pick->OnKeyUp(view, msg.wParam, msg.lParam); break;
    case kWmChar: pick->OnChar(view, msg.wParam, msg.lParam); break;
    default: pick->OnMessage(view, msg.message, msg.wParam, msg.lParam); break;
    }
    return true;
}
