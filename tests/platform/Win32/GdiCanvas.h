// A memory context holding a bitmap of the given size, white to start
// with, for tests that paint through the drawing layer and read pixels.
#pragma once

#include <string>

#include "Win32/Gdi.h"

class GdiCanvas {
public:
    GdiCanvas(int w, int h) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(dc, w, h)) {
        old = SelectObject(dc, bitmap);
        const RECT all{0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~GdiCanvas() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    // The row from x0 to x1 (excluded): '#' where the pixel is `ink`, '.' elsewhere.
    std::string Row(int y, int x0, int x1, COLORREF ink) const {
        std::string s;
        for (int x = x0; x < x1; ++x) s += At(x, y) == ink ? '#' : '.';
        return s;
    }
    // Pixels of the row from x0 to x1 (excluded) that differ from `colour`.
    int Differing(int y, int x0, int x1, COLORREF colour) const {
        int count = 0;
        for (int x = x0; x < x1; ++x) count += At(x, y) != colour ? 1 : 0;
        return count;
    }

    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};
