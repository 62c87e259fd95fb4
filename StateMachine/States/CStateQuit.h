// The state a view's state machine enters when it is torn down, so that every
// other state gets SM_EXIT. Entering it does nothing.
#pragma once

#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"

class CStateQuit : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE5);

    void GetStateId(GUID& id) const override { id = kStateId; }
    // On SM_EXIT pops itself; the revealed state resumes with the message's state GUID.
    bool OnMessage(const StateMessage& msg) override;
};
