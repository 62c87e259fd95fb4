/*
 * Forwards the free functions to whichever machine was last made active, and gives states their
 * standard answer to a message. Two pointers carry the context: the active machine, shared by the
 * process, and the delivering machine, kept per thread and set by StateDeliveryScope. The standard
 * answer looks first for the machine of the message's view, then for the delivering one. Neither
 * pointer owns its machine, so whoever sets one must reset it before the machine goes.
 */
#include "ToolBase/StateMachineFunctions.h"

#include "ToolBase/EditCommands.h"
#include "ToolBase/IDrawViewComponent.h"

namespace {
IDrawStateMachine* g_activeMachine = nullptr;
thread_local IDrawStateMachine* t_deliveringMachine = nullptr;
int g_temporaryStateMode = 0;
}  // namespace

int BaseDrawState::GetTemporaryStateMode() noexcept { return g_temporaryStateMode; }
void BaseDrawState::SetTemporaryStateMode(int mode) noexcept { g_temporaryStateMode = mode; }

bool IDrawState::OnMessage(const StateMessage& msg) { return SMStandardStateResponse(*this, msg); }

void SMSetActiveStateMachine(IDrawStateMachine* machine) noexcept { g_activeMachine = machine; }
IDrawStateMachine* SMGetActiveStateMachine() noexcept { return g_activeMachine; }

IDrawStateMachine* SMGetDeliveringStateMachine() noexcept { return t_deliveringMachine; }

// Scopes nest: if a delivery in machine A starts one in B, the inner scope saves A and puts it
// back, so A's states still find their machine afterwards.
StateDeliveryScope::StateDeliveryScope(IDrawStateMachine* machine) noexcept : m_previous(t_deliveringMachine) {
    t_deliveringMachine = machine;
}
StateDeliveryScope::~StateDeliveryScope() { t_deliveringMachine = m_previous; }

bool SMStartAtState(const GUID& id) { return g_activeMachine && g_activeMachine->EnterState(id, 0, 0); }

int SMDispatchMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
    return g_activeMachine ? g_activeMachine->SendStateMessage(message, wParam, lParam, nullptr) : 0;
}

bool SMStandardStateResponse(IDrawState& self, const IDrawState::StateMessage& msg) {
    IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr;
    // Without this fallback a message that carries no view could not pop its state on SM_EXIT.
    if (!machine) machine = t_deliveringMachine;
    if (msg.message != SM_EXIT) {
        // Background states hear every message too; the top state answers.
        if (machine && machine->GetState(0) == &self && msg.view)
            SMRunEditCommand(msg.view->GetDrawlibDocument(), msg.message);
        return true;
    }
    // Background states get SM_EXIT too; only the top of the stack leaves it.
    if (machine && machine->GetState(0) == &self) machine->PopState(&msg.stateId, msg.wParam, msg.lParam, SM_RESUME);
    return true;
}

namespace StateMachine {

bool PushState(const GUID& id, uint64_t wParam, int64_t lParam) {
    return g_activeMachine && g_activeMachine->PushState(id, wParam, lParam, SM_ENTER);
}

GUID ExitCurrentState() {
    GUID out{};
    if (g_activeMachine) g_activeMachine->ExitActiveState(&out, nullptr, 0);
    return out;
}

IDrawState* GetActiveState() { return g_activeMachine ? g_activeMachine->GetState(0) : nullptr; }

GUID GetActiveStateIdentifier() {
    IDrawState* state = GetActiveState();
    return state ? state->Identifier() : GUID{};
}

IDrawState* GetActiveBaseState() { return g_activeMachine ? g_activeMachine->GetActiveBaseState() : nullptr; }

GUID GetActiveBaseStateIdentifier() {
    IDrawState* state = GetActiveBaseState();
    return state ? state->Identifier() : GUID{};
}

bool StartAtState(const GUID& id) { return SMStartAtState(id); }


bool LeaveNestedStates(IDrawStateMachine& machine, uint32_t message) {
    // Each round must lower the depth, which bounds the loop: from depth 3, a fall to 2 and then
    // to 1 gives true after two messages. A state that leaves but pushes another keeps the depth
    // at 3 and gives false.
    for (int depth = machine.GetStackDepth(); depth > 1;) {
        machine.SendStateMessage(message, 0, 0, nullptr);
        const int now = machine.GetStackDepth();
        if (now >= depth) return false;
        depth = now;
    }
    return true;
}
}  // namespace StateMachine
