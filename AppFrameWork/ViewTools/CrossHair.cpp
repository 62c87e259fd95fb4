/*
 * Draws a cross-hair as a transient object in place of the cursor. Show saves the cursor and
 * registers the object, Update moves or hides it for a pointer position, and Hide brings the
 * cursor back and unregisters it. Registration with the view's manager serves as the shown state,
 * so no separate flag can drift from it. Coordinates are the document's, with y growing upwards,
 * so top is the larger value.
 */
#include "AppFrameWork/ViewTools/CrossHair.h"

#include <algorithm>

#include "Framework/Cursor.h"

namespace QZCore {

std::optional<CrossHairSegment> ClipLineThroughCentre(POINT c, double dx, double dy, const CrossHairRect& b) {
    if (dx == 0 && dy == 0) return std::nullopt;
    // Lines parallel to an axis span the whole rectangle and must be handled here, because the
    // general case divides by dx and dy.
    if (dx == 0) return CrossHairSegment{POINT{c.x, b.top}, POINT{c.x, b.bottom}};
    if (dy == 0) return CrossHairSegment{POINT{b.left, c.y}, POINT{b.right, c.y}};
    std::vector<POINT> hits;
    auto onHorizontalEdge = [&](int y) {
        // Solves the line for x at this edge. With centre (50, 50), direction (1, 2) and bounds 0
        // to 100, the top gives x = 75 and the bottom x = 25.
        const double x = c.x + (y - c.y) / dy * dx;
        if (b.left < x && x <= b.right && hits.size() < 2) hits.push_back(POINT{static_cast<int>(x), y});
    };
    auto onVerticalEdge = [&](int x) {
        const double y = c.y + (x - c.x) / dx * dy;
        if (b.bottom < y && y <= b.top && hits.size() < 2) hits.push_back(POINT{x, static_cast<int>(y)});
    };
    onHorizontalEdge(b.top);
    onHorizontalEdge(b.bottom);
    onVerticalEdge(b.left);
    onVerticalEdge(b.right);
    // A line that misses the rectangle has no segment, and Lines leaves it out.
    if (hits.size() != 2) return std::nullopt;
    return CrossHairSegment{hits[0], hits[1]};
}

std::vector<CrossHairSegment> CTransientCrossHair::Lines(
    const std::optional<std::vector<std::pair<double, double>>>& axes) const {
    std::vector<CrossHairSegment> lines;
    if (m_hidden) return lines;
    // Without given axes the cross is a vertical and a horizontal line.
    const std::vector<std::pair<double, double>> flat{{0, 1}, {1, 0}};
    for (const auto& [dx, dy] : axes ? *axes : flat)
        if (auto segment = ClipLineThroughCentre(m_centre, dx, dy, m_bounds)) lines.push_back(*segment);
    return lines;
}

std::vector<std::pair<double, double>> DrawingPlaneAxesOf(const DrawingProfile& profile) {
    // Elements i and i + 3 form one direction. The profile must have at least three planes.
    const auto& first = profile.GetPlanes()[0].matrix;
    const auto& third = profile.GetPlanes()[2].matrix;
    return {{first[0], first[3]}, {first[1], first[4]}, {third[1], third[4]}};
}

void CViewCrossHair::SetHidden(bool hidden) {
    if (m_object.IsHidden() == hidden) return;
    m_object.SetHidden(hidden);
    Redraw();
}

int CViewCrossHair::Show() {
    Transient::IObjectMgr* manager = m_view->GetTransientObjectMgr();
    // A second Show must not get in here: it would overwrite the saved cursor with the empty one.
    if (manager && !manager->IsObjectRegistered(&m_object)) {
        // The application's cursor name, else the cursor the framework shows now.
        m_savedCursor = m_view->GetAppCursorName();
        if (m_savedCursor.IsEmpty()) m_savedCursor = Framework::GetCursor();
        m_view->SetAppCursorName(QvoString());
        Framework::SetEmptyCursor();
        m_object.SetForceDirty(true);
        m_object.SetZorder(kZOrder);
        manager->RegisterObject(&m_object);
    }
    return 1;
}

int CViewCrossHair::Update(POINT point) {
    if (!m_view->IsCrossHairWanted()) {
        SetHidden(true);
        return 1;
    }
    auto [a, b] = m_view->VisibleDocumentCorners();
    // The corners may come in any order: (0, 0) and (400, 300) give left 0, top 300, right 400,
    // bottom 0.
    const CrossHairRect visible{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
    const bool inside = point.x >= visible.left && point.x <= visible.right && point.y >= visible.bottom &&
                        point.y <= visible.top;
    // During a mouse capture the cross-hair stays even when the pointer leaves the visible area.
    if (!m_view->HoldsMouseCapture() && !inside) {
        SetHidden(true);
        return 1;
    }
    // Another cursor may have been set since Show, so it is emptied again.
    if (!Framework::IsEmptyCursor()) Framework::SetEmptyCursor();
    SetHidden(false);
    // The bounds count too: after a scroll or zoom the lines need new ends even under a resting
    // pointer.
    if (m_object.GetCentre().x == point.x && m_object.GetCentre().y == point.y && m_object.GetBounds() == visible)
        return 1;
    m_object.Place(point, visible);
    Redraw();
    return 1;
}

int CViewCrossHair::Hide() {
    Transient::IObjectMgr* manager = m_view->GetTransientObjectMgr();
    if (manager && manager->IsObjectRegistered(&m_object)) {
        if (!m_savedCursor.IsEmpty()) Framework::SetCursor(m_savedCursor, m_view->GetWindowHandle());
        else Framework::SetEmptyCursor();
        m_savedCursor = QvoString();
        manager->UnregisterObject(&m_object);
        m_object.Reset();
    }
    return 1;
}

bool CViewCrossHair::IsShown() const {
    Transient::IObjectMgr* manager = m_view->GetTransientObjectMgr();
    // A view without a manager counts as not shown.
    return manager && manager->IsObjectRegistered(&m_object);
}

}  // namespace QZCore
