#include "Controls/BitmapButton.h"

#include "Raster/CgiDC.h"
#include "WindowSkin/WindowPainterDraw.h"

BOOL WBitmapButton::AutoLoad(UINT id, CWnd* parent, const QvoString& imageGuid, int width, int height, int, int) {
    if (!m_hWnd) {
        const HWND control = parent ? parent->GetDlgItemHandle(int(id)) : nullptr;
        if (!control || !SubclassWindow(control)) return FALSE;
    }
    m_imageKey = imageGuid.IsEmpty() ? QvoString() : L"guid://" + imageGuid;
    m_imageSize = SIZE{width, height};
    Invalidate(FALSE);
    return TRUE;
}

void WBitmapButton::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (__CGIDC* context = CgiAttachHDC(dc)) {
        RECT client{};
        GetClientRect(&client);
        WWindowPainter::DrawButton(context, client, m_imageKey.IsEmpty() ? nullptr : m_imageKey.c_str(),
                                   WWindowPainter::kButtonBorder);
        CgiDetachHDC(context);
        CgiDeleteDC(context);
    }
    ::EndPaint(m_hWnd, &ps);
}

void WBitmapButton::OnLButtonDown(UINT, CPoint) { m_pressed = IsWindowEnabled() != FALSE; }

void WBitmapButton::OnLButtonUp(UINT, CPoint point) {
    const bool pressed = m_pressed;
    m_pressed = false;
    RECT client{};
    GetClientRect(&client);
    const bool inside = point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
    if (!pressed || !inside || !IsWindowEnabled()) return;
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()), LPARAM(m_hWnd));
}
