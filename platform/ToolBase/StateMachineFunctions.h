// The process-wide pointer to the active view's state machine and the free
// functions through which the tool libraries reach it. Each does nothing (or
// answers null) while no machine is active.
#pragma once

#include <cstdint>

#include "ToolBase/IDrawStateMachine.h"

void SMSetActiveStateMachine(IDrawStateMachine* machine) noexcept;
IDrawStateMachine* SMGetActiveStateMachine() noexcept;

// Enters the state in the active machine.
bool SMStartAtState(const GUID& id);
int SMDispatchMessage(uint32_t message, uint64_t wParam, int64_t lParam);

// What a state does with a message it leaves alone: on SM_EXIT the top
// state pops itself, so that the state below resumes.
bool SMStandardStateResponse(IDrawState& self, const IDrawState::StateMessage& msg);

// The machine whose delivery is running on this thread (innermost), or null.
IDrawStateMachine* SMGetDeliveringStateMachine() noexcept;

// Marks a machine as delivering for the lifetime of the object.
class StateDeliveryScope {
public:
    explicit StateDeliveryScope(IDrawStateMachine* machine) noexcept;
    ~StateDeliveryScope();
    StateDeliveryScope(const StateDeliveryScope&) = delete;
    StateDeliveryScope& operator=(const StateDeliveryScope&) = delete;

private:
    IDrawStateMachine* m_previous;
};

namespace StateMachine {
bool PushState(const GUID& id, uint64_t wParam = 0, int64_t lParam = 0);
// Asks the top state to leave; the null GUID when nothing is active.
GUID ExitCurrentState();
IDrawState* GetActiveState();
GUID GetActiveStateIdentifier();
IDrawState* GetActiveBaseState();
GUID GetActiveBaseStateIdentifier();
bool StartAtState(const GUID& id);
// Asks the states nested over the base state to leave, the top one first,
// with the message. Stops as soon as one stays (or nests another in its
// place), so a state that refuses cannot hold the caller; true when only
// the base state is left.
bool LeaveNestedStates(IDrawStateMachine& machine, uint32_t message);
}  // namespace StateMachine
