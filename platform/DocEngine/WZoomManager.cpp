/*
 * Keeps a view's zoom as a scale plus the document point at the client's top-left, and changes the
 * two together. The zoom commands work out a scale and a centre and meet in ZoomAbout, which
 * clamps the scale, drops a change that changes nothing, records the old state and applies the new
 * one. Stepping through the history bypasses it and moves states between two stacks. Centring and
 * fitting use the client size, so SetClientSize has to come first.
 */
#include "DocEngine/WZoomManager.h"

#include <algorithm>
#include <cmath>

// Since y grows upwards, top takes the larger y: corners (5, 2) and (1, 8) give left 1, top 8,
// right 5, bottom 2.
ZoomRect ZoomRect::FromCorners(ZoomPoint a, ZoomPoint b) {
    return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

double WZoomManager::Clamp(double scale) noexcept { return std::clamp(scale, kMinScale, kMaxScale); }

bool WZoomManager::SetScale(double pixelsPerUnit) noexcept {
    // Written as a negated comparison so that NaN, which fails any ordering test, is refused too.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return false;
    m_scale = Clamp(pixelsPerUnit);
    return true;
}

void WZoomManager::SetClientSize(int width, int height) noexcept {
    m_clientWidth = std::max(0, width);
    m_clientHeight = std::max(0, height);
}

ZoomRect WZoomManager::GetRealZoomRect() const noexcept {
    const ZoomPoint far = DPtoLP(m_clientWidth, m_clientHeight);
    return {m_origin.x, m_origin.y, far.x, far.y};
}

void WZoomManager::Remember() {
    m_previous.push_back(Current());
    // A 33rd state pushes out the oldest. A new zoom also ends the forward path, so ZoomNext has
    // nothing left to return to.
    if (m_previous.size() > kHistoryLimit) m_previous.erase(m_previous.begin());
    m_next.clear();
}

void WZoomManager::Apply(const State& state) {
    m_scale = state.scale;
    m_origin = state.origin;
    OnZoomChanged();
}

bool WZoomManager::ZoomAbout(double pixelsPerUnit, ZoomPoint center, bool remember) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !std::isfinite(center.x) || !std::isfinite(center.y))
        return false;
    const double scale = Clamp(pixelsPerUnit);
    // The origin lies half a client area left of and above the centre: 800 by 600 pixels at scale
    // 2 about (100, 100) puts it at (-100, 250).
    const State next{scale, {center.x - m_clientWidth / 2.0 / scale, center.y + m_clientHeight / 2.0 / scale}};
    if (next.scale == m_scale && next.origin.x == m_origin.x && next.origin.y == m_origin.y) return false;
    if (remember) Remember();
    Apply(next);
    return true;
}

bool WZoomManager::ZoomToRect(const ZoomRect& rect, bool remember) {
    const double width = std::fabs(rect.Width()), height = std::fabs(rect.Height());
    double scale = m_scale;
    const bool fitsWidth = width > 0 && m_clientWidth > 0, fitsHeight = height > 0 && m_clientHeight > 0;
    // The smaller ratio lets both sides fit: a 200 by 100 rectangle in 800 by 600 pixels gives 4
    // and 6, so 4. A side of zero length has no say, and with neither side usable the scale stays.
    if (fitsWidth && fitsHeight)
        scale = std::min(m_clientWidth / width, m_clientHeight / height);
    else if (fitsWidth)
        scale = m_clientWidth / width;
    else if (fitsHeight)
        scale = m_clientHeight / height;
    return ZoomAbout(scale, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, remember);
}

bool WZoomManager::ZoomIn() { return ZoomAbout(m_scale * kZoomStep, GetZoomCenter()); }

bool WZoomManager::ZoomOut() { return ZoomAbout(m_scale / kZoomStep, GetZoomCenter()); }

bool WZoomManager::ZoomActualSize() { return ZoomAbout(DocUnits::ScaleAtZoom(1.0), GetZoomCenter()); }

bool WZoomManager::ZoomToFit(const ZoomRect& rect) {
    const double mx = std::fabs(rect.Width()) * kFitMargin, my = std::fabs(rect.Height()) * kFitMargin;
    // Sorting the corners first makes the margin widen the rectangle whichever way it was given; a
    // width of 200 becomes 220.
    const ZoomRect norm = ZoomRect::FromCorners({rect.left, rect.top}, {rect.right, rect.bottom});
    return ZoomToRect({norm.left - mx, norm.top + my, norm.right + mx, norm.bottom - my});
}

bool WZoomManager::ZoomPrevious() {
    if (m_previous.empty()) return false;
    // The state being left goes onto the opposite stack, so ZoomNext can return to it.
    m_next.push_back(Current());
    const State state = m_previous.back();
    m_previous.pop_back();
    Apply(state);
    return true;
}

bool WZoomManager::ZoomNext() {
    if (m_next.empty()) return false;
    m_previous.push_back(Current());
    const State state = m_next.back();
    m_next.pop_back();
    Apply(state);
    return true;
}

void WZoomManager::AdjustScrollAmounts(int& dx, int& dy) const {
    if (!(m_extent.right > m_extent.left) || !(m_extent.top > m_extent.bottom)) return;
    // A pan of (dx, dy) pixels moves the centre by (-dx, +dy) / scale.
    const ZoomPoint c = GetZoomCenter();
    const double newX = std::clamp(c.x - dx / m_scale, m_extent.left, m_extent.right);
    const double newY = std::clamp(c.y + dy / m_scale, m_extent.bottom, m_extent.top);
    // A centre already outside the extent may still move back towards it.
    auto limit = [](int wanted, double allowed) {
        const int rounded = int(std::lround(allowed));
        // Shortens a pan but never reverses it. At scale 2 with the extent's left edge at 0, a dx
        // of 50 becomes 20 from a centre at 10, and 0 from a centre at -10, where the allowed
        // amount is -20.
        return wanted > 0 ? std::min(wanted, std::max(0, rounded)) : std::max(wanted, std::min(0, rounded));
    };
    dx = limit(dx, (c.x - newX) * m_scale);
    dy = limit(dy, (newY - c.y) * m_scale);
}
