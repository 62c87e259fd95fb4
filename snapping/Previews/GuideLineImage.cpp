/*
 * Renders a sample of one pen pattern off screen and copies it to the target only when the drawing
 * succeeded.
 */
#include "snapping/Previews/GuideLineImage.h"

#include <vector>

#include "Skia/SkCanvas.h"

void GuideLineImage::Draw(HDC dc, const RECT& rect) {
    if (!SanitizeDrawParams(dc, rect)) return;
    PreviewPort port(dc, rect, PreviewSchemeColour(PreviewColours::kBackground));
    if (DrawInto(port)) port.CopyToTarget();
}

bool GuideLineImage::DrawInto(PreviewPort& port) const {
    if (!port.GetImage()) return false;
    SkPaint pen(SkColorSetARGB(0xFF, GetRValue(m_colour), GetGValue(m_colour), GetBValue(m_colour)));
    pen.setStyle(SkPaint::kStroke_Style);
    pen.setStrokeWidth(1);
    // The pattern's dashes in device pixels, as the guides themselves draw them.
    const Transient::DashPattern dashes = Transient::CPenStyle::DashesOf(m_pattern);
    // A pattern without dashes gets no path effect and so comes out as an unbroken line.
    if (dashes.count > 0) {
        std::vector<SkScalar> intervals(dashes.lengths.begin(), dashes.lengths.begin() + dashes.count);
        pen.setPathEffect(SkDashPathEffect::Make(intervals.data(), int(intervals.size()), 0));
    }
    // The height is halved as an integer, and the extra half puts the stroke on the middle of a
    // pixel row: a height of 20 gives y = 10.5.
    const SkScalar y = SkScalar(port.Height() / 2) + SkScalar(0.5);
    SkCanvas canvas(RIPGetBitmap(port.GetImage()));
    canvas.drawLine(0, y, SkScalar(port.Width()), y, pen);
    return true;
}
