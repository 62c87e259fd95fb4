#include "StateMachine/States/CStateImport.h"

bool CStateImport::OnMessage(const StateMessage& msg) {
    IImportPlaceState* placement = msg.view ? msg.view->GetImportPlaceState() : nullptr;
    if (placement) placement->OnMessage(msg.view, msg.message, msg.wParam, msg.lParam);
    // Leaves on SM_EXIT unless the placement has popped it already.
    return IDrawState::OnMessage(msg);
}
