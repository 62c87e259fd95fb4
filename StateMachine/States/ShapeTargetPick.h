// The pick of the target of weld, trim and intersect. The state is pushed
// with 16384 and the operation's command; a release over a shape (inside
// counts, filled or not) that can take the selection shapes it and leaves
// the state, a release elsewhere waits for the next, Escape leaves without
// shaping.
#pragma once

#include <cstdint>

#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "StateMachine/States/CStateTrimIntersectWeld.h"

namespace ShapeTarget {
inline constexpr int64_t kWeldTarget = DocumentShaping::Command::kWeldTarget;
inline constexpr int64_t kTrimTarget = DocumentShaping::Command::kTrimTarget;
inline constexpr int64_t kIntersectTarget = DocumentShaping::Command::kIntersectTarget;
// Pushes the pick on the active view's machine; false without one.
bool Start(int64_t command);
}  // namespace ShapeTarget

class ShapeTargetPick : public WTrimIntersectWeldState {
public:
    void OnEnter(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnButtonUp(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnKeyDown(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;

private:
    int64_t m_command = 0;
};
