// Invalidation and painting of windows.
//
// Each window has an update area (the bounding rectangle of what was
// invalidated, in client coordinates) and a surface: a 32-bit bitmap of its
// client area, made on first use and remade when the size changes. Paint and
// window contexts (Gdi.h) draw on that surface; a composited snapshot puts a
// window's surface and those of its visible children together.
#pragma once

#include <string>

#include "Win32/GdiTypes.h"
#include "Win32/Windows.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // true when the background still needs erasing
    RECT rcPaint;
};

// A null rectangle invalidates the whole client area; the area is clipped
// to the client rectangle and accumulates until painted.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
// Invalidates the region's bounding box.
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
// A null rectangle validates everything; a rectangle that covers the whole
// update area validates it (the area is one rectangle, so a partial one keeps it).
BOOL ValidateRect(HWND hwnd, const RECT* rect);
// False when nothing waits to be painted; the rectangle is the update area.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sets the region to the update area (an empty one when there is none).
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
// Sends WM_ERASEBKGND (wParam: the context) when an erase is pending, and
// answers a context clipped to the update area; validates the window.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// Sends WM_PAINT when something waits to be painted.
BOOL UpdateWindow(HWND hwnd);
inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
// A context on the window's client surface, unclipped; ReleaseDC ends it.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

namespace QvoWin32 {

// Paints what waits to be painted in the window and its visible descendants,
// then composes a new bitmap of the window's client area: its surface with
// every visible child drawn over it at the child's offset, bottom of the
// z-order first, each clipped to its parent. Null for no window. The caller
// deletes the bitmap (DeleteObject).
HBITMAP SnapshotWindow(HWND hwnd);
// The snapshot written as a PNG file; false when there is no window or the
// file cannot be written.
bool SaveWindowSnapshotPng(HWND hwnd, const std::string& utf8Path);

}  // namespace QvoWin32
