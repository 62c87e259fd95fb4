/*
 * Draws lines through the port's origin, which is the raster's centre, by reducing the angle to a
 * half turn and joining two opposite points. Lines add up on the one raster until Clear, and reach
 * the screen only with CopyToTarget.
 */
#include "snapping/Previews/GuideLinePreviewRenderer.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "Skia/SkCanvas.h"

namespace {

constexpr double kTiny = 2.220446049250313e-16;
// The outlines, 762 and 4572 port units wide, come to one and two pixels.
constexpr SkScalar kNormalPixels = 1, kSelectedPixels = 2;

}  // namespace

GuideLinePreviewRenderer::GuideLinePreviewRenderer(HDC dc, const RECT& target)
    : m_background(PreviewSchemeColour(PreviewColours::kBackground)),
      m_normal(PreviewSchemeColour(PreviewColours::kGuideLine)), m_selected(PreviewSchemeColour(PreviewColours::kInk)),
      m_port(dc, target, m_background) {}

double GuideLinePreviewRenderer::LineAngle(double a) {
    if (!std::isfinite(a)) return 0;
    // fmod keeps the sign, so -30 goes on to 330 and then 150. Exactly 360 is not reduced here: it
    // becomes 180 below, and the return takes off the second half turn to give 0.
    if (std::abs(a) > 360) a = std::fmod(a, 360.0);
    if (a < 0) a = 360 - std::abs(a);
    if (a >= 180) a -= 180;
    return a >= 180 ? a - 180 : a;
}

bool GuideLinePreviewRenderer::DrawGuideLine(double degrees, bool selected) {
    if (!m_port.GetImage()) return false;
    const double a = LineAngle(degrees);
    const double w = m_port.Right() + 2000, h = m_port.Bottom() + 2000;
    const double c = std::cos(a * std::numbers::pi / 180), s = std::sin(a * std::numbers::pi / 180);
    double x0, y0, x1, y1;
    // In doubles the cosine of 90 degrees is about 6e-17 and not zero, so angles this close to
    // upright are caught here before the tangent grows huge.
    if (a == 90 || std::abs(c) <= kTiny || std::abs(c) * std::numeric_limits<double>::max() <= std::abs(s)) {
        x0 = 0, y0 = std::trunc(h), x1 = 0, y1 = std::trunc(-h);
    } else if (a == 0) {
        x0 = std::trunc(w), y0 = 0, x1 = std::trunc(-w), y1 = 0;
    } else {
        const double t = std::tan(a * std::numbers::pi / 180);
        // The ends mirror each other about the origin. At 45 degrees on a port 100 pixels wide
        // they are (502000, 502000) and (-502000, -502000).
        x0 = std::trunc(w), y0 = std::trunc(t * w), x1 = std::trunc(-w), y1 = std::trunc(-t * w);
    }
    SkPaint pen(SkColorSetARGB(0xFF, GetRValue(selected ? m_selected : m_normal),
                               GetGValue(selected ? m_selected : m_normal), GetBValue(selected ? m_selected : m_normal)));
    pen.setStyle(SkPaint::kStroke_Style);
    pen.setStrokeWidth(selected ? kSelectedPixels : kNormalPixels);
    SkCanvas canvas(RIPGetBitmap(m_port.GetImage()));
    // A round pen: turning its nib with the line changes nothing drawn.
    canvas.drawLine(SkScalar(std::floor(m_port.PixelX(x0))), SkScalar(std::floor(m_port.PixelY(y0))),
                    SkScalar(std::floor(m_port.PixelX(x1))), SkScalar(std::floor(m_port.PixelY(y1))), pen);
    return true;
}
