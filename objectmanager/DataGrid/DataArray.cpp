/*
 * Draws a scrollable grid of cells and turns keys, mouse drags and header messages into a current
 * cell, a rectangular range and a run-length selection. Cell text, column widths and counts come
 * from the look; the frame is told of changes by messages and in turn drives scrolling and the
 * clipboard. The range runs from an anchor to an end corner, while the current cell is kept apart
 * from it and is also the cell being edited. An edit in progress must therefore be committed or
 * cancelled before the current cell moves, or its text would be stored in another cell. Drawing
 * and hit testing share pixel coordinates measured from the grid's origin, less the scroll
 * position.
 */
#include "objectmanager/DataGrid/DataArray.h"

#include <algorithm>
#include <cwchar>

#include "Clipboard/QvoClip.h"
#include "Framework/Cursor.h"
#include "Math/Units.h"
#include "objectmanager/DataGrid/GridLayout.h"
#include "WindowSkin/WindowPainter.h"
#include "Win32/Desktop.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Messages.h"
#include "services/Clipboard/ClipboardProbes.h"

CDataArray::~CDataArray() {
    for (HFONT font : m_fonts)
        if (font) ::DeleteObject(font);
}

// Fonts are created on first use and kept until the destructor deletes them. The index is 0 to 3,
// bold adding 1 and italic 2, so bold italic is slot 3.
HFONT CDataArray::CellFont(bool bold, bool italic) {
    HFONT& font = m_fonts[(bold ? 1 : 0) + (italic ? 2 : 0)];
    if (!font) {
        // 203/1220 inch, about 12 points.
        LOGFONTW style;
        // Adding 610, half of 1220, rounds to the nearest pixel: at 96 dpi this is 20098 / 1220,
        // giving 16.
        style.lfHeight = (203 * WindowPainter::DisplayDpi() + 610) / 1220;
        style.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        style.lfItalic = italic ? 1 : 0;
        style.lfPitchAndFamily = 32;
        std::wcsncpy(style.lfFaceName, L"Arial", LF_FACESIZE - 1);
        font = ::CreateFontIndirectW(&style);
    }
    return font;
}

// Any position is accepted and clamped, so callers may step past an edge; an empty grid gives cell
// 0, 0. Anchor and end collapse onto the new cell. An open edit is not handled here, so callers
// end it first.
void CDataArray::SetCurrentCell(int row, int column) {
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    row = std::clamp(row, 0, std::max(rows - 1, 0));
    column = std::clamp(column, 0, std::max(columns - 1, 0));
    const bool rowChanged = row != m_row;
    // The new position is stored before SelectRect, because that notifies the frame, which may
    // read the current cell at once.
    m_row = row, m_column = column;
    m_anchorRow = m_endRow = row, m_anchorColumn = m_endColumn = column;
    SelectRect(row, column, row, column);
    if (rowChanged) m_look.OnCurrentRowChanged(row);
    ScrollIntoView();
}

// Only the end corner moves; anchor and current cell stay. The corners may lie either way round,
// so anchor row 5 with end row 2 selects rows 2 to 5. Nothing scrolls here, which lets ScrollTo
// reach this method during a drag without looping.
void CDataArray::ExtendTo(int row, int column) {
    row = std::clamp(row, 0, std::max(m_look.GetRowCount() - 1, 0));
    column = std::clamp(column, 0, std::max(m_look.GetColumnCount() - 1, 0));
    m_endRow = row, m_endColumn = column;
    SelectRect(std::min(row, m_anchorRow), std::min(column, m_anchorColumn), std::max(row, m_anchorRow),
               std::max(column, m_anchorColumn));
}

