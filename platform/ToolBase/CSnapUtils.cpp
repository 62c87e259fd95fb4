/*
 * Passes a tool's snapping requests to the manager of its view and does nothing, or reports no
 * snap, when there is none. SnapPoint converts between the tools' floating-point coordinates and
 * the manager's integer ones.
 */
#include "ToolBase/CSnapUtils.h"

#include "ToolBase/SnapPoints.h"
#include "ToolBase/IDrawViewComponent.h"
#include "Win32/RectOps.h"

ISnappingManager* CSnapUtils::GetManager(IDrawViewComponent* view) { return view ? view->GetSnappingManager() : nullptr; }

void CSnapUtils::PushState(IDrawViewComponent* view, const SNAPFLAG& flags) {
    if (ISnappingManager* manager = GetManager(view)) manager->PushState(flags);
}

void CSnapUtils::PopState(IDrawViewComponent* view) {
    if (ISnappingManager* manager = GetManager(view)) manager->PopState();
}

namespace {
POINT ToInternal(const DocumentPoint& p) { return RoundToInternal({p.x, p.y}); }
}  // namespace

bool CSnapUtils::SnapPoint(IDrawViewComponent* view, DocumentPoint& point, RECT* hint, const DocumentPoint* reference,
                           const AnchorSnapProps* options) {
    ISnappingManager* manager = GetManager(view);
    if (!manager) return false;
    const POINT cursor = ToInternal(point);
    POINT snapped = cursor;
    const POINT from = reference ? ToInternal(*reference) : POINT{};
    // Two rectangles, so that a manager in the two-rectangle drag mode reads
    // only what is ours: the hint stands for both.
    const RECT hints[2] = {hint ? *hint : RECT{}, hint ? *hint : RECT{}};
    // A result of 0 counts as a snap. On any other result the function returns before the point or
    // the hint is written, so both keep their exact values.
    if (manager->SnapPointEx(cursor, 0, 0, &snapped, reference ? &from : nullptr, options, hint ? hints : nullptr) != 0)
        return false;
    if (hint) {
        // The hint moves by the distance from the rounded cursor. With point.x at 10.4 the cursor
        // is 10; a snap to 12 shifts both sides by 2.
        hint->left += snapped.x - cursor.x, hint->right += snapped.x - cursor.x;
        hint->top += snapped.y - cursor.y, hint->bottom += snapped.y - cursor.y;
    }
    point = {double(snapped.x), double(snapped.y)};
    return true;
}

void CSnapUtils::ClearFeedback(IDrawViewComponent* view) {
    if (ISnappingManager* manager = GetManager(view)) manager->ClearFeedback();
}
