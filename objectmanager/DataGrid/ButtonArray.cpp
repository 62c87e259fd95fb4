/*
 * Draws the header buttons of a grid's columns and rows and its corner button, and turns mouse
 * drags on them into selection and resize messages to the parent window. The base class does the
 * painting and the mouse tracking; the derived classes supply positions, texts, counts and
 * messages for their axis. m_pressed holds the buttons pressed now, m_shown those last reported,
 * and Synchronize must follow each change of m_pressed to bring the two together. New sizes are
 * not stored here but requested from the parent.
 */
#include "objectmanager/DataGrid/ButtonArray.h"

#include <algorithm>

#include "Framework/Cursor.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "objectmanager/DataGrid/DataArray.h"
#include "objectmanager/DataGrid/DataLook.h"

namespace {

const COLORREF kFace = RGB(0xF0, 0xF0, 0xF0), kShadow = RGB(0x80, 0x80, 0x80), kHighlight = RGB(0xFF, 0xFF, 0xFF),
               kText = RGB(0, 0, 0);

// The first index goes into the low word and the last into the high word, 16 bits each: 3 to 5
// becomes 0x00050003.
LPARAM Range(int first, int last) { return MAKELPARAM(WORD(first), WORD(last)); }

// Needs at least one point. LineTo leaves out its end pixel, which the callers' coordinates allow
// for.
void Line(HDC dc, std::initializer_list<POINT> points) {
    const POINT* p = points.begin();
    ::MoveToEx(dc, p->x, p->y, nullptr);
    for (++p; p != points.end(); ++p) ::LineTo(dc, p->x, p->y);
}

}  // namespace

LRESULT CButtonArray::SendToParent(UINT message, WPARAM wParam, LPARAM lParam) const {
    CWnd* parent = m_hWnd ? GetParent() : nullptr;
    return parent ? parent->SendMessage(message, wParam, lParam) : 0;
}

RECT CButtonArray::ClientArea() {
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    return client;
}

// Measures on a memory device context, so it works before the window exists; without a font set,
// that context's default font counts.
SIZE CButtonArray::MeasureLabel(const QvoString& label) const {
    SIZE size{};
    if (HDC dc = ::CreateCompatibleDC(nullptr)) {
        HGDIOBJ old = m_font ? ::SelectObject(dc, m_font) : nullptr;
        ::GetTextExtentPoint32W(dc, label.c_str(), int(label.GetLength()), &size);
        if (old) ::SelectObject(dc, old);
        ::DeleteDC(dc);
    }
    return size;
}

void CButtonArray::SetFont(HFONT font) {
    m_font = font;
    m_digitHeight = int(MeasureLabel(L"0").cy);
    if (m_hWnd) Invalidate(FALSE);
}

CSize CButtonArray::GetSize() {
    if (!m_digitHeight) m_digitHeight = int(MeasureLabel(L"0").cy);
    // The last button's label stands for the widest one; with no buttons, index 0 is asked for. A
    // label 20 wide and 13 high gives a width of 20 + 6 + 13 = 39. DrawButton reports widths by
    // the same formula, so the two must change together.
    const SIZE text = MeasureLabel(GetButtonText(std::max(GetCount() - 1, 0)).Left(255));
    return CSize(int(text.cx) + 6 + int(text.cy), m_digitHeight + 4);
}

// Repaints the released buttons but sends the parent no toggle message.
void CButtonArray::ClearPressed() {
    m_pressed.SetRange(0, kRleLastIndex, 0);
    Synchronize(false);
}

// Toggling the shown set by the pressed runs leaves just the differences. With 2 and 3 shown and 3
// and 4 pressed, 2 and 4 remain: these are repainted and, if wanted, reported, and 3 is left
// alone.
void CButtonArray::Synchronize(bool notify) {
    // The shown set becomes the buttons whose state changed.
    for (size_t i = 0; i < m_pressed.Runs().size(); ++i)
        if (m_pressed.Runs()[i].value) m_shown.ToggleRange(m_pressed.Runs()[i].start, m_pressed.RunEnd(i));
    // A copy, because the notifications below are sent synchronously and the parent's handling
    // could lead back into this object.
    const RleArray changed = m_shown;
    for (size_t i = 0; i < changed.Runs().size(); ++i) {
        if (!changed.Runs()[i].value) continue;
        // A run can reach to the end of the index range; the cut keeps last + 1 within it.
        const int first = int(changed.Runs()[i].start), last = int(std::min(changed.RunEnd(i), kRleLastIndex - 1));
        RECT rect{};
        if (m_hWnd && GetRangeRect(first, last + 1, rect)) InvalidateRect(&rect, FALSE);
        if (notify) NotifySelectRange(first, last);
    }
    m_shown = m_pressed;
}

