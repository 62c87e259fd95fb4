#include "objectmanager/DataGrid/DataArray.h"

#include <algorithm>

#include "Math/Units.h"
#include "objectmanager/DataGrid/GridLayout.h"
#include "Win32/Desktop.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Messages.h"

void CDataArray::SetCurrentCell(int row, int column) {
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    row = std::clamp(row, 0, std::max(rows - 1, 0));
    column = std::clamp(column, 0, std::max(columns - 1, 0));
    const bool rowChanged = row != m_row;
    m_row = row, m_column = column;
    SelectRect(row, column, row, column);
    if (rowChanged) m_look.OnCurrentRowChanged(row);
    ScrollIntoView();
}

void CDataArray::SelectRect(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    m_selection.Fill(0);
    m_wholeColumns = false;
    if (firstRow < 0 || firstColumn < 0) return;
    m_selection.ToggleRect(std::uint32_t(firstRow), std::uint32_t(firstColumn), std::uint32_t(lastRow), std::uint32_t(lastColumn));
    m_wholeColumns = firstRow == 0 && lastRow >= m_look.GetRowCount() - 1;
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

void CDataArray::SelectAll() {
    m_selection.Fill(1);
    m_wholeColumns = false;
}

int CDataArray::GetSingleSelectedColumn() const {
    if (!m_wholeColumns) return -1;
    const auto blocks = m_selection.NonZeroBlocks();
    if (blocks.empty()) return -1;
    for (const RleArray2D::Block& block : blocks)
        if (block.firstColumn != blocks[0].firstColumn || block.lastColumn != blocks[0].firstColumn) return -1;
    return int(blocks[0].firstColumn);
}

bool CDataArray::CommitEdit() {
    if (!m_editing) return false;
    m_editing = false;
    const QvoString text = m_edit;
    m_edit.Empty();
    return m_look.StoreText(m_row, m_column, text);
}

void CDataArray::CancelEdit() {
    m_editing = false;
    m_edit.Empty();
    if (m_hWnd) Invalidate(FALSE);
}

void CDataArray::Refresh() {
    CancelEdit();
    SetCurrentCell(m_row, m_column);
}

void CDataArray::ClampCurrentCell() {
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    if (m_row < std::max(rows, 1) && m_column < std::max(columns, 1)) return;
    CancelEdit();
    SetCurrentCell(m_row, m_column);
}

void CDataArray::Move(int rows, int columns) {
    CommitEdit();
    SetCurrentCell(m_row + rows, m_column + columns);
}

void CDataArray::OnChar(UINT ch, UINT, UINT) {
    if (ch == L'\b') {
        if (m_editing && !m_edit.IsEmpty()) m_edit = m_edit.Left(m_edit.GetLength() - 1);
        return;
    }
    if (ch < 0x20) return;
    if (!m_look.IsEditable(m_row, m_column)) {
        ::MessageBeep(0);
        return;
    }
    if (!m_editing) {
        // Typing replaces the value.
        m_editing = true;
        m_edit.Empty();
    }
    m_edit += QvoString(1, wchar_t(ch));
    Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

void CDataArray::OnKeyDown(UINT key, UINT, UINT) {
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    switch (key) {
    case VK_RETURN: Move(shift ? -1 : 1, 0); return;
    case VK_TAB: Move(0, shift ? -1 : 1); return;
    case VK_ESCAPE: CancelEdit(); return;
    case VK_F2:
        // An edit that keeps the cell's text.
        if (!m_editing && m_look.IsEditable(m_row, m_column)) {
            m_editing = true;
            m_edit = m_look.GetEditText(m_row, m_column);
            Invalidate(FALSE);
        }
        return;
    case VK_UP: Move(-1, 0); return;
    case VK_DOWN: Move(1, 0); return;
    case VK_LEFT: Move(0, -1); return;
    case VK_RIGHT: Move(0, 1); return;
    default: return;
    }
}

UINT CDataArray::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS; }

int CDataArray::ColumnWidthPixels(int column) const {
    // A width unit is 50/1220 inch.
    return std::max(2, int(m_look.GetColumnWidth(column) * 50 * kScreenPixelsPerInch / 1220 + 0.5));
}

bool CDataArray::SetColumnWidthPixels(int first, int last, int pixels) {
    const int columns = m_look.GetColumnCount();
    first = std::max(first, 0), last = std::min(last, columns - 1);
    const int units = int(std::max(2, pixels) * 1220 / (50 * kScreenPixelsPerInch) + 0.5);
    bool changed = false;
    for (int c = first; c <= last; ++c) changed |= m_look.SetColumnWidth(c, units);
    if (changed && m_hWnd) Invalidate(FALSE);
    ScrollTo(m_scrollX, m_scrollY);
    return changed;
}

int CDataArray::ContentWidth() const {
    int width = 0;
    for (int c = 0; c < m_look.GetColumnCount(); ++c) width += ColumnWidthPixels(c);
    return width;
}

int CDataArray::ContentHeight() const { return m_look.GetRowCount() * kRowHeight; }

int CDataArray::ViewWidth() const {
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    return std::max(0, int(client.right) - kRowHeaderWidth);
}

int CDataArray::ViewHeight() const {
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    return std::max(0, int(client.bottom) - kRowHeight);
}

void CDataArray::ScrollTo(int x, int y) {
    x = std::clamp(x, 0, std::max(0, ContentWidth() - ViewWidth()));
    y = std::clamp(y, 0, std::max(0, ContentHeight() - ViewHeight()));
    if (x == m_scrollX && y == m_scrollY) return;
    m_scrollX = x, m_scrollY = y;
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kScrolled);
}

