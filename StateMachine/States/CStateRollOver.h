// Previews roll-overs under the pointer: over a roll-over's normal state it
// shows its over state, a press shows its down state, leaving it shows the
// normal state again (screen only, DocEngine/RollOverPreview.h). Entering
// puts the roll-overs of the current page in their normal state and locks
// them in one step; leaving unlocks in one step exactly those it locked,
// whatever page is current then. Nothing happens while a roll-over's
// contents are edited.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateRollOver : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = GUID{0xCDA96FF1, 0x22A9, 0x11D4, {0xB6, 0xEB, 0x00, 0x90, 0x27, 0x91, 0x2A, 0x42}};

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool OnMessage(const StateMessage& msg) override;

    // The roll-over under the pointer; null when none.
    const WNodeHandle& Current() const noexcept { return m_current; }
    // The roll-overs this preview locked.
    const std::vector<WNodeHandle>& Locked() const noexcept { return m_locked; }

private:
    void Enter(IDrawViewComponent* view);
    void Exit(IDrawViewComponent* view);
    void OnMove(IDrawViewComponent* view, int64_t lParam);
    // Shows the current roll-over's state (0: its own) and redraws.
    void ShowCurrent(IDrawViewComponent* view, int state);

    bool m_entered = false;  // entered on a view with a document
    WNodeHandle m_current;
    bool m_buttonDown = false;
    std::vector<WNodeHandle> m_locked;
};