void CButtonArray::DrawButton(HDC dc, int index) {
    RECT r = GetButtonRect(index);
    // One pixel up and to the left, so that the border falls on the neighbour's last pixel and
    // adjoining buttons share one line.
    r.left -= 1, r.top -= 1;
    const QvoString label = GetButtonText(index).Left(255);
    const bool pressed = IsPressed(index);
    HBRUSH brush = ::CreateSolidBrush(pressed ? kShadow : kFace);
    HGDIOBJ oldBrush = ::SelectObject(dc, brush), oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
    ::SetTextColor(dc, pressed ? RGB(0xFF, 0xFF, 0xFF) : kText);
    ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = m_font ? ::SelectObject(dc, m_font) : nullptr;
    SIZE text{};
    ::GetTextExtentPoint32W(dc, label.c_str(), int(label.GetLength()), &text);
    ReportLabelWidth(int(text.cx) + 6 + int(text.cy));
    // Centred, but at least 3 pixels from the left edge, so a label that is too long loses its
    // end. With edges 10 and 60 and a text 20 wide, x is (60 - 20 + 10) / 2 = 25, and 26 when
    // pressed.
    int x = std::max(int(r.right - text.cx + r.left) / 2, int(r.left) + 3), y = int(r.bottom - text.cy + r.top) / 2;
    if (pressed) ++x, ++y;
    const int width = r.right - r.left;
    // Very narrow buttons get no inner edge, as its lines would not fit between the borders.
    if (pressed && width >= 2) {
        Line(dc, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}});
    } else if (!pressed && width >= 4) {
        HPEN light = ::CreatePen(0, 1, kHighlight);
        HGDIOBJ black = ::SelectObject(dc, light);
        Line(dc, {{r.left + 1, r.bottom - 3}, {r.left + 1, r.top + 1}, {r.right - 1, r.top + 1}});
        ::SelectObject(dc, black);
        ::DeleteObject(light);
    }
    // The clip box is noted before it is narrowed to the button's inside, so it can be put back
    // for the next button.
    RECT clip{};
    const bool clipped = ::GetClipBox(dc, &clip) > NULLREGION;
    ::IntersectClipRect(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    ::TextOutW(dc, x, y, label.c_str(), int(label.GetLength()));
    HRGN previous = clipped ? ::CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom) : nullptr;
    ::SelectClipRgn(dc, previous);
    // SelectClipRgn works on a copy, so the region can be deleted at once. A null region lifts the
    // clip altogether.
    if (previous) ::DeleteObject(previous);
    // The old objects go back in before the brush is deleted, since a selected brush must not be
    // deleted.
    if (oldFont) ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(brush);
}

void CButtonArray::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) {
        HBRUSH face = ::CreateSolidBrush(kFace);
        ::FillRect(dc, &ps.rcPaint, face);
        ::DeleteObject(face);
        if (const int count = GetCount(); count > 0) {
            const int first = std::clamp(ButtonAt(CPoint(ps.rcPaint.left, ps.rcPaint.top)), 0, count - 1);
            // The paint rectangle's right and bottom edges lie outside it, hence the - 1. Clamping
            // covers points before the first or after the last button.
            const int last = std::clamp(ButtonAt(CPoint(ps.rcPaint.right - 1, ps.rcPaint.bottom - 1)), 0, count - 1);
            for (int i = first; i <= last; ++i) DrawButton(dc, i);
        }
        // Drawn last so that the buttons do not cover it. BLACKNESS needs no source, so the null
        // source context is allowed.
        if (m_resizing) {
            const RECT line = DragLineRect(m_line);
            ::BitBlt(dc, line.left, line.top, line.right - line.left, line.bottom - line.top, nullptr, 0, 0, BLACKNESS);
        }
    }
    ::EndPaint(m_hWnd, &ps);
}