void CDataArray::ScrollIntoView() {
    if (!m_hWnd || ViewWidth() <= 0 || ViewHeight() <= 0) return;
    const int left = ColumnLeft(m_column) + m_scrollX - kRowHeaderWidth, right = left + ColumnWidthPixels(m_column);
    const int top = m_row * kRowHeight, bottom = top + kRowHeight;
    int x = m_scrollX, y = m_scrollY;
    if (right > x + ViewWidth()) x = right - ViewWidth();
    if (left < x) x = left;
    if (bottom > y + ViewHeight()) y = bottom - ViewHeight();
    if (top < y) y = top;
    ScrollTo(x, y);
}

int CDataArray::LineStepX() const {
    const int first = std::max(ColumnAt(kRowHeaderWidth + 1), 0);
    return std::max(1, std::min(2 * ViewWidth() / 3, m_look.GetColumnCount() ? ColumnWidthPixels(first) : 1));
}

int CDataArray::LineStepY() const { return std::max(1, std::min(2 * ViewHeight() / 3, kRowHeight)); }

int CDataArray::PageStepX() const {
    // From the column at the left edge to the one under the right edge (the next one when they are the same).
    const int columns = m_look.GetColumnCount();
    if (!columns) return 1;
    const int first = std::max(ColumnAt(kRowHeaderWidth), 0);
    int under = ColumnAt(kRowHeaderWidth + ViewWidth() - 1);
    if (under < 0) under = columns - 1;
    if (under == first) under = std::min(first + 1, columns);
    const int span = (under < columns ? ColumnLeft(under) : ColumnLeft(columns - 1) + ColumnWidthPixels(columns - 1)) - ColumnLeft(first);
    return std::max(1, std::min(ViewWidth() - 1, span));
}

int CDataArray::PageStepY() const {
    const int rows = std::max(1, ViewHeight() / kRowHeight);
    return std::max(1, std::min(ViewHeight() - 1, rows * kRowHeight));
}

int CDataArray::ColumnLeft(int column) const {
    int x = kRowHeaderWidth - m_scrollX;
    for (int c = 0; c < column; ++c) x += ColumnWidthPixels(c);
    return x;
}

