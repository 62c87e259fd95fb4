#include "Tools/PointerDrag.h"

#include <algorithm>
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
    m_request = SnapRequest::Point;
    m_startX = m_x = x;
    m_startY = m_y = y;
    m_rawStart = m_start = m_current = view->DeviceToDocument(x, y);
    if (!m_snapping || !CSnapUtils::GetManager(view)) return;
    // A drag leaves guides from the points it snapped to, and may space
    // what it carries evenly between neighbours (as the preferences allow).
    SNAPFLAG flags;
    flags.Set(SNAPFLAG::kDynamicGuides, true);
    flags.Set(SNAPFLAG::kIntelligentSpacing, true);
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
    const auto whole = [](double v) { return LONG(Math::RoundHalfAway(v)); };
    switch (m_request) {
    case SnapRequest::Point:
        CSnapUtils::SnapPoint(m_view, m_current, nullptr, &m_start);
        break;
    case SnapRequest::Move: {
        // Where the rectangle lies with the pointer as the snapping sees it
        // (in whole units): an edge grabbed a whole number of units away
        // lands exactly on what it aligns with.
        std::optional<RECT> hint;
        if (m_hint) {
            const double dx = whole(m_current.x) - m_rawStart.x, dy = whole(m_current.y) - m_rawStart.y;
            hint = RECT{whole(m_hint->left + dx), whole(m_hint->top + dy), whole(m_hint->right + dx),
                        whole(m_hint->bottom + dy)};
        }
        CSnapUtils::SnapPoint(m_view, m_current, hint ? &*hint : nullptr);
        break;
    }
    case SnapRequest::Span: {
        RECT hint{whole(std::min(m_start.x, m_current.x)), whole(std::max(m_start.y, m_current.y)),
                  whole(std::max(m_start.x, m_current.x)), whole(std::min(m_start.y, m_current.y))};
        AnchorSnapProps options;
        options.widthMatching = options.heightMatching = true;
        CSnapUtils::SnapPoint(m_view, m_current, &hint, &m_start, &options);
        break;
    }
    }
}

void PointerDrag::End() {
    m_active = false;
    if (!m_pushed) return;
    m_pushed = false;
    CSnapUtils::ClearFeedback(m_view);
    CSnapUtils::PopState(m_view);
}
