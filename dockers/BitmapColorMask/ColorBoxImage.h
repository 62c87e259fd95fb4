// One colour as a small framed swatch in a list. The swatch is also where
// the colour mask docker keeps a slot's colour: `GetColor` gives it back
// exactly as given, while the swatch shows its RGB form. A swatch never
// changes colour; another colour is another swatch.
#pragma once

#include "Colour/ColorContext.h"
#include "Colour/ColorSpec.h"
#include "Framework/ImageList.h"

class ColorBoxImage : public Framework::IImage {
public:
    static constexpr int kLogicalSize = 16;

    // `context`: the active document's colour context, or the application's.
    ColorBoxImage(const CLR_COLORSPEC& colour, const ColorContext& context);

    // Drawn at the display's resolution.
    void Draw(HDC dc, const RECT& rect) override;
    // The rectangle inset by a device pixel per 96 dpi, filled with the
    // colour and framed in grey as wide as the inset. The reported size
    // follows the resolution last drawn at. Nothing for bad parameters.
    void Draw(HDC dc, const RECT& rect, int dpiX, int dpiY);

    const CLR_COLORSPEC& GetColor() const noexcept { return m_color; }
    const CLR_COLORSPEC& GetDisplayColor() const noexcept { return m_displayColor; }
    int GetWidth() const noexcept { return m_width; }
    int GetHeight() const noexcept { return m_height; }

private:
    CLR_COLORSPEC m_color;
    CLR_COLORSPEC m_displayColor;  // RGB
    int m_width = kLogicalSize, m_height = kLogicalSize;
};
