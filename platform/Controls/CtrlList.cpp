#include "Controls/CtrlList.h"

#include "Win32/Gdi.h"

void WCtrlColumn::Initialize(WCtrlContainerList* list, const CtrlColumnData& data, int id) {
    m_list = list;
    m_header = data.header;
    m_width = data.width;
    m_id = id;
}

void WCtrlColumnTextEdit::ResetContents() {
    WCtrlColumn::ResetContents();
    m_texts.clear();
}

QvoString WCtrlColumnTextEdit::GetText(int row) const {
    return row >= 0 && size_t(row) < m_texts.size() ? m_texts[size_t(row)] : QvoString();
}

int WCtrlContainerList::AddColumns(int count, const CtrlColumnData* records) {
    int made = 0;
    for (int i = 0; records && i < count; ++i) {
        std::unique_ptr<WCtrlColumn> column = records[i].factory ? records[i].factory() : nullptr;
        if (!column) continue;
        column->Initialize(this, records[i], int(m_columns.size()));
        m_columns.push_back(std::move(column));
        ++made;
    }
    return made;
}

void WCtrlContainerList::AppendRows(int count) {
    if (count <= 0) return;
    m_rowCount += count;
    for (auto& column : m_columns) column->AppendRows(count);
}

void WCtrlContainerList::ResetContents(bool redraw) {
    m_rowCount = 0;
    m_currentColumn = m_currentRow = -1;
    for (auto& column : m_columns) column->ResetContents();
    if (redraw && GetSafeHwnd()) Invalidate(FALSE);
}

bool WCtrlContainerList::GetCurrentSelection(int& column, int& row) const {
    column = m_currentColumn, row = m_currentRow;
    return m_currentRow >= 0;
}

void WCtrlContainerList::SetCurrentSelection(int column, int row) {
    const bool valid = row >= 0 && row < m_rowCount;
    m_currentColumn = valid ? column : -1;
    m_currentRow = valid ? row : -1;
}

int WCtrlContainerList::GetColumnLeft(int column) const {
    int left = 0;
    for (int i = 0; i < column && size_t(i) < m_columns.size(); ++i) left += m_columns[size_t(i)]->GetViewWidth();
    return left;
}

bool WCtrlContainerList::HitTest(POINT point, int& column, int& row) const {
    if (point.y < m_headerHeight || point.x < 0) return false;
    row = (point.y - m_headerHeight) / m_rowHeight;
    if (row >= m_rowCount) return false;
    int left = 0;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const int right = left + m_columns[i]->GetViewWidth();
        if (point.x < right) {
            column = int(i);
            return true;
        }
        left = right;
    }
    return false;
}

RECT WCtrlContainerList::GetCellRect(int column, int row) const {
    const int left = GetColumnLeft(column);
    const WCtrlColumn* c = GetColumn(size_t(column));
    const int top = m_headerHeight + row * m_rowHeight;
    return RECT{left, top, left + (c ? c->GetViewWidth() : 0), top + m_rowHeight};
}

LRESULT WCtrlContainerList::NotifyParent(UINT code, const std::int32_t* value) {
    CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr;
    if (!parent) return 0;
    CtrlListNotify notify{};
    notify.header.hwndFrom = GetSafeHwnd();
    notify.header.idFrom = UINT_PTR(GetDlgCtrlID());
    notify.header.code = code;
    notify.value = value ? *value : 0;
    return parent->SendMessage(WM_NOTIFY, WPARAM(notify.header.idFrom), reinterpret_cast<LPARAM>(&notify));
}

void WCtrlContainerList::PaintCells(HDC dc) {
    if (!dc) return;
    ::SetBkMode(dc, TRANSPARENT);
    for (size_t c = 0; m_headerHeight > 0 && c < m_columns.size(); ++c) {
        const QvoString& header = m_columns[c]->GetHeader();
        const int format = m_columns[c]->GetHeaderFormat();
        if (header.IsEmpty() || !(format & HDF_STRING)) continue;
        const int left = GetColumnLeft(int(c));
        RECT box{left + 2, 0, left + m_columns[c]->GetViewWidth() - 2, m_headerHeight};
        const UINT align = (format & HDF_CENTER) ? DT_CENTER : (format & HDF_RIGHT) ? DT_RIGHT : DT_LEFT;
        ::DrawTextW(dc, header.c_str(), int(header.GetLength()), &box, DT_SINGLELINE | DT_VCENTER | align);
    }
    for (size_t c = 0; c < m_columns.size(); ++c) {
        for (int row = 0; row < m_rowCount; ++row) {
            RECT cell = GetCellRect(int(c), row);
            const QvoString text = m_columns[c]->GetText(row);
            if (!text.IsEmpty()) {
                RECT inset{cell.left + 2, cell.top, cell.right, cell.bottom};
                ::DrawTextW(dc, text.c_str(), int(text.GetLength()), &inset, DT_SINGLELINE | DT_VCENTER);
            }
            m_columns[c]->DrawItem(dc, cell, row);
        }
    }
}

void WCtrlContainerList::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    PaintCells(dc);
    ::EndPaint(m_hWnd, &ps);
}
