// The geometry library's drawing context: it carries a raster canvas, a
// device context, or neither. It does not own either.
#pragma once

#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

class SkCanvas;

struct __CGIDC {
    SkCanvas* GetSkCanvas() const { return canvas; }
    void SetSkCanvas(SkCanvas* c) { canvas = c; }
    HDC GetHDC() const { return hdc; }
    bool hasCgiHDC() const { return hdc != nullptr; }
    HDC getCgiHDC() const { return hdc; }
    bool hasSkCanvas() const { return canvas != nullptr; }
    SkCanvas* getSkCanvas() const { return canvas; }

    SkCanvas* canvas = nullptr;
    HDC hdc = nullptr;
    int mapMode = MM_TEXT;
    // Logical to device: x' = x × scaleX + offsetX, y' = y × scaleY + offsetY.
    double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
};

__CGIDC* CgiCreateEmptyCGIDC();
// A context over the device context; null for a null one.
__CGIDC* CgiAttachHDC(HDC dc);
// Forgets the device context; the context itself stays until deleted.
void CgiDetachHDC(__CGIDC* dc);
void CgiDeleteDC(__CGIDC* dc);
// A context over a new device context of the window's client area (null
// for no window); CgiReleaseDC releases that device context and the context.
__CGIDC* CgiGetDC(HWND window);
void CgiReleaseDC(HWND window, __CGIDC* dc);

HBRUSH CgiCreateSolidBrush(COLORREF colour);
HPEN CgiCreatePen(int style, int width, COLORREF colour);

// The bounding box of what may be drawn, in the units the context draws in:
// the canvas's clip or the device context's (logical) clip box; false with
// neither.
bool CgiGetClipBox(const __CGIDC* dc, RECT* box);
