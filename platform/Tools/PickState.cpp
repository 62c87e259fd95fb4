#include "Tools/PickState.h"

#include <cmath>

#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

bool CPickState::OnPress(const PointerDrag& drag, CDrawlibDoc& document) {
    const DocumentPoint at = drag.Start();
    const double tolerance = PixelsToDocument(drag.View(), 0, 0, kHitTolerancePixels);
    m_pressed = TopmostObjectAt(*document.GetDrawModel(), at, tolerance);
    return true;
}

void CPickState::OnRelease(const PointerDrag& drag, CDrawlibDoc& document) {
    const WNodeHandle pressed = m_pressed;
    m_pressed = WNodeHandle();
    if (!drag.IsDrag() && drag.Extends()) ToggleSelected(document, pressed);
    else if (!drag.IsDrag()) SelectOnly(document, pressed);
    else if (!pressed.IsNull()) MoveSelection(document, drag, pressed);
    else SelectEnclosed(document, drag);
}

void CPickState::OnDragMove(const PointerDrag& drag) {
    if (m_pressed.IsNull() || !drag.IsDrag()) return;
    IQZStatusManager* status = GetStateMachineApp().GetStatusManager();
    if (!status) return;
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    status->SetFirstReferencePoint(whole(drag.Start().x), whole(drag.Start().y));
    status->SetSecondReferencePoint(whole(drag.Current().x), whole(drag.Current().y));
    WDSMMoveInfo move;
    move.dx = whole(drag.Current().x - drag.Start().x), move.dy = whole(drag.Current().y - drag.Start().y);
    move.view = drag.View();
    status->ShowMoveStatus(move, nullptr);
}

// Choosing objects edits nothing: outside a move the selection changes
// without an undo step and leaves the document unmodified.
void CPickState::SelectOnly(CDrawlibDoc& document, const WNodeHandle& node) {
    CDrawModel& model = *document.GetDrawModel();
    model.ReplaceSelection(node.IsNull() ? std::vector<WNodeHandle>() : std::vector<WNodeHandle>{node});
}

void CPickState::ToggleSelected(CDrawlibDoc& document, const WNodeHandle& node) {
    if (node.IsNull()) return;
    CDrawModel& model = *document.GetDrawModel();
    std::vector<WNodeHandle> selection = model.GetSelection();
    if (model.IsSelected(node)) std::erase(selection, node);
    else selection.push_back(node);
    model.ReplaceSelection(selection);
}

void CPickState::SelectEnclosed(CDrawlibDoc& document, const PointerDrag& drag) {
    CDrawModel& model = *document.GetDrawModel();
    model.ReplaceSelection(ObjectsEnclosedBy(model, DocumentRect::FromCorners(drag.Start(), drag.Current())));
}

void CPickState::MoveSelection(CDrawlibDoc& document, const PointerDrag& drag, const WNodeHandle& grabbed) {
    CDrawModel& model = *document.GetDrawModel();
    const double dx = drag.Current().x - drag.Start().x, dy = drag.Current().y - drag.Start().y;
    if (dx == 0 && dy == 0) return;
    // Dragging an unselected object selects it alone first; inside the move
    // the selection change is recorded, so one undo gives both back.
    if (model.IsSelected(grabbed)) return MoveSelectedBy(document, dx, dy);
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kMove);
    if (!transaction) return;
    SelectOnly(document, grabbed);
    MoveSelectedBy(document, dx, dy);
    TRALogTransaction(transaction);
}

void CPickState::MoveSelectedBy(CDrawlibDoc& document, double dx, double dy) {
    CDrawModel& model = *document.GetDrawModel();
    std::vector<WNodeHandle> movable;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = model.GetData(node);
        if (data && !(data->flags & NODE_LOCKED)) movable.push_back(node);
    }
    if (movable.empty()) return;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kMove);
    if (!transaction) return;
    model.TransformMany(movable, MATRIX::Translation(dx, dy));
    TRALogTransaction(transaction);
}

std::optional<DocumentPoint> CPickState::NudgeOffset(uint32_t code, const CDrawlibDoc& document) {
    if (code < kNudgeLeft || code > kMicroNudgeDown || code == kSuperNudgeLeft - 1) return std::nullopt;
    long long n = document.GetNudgeOffset();
    uint32_t direction = code - kNudgeLeft;
    if (code >= kMicroNudgeLeft) {
        if (document.GetMicroNudgeDivisor() == 0) return std::nullopt;
        n /= document.GetMicroNudgeDivisor();
        direction = code - kMicroNudgeLeft;
    } else if (code >= kSuperNudgeLeft) {
        if (document.GetSuperNudgeMultiple() == 0) return std::nullopt;
        n *= document.GetSuperNudgeMultiple();
        direction = code - kSuperNudgeLeft;
    }
    const double d = static_cast<double>(n);
    switch (direction) {
    case 0: return DocumentPoint{-d, 0};
    case 1: return DocumentPoint{d, 0};
    case 2: return DocumentPoint{0, d};  // y grows upwards
    default: return DocumentPoint{0, -d};
    }
}

bool CPickState::OnMessage(const StateMessage& msg) {
    if (msg.message < kNudgeLeft || msg.message > kMicroNudgeDown) return ToolDrawState::OnMessage(msg);
    CDrawlibDoc* document = DocumentOf(msg.view);
    // A nudge while the button is down would fight the drag.
    if (!document || Drag().IsActive()) return true;
    if (std::optional<DocumentPoint> offset = NudgeOffset(msg.message, *document))
        MoveSelectedBy(*document, offset->x, offset->y);
    return true;
}
