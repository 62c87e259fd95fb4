// Draws straight guide lines through the centre of a preview at given
// angles, as the dynamic-guide settings show them.
#pragma once

#include "snapping/Previews/PreviewPort.h"

class GuideLinePreviewRenderer {
public:
    GuideLinePreviewRenderer(HDC dc, const RECT& target);

    // Lines at a and a + 180 degrees are one line; false when nothing was drawn.
    bool DrawGuideLine(double degrees, bool selected);

    void Clear() { m_port.Clear(m_background); }
    void SetSelectedColour(COLORREF colour) noexcept { m_selected = colour; }
    bool CopyToTarget() const { return m_port.CopyToTarget(); }
    RIPImage* GetImage() const noexcept { return m_port.GetImage(); }

    // The angle a line is drawn at: within 0 (included) to 180 (excluded).
    static double LineAngle(double degrees);

private:
    COLORREF m_background, m_normal, m_selected;
    PreviewPort m_port;
};