void CButtonArray::PostAutoScroll(int direction) {
    // The parent hears of changes only, not of each mouse move. Columns use 1 and 2, rows 3 and 4,
    // and 0 stops the scrolling.
    if (direction == m_autoScroll) return;
    m_autoScroll = direction;
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->PostMessage(DataGridMessage::kAutoScroll, WPARAM(direction), 0);
}

void CButtonArray::SetCursorFor(CPoint point) {
    int index = 0;
    // During a selection the arrow stays, even while the pointer crosses a border.
    const bool border = m_resizing || (!m_selecting && HitTestButton(point, index) == Hit::Border);
    Framework::SetCursor(border ? GetResizeCursorName() : QvoString(L"IDC_ARROW"), m_hWnd);
}

void CButtonArray::OnLButtonDown(UINT flags, CPoint point) {
    // A press during a drag means that its release did not arrive, so that drag is ended first.
    if (m_selecting || m_resizing) OnLButtonUp(flags, point);
    SetCursorFor(point);
    int index = 0;
    const Hit hit = HitTestButton(point, index);
    if (hit == Hit::Button && GetCount() > 0) {
        index = std::min(index, GetCount() - 1);
        // The old selection is released and reported before the start message, so the parent
        // receives the old buttons going off, then the start, then the new button going on.
        m_pressed.SetRange(0, kRleLastIndex, 0);
        Synchronize(true);
        NotifySelectStart(flags, index);
        m_selecting = true, m_flags = flags;
        m_anchor = m_current = index;
        m_pressed.ToggleRange(std::uint32_t(index), std::uint32_t(index));
        Synchronize(true);
        PostAutoScroll(CheckAutoScroll(point));
        if (m_hWnd) SetCapture();
    } else if (hit == Hit::Border && m_resizable) {
        m_resizing = true, m_resizeIndex = index;
        const RECT button = GetButtonRect(index);
        const int farEdge = GetAxisCoord(CPoint(button.right, button.bottom));
        // Remembers how far from the edge the pointer took hold, so the line does not jump.
        // Grabbed at 102 with the edge at 100, a move to 112 puts the line at 110.
        m_grab = GetAxisCoord(point) - farEdge;
        m_line = GetAxisCoord(point) - m_grab;
        RECT line = DragLineRect(m_line);
        if (m_hWnd) InvalidateRect(&line, FALSE);
        // The phase is 0 at the start, 1 during the drag and 2 at its end.
        NotifyResize(0, m_line);
        PostAutoScroll(CheckAutoScroll(point));
        if (m_hWnd) SetCapture();
    }
}

void CButtonArray::TrackSelection(CPoint point) {
    const int button = std::clamp(ButtonAt(point), 0, std::max(GetCount() - 1, 0));
    if (button != m_current) {
        // The first toggle takes back the old range, the second sets the new one. With anchor 3,
        // going from 5 to 4 turns 3 to 5 off and 3 to 4 on, so Synchronize reports button 5 alone.
        m_pressed.ToggleRange(std::uint32_t(std::min(m_anchor, m_current)), std::uint32_t(std::max(m_anchor, m_current)));
        m_pressed.ToggleRange(std::uint32_t(std::min(m_anchor, button)), std::uint32_t(std::max(m_anchor, button)));
        m_current = button;
        Synchronize(true);
    }
    // Checked even when the button is the same, because the pointer may have entered or left the
    // scroll margin.
    PostAutoScroll(CheckAutoScroll(point));
}

void CButtonArray::TrackResize(CPoint point) {
    // The line's old place is invalidated before m_line changes and its new place after, so no
    // trace of it stays behind.
    RECT line = DragLineRect(m_line);
    if (m_hWnd) InvalidateRect(&line, FALSE);
    m_line = GetAxisCoord(point) - m_grab;
    line = DragLineRect(m_line);
    if (m_hWnd) InvalidateRect(&line, FALSE);
    NotifyResize(1, m_line);
    PostAutoScroll(CheckAutoScroll(point));
}

void CButtonArray::OnMouseMove(UINT, CPoint point) {
    SetCursorFor(point);
    if (m_selecting) TrackSelection(point);
    if (m_resizing) TrackResize(point);
}

