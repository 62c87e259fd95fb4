/*
 * Creates and frees the context records, which merely point at a canvas or device context. A
 * device context obtained by CgiGetDC is given back by CgiReleaseDC; CgiDeleteDC frees the record
 * alone.
 */
#include "Raster/CgiDC.h"
#include "Skia/SkCanvas.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"

__CGIDC* CgiCreateEmptyCGIDC() { return new __CGIDC; }

__CGIDC* CgiAttachHDC(HDC dc) {
    if (!dc) return nullptr;
    auto* c = new __CGIDC;
    c->hdc = dc;
    return c;
}

void CgiDetachHDC(__CGIDC* dc) {
    if (dc) dc->hdc = nullptr;
}

void CgiDeleteDC(__CGIDC* dc) { delete dc; }

__CGIDC* CgiGetDC(HWND window) {
    if (!window) return nullptr;
    HDC dc = GetDC(window);
    if (!dc) return nullptr;
    return CgiAttachHDC(dc);
}

// The window must be the one given to CgiGetDC. After a detach there is nothing to release, but
// the record is still deleted.
void CgiReleaseDC(HWND window, __CGIDC* dc) {
    if (!dc) return;
    if (dc->hdc) ReleaseDC(window, dc->hdc);
    delete dc;
}

HBRUSH CgiCreateSolidBrush(COLORREF colour) { return CreateSolidBrush(colour); }
HPEN CgiCreatePen(int style, int width, COLORREF colour) { return CreatePen(style, width, colour); }

bool CgiGetClipBox(const __CGIDC* dc, RECT* box) {
    if (!dc || !box) return false;
    // With both present, the canvas decides.
    if (dc->canvas) {
        const SkIRect r = dc->canvas->getDeviceClipBounds();
        *box = {r.fLeft, r.fTop, r.fRight, r.fBottom};
        return true;
    }
    if (dc->hdc) {
        // An empty clip region is not an error: the result is true with an empty box.
        return GetClipBox(dc->hdc, box) != ERROR;
    }
    return false;
}
