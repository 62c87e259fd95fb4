#include "objectmanager/DataGrid/DataArray.h"

#include <algorithm>

#include "Math/Units.h"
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
}

void CDataArray::SelectRect(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    m_selection.Fill(0);
    m_wholeColumns = false;
    if (firstRow < 0 || firstColumn < 0) return;
    m_selection.ToggleRect(std::uint32_t(firstRow), std::uint32_t(firstColumn), std::uint32_t(lastRow), std::uint32_t(lastColumn));
    m_wholeColumns = firstRow == 0 && lastRow >= m_look.GetRowCount() - 1;
    if (m_hWnd) Invalidate(FALSE);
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

void CDataArray::Paint(HDC dc) {
    const COLORREF kGrid = RGB(0xC0, 0xC0, 0xC0), kShade = RGB(0xD8, 0xE4, 0xF8);
    HPEN pen = ::CreatePen(0, 1, kGrid);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HBRUSH shade = ::CreateSolidBrush(kShade);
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
    int x = kRowHeaderWidth;
    for (int c = 0; c < columns; ++c) {
        const RECT header{x, 0, x + ColumnWidthPixels(c), kRowHeight};
        text(m_look.GetColumnTitle(c), header);
        frame(header);
        x = header.right;
    }
    for (int r = 0; r < rows; ++r) {
        const int top = kRowHeight * (r + 1);
        const RECT header{0, top, kRowHeaderWidth, top + kRowHeight};
        text(m_look.GetRowTitle(r), header);
        frame(header);
        x = kRowHeaderWidth;
        for (int c = 0; c < columns; ++c) {
            const RECT cell{x, top, x + ColumnWidthPixels(c), top + kRowHeight};
            if (m_selection.Lookup(std::uint32_t(r), std::uint32_t(c))) ::FillRect(dc, &cell, shade);
            const bool edited = m_editing && r == m_row && c == m_column;
            text(edited ? m_edit : m_look.GetDisplayText(r, c).text, cell);
            frame(cell);
            if (r == m_row && c == m_column) {
                HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
                ::Rectangle(dc, cell.left, cell.top, cell.right, cell.bottom);
                ::SelectObject(dc, oldBrush);
            }
            x = cell.right;
        }
    }
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::DeleteObject(shade);
}

void CDataArray::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) Paint(dc);
    ::EndPaint(m_hWnd, &ps);
}

int CDataArray::ColumnAt(int x) const {
    if (x < kRowHeaderWidth) return -1;
    int right = kRowHeaderWidth;
    for (int c = 0; c < m_look.GetColumnCount(); ++c)
        if (x < (right += ColumnWidthPixels(c))) return c;
    return -1;
}

void CDataArray::OnLButtonDown(UINT flags, CPoint point) {
    CommitEdit();
    if (m_hWnd) SetFocus();
    const int column = ColumnAt(point.x), rows = m_look.GetRowCount();
    const int row = point.y < kRowHeight ? -1 : point.y / kRowHeight - 1;
    if (row >= rows || (column < 0 && point.x >= kRowHeaderWidth)) return;
    if (row < 0 && column < 0) {
        SelectAll();
    } else if (row < 0) {
        SetCurrentCell(m_row, column);
        SelectRect(0, column, std::max(rows - 1, 0), column);
    } else if (column < 0) {
        SetCurrentCell(row, m_column);
        SelectRect(row, 0, row, std::max(m_look.GetColumnCount() - 1, 0));
    } else if (flags & MK_SHIFT) {
        SelectRect(std::min(row, m_row), std::min(column, m_column), std::max(row, m_row), std::max(column, m_column));
    } else {
        SetCurrentCell(row, column);
    }
}
