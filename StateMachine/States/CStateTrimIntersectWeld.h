// Picks the target object of trim, intersect and weld.
#pragma once

#include <cstdint>
#include <memory>

#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"

// The pick and feedback companion of the trim/intersect/weld state; its
// operations take the view and the message parameters.
class WTrimIntersectWeldState {
public:
    virtual ~WTrimIntersectWeldState() = default;
    // TODO: the picking, feedback and the weld, trim and intersect operations.
    virtual void OnEnter(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnExit(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnButtonDown(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnButtonUp(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnKeyDown(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnKeyUp(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnChar(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) { (void)view, (void)wParam, (void)lParam; }
    virtual void OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) {
        (void)view, (void)message, (void)wParam, (void)lParam;
    }

    bool IsButtonDown() const noexcept { return m_buttonDown; }
    void SetButtonDown(bool down) noexcept { m_buttonDown = down; }

private:
    bool m_buttonDown = false;
};

class CStateTrimIntersectWeld : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCF4);

    // With the pick of the shaping target (ShapeTargetPick.h).
    CStateTrimIntersectWeld();
    explicit CStateTrimIntersectWeld(std::unique_ptr<WTrimIntersectWeldState> pick) : m_pick(std::move(pick)) {}
    void GetStateId(GUID& id) const override { id = kStateId; }
    // Routes each message to the companion; without one it only leaves on SM_EXIT.
    bool OnMessage(const StateMessage& msg) override;
    WTrimIntersectWeldState* Pick() noexcept { return m_pick.get(); }

private:
    std::unique_ptr<WTrimIntersectWeldState> m_pick;
};
