/*
 * Consumes every message and acts on SM_EXIT alone, popping itself if the view has a state
 * machine.
 */
#include "StateMachine/States/CStateQuit.h"

#include "ToolBase/IDrawStateMachine.h"

bool CStateQuit::OnMessage(const StateMessage& msg) {
    if (msg.message != SM_EXIT || !msg.view) return true;
    if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine())
        machine->PopState(&msg.stateId, msg.wParam, msg.lParam, SM_RESUME);
    return true;
}
