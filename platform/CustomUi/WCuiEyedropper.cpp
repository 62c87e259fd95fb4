/*
 * Reads the pixel under the cursor from a snapshot of a window and passes it on as an RGB colour.
 * Activate must come first; Click reads once, ends the session and calls the registered function.
 */
#include "CustomUi/WCuiEyedropper.h"

#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

WCuiEyedropper::WCuiEyedropper(HWND parent, bool, bool, CDrawlibDoc*) : m_window(parent) {}

void WCuiEyedropper::Activate(HWND window, bool, HWND, bool wholeDesktop) {
    if (window) m_window = window;
    m_wholeDesktop = wholeDesktop;
    m_active = true;
}

std::optional<CLR_COLORSPEC> WCuiEyedropper::GetColorAtCursor() const {
    if (!m_active) return std::nullopt;
    POINT cursor{};
    if (!GetCursorPos(&cursor)) return std::nullopt;
    HWND window = m_wholeDesktop ? WindowFromPoint(cursor) : m_window;
    // The top-level window holds what its children show.
    while (window && GetParent(window)) window = GetParent(window);
    if (!window) return std::nullopt;
    POINT at = cursor;
    if (!ScreenToClient(window, &at)) return std::nullopt;
    HBITMAP snapshot = QvoWin32::SnapshotWindow(window);
    if (!snapshot) return std::nullopt;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, snapshot);
    const COLORREF pixel = GetPixel(dc, at.x, at.y);
    // A bitmap still selected into a device context cannot be deleted, so the previous object goes
    // back before both are released.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(snapshot);
    if (pixel == CLR_INVALID) return std::nullopt;
    return MakeRgbColorSpec(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
}

bool WCuiEyedropper::Click() {
    // Read before m_active is cleared, because GetColorAtCursor answers nothing when inactive. The
    // session ends even when no colour was found.
    const std::optional<CLR_COLORSPEC> colour = GetColorAtCursor();
    m_active = false;
    if (!colour) return false;
    if (m_setColor) m_setColor(*colour);
    return true;
}