void CDataArray::Paint(HDC dc) {
    const COLORREF kGrid = RGB(0xC0, 0xC0, 0xC0), kShade = RGB(0xD8, 0xE4, 0xF8);
    HPEN pen = ::CreatePen(0, 1, kGrid);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HBRUSH shade = ::CreateSolidBrush(kShade);
    HBRUSH header = ::CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    ::SetBkMode(dc, 1);
    auto text = [&](const QvoString& t, RECT r) {
        r.left += 3;
        ::DrawTextW(dc, t.c_str(), int(t.GetLength()), &r, DT_SINGLELINE | DT_VCENTER);
    };
    auto frame = [&](const RECT& r) {
        ::MoveToEx(dc, r.left, r.bottom, nullptr);
        ::LineTo(dc, r.right, r.bottom);
        ::LineTo(dc, r.right, r.top);
    };
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    // Cells first, at the scroll position; the headers then cover what scrolled under them.
    for (int r = 0; r < rows; ++r) {
        const int top = kRowHeight * (r + 1) - m_scrollY;
        int x = kRowHeaderWidth - m_scrollX;
        for (int c = 0; c < columns; ++c) {
            const RECT cell{x, top, x + ColumnWidthPixels(c), top + kRowHeight};
            x = cell.right;
            if (cell.right < kRowHeaderWidth || cell.bottom < kRowHeight) continue;
            if (m_selection.Lookup(std::uint32_t(r), std::uint32_t(c))) ::FillRect(dc, &cell, shade);
            const bool edited = m_editing && r == m_row && c == m_column;
            text(edited ? m_edit : m_look.GetDisplayText(r, c).text, cell);
            frame(cell);
            if (r == m_row && c == m_column) {
                HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
                ::Rectangle(dc, cell.left, cell.top, cell.right, cell.bottom);
                ::SelectObject(dc, oldBrush);
            }
        }
    }
    for (int r = 0; r < rows; ++r) {
        const int top = kRowHeight * (r + 1) - m_scrollY;
        if (top + kRowHeight < kRowHeight) continue;
        const RECT box{0, top, kRowHeaderWidth, top + kRowHeight};
        ::FillRect(dc, &box, header);
        text(m_look.GetRowTitle(r), box);
        frame(box);
    }
    int x = kRowHeaderWidth - m_scrollX;
    for (int c = 0; c < columns; ++c) {
        const RECT box{x, 0, x + ColumnWidthPixels(c), kRowHeight};
        x = box.right;
        if (box.right < kRowHeaderWidth) continue;
        ::FillRect(dc, &box, header);
        text(m_look.GetColumnTitle(c), box);
        frame(box);
    }
    const RECT corner{0, 0, kRowHeaderWidth, kRowHeight};
    ::FillRect(dc, &corner, header);
    frame(corner);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::DeleteObject(shade);
    ::DeleteObject(header);
}

void CDataArray::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) Paint(dc);
    ::EndPaint(m_hWnd, &ps);
}

int CDataArray::ColumnAt(int x) const {
    if (x < kRowHeaderWidth) return -1;
    int right = kRowHeaderWidth - m_scrollX;
    for (int c = 0; c < m_look.GetColumnCount(); ++c)
        if (x < (right += ColumnWidthPixels(c))) return c;
    return -1;
}

int CDataArray::RowAt(int y) const { return y < kRowHeight ? -1 : (y - kRowHeight + m_scrollY) / kRowHeight; }

int CDataArray::ColumnBorderAt(int x) const {
    int right = kRowHeaderWidth - m_scrollX;
    for (int c = 0; c < m_look.GetColumnCount(); ++c) {
        right += ColumnWidthPixels(c);
        if (right >= kRowHeaderWidth && std::abs(x - right) <= kBorderGrip) return c;
    }
    return -1;
}

