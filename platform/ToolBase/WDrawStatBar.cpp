/*
 * Keeps the bar's texts and swatches as members and paints them all from OnPaint. A setter stores
 * a value and asks for a repaint when it differs from the old one, so values may be set before the
 * window exists and show once it is created. CreateIn makes the child window with no size and lets
 * FollowParent place it; FollowParent must be called again whenever the parent is resized.
 */
#include "ToolBase/WDrawStatBar.h"

#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace {

constexpr COLORREF kBackground = RGB(240, 240, 240);
constexpr COLORREF kSeparator = RGB(190, 190, 190);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr int kRowHeight = WDrawStatBar::kHeight / 2;
constexpr int kCursorWidth = 200;
constexpr int kSwatchAreaWidth = 220;
constexpr int kSwatchSize = 12;
constexpr int kPadding = 4;

void RegisterStatusBarClass() {
    // The function-local static registers the class on the first call only, as registering the
    // same name twice would fail.
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.lpfnWndProc = &AfxWndProc;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = WDrawStatBar::kClassName;
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
}

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void Text(HDC dc, const QvoString& text, RECT area) {
    area.left += kPadding;
    area.right -= kPadding;
    if (!text.IsEmpty()) DrawTextW(dc, text.c_str(), static_cast<int>(text.length()), &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void Swatch(HDC dc, const StatusSwatch& swatch, RECT row) {
    if (!swatch.present) return;
    // Centres the box in the row: (20 - 12) / 2 puts it 4 pixels below the row's top.
    const int top = row.top + (kRowHeight - kSwatchSize) / 2;
    RECT box{row.left + kPadding, top, row.left + kPadding + kSwatchSize, top + kSwatchSize};
    Fill(dc, box, kText);
    // The inner fill, one pixel smaller on each side, leaves a black frame that keeps a light
    // colour visible.
    RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    Fill(dc, inner, swatch.colour);
    // Text adds its own padding, so the words start 4 + 12 + 4 = 20 pixels into the row.
    row.left = box.right;
    Text(dc, swatch.text, row);
}

}  // namespace

bool WDrawStatBar::CreateIn(HWND parent) {
    if (m_hWnd) return true;
    if (!parent) return false;
    RegisterStatusBarClass();
    if (!CreateEx(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, 0)) return false;
    FollowParent();
    return true;
}

void WDrawStatBar::FollowParent() {
    if (!m_hWnd) return;
    HWND parent = ::GetParent(m_hWnd);
    RECT area{};
    if (!parent || !::GetClientRect(parent, &area)) return;
    // In a parent with a client area 800 wide and 600 high, the bar gets y 560 and a size of 800
    // by 40.
    MoveWindow(0, area.bottom - kHeight, area.right - area.left, kHeight);
}

void WDrawStatBar::SetCustomCategoryText(const QvoString& text, int category, IDrawDocComponent*) {
    if (category < 0 || category >= STATUSBAR_CATEGORIES || m_texts[category] == text) return;
    m_texts[category] = text;
    Repaint();
}

QvoString WDrawStatBar::GetCategoryText(int category) const {
    return category >= 0 && category < STATUSBAR_CATEGORIES ? m_texts[category] : QvoString();
}

void WDrawStatBar::SetSwatches(const StatusSwatch& fill, const StatusSwatch& outline) {
    if (fill == m_fill && outline == m_outline) return;
    m_fill = fill;
    m_outline = outline;
    Repaint();
}

void WDrawStatBar::Repaint() {
    // FALSE skips the erase, as OnPaint fills the whole client area first anyway.
    if (m_hWnd) Invalidate(FALSE);
}

// Two rows: the cursor position and the description on the left, the
// operation's two texts in the middle, the fill and outline swatches right.
void WDrawStatBar::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client{};
    GetClientRect(&client);
    Fill(dc, client, kBackground);
    Fill(dc, RECT{client.left, client.top, client.right, client.top + 1}, kSeparator);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kText);
    const int middle = client.top + kRowHeight;
    // In a client area 1000 wide, the swatches start at 780 and the middle texts run from 200 to
    // 780.
    const int swatches = client.right - kSwatchAreaWidth;
    Text(dc, m_texts[STATUSBAR_CURSOR], RECT{client.left, client.top, kCursorWidth, middle});
    Text(dc, m_texts[STATUSBAR_DESCRIPTION], RECT{client.left, middle, kCursorWidth, client.bottom});
    Text(dc, m_texts[STATUSBAR_OBJECT], RECT{kCursorWidth, client.top, swatches, middle});
    Text(dc, m_texts[STATUSBAR_DETAILS], RECT{kCursorWidth, middle, swatches, client.bottom});
    Swatch(dc, m_fill, RECT{swatches, client.top, client.right, middle});
    Swatch(dc, m_outline, RECT{swatches, middle, client.right, client.bottom});
    ::EndPaint(m_hWnd, &ps);
}
