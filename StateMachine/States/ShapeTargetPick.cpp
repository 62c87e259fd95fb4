#include "StateMachine/States/ShapeTargetPick.h"

#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Math/Units.h"
#include "Win32/Messages.h"

namespace ShapeTarget {
bool Start(int64_t command) { return StateMachine::PushState(CStateTrimIntersectWeld::kStateId, 16384, command); }
}  // namespace ShapeTarget

namespace {

constexpr uint64_t kEscape = 0x1B;

void Leave(IDrawViewComponent* view) {
    IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
    if (!machine) return;
    GUID left;
    machine->ExitActiveState(&left, nullptr, 0);
}

// The topmost shape whose outline or inside the point hits.
WNodeHandle ShapeAt(const CDrawModel& model, DocumentPoint at) {
    const double kPickTolerance = DocUnits::FromInches(0.02);
    const std::vector<WNodeHandle> candidates = model.ObjectsAt(at.x, at.y, kPickTolerance);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (ObjectHitTest(model, *it, {at.x, at.y}, kPickTolerance) != Curves::HitKind::None) return *it;
    return WNodeHandle();
}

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
    const WNodeHandle target = ShapeAt(*model, view->DeviceToDocument(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    if (target.IsNull() || !DocumentShaping::CanShapeWithTarget(*document, target)) return;
    DocumentShaping::ShapeWithTarget(*document, operation, target);
    Leave(view);
}

void ShapeTargetPick::OnKeyDown(IDrawViewComponent* view, uint64_t wParam, int64_t) {
    if (wParam == kEscape) Leave(view);
}
