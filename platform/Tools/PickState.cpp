/*
 * Turns a press, its moves and its release into a selection change or a move of objects. The press
 * records the object hit and what a move would carry; the release takes these and chooses between
 * toggling, the reclick hook, selecting, moving and the marquee. Both members hold only from press
 * to release or cancel. The two hooks are shared by all pick states.
 */
#include "Tools/PickState.h"

#include <cmath>

#include "Math/Rounding.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

namespace {
CPickState::MarkerPressHook g_markerPress = nullptr;
CPickState::ReclickHook g_reclick = nullptr;
}  // namespace

void CPickState::SetMarkerPressHook(MarkerPressHook hook) noexcept { g_markerPress = hook; }
void CPickState::SetReclickHook(ReclickHook hook) noexcept { g_reclick = hook; }

bool CPickState::OnPress(const PointerDrag& drag, CDrawlibDoc& document) {
    // Asked before the hit test, so a marker lying over an object wins the press.
    if (g_markerPress && g_markerPress(drag.View(), drag.StartX(), drag.StartY())) return false;
    // The object under the pointer itself, not under where the press snapped to.
    const DocumentPoint at = drag.RawStart();
    // The tolerance is converted from device pixels through the view, so the reach is set on
    // screen, not in the drawing.
    const double tolerance = PixelsToDocument(drag.View(), 0, 0, kHitTolerancePixels);
    const CDrawModel& model = *document.GetDrawModel();
    m_pressed = TopmostObjectAt(model, at, tolerance);
    m_carried.clear();
    // Empty space still accepts the press, since the drag may become a marquee.
    if (m_pressed.IsNull()) return true;
    // Matches what MoveSelection will do: a selected object takes the unlocked selection along, an
    // unselected one goes alone.
    m_carried = model.IsSelected(m_pressed) ? UnlockedSelection(model) : std::vector<WNodeHandle>{m_pressed};
    const std::optional<DocumentRect> moved = ObjectsBounds(model, m_carried);
    if (moved) SetDragHint(*moved);
    return true;
}

std::vector<WNodeHandle> CPickState::GetObjectsInDrag() const {
    // Both tests matter: m_carried is already filled at the press, before the pointer has passed
    // the drag threshold.
    return Drag().IsActive() && Drag().IsDrag() ? m_carried : std::vector<WNodeHandle>();
}

void CPickState::OnRelease(const PointerDrag& drag, CDrawlibDoc& document) {
    // Copied out first, so the members are already reset when a hook or an edit runs below.
    const WNodeHandle pressed = m_pressed;
    m_pressed = WNodeHandle();
    m_carried.clear();
    CDrawModel& model = *document.GetDrawModel();
    // Only a lone selected object counts; clicking one of three selected objects narrows the
    // selection to it.
    const bool reclick = !pressed.IsNull() && model.IsSelected(pressed) && model.GetSelection().size() == 1;
    // Shift is tested first, so a shift-click on the lone selected object deselects it instead of
    // calling the hook. Without a hook, a reclick falls through to SelectOnly.
    if (!drag.IsDrag() && drag.Extends()) ToggleSelected(document, pressed);
    else if (!drag.IsDrag() && reclick && g_reclick) g_reclick(drag.View());
    else if (!drag.IsDrag()) SelectOnly(document, pressed);
    else if (!pressed.IsNull()) MoveSelection(document, drag, pressed);
    else SelectEnclosed(document, drag);
}

void CPickState::OnDragMove(const PointerDrag& drag) {
    if (m_pressed.IsNull() || !drag.IsDrag()) return;
    IQZStatusManager* status = GetStateMachineApp().GetStatusManager();
    if (!status) return;
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    status->SetFirstReferencePoint(whole(drag.RawStart().x), whole(drag.RawStart().y));
    status->SetSecondReferencePoint(whole(drag.Current().x), whole(drag.Current().y));
    WDSMMoveInfo move;
    // The offset is rounded by itself and may differ from the rounded points: a press at x 10.4
    // carried to 20.6 shows 10 and 21 with an offset of 10.
    move.dx = whole(drag.Carried().x), move.dy = whole(drag.Carried().y);
    move.view = drag.View();
    status->ShowMoveStatus(move, nullptr);
}

// Choosing objects edits nothing: outside a move the selection changes
// without an undo step and leaves the document unmodified.
void CPickState::SelectOnly(CDrawlibDoc& document, const WNodeHandle& node) {
    CDrawModel& model = *document.GetDrawModel();
    // A null node gives an empty list, which clears the selection.
    model.ReplaceSelection(node.IsNull() ? std::vector<WNodeHandle>() : std::vector<WNodeHandle>{node});
}

void CPickState::ToggleSelected(CDrawlibDoc& document, const WNodeHandle& node) {
    // A shift-click on empty space keeps the selection.
    if (node.IsNull()) return;
    CDrawModel& model = *document.GetDrawModel();
    std::vector<WNodeHandle> selection = model.GetSelection();
    if (model.IsSelected(node)) std::erase(selection, node);
    else selection.push_back(node);
    model.ReplaceSelection(selection);
}

void CPickState::SelectEnclosed(CDrawlibDoc& document, const PointerDrag& drag) {
    CDrawModel& model = *document.GetDrawModel();
    // The result replaces the selection even with shift held, so a marquee around nothing clears
    // it.
    model.ReplaceSelection(ObjectsEnclosedBy(model, DocumentRect::FromCorners(drag.Start(), drag.Current())));
}

void CPickState::MoveSelection(CDrawlibDoc& document, const PointerDrag& drag, const WNodeHandle& grabbed) {
    CDrawModel& model = *document.GetDrawModel();
    // The grabbed point follows the snapped pointer.
    const double dx = drag.Carried().x, dy = drag.Carried().y;
    // A drag that snaps back to its press changes nothing, not even the selection.
    if (dx == 0 && dy == 0) return;
    // Dragging an unselected object selects it alone first; inside the move
    // the selection change is recorded, so one undo gives both back.
    if (model.IsSelected(grabbed)) return MoveSelectedBy(document, dx, dy);
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kMove);
    // Without a transaction neither the selection nor the object changes.
    if (!transaction) return;
    SelectOnly(document, grabbed);
    MoveSelectedBy(document, dx, dy);
    TRALogTransaction(transaction);
}