// Looks for the next selected cell down the current column, then in columns to the right, then at
// the first block. If that yields no other cell, it behaves as a plain step down.
void CDataArray::MoveToNextSelected() {
    CommitEdit();
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    int row = -1, column = -1;
    const auto blocks = m_selection.NonZeroBlocks();
    // Further down the current column first.
    for (const RleArray2D::Block& b : blocks) {
        // The first candidate row this block can offer below the current one. From row 3, a block
        // of rows 1 to 2 gives 4 and fails the test, while rows 6 to 8 give 6; the smallest hit
        // wins.
        const int below = std::max(int(b.firstRow), m_row + 1);
        if (int(b.firstColumn) <= m_column && m_column <= int(b.lastColumn) && int(b.lastRow) >= below && below < rows &&
            (row < 0 || below < row))
            row = below, column = m_column;
    }
    // Then the nearest selected column to the right, at its top row.
    for (const RleArray2D::Block& b : blocks) {
        // A hit in the current column ends the search. This loop cannot produce one itself, since
        // its candidates start at m_column + 1.
        if (row >= 0 && column == m_column) break;
        const int right = std::max(int(b.firstColumn), m_column + 1);
        if (int(b.lastColumn) >= right && right < columns && int(b.firstRow) < rows &&
            (column < 0 || right < column || (right == column && int(b.firstRow) < row)))
            row = int(b.firstRow), column = right;
    }
    // Then back to the first selected cell.
    if (row < 0 && !blocks.empty()) row = int(blocks[0].firstRow), column = int(blocks[0].firstColumn);
    // With only the current cell selected, the search comes back to where it started. Moving one
    // row down then replaces the selection, which is what Enter does in an ordinary grid.
    if (row < 0 || row >= rows || column >= columns || (row == m_row && column == m_column)) return Move(1, 0);
    // The selection stays; the current cell moves within it.
    const bool rowChanged = row != m_row;
    m_row = row, m_column = column;
    // While the cell stays within the anchor range, the range is kept and can still be extended
    // from its old anchor. Outside it, the range restarts at the new cell.
    const bool inside = std::min(m_anchorRow, m_endRow) <= row && row <= std::max(m_anchorRow, m_endRow) &&
                        std::min(m_anchorColumn, m_endColumn) <= column && column <= std::max(m_anchorColumn, m_endColumn);
    if (!inside) m_anchorRow = m_endRow = row, m_anchorColumn = m_endColumn = column;
    if (rowChanged) m_look.OnCurrentRowChanged(row);
    EnsureCellVisible(row, column);
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

// The mode is stored before the old header is told. The notices are sent synchronously, so a
// handler that calls back in already finds the new mode and does not end the old one twice.
void CDataArray::SetMode(Mode mode) {
    if (mode == m_mode) return;
    const Mode ended = m_mode;
    m_mode = mode;
    // The header whose selection ended lets its buttons go.
    if (ended == Mode::Rows) Notify(DataGridMessage::kRowModeEnded);
    if (ended == Mode::Columns) Notify(DataGridMessage::kColumnModeEnded);
    if (ended == Mode::All) Notify(DataGridMessage::kAllModeEnded);
}

// Replaces the whole selection with one rectangle. A negative first row or column only clears it
// and returns before the repaint and the notice.
void CDataArray::SelectRect(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    SetMode(Mode::Cells);
    m_selection.Fill(0);
    m_wholeColumns = false;
    if (firstRow < 0 || firstColumn < 0) return;
    // Toggling sets the cells here because the selection was just filled with zero.
    m_selection.ToggleRect(std::uint32_t(firstRow), std::uint32_t(firstColumn), std::uint32_t(lastRow), std::uint32_t(lastColumn));
    // Covering row 0 to the last row counts as whole columns, however it was selected. In a grid
    // of one row, a single cell already qualifies.
    m_wholeColumns = firstRow == 0 && lastRow >= m_look.GetRowCount() - 1;
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

// Prepares a header selection: it empties the old one and moves the current cell, but selects
// nothing. The cells follow through the toggle messages. Anchor and end are left as they were.
void CDataArray::StartWholeSelection(Mode mode, int row, int column) {
    CommitEdit();
    SetMode(mode);
    m_selection.Fill(0);
    m_wholeColumns = false;
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    row = std::clamp(row, 0, std::max(rows - 1, 0));
    column = std::clamp(column, 0, std::max(columns - 1, 0));
    const bool rowChanged = row != m_row;
    m_row = row, m_column = column;
    if (rowChanged) m_look.OnCurrentRowChanged(row);
    ScrollIntoView();
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

// Flips cells, so toggling the same rectangle twice restores it. Reversed ranges are dropped,
// which also covers an empty grid, where the last index is -1, and a start past the end: rows 12
// to 15 of 10 arrive here as 12 to 9.
void CDataArray::Toggle(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    if (lastRow < firstRow || lastColumn < firstColumn || firstRow < 0 || firstColumn < 0) return;
    m_selection.ToggleRect(std::uint32_t(firstRow), std::uint32_t(firstColumn), std::uint32_t(lastRow), std::uint32_t(lastColumn));
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

LRESULT CDataArray::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace DataGridMessage;
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    const int first = int(wParam), last = int(lParam);
    switch (message) {
    case kRowSelectStart: StartWholeSelection(Mode::Rows, int(wParam), 0); return 0;
    case kRowToggle: Toggle(first, 0, std::min(last, rows - 1), columns - 1); return 0;
    case kColumnSelectStart: StartWholeSelection(Mode::Columns, 0, int(wParam)); return 0;
    case kColumnToggle: Toggle(0, first, rows - 1, std::min(last, columns - 1)); return 0;
    case kAllSelectStart: StartWholeSelection(Mode::All, 0, 0); return 0;
    case kAllToggle: Toggle(0, 0, rows - 1, columns - 1); return 0;
    case kRowResizeFeedback:
    case kColumnResizeFeedback: return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

// Returns -1 unless whole columns are selected and every block is one column wide and in the same
// column. Several blocks are allowed, since one column may be split over rows.
int CDataArray::GetSingleSelectedColumn() const {
    if (!m_wholeColumns && m_mode != Mode::Columns) return -1;
    const auto blocks = m_selection.NonZeroBlocks();
    if (blocks.empty()) return -1;
    for (const RleArray2D::Block& block : blocks)
        if (block.firstColumn != blocks[0].firstColumn || block.lastColumn != blocks[0].firstColumn) return -1;
    return int(blocks[0].firstColumn);
}

bool CDataArray::CommitEdit() {
    if (!m_editing) return false;
    // The flag and the buffer are cleared before the text is stored, so a call back into
    // CommitEdit from StoreText finds no edit and cannot store twice.
    m_editing = false;
    const QvoString text = m_edit;
    m_edit.Empty();
    return m_look.StoreText(m_row, m_column, text);
}

void CDataArray::CancelEdit() {
    const bool was = m_editing;
    m_editing = false;
    m_edit.Empty();
    if (m_hWnd) Invalidate(FALSE);
    // The edit line goes back to the cell's own text.
    if (was) Notify(DataGridMessage::kSelectionChanged);
}

// The edit is dropped rather than stored. Setting the same cell again clamps it to the present
// counts and reduces the selection to it.
void CDataArray::Refresh() {
    CancelEdit();
    SetCurrentCell(m_row, m_column);
}

void CDataArray::ClampCurrentCell() {
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    // Comparing with at least 1 lets cell 0, 0 stand in an empty grid, so repeated calls there
    // leave the selection alone. With 5 rows and current row 7, the clamp below gives row 4.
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
    // Tab, Enter and Escape also arrive as characters below 0x20; OnKeyDown has already acted on
    // them.
    if (ch < 0x20) return;
    if (!m_look.IsEditable(m_row, m_column)) {
        ::MessageBeep(0);
        return;
    }
    if (!m_editing) {
        // Typing replaces the value, and the arrows then end the edit.
        TellEditMode(2);
        m_editing = true;
        m_edit.Empty();
        // Undo in an edit begun by typing thus returns to empty text; it is cancelling that brings
        // the cell's value back.
        m_editStart.Empty();
    }
    m_edit += QvoString(1, wchar_t(ch));
    Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

// Returns 1 when the command was carried out and 0 when there is no edit or nothing to paste.
// Copying leaves early because it changes nothing that needs a repaint.
LRESULT CDataArray::EditCommand(UINT message) {
    if (!m_editing) return 0;
    // The edit has no caret of its own: each command takes the whole text.
    switch (message) {
    case WM_COPY: QvoClip::SetClipboardText(m_edit); return 1;
    case WM_CUT: QvoClip::SetClipboardText(m_edit); m_edit.Empty(); break;
    case WM_CLEAR: m_edit.Empty(); break;
    case WM_PASTE: {
        QvoString text;
        if (!GetClipboardDisplayText(&text)) return 0;
        // One line: what follows the first line break stays on the clipboard.
        m_edit += text.Left(std::min(text.Find(L'\r'), text.Find(L'\n')));
        break;
    }
    case WM_UNDO: m_edit = m_editStart; break;
    case EM_CANUNDO: return m_edit != m_editStart;
    default: return 0;
    }
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
    return 1;
}

// Posted, not sent, so the command runs only after the key handler has returned.
void CDataArray::PostToParent(UINT message) const {
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->PostMessage(message);
}

void CDataArray::OnKeyDown(UINT key, UINT, UINT) {
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0, control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // The clipboard keys ask the frame, which hands them to the edit or the look.
    if (control) {
        switch (key) {
        case 'C':
        case VK_INSERT: return PostToParent(WM_COPY);
        case 'V': return PostToParent(WM_PASTE);
        case 'X': return PostToParent(WM_CUT);
        case 'Z': return PostToParent(WM_UNDO);
        default: break;
        }
    }
    switch (key) {
    case VK_INSERT: return PostToParent(WM_PASTE);
    case VK_DELETE: return PostToParent(shift ? WM_COPY : WM_CLEAR);
    default: break;
    }
    const int lastRow = std::max(m_look.GetRowCount() - 1, 0), lastColumn = std::max(m_look.GetColumnCount() - 1, 0);
    // Without Shift the current cell moves there; with Shift the selection
    // reaches from it to there.
    auto go = [&](int row, int column) {
        // The commit comes first because it stores into the current cell, which the next lines may
        // change.
        CommitEdit();
        // ExtendTo does not scroll, so the moving corner is brought into view here.
        if (shift) ExtendTo(row, column), EnsureCellVisible(m_endRow, m_endColumn);
        else SetCurrentCell(row, column);
        if (m_hWnd) SetFocus();
    };
    const int height = ViewHeight(), width = ViewWidth();
    // Keeps about one row of overlap. With rows of 19 pixels and a view of 190, end row 15 gives
    // 323 - 190 = 133, which is row 7. Above the first row RowFromY returns -1, which becomes 0.
    const int pageUp = std::max(0, RowFromY(RowY(m_endRow + 2) - height));
    const int pageDown = std::min(lastRow, RowFromY(height + RowY(m_endRow - 1)));
    switch (key) {
    case VK_RETURN: MoveToNextSelected(); return;
    case VK_TAB: Move(0, shift ? -1 : 1); return;
    case VK_ESCAPE:
        CancelEdit();
        if (m_hWnd && ::GetFocus() != m_hWnd) SetFocus();
        return;
    case VK_F2: BeginEditKeepingText(); return;
    case VK_F8:
        if (control) BeginEditKeepingText();
        return;
    // Plain arrows start from the current cell; the Ctrl, Home, End and page moves start from the
    // end corner even without Shift. After extending from row 2 to row 6, Up goes to row 1 but
    // Home to row 6.
    case VK_UP:
        if (control) return go(0, m_endColumn);
        return shift ? go(m_endRow - 1, m_endColumn) : go(m_row - 1, m_column);
    case VK_DOWN:
        if (control) return go(lastRow, m_endColumn);
        return shift ? go(m_endRow + 1, m_endColumn) : go(m_row + 1, m_column);
    case VK_LEFT:
        if (control) return go(m_endRow, 0);
        return shift ? go(m_endRow, m_endColumn - 1) : go(m_row, m_column - 1);
    case VK_RIGHT:
        if (control) return go(m_endRow, lastColumn);
        return shift ? go(m_endRow, m_endColumn + 1) : go(m_row, m_column + 1);
    case VK_HOME: return control ? go(0, 0) : go(m_endRow, 0);
    case VK_END: return control ? go(lastRow, lastColumn) : go(m_endRow, lastColumn);
    case VK_PRIOR:
        if (!control) return go(pageUp, m_endColumn);
        // The inner limit guarantees a step of at least one column, even where a column is wider
        // than the view and the pixel calculation would stay put.
        return go(m_endRow, std::max(0, std::min(ColumnFromX(ColumnX(m_endColumn + 2) - width), m_endColumn - 1)));
    case VK_NEXT:
        if (!control) return go(pageDown, m_endColumn);
        return go(m_endRow, std::min(lastColumn, std::max(m_endColumn + 1, ColumnFromX(ColumnX(m_endColumn - 1) + width))));
    default: return;
    }
}

void CDataArray::BeginEditKeepingText() {
    // Returning while an edit is open keeps its text and its undo text from being overwritten.
    if (m_editing || !m_look.IsEditable(m_row, m_column)) return;
    ScrollIntoView();
    TellEditMode(0);
    m_editing = true;
    m_edit = m_editStart = m_look.GetEditText(m_row, m_column);
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kSelectionChanged);
}

// Inside a dialog, Tab, Enter, Escape and the arrows would otherwise go to dialog navigation and
// not reach OnKeyDown.
UINT CDataArray::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS; }

int CDataArray::RowHeight() { return (237 * WindowPainter::DisplayDpi() + 610) / 1220; }

// Ten units at 96 dpi are 39.3 pixels, rounded to 39. The minimum of 2 keeps a column of width
// zero visible.
int CDataArray::ColumnWidthPixels(int column) const {
    // A width unit is 50/1220 inch.
    return std::max(2, int(m_look.GetColumnWidth(column) * 50.0 * WindowPainter::DisplayDpi() / 1220 + 0.5));
}

bool CDataArray::SetColumnWidthPixels(int first, int last, int pixels) {
    const int columns = m_look.GetColumnCount();
    first = std::max(first, 0), last = std::min(last, columns - 1);
    if (last < first) return false;
    // The inverse of ColumnWidthPixels, rounded so that widths survive the round trip: 39 pixels
    // at 96 dpi are 9.9 units, stored as 10.
    const int units = int(std::max(2, pixels) * 1220.0 / (50.0 * WindowPainter::DisplayDpi()) + 0.5);
    const bool changed = m_look.SetColumnWidths(first, last, units);
    if (changed && m_hWnd) Invalidate(FALSE);
    // Asking for the same position clamps it again, since narrower columns can leave the old one
    // past the new end.
    ScrollTo(m_scrollX, m_scrollY);
    return changed;
}

int CDataArray::ColumnX(int column) const {
    int x = 0;
    for (int c = 0; c < column; ++c) x += ColumnWidthPixels(c);
    return x;
}

// Takes a position in the content, not the window. Left of the grid gives -1 and past the last
// column gives the column count, so callers must clamp before using it as an index. A column's
// right edge belongs to the next: with widths of 39, x = 39 is column 1.
int CDataArray::ColumnFromX(int x) const {
    if (x < 0) return -1;
    const int columns = m_look.GetColumnCount();
    int right = 0;
    for (int c = 0; c < columns; ++c)
        if (x < (right += ColumnWidthPixels(c))) return c;
    return columns;
}

int CDataArray::RowFromY(int y) const { return y < 0 ? -1 : std::min(y / RowHeight(), m_look.GetRowCount()); }

int CDataArray::ContentWidth() const { return ColumnX(m_look.GetColumnCount()); }

int CDataArray::ContentHeight() const { return RowY(m_look.GetRowCount()); }

// The frame's scroll region reaches one pixel under the headers' borders.
int CDataArray::ViewWidth() const {
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    return std::max(0, int(client.right) + 1);
}

int CDataArray::ViewHeight() const {
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    return std::max(0, int(client.bottom) + 1);
}

// Nothing happens when the clamped position is unchanged, so a scroll request at the edge sends no
// notice. The position is stored first because the frame is told synchronously.
void CDataArray::ScrollTo(int x, int y) {
    x = std::clamp(x, 0, std::max(0, ContentWidth() - ViewWidth()));
    y = std::clamp(y, 0, std::max(0, ContentHeight() - ViewHeight()));
    if (x == m_scrollX && y == m_scrollY) return;
    m_scrollX = x, m_scrollY = y;
    if (m_hWnd) Invalidate(FALSE);
    Notify(DataGridMessage::kScrolled);
    // A drag under way follows the cells under the pointer.
    if (m_dragging) OnMouseMove(MK_LBUTTON, m_dragPoint);
}

void CDataArray::ScrollIntoView() { EnsureCellVisible(m_row, m_column); }

void CDataArray::EnsureCellVisible(int row, int column) {
    // ViewWidth and ViewHeight add one pixel, so a value of 1 means an empty client area with
    // nothing to scroll.
    if (!m_hWnd || ViewWidth() <= 1 || ViewHeight() <= 1) return;
    const int left = ColumnX(column), right = left + ColumnWidthPixels(column);
    const int top = RowY(row), bottom = top + RowHeight();
    int x = m_scrollX, y = m_scrollY;
    // The right edge is tested before the left so that the left wins when a column is too wide.
    // With a view of 100 and a column from 50 to 250, x becomes 150 and then 50. Rows work the
    // same way.
    if (right > x + ViewWidth()) x = right - ViewWidth();
    if (left < x) x = left;
    if (bottom > y + ViewHeight()) y = bottom - ViewHeight();
    if (top < y) y = top;
    ScrollTo(x, y);
}

// One column per step, but at most two thirds of the view, so a very wide column is crossed in
// several steps: a 400-pixel column in a view of 300 scrolls by 200.
int CDataArray::LineStepX() const {
    const int first = ColumnAt(1);
    return std::max(1, std::min(2 * ViewWidth() / 3, m_look.GetColumnCount() ? ColumnWidthPixels(first) : 1));
}

int CDataArray::LineStepY() const { return std::max(1, std::min(2 * ViewHeight() / 3, RowHeight())); }

int CDataArray::PageStepX() const {
    // From the column at the left edge to the one under the right edge (the next one when they are the same).
    const int columns = m_look.GetColumnCount();
    if (!columns) return 1;
    const int first = ColumnAt(0);
    int under = ColumnFromX(m_scrollX + ViewWidth() - 1);
    if (under == first) under = first + 1;
    // The column cut off at the right edge becomes the first one. With columns of 100 and a view
    // of 250, column 2 is under the edge and the step is 200. A single column of 400 is limited to
    // 249 below.
    const int span = ColumnX(std::min(under, columns)) - ColumnX(first);
    return std::max(1, std::min(ViewWidth() - 1, span));
}

int CDataArray::PageStepY() const {
    const int rows = std::max(1, ViewHeight() / RowHeight());
    return std::max(1, std::min(ViewHeight() - 1, rows * RowHeight()));
}

// Takes window coordinates and clamps, so a drag outside the window still maps to the nearest
// column.
int CDataArray::ColumnAt(int x) const {
    return std::clamp(ColumnFromX(x + m_scrollX), 0, std::max(m_look.GetColumnCount() - 1, 0));
}

int CDataArray::RowAt(int y) const { return std::clamp(RowFromY(y + m_scrollY), 0, std::max(m_look.GetRowCount() - 1, 0)); }

void CDataArray::Paint(HDC dc) {
    const COLORREF kGrid = RGB(0xC0, 0xC0, 0xC0), kShade = RGB(0xD8, 0xE4, 0xF8);
    HPEN pen = ::CreatePen(0, 1, kGrid);
    // The old pen is kept to be put back at the end, because a pen must not be deleted while it is
    // selected into a device context.
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HBRUSH shade = ::CreateSolidBrush(kShade);
    ::SetBkMode(dc, 1);
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    for (int r = 0; r < rows; ++r) {
        const int top = RowY(r) - m_scrollY;
        int x = -m_scrollX;
        for (int c = 0; c < columns; ++c) {
            const RECT cell{x, top, x + ColumnWidthPixels(c), top + RowHeight()};
            // Must advance before the test below, or skipping a hidden cell would shift the rest
            // of the row.
            x = cell.right;
            if (cell.right < 0 || cell.bottom < 0) continue;
            if (m_selection.Lookup(std::uint32_t(r), std::uint32_t(c))) ::FillRect(dc, &cell, shade);
            const bool edited = m_editing && r == m_row && c == m_column;
            // The edited cell shows the edit buffer, since the look does not get the text until
            // CommitEdit.
            const SheetCellText text = edited ? SheetCellText{m_edit} : m_look.GetDisplayText(r, c);
            RECT inner = cell;
            inner.left += 3;
            HGDIOBJ oldFont = ::SelectObject(dc, CellFont(text.bold, text.italic));
            ::DrawTextW(dc, text.text.c_str(), int(text.text.GetLength()), &inner, DT_SINGLELINE | DT_VCENTER);
            ::SelectObject(dc, oldFont);
            // The grid line runs along each cell's right and bottom edge.
            ::MoveToEx(dc, cell.left, cell.bottom - 1, nullptr);
            ::LineTo(dc, cell.right - 1, cell.bottom - 1);
            ::LineTo(dc, cell.right - 1, cell.top - 1);
        }
    }
    // Drawn last, because the frames overlap neighbouring cells whose shading and lines would
    // cover them.
    DrawFrames(dc);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::DeleteObject(shade);
}

void CDataArray::DrawFrame(HDC dc, int firstRow, int firstColumn, int lastRow, int lastColumn) {
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    else client = RECT{0, 0, ContentWidth(), ContentHeight()};
    // Clamped to the window grown by 5 pixels, so far edges stay out of view.
    const int x = std::max(ColumnX(firstColumn) - m_scrollX, int(client.left) - 5);
    const int y = std::max(RowY(firstRow) - m_scrollY, int(client.top) - 5);
    const int right = std::min(ColumnX(lastColumn + 1) - m_scrollX, int(client.right) + 5);
    const int bottom = std::min(RowY(lastRow + 1) - m_scrollY, int(client.bottom) + 5);
    const int width = right - x, height = bottom - y;
    // A range wholly outside the window gives a negative size after clamping: one ending at -40
    // has x = -5 and width -35. The bars below reach from x - 2 to right, so x = 100 and right =
    // 139 cover pixels 98 to 139.
    if (width <= 0 || height <= 0) return;
    // A 3-pixel border centred on the range's edge.
    ::BitBlt(dc, x - 2, y - 2, width + 3, 3, nullptr, 0, 0, BLACKNESS);
    ::BitBlt(dc, x - 2, bottom - 2, width + 3, 3, nullptr, 0, 0, BLACKNESS);
    ::BitBlt(dc, x - 2, y + 1, 3, height - 3, nullptr, 0, 0, BLACKNESS);
    ::BitBlt(dc, right - 2, y + 1, 3, height - 3, nullptr, 0, 0, BLACKNESS);
}

void CDataArray::DrawFrames(HDC dc) {
    if (!m_look.GetRowCount() || !m_look.GetColumnCount()) return;
    const int top = std::min(m_anchorRow, m_endRow), bottom = std::max(m_anchorRow, m_endRow);
    const int left = std::min(m_anchorColumn, m_endColumn), right = std::max(m_anchorColumn, m_endColumn);
    DrawFrame(dc, top, left, bottom, right);
    // The current cell can lie outside the range, since StartWholeSelection moves it without
    // moving anchor and end; it then gets a frame of its own.
    if (m_row < top || m_row > bottom || m_column < left || m_column > right) DrawFrame(dc, m_row, m_column, m_row, m_column);
}

BOOL CDataArray::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (hitTest != HTCLIENT) return CWnd::OnSetCursor(wnd, hitTest, message);
    Framework::SetCursor(L"IDC_CROSS", m_hWnd);
    return TRUE;
}

void CDataArray::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) Paint(dc);
    ::EndPaint(m_hWnd, &ps);
}

void CDataArray::TellEditMode(int mode) {
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->SendMessage(DataGridMessage::kSetEditMode, WPARAM(mode), 0);
}

// Uses the WM_COMMAND layout of a control: identifier in the low word, code in the high word,
// window in lParam. The frame's handler runs before this returns, so callers finish updating their
// state first. Without a window it does nothing.
void CDataArray::Notify(WORD code) {
    CWnd* parent = m_hWnd ? GetParent() : nullptr;
    if (parent) parent->SendMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()) | (WPARAM(code) << 16), LPARAM(m_hWnd));
}

