// The pick of the targets of weld, trim and intersect, and the start of a
// boundary. The state is pushed with the command (DocumentShaping::Command)
// as its entry wParam. Entering takes the selection as the sources and
// deselects it (a selection that cannot be shaped shows the error and
// leaves). A release over a valid target shapes the sources onto it; with
// Shift held, releases add targets (or remove one picked already) and the
// Shift release shapes. A release elsewhere asks whether to keep picking;
// Escape leaves. Leaving without shaping selects the sources again.
// Boundary runs at once round the selection.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "DocEngine/WNodeHandle.h"
#include "StateMachine/States/CStateTrimIntersectWeld.h"

namespace ShapeTarget {
inline constexpr int64_t kWeldTarget = DocumentShaping::Command::kWeldTarget;
inline constexpr int64_t kTrimTarget = DocumentShaping::Command::kTrimTarget;
inline constexpr int64_t kIntersectTarget = DocumentShaping::Command::kIntersectTarget;
inline constexpr int64_t kBoundary = DocumentShaping::Command::kBoundary;
// Pushes the pick on the active view's machine; false without one.
bool Start(int64_t command);
// The cursor key of a command with Shift up or held; empty for another number.
QvoString CursorKey(int64_t command, bool shiftHeld);
}  // namespace ShapeTarget

class ShapeTargetPick : public WTrimIntersectWeldState {
public:
    void OnEnter(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnExit(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnButtonUp(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnKeyDown(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnKeyUp(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;
    void OnChar(IDrawViewComponent* view, uint64_t wParam, int64_t lParam) override;

    const std::vector<WNodeHandle>& Sources() const noexcept { return m_sources; }

private:
    void UpdateCursor(IDrawViewComponent* view) const;
    // Ends the pick: the cursor and hint go, the sources are selected again
    // unless they are being shaped, and the state leaves.
    void Leave(IDrawViewComponent* view, bool reselect);
    // Shapes the sources onto the selected targets after leaving.
    void Perform(IDrawViewComponent* view);
    void RunBoundary(IDrawViewComponent* view);

    int64_t m_command = 0;
    std::vector<WNodeHandle> m_sources;
    bool m_picking = false;
};
