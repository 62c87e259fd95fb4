// Dragging with the right mouse button: pushed over a tool's state when the
// right button goes down. A drag of the object under the press runs a drag
// and drop of the selection (whose drop offers move, copy or cancel); a
// release without a drag leaves and hands the release to the state below,
// which shows its context menu.
#pragma once

#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/StateIdTable.h"

class CStateRMBDrag : public AuxiliaryDrawState, public IDrawStateHint {
public:
    // The tools push it by this identifier.
    static constexpr GUID kStateId = StateIds::kRightButtonDrag;

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_ButtonRMBDrag"; }
    bool OnMessage(const StateMessage& msg) override;

private:
    bool Enter(const StateMessage& msg);
    void StartDrag(const StateMessage& msg);
    // Leaves, handing the state below a right-button release.
    static void LeaveWithRelease(const StateMessage& msg);

    int m_pressX = 0, m_pressY = 0;  // device coordinates
    DocumentPoint m_dragPoint;
    bool m_pressed = false;  // between the press and the drag or the release
};
