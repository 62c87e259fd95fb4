#include "Tools/PointerDrag.h"

#include <cstdlib>

#include "Math/Rounding.h"
#include "ToolBase/CSnapUtils.h"

void PointerDrag::Begin(IDrawViewComponent* view, int x, int y, bool extend) {
    if (m_pushed) End();
    m_view = view;
    m_extend = extend;
    m_active = true;
    m_dragged = false;
    m_hint.reset();
    m_startX = m_x = x;
    m_startY = m_y = y;
    m_rawStart = m_start = m_current = view->DeviceToDocument(x, y);
    if (!m_snapping || !CSnapUtils::GetManager(view)) return;
    // The default request, with dynamic guides: a drag leaves guides from
    // the points it snapped to.
    SNAPFLAG flags;
    flags.Set(SNAPFLAG::kDynamicGuides, true);
    CSnapUtils::PushState(view, flags);
    m_pushed = true;
    CSnapUtils::SnapPoint(view, m_start);
    m_current = m_start;
}

void PointerDrag::Update(int x, int y) {
    if (!m_active) return;
    m_x = x, m_y = y;
    m_current = m_view->DeviceToDocument(x, y);
    if (std::abs(DeviceDx()) >= kThresholdPixels || std::abs(DeviceDy()) >= kThresholdPixels) m_dragged = true;
    if (!m_pushed) return;
    std::optional<RECT> hint = m_hint;
    if (hint) {
        const LONG dx = Math::RoundHalfAway(m_current.x - m_rawStart.x);
        const LONG dy = Math::RoundHalfAway(m_current.y - m_rawStart.y);
        hint->left += dx, hint->right += dx, hint->top += dy, hint->bottom += dy;
    }
    CSnapUtils::SnapPoint(m_view, m_current, hint ? &*hint : nullptr, &m_start);
}

void PointerDrag::End() {
    m_active = false;
    if (!m_pushed) return;
    m_pushed = false;
    CSnapUtils::ClearFeedback(m_view);
    CSnapUtils::PopState(m_view);
}
