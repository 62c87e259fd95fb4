// Moves the centre of rotation of the selection: pushed when a press in
// the pick tool's rotate mode hits the centre mark. While the button is
// held the centre follows the pointer and snaps to the selection's key
// points (its corners, edge midpoints and middle) near it, or with Shift
// jumps to the nearest of them; the release stores it (one undo step when
// one object is selected) and the state leaves.
#pragma once

#include <array>

#include "AppFunctionalCore/PickDisplay/SelectionBoxRecord.h"
#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/StateIdTable.h"

class WQZDoc;

namespace MoveCentre {

// The centre's targets: the eight handles in record order, the middle of
// the box, and the middle again (where an object's own centre point goes).
using KeyPoints = std::array<PickDisplay::BoxPoint, 10>;
KeyPoints KeyPointsOf(const PickDisplay::SelectionBoxRecord& record);
// The index of the point nearest `p`; the first of equally near ones wins.
size_t Nearest(const KeyPoints& points, DocumentPoint p);
// Where the centre goes for the pointer at `p`: with `jump` the nearest key
// point; else the nearest within `tolerance` (document units), or `p`
// itself rounded to whole units.
PickDisplay::BoxPoint Place(const KeyPoints& points, DocumentPoint p, double tolerance, bool jump);

}  // namespace MoveCentre

class CStateMoveCenter : public AuxiliaryDrawState, public IDrawStateHint {
public:
    // The tools push it by this identifier.
    static constexpr GUID kStateId = StateIds::kMoveCenter;
    // Device pixels within which a key point takes the centre.
    static constexpr int kSnapPixels = 6;

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_MoveCenter"; }
    bool OnMessage(const StateMessage& msg) override;

private:
    bool Begin(const StateMessage& msg);
    void Track(const StateMessage& msg);
    // Stores the centre when it moved (and the selection is still there) and leaves.
    void End(const StateMessage& msg);

    WQZDoc* m_document = nullptr;  // null while no drag runs
    MoveCentre::KeyPoints m_keyPoints{};
    PickDisplay::BoxPoint m_start, m_centre;
    bool m_tracked = false;  // the pointer moved since the press
};
