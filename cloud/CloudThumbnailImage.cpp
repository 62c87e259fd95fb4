/*
 * Paints one tile of the file grid: the bitmap stretched over the inset rectangle, then the name
 * strip on top of its lower edge. Pixels are blended over white on the way to the screen, so
 * transparency never reaches the device context.
 */
#include "cloud/CloudThumbnailImage.h"

#include <algorithm>

#include "Math/Units.h"
#include "Win32/Gdi.h"
#include "WindowSkin/WindowPainter.h"
#include "WindowSkin/WindowSchemes.h"

namespace {

void FillWith(HDC dc, const RECT& rect, COLORREF colour) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Over white, as a device-independent pixel (0xAARRGGBB).
std::uint32_t DibPixel(std::uint32_t rgba) { return 0xFF000000u | RgbaOverWhite(rgba) >> 8; }

void DrawBitmap(HDC dc, const DecodedBitmap& bitmap, const RECT& target) {
    const int w = bitmap.width, h = bitmap.height;
    // The pixel count must match exactly, because the copy below writes one value per source pixel
    // into a section of w by h.
    if (w <= 0 || h <= 0 || bitmap.pixels.size() != size_t(w) * size_t(h)) return;
    if (target.right <= target.left || target.bottom <= target.top) return;
    BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    // A negative height makes the rows run from the top down, the order in which the pixels are
    // copied.
    info.bmiHeader.biHeight = -h;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section) return;
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), static_cast<std::uint32_t*>(bits), DibPixel);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, section);
    StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, memory, 0, 0, w,
               h, SRCCOPY);
    // The old object goes back first, because a bitmap cannot be deleted while it is selected into
    // a device context.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(section);
}

}  // namespace

std::uint32_t RgbaOverWhite(std::uint32_t rgba) {
    const std::uint32_t a = rgba & 0xFF;
    auto channel = [&](int shift) {
        const std::uint32_t c = (rgba >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value. Black at alpha 128 gives (0 + 255 * 127 + 127) /
        // 255 = 127; alpha 0 gives 255, plain white.
        return (c * a + 255 * (255 - a) + 127) / 255;
    };
    return channel(24) << 24 | channel(16) << 16 | channel(8) << 8 | 0xFFu;
}

void CloudThumbnailImage::Draw(HDC dc, const RECT& rect) {
    Draw(dc, rect, WindowPainter::DisplayDpi(), WindowPainter::DisplayDpi());
}

void CloudThumbnailImage::Draw(HDC dc, const RECT& rect, int dpiX, int dpiY) {
    if (!SanitizeDrawParams(dc, rect)) return;
    // Whole pixels only, and at least one: 96 and 144 dpi give 1, 192 dpi gives 2.
    const int mx = std::max(dpiX / kScreenDpi, 1), my = std::max(dpiY / kScreenDpi, 1);
    DrawBitmap(dc, m_bitmap, {rect.left + mx, rect.top + my, rect.right - mx, rect.bottom - my});
    // In a tile from 0 to 100 with a margin of 1 the strip runs from 66 to 99. The max keeps it
    // inside a tile lower than the strip.
    RECT strip{rect.left + mx, std::max(rect.bottom - kNameStripHeight + my, rect.top), rect.right - mx,
               rect.bottom - my};
    const WindowPainter::ColourScheme& scheme = WindowPainter::Schemes();
    FillWith(dc, strip, WindowPainter::ToColorRef(scheme.GetColour(kStripColourEntry)));
    if (m_name.empty() || strip.right <= strip.left || strip.bottom <= strip.top) return;
    // The device context belongs to the caller, so its background mode and text colour are saved
    // here and restored after drawing.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, WindowPainter::ToColorRef(scheme.GetColour(kNameColourEntry)));
    DrawTextW(dc, m_name.c_str(), -1, &strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}
