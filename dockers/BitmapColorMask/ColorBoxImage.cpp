/*
 * Settles a swatch's RGB form once in the constructor and paints that form on each Draw. The
 * colour as given is kept beside it untouched. A Draw that gets past its parameter checks also
 * stores the size for its resolution, so until then GetWidth and GetHeight answer 16.
 */
#include "dockers/BitmapColorMask/ColorBoxImage.h"

#include <algorithm>

#include "Colour/ColorConverter.h"
#include "Math/Units.h"
#include "WindowSkin/WindowPainter.h"
#include "Win32/Gdi.h"

namespace {

constexpr COLORREF kFrameGrey = RGB(178, 178, 178);

void FillWith(HDC dc, const RECT& rect, COLORREF colour) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

}  // namespace

ColorBoxImage::ColorBoxImage(const CLR_COLORSPEC& colour, const ColorContext& context) : m_color(colour) {
    const std::optional<COLORREF> shown = ColorConverter(context).ToDisplayColor(colour);
    // A colour the context cannot convert shows as black.
    const COLORREF rgb = shown.value_or(RGB(0, 0, 0));
    m_displayColor = MakeRgbColorSpec(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

void ColorBoxImage::Draw(HDC dc, const RECT& rect) { Draw(dc, rect, WindowPainter::DisplayDpi(), WindowPainter::DisplayDpi()); }

void ColorBoxImage::Draw(HDC dc, const RECT& rect, int dpiX, int dpiY) {
    if (!SanitizeDrawParams(dc, rect) || dpiX <= 0 || dpiY <= 0) return;
    // Whole pixels, at least one: 192 dpi gives an inset of 2, 144 dpi still 1.
    const int tx = std::max(dpiX / kScreenDpi, 1), ty = std::max(dpiY / kScreenDpi, 1);
    const RECT inner{rect.left + tx, rect.top + ty, rect.right - tx, rect.bottom - ty};
    const auto& c = m_displayColor.components;
    FillWith(dc, inner, RGB(c[0], c[1], c[2]));
    // The frame: a line tx wide along each side of the filled rectangle.
    FillWith(dc, {inner.left, inner.top, inner.right, std::min(inner.top + tx, inner.bottom)}, kFrameGrey);
    FillWith(dc, {inner.left, std::max(inner.bottom - tx, inner.top), inner.right, inner.bottom}, kFrameGrey);
    FillWith(dc, {inner.left, inner.top, std::min(inner.left + tx, inner.right), inner.bottom}, kFrameGrey);
    FillWith(dc, {std::max(inner.right - tx, inner.left), inner.top, inner.right, inner.bottom}, kFrameGrey);
    // Multiplying before dividing keeps sizes between the whole steps: 16 * 144 / 96 is 24, where
    // 144 / 96 first would give 16.
    m_width = std::max(kLogicalSize * dpiX / kScreenDpi, 1);
    m_height = std::max(kLogicalSize * dpiY / kScreenDpi, 1);
}