// Sends changes only, so the frame must treat a direction as lasting until another arrives; 0 ends
// the scrolling.
void CDataArray::AskAutoScroll(int direction) {
    if (direction == m_autoScroll) return;
    m_autoScroll = direction;
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->SendMessage(DataGridMessage::kAutoScroll, WPARAM(direction), 0);
}

void CDataArray::OnLButtonDown(UINT flags, CPoint point) {
    CommitEdit();
    if (m_hWnd) SetFocus();
    if (!m_look.GetRowCount() || !m_look.GetColumnCount()) return;
    const int row = RowAt(point.y), column = ColumnAt(point.x);
    if (flags & MK_SHIFT) ExtendTo(row, column);
    else SetCurrentCell(row, column);
    // Set only after the cell was selected. Selecting may scroll, and ScrollTo would otherwise
    // extend the range to the pointer position of an earlier drag.
    m_dragging = true;
    m_dragPoint = point;
    // With the capture, moves outside the window and the button's release still arrive here.
    if (m_hWnd) SetCapture();
}

// Also called by ScrollTo with the last pointer position, so the range grows while the pointer
// rests near an edge.
void CDataArray::OnMouseMove(UINT flags, CPoint point) {
    if (!m_dragging || !(flags & MK_LBUTTON)) return;
    m_dragPoint = point;
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    AskAutoScroll(AutoScrollDirection(client, point));
    ExtendTo(RowAt(point.y), ColumnAt(point.x));
}

void CDataArray::OnLButtonUp(UINT, CPoint) {
    // Cleared before the capture and the auto-scroll end, so that a late scroll no longer extends
    // the range.
    m_dragging = false;
    if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    AskAutoScroll(0);
}
