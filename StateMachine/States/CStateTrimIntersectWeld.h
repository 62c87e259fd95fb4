// Picks the target object of trim, intersect and weld.
#pragma once

#include <memory>

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

// The pick and feedback companion of the trim/intersect/weld state.
class WTrimIntersectWeldState {};

class CStateTrimIntersectWeld : public IDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCF4);

    CStateTrimIntersectWeld() : m_pick(std::make_unique<WTrimIntersectWeldState>()) {}
    void GetStateId(GUID& id) const override { id = kStateId; }
    WTrimIntersectWeldState& Pick() noexcept { return *m_pick; }

private:
    std::unique_ptr<WTrimIntersectWeldState> m_pick;
};