void CDataArray::Notify(WORD code) {
    CWnd* parent = m_hWnd ? GetParent() : nullptr;
    if (parent) parent->SendMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()) | (WPARAM(code) << 16), LPARAM(m_hWnd));
}

void CDataArray::AskAutoScroll(int direction) {
    if (direction == m_autoScroll) return;
    m_autoScroll = direction;
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->SendMessage(DataGridMessage::kAutoScroll, WPARAM(direction), 0);
}

void CDataArray::OnLButtonDown(UINT flags, CPoint point) {
    CommitEdit();
    if (m_hWnd) SetFocus();
    if (point.y < kRowHeight && point.x >= kRowHeaderWidth) {
        if (const int border = ColumnBorderAt(point.x); border >= 0) {
            m_drag = Drag::Resize;
            m_resizeColumn = border;
            if (m_hWnd) SetCapture();
            return;
        }
    }
    const int column = ColumnAt(point.x), rows = m_look.GetRowCount();
    const int row = RowAt(point.y);
    if (row >= rows || (column < 0 && point.x >= kRowHeaderWidth)) return;
    if (row < 0 && column < 0) {
        SelectAll();
    } else if (row < 0) {
        SetCurrentCell(m_row, column);
        SelectRect(0, column, std::max(rows - 1, 0), column);
        StartDrag(Drag::Columns, 0, column);
    } else if (column < 0) {
        SetCurrentCell(row, m_column);
        SelectRect(row, 0, row, std::max(m_look.GetColumnCount() - 1, 0));
        StartDrag(Drag::Rows, row, 0);
    } else if (flags & MK_SHIFT) {
        SelectRect(std::min(row, m_row), std::min(column, m_column), std::max(row, m_row), std::max(column, m_column));
    } else {
        SetCurrentCell(row, column);
        StartDrag(Drag::Select, row, column);
    }
}

void CDataArray::StartDrag(Drag drag, int row, int column) {
    m_drag = drag;
    m_anchorRow = row, m_anchorColumn = column;
    if (m_hWnd) SetCapture();
}

void CDataArray::OnMouseMove(UINT flags, CPoint point) {
    if ((m_drag != Drag::Select && m_drag != Drag::Columns && m_drag != Drag::Rows) || !(flags & MK_LBUTTON)) return;
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    // The margin is measured on the cells, below and right of the headers.
    client.left += kRowHeaderWidth, client.top += kRowHeight;
    AskAutoScroll(AutoScrollDirection(client, point));
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    if (!rows || !columns) return;
    int row = point.y < kRowHeight ? RowAt(kRowHeight) : RowAt(point.y);
    int column = point.x < kRowHeaderWidth ? ColumnAt(kRowHeaderWidth) : ColumnAt(point.x);
    row = std::clamp(row, 0, rows - 1);
    if (column < 0) column = columns - 1;
    if (m_drag == Drag::Columns) return SelectRect(0, std::min(column, m_anchorColumn), rows - 1, std::max(column, m_anchorColumn));
    if (m_drag == Drag::Rows) return SelectRect(std::min(row, m_anchorRow), 0, std::max(row, m_anchorRow), columns - 1);
    SelectRect(std::min(row, m_anchorRow), std::min(column, m_anchorColumn), std::max(row, m_anchorRow),
               std::max(column, m_anchorColumn));
}

void CDataArray::OnLButtonUp(UINT, CPoint point) {
    const Drag drag = m_drag;
    m_drag = Drag::None;
    if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    AskAutoScroll(0);
    if (drag != Drag::Resize || m_resizeColumn < 0) return;
    const int width = std::max(2, int(point.x) - ColumnLeft(m_resizeColumn));
    const int column = m_resizeColumn;
    m_resizeColumn = -1;
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr)
        parent->SendMessage(DataGridMessage::kColumnWidth, WPARAM(width), MAKELPARAM(column, column));
    else
        SetColumnWidthPixels(column, column, width);
}
