#include "StateMachine/States/ShapeTargetPick.h"

#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"

namespace ShapeTarget {
bool Start(int64_t command) { return StateMachine::PushState(CStateTrimIntersectWeld::kStateId, 16384, command); }
}  // namespace ShapeTarget

namespace {

constexpr uint64_t kEscape = 0x1B;

}  // namespace

void ShapeTargetPick::OnEnter(IDrawViewComponent*, uint64_t, int64_t lParam) { m_command = lParam; }

void ShapeTargetPick::OnButtonUp(IDrawViewComponent* view, uint64_t, int64_t lParam) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    using DocumentShaping::Operation;
    const Operation operation = m_command == ShapeTarget::kWeldTarget   ? Operation::Weld
                                : m_command == ShapeTarget::kTrimTarget ? Operation::Trim
                                                                        : Operation::Intersect;
    const DocumentPoint at = view->DeviceToDocument(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const WNodeHandle target = TopmostObjectAt(*model, {at.x, at.y}, CanvasPickTolerance(), true);
    if (target.IsNull() || !DocumentShaping::CanShapeWithTarget(*document, target)) return;
    DocumentShaping::ShapeWithTarget(*document, operation, target);
    LeaveActiveState(view);
}

void ShapeTargetPick::OnKeyDown(IDrawViewComponent* view, uint64_t wParam, int64_t) {
    if (wParam == kEscape) LeaveActiveState(view);
}