void CButtonArray::FinishResize() {
    NotifyResize(2, m_line);
    RECT line = DragLineRect(m_line);
    if (m_hWnd) InvalidateRect(&line, FALSE);
    PostAutoScroll(0);
    const RECT button = GetButtonRect(m_resizeIndex);
    const int size = m_line - GetAxisCoord(CPoint(button.left, button.top));
    // Pressed buttons take the size together; otherwise the dragged one alone.
    bool anyPressed = false;
    // Each pressed run gets its own size message, with its end cut as in Synchronize.
    for (size_t i = 0; i < m_pressed.Runs().size(); ++i) {
        if (!m_pressed.Runs()[i].value) continue;
        anyPressed = true;
        SetSizes(size, int(m_pressed.Runs()[i].start), int(std::min(m_pressed.RunEnd(i), kRleLastIndex - 1)));
    }
    if (!anyPressed) SetSizes(size, m_resizeIndex, m_resizeIndex);
}

void CButtonArray::OnLButtonUp(UINT flags, CPoint point) {
    SetCursorFor(point);
    if (m_selecting) {
        // Tracks once more, so the release point counts even if no mouse move came before it.
        TrackSelection(point);
        PostAutoScroll(0);
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        m_selecting = false;
    } else if (m_resizing) {
        TrackResize(point);
        PostAutoScroll(0);
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        FinishResize();
        // Cleared only after FinishResize, which still reads m_resizeIndex.
        m_resizing = false;
        m_resizeIndex = -1;
    }
    (void)flags;
}

// ---- column headers ----

void CColumnButtons::SetOffset(int offset) {
    if (offset == GetOffset()) return;
    CButtonArray::SetOffset(offset);
    if (m_hWnd) Invalidate(FALSE);
}

CButtonArray::Hit CColumnButtons::HitTestButton(CPoint point, int& index) {
    // A border can be grabbed from one pixel left of it to two pixels right of it.
    const int before = m_cells.ColumnFromX(GetOffset() + point.x - 1), after = m_cells.ColumnFromX(GetOffset() + point.x + 2);
    // Two different columns at the two test points mean a border between them, and the earlier
    // column is the one resized. With column 3 starting at 100 and both columns wide enough,
    // positions 98 to 100 give index 2.
    if (before != after && before >= 0 && before < GetCount()) return index = before, Hit::Border;
    index = m_cells.ColumnFromX(GetOffset() + point.x);
    return index >= 0 && index < GetCount() ? Hit::Button : Hit::None;
}

int CColumnButtons::ButtonAt(CPoint point) { return m_cells.ColumnFromX(point.x + GetOffset()); }
int CColumnButtons::GetCount() { return m_look.GetColumnCount(); }

RECT CColumnButtons::GetButtonRect(int index) {
    const RECT client = ClientArea();
    return RECT{m_cells.ColumnX(index) - GetOffset(), client.top, m_cells.ColumnX(index + 1) - GetOffset(), client.bottom};
}

bool CColumnButtons::GetRangeRect(int first, int end, RECT& rect) {
    const RECT client = ClientArea();
    // The end is exclusive. The rectangle is one pixel wider on both sides for the shared border
    // lines, then cut to the client area; false means that nothing of the range is visible.
    end = std::min(end, GetCount());
    rect = RECT{std::max(int(client.left), m_cells.ColumnX(first) - GetOffset() - 1), client.top,
                std::min(int(client.right), m_cells.ColumnX(end) - GetOffset() + 1), client.bottom};
    return first < end && rect.left < rect.right;
}

int CColumnButtons::CheckAutoScroll(CPoint point) {
    const RECT client = ClientArea();
    if (point.x < client.left + kBorderMargin) return 1;
    if (point.x >= client.right - kBorderMargin) return 2;
    return 0;
}

void CColumnButtons::NotifySelectStart(UINT, int index) { SendToParent(DataGridMessage::kColumnSelectStart, WPARAM(index)); }
void CColumnButtons::NotifySelectRange(int first, int last) {
    SendToParent(DataGridMessage::kColumnToggle, WPARAM(first), LPARAM(last));
}
void CColumnButtons::NotifyResize(int phase, int position) {
    SendToParent(DataGridMessage::kColumnResizeFeedback, WPARAM(phase), LPARAM(position));
}
void CColumnButtons::SetSizes(int size, int first, int last) {
    SendToParent(DataGridMessage::kColumnWidth, WPARAM(std::max(size, 0)), Range(first, last));
}

RECT CColumnButtons::DragLineRect(int position) {
    const RECT client = ClientArea();
    // The position includes the scroll offset, which is taken off to get a window coordinate.
    const int x = position - GetOffset();
    return RECT{x, client.top, x + 2, client.bottom};
}

