/*
 * Owns one raster from construction to destruction; without it Clear does nothing and CopyToTarget
 * returns false.
 */
#include "snapping/Previews/PreviewPort.h"

#include <algorithm>

#include "Raster/RIPDraw.h"
#include "WindowSkin/WindowSchemes.h"

// A target whose right lies before its left counts as zero wide, not negative, and likewise for
// the height.
PreviewPort::PreviewPort(HDC dc, const RECT& target, COLORREF background)
    : m_dc(dc), m_target(target), m_width(std::max<int>(0, target.right - target.left)),
      m_height(std::max<int>(0, target.bottom - target.top)) {
    if (dc) m_image = RIPCreateImageEx(1, m_width, m_height, 100, 100, 0, background);
}

PreviewPort::~PreviewPort() { RIPDestroyImage(m_image); }

void PreviewPort::Clear(COLORREF colour) {
    if (m_image) RIPFastSolidRect(m_image, RIPGetBounds(m_image), colour);
}

bool PreviewPort::CopyToTarget() const { return m_image && RIPDisplayImageRect(m_image, m_dc, m_target); }

COLORREF PreviewSchemeColour(int entry) {
    return WindowPainter::ToColorRef(WindowPainter::Schemes().GetColour(entry));
}
