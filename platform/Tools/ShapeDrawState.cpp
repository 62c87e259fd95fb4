/*
 * Turns a drag into a new shape on the active layer, with the subclass supplying only the node
 * data and the transaction's name. The press sets how the moves snap, each move reports the box to
 * the status bar, and the release checks the box and creates the shape. Nothing is added to the
 * document before the release.
 */
#include "Tools/ShapeDrawState.h"

#include <cmath>

#include "Math/Units.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

NodeData ShapeDrawState::NewObject(ObjectType type) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = type;
    data.outline = NewObjectOutline();
    return data;
}

Outline ShapeDrawState::NewObjectOutline() { return Outline::Solid(DocUnits::FromScreenPixels(0.5), 0x000000); }

void ShapeDrawState::OnDragMove(const PointerDrag& drag) {
    if (!drag.IsDrag()) return;
    const DocumentRect box = DocumentRect::FromCorners(drag.Start(), drag.Current());
    IQZStatusManager* status = GetStateMachineApp().GetStatusManager();
    if (!status) return;
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    status->SetReferenceRectangle(whole(box.left), whole(box.top), whole(box.right), whole(box.bottom));
    WDSMSizeInfo size;
    size.view = drag.View();
    status->ShowSizeStatus(size, nullptr);
}

bool ShapeDrawState::OnPress(const PointerDrag&, CDrawlibDoc&) {
    // Makes later moves snap the box spanned from the press, not the pointer alone.
    SetDragSpansFromStart();
    return true;
}

void ShapeDrawState::OnRelease(const PointerDrag& drag, CDrawlibDoc& document) {
    // IsDrag stays true once the threshold is passed, so a pointer brought back to its starting
    // row or column is caught by the offsets.
    if (!drag.IsDrag() || drag.DeviceDx() == 0 || drag.DeviceDy() == 0) return;
    const DocumentRect box = DocumentRect::FromCorners(drag.Start(), drag.Current());
    // Snapping can flatten the box even though the pointer moved both ways.
    if (box.Width() <= 0 || box.Height() <= 0) return;
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle layer = model.GetActiveLayer();
    // Checked before the transaction opens, so a missing layer leaves nothing to cancel.
    if (!model.GetData(layer)) return;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kObjectCreate, TransactionName());
    if (!transaction) return;
    const WNodeHandle shape = model.CreateNode(layer, MakeShape(box));
    if (shape.IsNull()) {
        TRACancelTransaction(transaction);
        return;
    }
    // Selecting before the log keeps creation and selection in one transaction.
    model.DeselectAll();
    model.Select(shape);
    TRALogTransaction(transaction);
}

NodeData CRectangleState::MakeShape(const DocumentRect& box) const {
    NodeData data = NewObject(OBJ_RECTANGLE);
    // The origin is the lower left corner: left 10, top 60, right 40, bottom 20 give x 10, y 20, w
    // 30, h 40.
    data.geometry.x = box.left, data.geometry.y = box.bottom;
    data.geometry.w = box.Width(), data.geometry.h = box.Height();
    return data;
}

NodeData CEllipseState::MakeShape(const DocumentRect& box) const {
    NodeData data = NewObject(OBJ_ELLIPSE);
    // An ellipse is stored by its surrounding box too, not by centre and radii.
    data.geometry.x = box.left, data.geometry.y = box.bottom;
    data.geometry.w = box.Width(), data.geometry.h = box.Height();
    return data;
}