QvoString CColumnButtons::GetButtonText(int index) { return m_look.GetColumnTitle(index); }

// ---- row headers ----

CSize CRowButtons::GetSize() {
    CSize size = CButtonArray::GetSize();
    // The width only grows: after 39, a measured 33 still answers 39, so the headers do not shrink
    // again.
    m_widest = std::max(m_widest, int(size.cx));
    size.cx = m_widest;
    return size;
}

void CRowButtons::ReportLabelWidth(int width) {
    if (width <= m_widest) return;
    m_widest = width;
    // Posted, not sent, because this is called in the middle of painting and the parent should
    // respond only afterwards.
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->PostMessage(DataGridMessage::kRowHeadersGrew);
}

void CRowButtons::SetOffset(int offset) {
    if (offset == GetOffset()) return;
    CButtonArray::SetOffset(offset);
    if (m_hWnd) Invalidate(FALSE);
}

CButtonArray::Hit CRowButtons::HitTestButton(CPoint point, int& index) {
    // No border is ever reported here, so a drag on the row headers selects and does not start a
    // resize.
    index = ButtonAt(point);
    return index >= 0 && index < GetCount() ? Hit::Button : Hit::None;
}

// Limited to the row count, a value one past the last row; callers clamp it or take it as no hit.
int CRowButtons::ButtonAt(CPoint point) { return std::min(m_cells.RowFromY(point.y + GetOffset()), GetCount()); }
int CRowButtons::GetCount() { return m_look.GetRowCount(); }

RECT CRowButtons::GetButtonRect(int index) {
    const RECT client = ClientArea();
    return RECT{client.left, m_cells.RowY(index) - GetOffset(), client.right, m_cells.RowY(index + 1) - GetOffset()};
}

bool CRowButtons::GetRangeRect(int first, int end, RECT& rect) {
    const RECT client = ClientArea();
    // Works as for columns, with the extra border pixel above and below.
    end = std::min(end, GetCount());
    rect = RECT{client.left, std::max(int(client.top), m_cells.RowY(first) - GetOffset() - 1), client.right,
                std::min(int(client.bottom), m_cells.RowY(end) - GetOffset() + 1)};
    return first < end && rect.top < rect.bottom;
}

int CRowButtons::CheckAutoScroll(CPoint point) {
    const RECT client = ClientArea();
    if (point.y < client.top + kBorderMargin) return 3;
    if (point.y >= client.bottom - kBorderMargin) return 4;
    return 0;
}

void CRowButtons::NotifySelectStart(UINT, int index) { SendToParent(DataGridMessage::kRowSelectStart, WPARAM(index)); }
void CRowButtons::NotifySelectRange(int first, int last) {
    SendToParent(DataGridMessage::kRowToggle, WPARAM(first), LPARAM(last));
}
void CRowButtons::NotifyResize(int phase, int position) {
    SendToParent(DataGridMessage::kRowResizeFeedback, WPARAM(phase), LPARAM(position));
}
void CRowButtons::SetSizes(int size, int first, int last) {
    SendToParent(DataGridMessage::kRowHeight, WPARAM(std::max(size, 0)), Range(first, last));
}

RECT CRowButtons::DragLineRect(int position) {
    const RECT client = ClientArea();
    const int y = position - GetOffset();
    return RECT{client.left, y, client.right, y + 1};
}

QvoString CRowButtons::GetButtonText(int index) { return m_look.GetRowTitle(index); }

// ---- corner ----

RECT CFlatButton::GetButtonRect(int) {
    RECT client = ClientArea();
    // DrawButton moves the top edge up by one pixel, so starting one lower keeps the top border
    // inside the window.
    client.top += 1;
    return client;
}

// The corner is a single button, so whatever the range, its whole client area is repainted.
bool CFlatButton::GetRangeRect(int, int, RECT& rect) {
    if (m_hWnd) GetClientRect(&rect);
    return m_hWnd != nullptr;
}

// Passes on the mouse flags, where the column and row versions send the button's index.
void CFlatButton::NotifySelectStart(UINT flags, int) { SendToParent(DataGridMessage::kAllSelectStart, WPARAM(flags)); }
void CFlatButton::NotifySelectRange(int, int) { SendToParent(DataGridMessage::kAllToggle); }
