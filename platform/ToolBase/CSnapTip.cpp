/*
 * Draws snap feedback with one fixed pen on a surface the caller supplies. The stored tip text and
 * show option are read only when a point marker is drawn, so they must be set before that; lines
 * and boxes ignore them. The point marker is laid out in device pixels, while lines and boxes are
 * handed over in logical coordinates.
 */
#include "ToolBase/CSnapTip.h"

#include "TransientDraw/Surface.h"

namespace {
// The colour of snap markers, a blue that shows on white and on colours.
constexpr Transient::CPenStyle kMarkerPen{RGB(0, 96, 255), Transient::CPenStyle::kSolid, 1};
}  // namespace

void CSnapTip::SetData(const QvoString& text, const QvoString& imageGuid) {
    m_text = text;
    m_imageGuid = imageGuid;
}

void CSnapTip::SetOption(bool showTip, int position) {
    m_showTip = showTip;
    m_position = position;
}

void CSnapTip::DrawPointFeedback(Transient::ISurface* surface, POINT point) const {
    if (!surface) return;
    const POINT at = surface->LogicalToDevice(Transient::LPoint(point));
    surface->SetPen(kMarkerPen);
    surface->SetBrush(Transient::DefaultSurfaceStyle::kQZNullBrush);
    // For a point at device x 100 the rectangle runs from 96 to 105: nine pixels with the point in
    // the middle, as a RECT's right and bottom edges are exclusive by convention.
    surface->DrawDeviceRectangle(RECT{at.x - kMarkerHalfSize, at.y - kMarkerHalfSize, at.x + kMarkerHalfSize + 1,
                                      at.y + kMarkerHalfSize + 1});
    if (m_showTip && !m_text.empty())
        surface->DrawDeviceText(POINT{at.x + kMarkerHalfSize + kTipGap, at.y + kMarkerHalfSize + kTipGap}, m_text, 0, 0);
}

void CSnapTip::DrawLineFeedback(Transient::ISurface* surface, POINT from, POINT to) const {
    if (!surface) return;
    surface->SetPen(kMarkerPen);
    surface->DrawLine(Transient::LPoint(from), Transient::LPoint(to));
}

void CSnapTip::DrawBoxFeedback(Transient::ISurface* surface, const RECT& box) const {
    if (!surface) return;
    surface->SetPen(kMarkerPen);
    surface->SetBrush(Transient::DefaultSurfaceStyle::kQZNullBrush);
    surface->DrawRectangle(Transient::LPoint(double(box.left), double(box.top)),
                           Transient::LPoint(double(box.right), double(box.bottom)));
}
