/*
 * Draws the window's own text in a bordered white box. The window text is what SetText changes and
 * OnPaint reads. The font handle is only kept for drawing and is not deleted here.
 */
#include "objectmanager/DataGrid/GridTextBox.h"

#include "Win32/Gdi.h"
#include "Win32/Paint.h"

void CGridTextBox::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) {
        RECT client{};
        GetClientRect(&client);
        HBRUSH white = ::CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
        HGDIOBJ oldBrush = ::SelectObject(dc, white), oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
        ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
        ::SelectObject(dc, oldPen);
        ::SelectObject(dc, oldBrush);
        ::DeleteObject(white);
        const QvoString text = GetWindowText();
        RECT inner{client.left + 3, client.top + 1, client.right - 3, client.bottom - 1};
        ::SetBkMode(dc, TRANSPARENT);
        HGDIOBJ oldFont = m_font ? ::SelectObject(dc, m_font) : nullptr;
        ::DrawTextW(dc, text.c_str(), int(text.GetLength()), &inner,
                    DT_SINGLELINE | DT_VCENTER | (m_rightAligned ? DT_RIGHT : 0));
        // The font goes back out of the DC because its handle outlives this paint.
        if (oldFont) ::SelectObject(dc, oldFont);
    }
    ::EndPaint(m_hWnd, &ps);
}

void CGridTextBox::OnSetFocus(CWnd*) {
    // The name box is read only: the focus belongs to the grid.
    if (m_rightAligned) {
        if (CWnd* parent = GetParent()) parent->SetFocus();
    }
}

void CGridTextBox::SetText(const QvoString& text) {
    // Text given before the window exists is dropped, not kept for later.
    if (!m_hWnd || GetWindowText() == text) return;
    SetWindowText(text.c_str());
    // No erase is needed, since OnPaint fills the whole client area.
    Invalidate(FALSE);
}

void CGridTextBox::SetFont(HFONT font) {
    m_font = font;
    if (m_hWnd) Invalidate(FALSE);
}
