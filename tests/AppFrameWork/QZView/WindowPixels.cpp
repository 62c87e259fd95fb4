/*
 * Copies a window's snapshot bitmap, pixel by pixel, into a vector of 0xRRGGBB values; a failed
 * snapshot gives a 0 by 0 result with no pixels.
 */
#include "WindowPixels.h"

#include "Win32/Gdi.h"
#include "Win32/Paint.h"

WindowPixels SnapshotPixels(HWND window) {
    WindowPixels pixels;
    HBITMAP bitmap = QvoWin32::SnapshotWindow(window);
    if (!bitmap) return pixels;
    RECT client{};
    ::GetClientRect(window, &client);
    pixels.width = client.right, pixels.height = client.bottom;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    pixels.rgb.reserve(size_t(pixels.width) * size_t(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            // COLORREF keeps red in its low byte, so the channels are put together in reverse:
            // RGB(255, 128, 0) is stored as 0xFF8000.
            pixels.rgb.push_back((std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
        }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}
