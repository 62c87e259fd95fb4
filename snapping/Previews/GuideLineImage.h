// The image of one line style in a settings list: a level line across the
// image in the style's dash pattern and colour.
#pragma once

#include "Framework/ImageList.h"
#include "TransientDraw/PenStyle.h"
#include "snapping/Previews/PreviewPort.h"

class GuideLineImage : public Framework::IImage {
public:
    GuideLineImage(Transient::CPenStyle::PenPattern pattern, COLORREF colour) : m_pattern(pattern), m_colour(colour) {}

    void Draw(HDC dc, const RECT& rect) override;
    // Draws on the port's raster (the background is the caller's); false without one.
    bool DrawInto(PreviewPort& port) const;

    Transient::CPenStyle::PenPattern GetPattern() const noexcept { return m_pattern; }
    COLORREF GetColour() const noexcept { return m_colour; }

private:
    Transient::CPenStyle::PenPattern m_pattern;
    COLORREF m_colour;
};
