// The numeric box's own drawing: its frame, the spin button's two halves
// (pressed or not) with their arrows, and the grip between them.
#include "AppFrameWork/Numbox/Numbox.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"
#include "WindowSkin/WindowSchemes.h"

namespace {

// Scheme entries: edge lines, ink, panel backgrounds.
constexpr int kEdgeEntry = 11;
constexpr int kInkEntry = 28;
constexpr int kPanelEntry = 29;

COLORREF Scheme(int entry) { return WindowPainter::ToColorRef(WindowPainter::Schemes().GetColour(entry)); }

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Outline(HDC dc, const RECT& r, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// A small triangle pointing up (+1) or down (-1), centred in the rectangle.
void Arrow(HDC dc, const RECT& r, int direction, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (int row = 0; row < 3; ++row) {
        const int y = direction > 0 ? cy - 1 + row : cy + 1 - row;
        MoveToEx(dc, cx - row, y, nullptr);
        LineTo(dc, cx + row + 1, y);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void WNumbox::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hwnd, &paint);
    RECT client;
    GetClientRect(m_hwnd, &client);
    const bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    const COLORREF ink = enabled ? Scheme(kInkEntry) : Scheme(kEdgeEntry);
    const int mid = Mid();
    const RECT up{m_spin.left, m_spin.top, m_spin.right, (m_spin.bottom - mid) > (mid - m_spin.top) ? mid + 1 : mid};
    const RECT down{m_spin.left, mid, m_spin.right, m_spin.bottom};
    const bool upPressed = m_pressedPart == 1 || m_pressedPart == 3;
    Fill(dc, up, upPressed ? Scheme(kEdgeEntry) : Scheme(kPanelEntry));
    Fill(dc, down, m_pressedPart == 2 ? Scheme(kEdgeEntry) : Scheme(kPanelEntry));
    Arrow(dc, up, +1, ink);
    Arrow(dc, down, -1, ink);
    // The grip: the band from mid - 1 to mid + 1.
    Fill(dc, RECT{m_spin.left, mid - 1, m_spin.right, mid + 1}, Scheme(kEdgeEntry));
    Outline(dc, client, Scheme(kEdgeEntry));
    EndPaint(m_hwnd, &paint);
}
