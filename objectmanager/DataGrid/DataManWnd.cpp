/*
 * Runs the grid's frame window: it creates the name box, edit line, headers, corner, cell area and
 * scroll bars, places them and carries messages between them. The cell area owns the current cell,
 * the selection and the scroll position; the frame only mirrors them. A scroll bar, or the
 * auto-scroll timer, calls ScrollTo on the cells, whose notification comes back through OnCommand
 * to OnScrolled, which moves headers and thumbs. Header selections travel the other way, through
 * WindowProc to the cells. Whatever changes a size, a font or the row headers' width must end in
 * RecalcLayout.
 */
#include "objectmanager/DataGrid/DataManWnd.h"

#include <algorithm>

#include "Win32/Desktop.h"
#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Timers.h"
#include "UiLibs/UiLibs.h"

namespace {

// Takes a width and a height, not a right and bottom edge: Rect(199, 0, 1, 100) gives {199, 0,
// 200, 100}.
RECT Rect(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

// An empty rectangle is how the layout says that a child is hidden. A child whose window does not
// exist is skipped.
void Place(CWnd& child, const RECT& r) {
    if (!child.m_hWnd) return;
    const bool shown = r.right > r.left && r.bottom > r.top;
    child.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (shown) child.MoveWindow(r);
}

}  // namespace

namespace {
// Counts the grids whose OnCreate made all their children; OnDestroy takes each of them off again.
int g_openGrids = 0;
}  // namespace

int CDataManWnd::OnCreate(CREATESTRUCTW* create) {
    if (CWnd::OnCreate(create) < 0) return -1;
    MeasureFont();
    // Only a placeholder size; RecalcLayout below gives the children their real places.
    const RECT none{0, 0, 1, 1};
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (!m_nameBox.Create(kAfxWndClass, L"", child, none, this, kNameBoxId) ||
        !m_editLine.Create(kAfxWndClass, L"", child, none, this, kEditLineId) ||
        !m_horizontalBar.Create(WC_SCROLLBARW, L"", child, none, this, kHorizontalBarId) ||
        !m_verticalBar.Create(WC_SCROLLBARW, L"", child, none, this, kVerticalBarId) ||
        !m_corner.Create(kAfxWndClass, L"", child, none, this, kCornerId) ||
        !m_rowHeaders.Create(kAfxWndClass, L"", child, none, this, kRowHeadersId) ||
        !m_columnHeaders.Create(kAfxWndClass, L"", child, none, this, kColumnHeadersId) ||
        !m_cells.Create(kAfxWndClass, L"", child, none, this, kCellAreaId))
        return -1;
    // The UI engine starts with the first open grid and stops with the last.
    m_counted = true;
    // Reached only when every child exists. A failure above returns with m_counted still false, so
    // OnDestroy leaves the count alone.
    if (++g_openGrids == 1) UI_Init();
    // The layout also clamps the current cell, so it comes before OnCellsChanged, which reads that
    // cell's name and text.
    RecalcLayout();
    OnCellsChanged();
    return 0;
}

void CDataManWnd::MeasureFont() {
    // The font's widest character and its height set the edit line's size.
    if (HDC dc = ::CreateCompatibleDC(nullptr)) {
        // Without a font of its own the grid measures the one a new device context starts with.
        HGDIOBJ old = m_font ? ::SelectObject(dc, m_font) : nullptr;
        SIZE size{};
        // When measuring fails, the previous width and height stay in force.
        if (::GetTextExtentPoint32W(dc, L"W", 1, &size) && size.cx > 0) m_charWidth = int(size.cx), m_textHeight = int(size.cy);
        if (old) ::SelectObject(dc, old);
        ::DeleteDC(dc);
    }
}

// Only the handle is kept, so the font must stay valid while the grid may measure or draw with it.
// The headers receive it before RecalcLayout, which reads their sizes.
void CDataManWnd::SetGridFont(HFONT font) {
    m_font = font;
    MeasureFont();
    m_nameBox.SetFont(font);
    m_editLine.SetFont(font);
    m_rowHeaders.SetFont(font);
    m_columnHeaders.SetFont(font);
    m_corner.SetFont(font);
    RecalcLayout();
}

// The client size at which all cells show without scrolling. With text 16 high, column headers 20
// and rows 200 in total, the height is 28 + 20 + 200 + 1 = 249; the last pixel leaves room for the
// white edge line that OnPaint draws.
CSize CDataManWnd::GridSize() {
    const int editLine = m_textHeight + 12;
    return CSize(int(m_rowHeaders.GetSize().cx) + m_cells.ContentWidth() + 1,
                 editLine + int(m_columnHeaders.GetSize().cy) + m_cells.ContentHeight() + 1);
}

// The order matters: the children are placed first because ScrollTo clamps against the cell area's
// window size, and the bars get their ranges before OnScrolled sets their positions.
void CDataManWnd::RecalcLayout() {
    if (!m_hWnd) return;
    GridLayoutInput in;
    GetClientRect(&in.client);
    in.charWidth = m_charWidth, in.textHeight = m_textHeight;
    in.headerWidth = int(m_rowHeaders.GetSize().cx), in.headerHeight = int(m_columnHeaders.GetSize().cy);
    in.scrollBarWidth = ::GetSystemMetrics(SM_CXVSCROLL), in.scrollBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    in.contentWidth = m_cells.ContentWidth(), in.contentHeight = m_cells.ContentHeight();
    m_layout = LayOutGrid(in);
    Place(m_nameBox, m_layout.nameBox);
    Place(m_editLine, m_layout.editLine);
    Place(m_corner, m_layout.corner);
    Place(m_rowHeaders, m_layout.rowHeaders);
    Place(m_columnHeaders, m_layout.columnHeaders);
    Place(m_cells, m_layout.cellArea);
    Place(m_horizontalBar, m_layout.horizontalBar);
    Place(m_verticalBar, m_layout.verticalBar);
    if (m_horizontalBar.m_hWnd) m_horizontalBar.SetScrollRange(SB_CTL, 0, m_layout.maxScrollX);
    if (m_verticalBar.m_hWnd) m_verticalBar.SetScrollRange(SB_CTL, 0, m_layout.maxScrollY);
    // A direction that now fits goes back to its start; the current cell stays within the grid.
    m_cells.ScrollTo(m_layout.horizontalShown ? m_cells.GetScrollX() : 0, m_layout.verticalShown ? m_cells.GetScrollY() : 0);
    m_cells.ClampCurrentCell();
    // Called directly because ScrollTo notifies only when the position changes, while headers and
    // bars need it after each layout.
    OnScrolled();
    Invalidate(FALSE);
}

// The frame keeps no keyboard focus itself; the SetFocus calls at the end of a scroll rely on this
// to return the keys to the cells.
void CDataManWnd::OnSetFocus(CWnd*) {
    if (m_cells.m_hWnd) m_cells.SetFocus();
}

void CDataManWnd::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Packs the message parameter again, repeat count in the low word and flags in the high word:
    // repeat 1 and flags 0x1E give 0x001E0001.
    if (m_cells.m_hWnd) m_cells.SendMessage(WM_CHAR, WPARAM(ch), LPARAM(repeat | (flags << 16)));
}

void CDataManWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CDataManWnd::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) {
        RECT client{};
        GetClientRect(&client);
        HBRUSH grey = ::CreateSolidBrush(RGB(0xC0, 0xC0, 0xC0)), white = ::CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
        ::FillRect(dc, &client, grey);
        // One-pixel lines along the right and bottom edges, inside the client area because its
        // right and bottom are exclusive.
        const RECT right = Rect(client.right - 1, 0, 1, client.bottom), bottom = Rect(0, client.bottom - 1, client.right, 1);
        ::FillRect(dc, &right, white);
        ::FillRect(dc, &bottom, white);
        ::DeleteObject(grey);
        ::DeleteObject(white);
    }
    ::EndPaint(m_hWnd, &ps);
}

// Brings the name box and edit line in step with the current cell. In a grid without rows or
// columns the cell at 0, 0 does not exist, so the look is not asked and both are blanked.
void CDataManWnd::OnCellsChanged() {
    const int row = m_cells.GetCurrentRow(), column = m_cells.GetCurrentColumn();
    const bool any = m_look.GetRowCount() > 0 && m_look.GetColumnCount() > 0;
    m_nameBox.SetText(any ? m_look.GetCellName(row, column).Left(255) : QvoString());
    // A running edit wins over the stored text, so the edit line follows the typing before
    // anything is committed.
    const QvoString edit = m_cells.IsEditing() ? m_cells.GetEditBuffer() : any ? m_look.GetEditText(row, column) : QvoString();
    m_editLine.SetText(edit);
}

// Copies the cells' position outward and never calls ScrollTo. Setting a thumb position sends no
// scroll message, so no loop arises.
void CDataManWnd::OnScrolled() {
    m_rowHeaders.SetOffset(m_cells.GetScrollY());
    m_columnHeaders.SetOffset(m_cells.GetScrollX());
    if (m_horizontalBar.m_hWnd) m_horizontalBar.SetScrollPos(SB_CTL, m_cells.GetScrollX());
    if (m_verticalBar.m_hWnd) m_verticalBar.SetScrollPos(SB_CTL, m_cells.GetScrollY());
}

// Each case only names a target; ScrollTo clamps it, so stepping past either end is harmless here.
// The thumb follows through the kScrolled notification. Thumb tracking falls to the default, so a
// drag takes effect when the thumb is released.
void CDataManWnd::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    const int x = m_cells.GetScrollX(), y = m_cells.GetScrollY();
    switch (code) {
    case SB_LINEUP: m_cells.ScrollTo(x - m_cells.LineStepX(), y); break;
    case SB_LINEDOWN: m_cells.ScrollTo(x + m_cells.LineStepX(), y); break;
    case SB_PAGEUP: m_cells.ScrollTo(x - m_cells.PageStepX(), y); break;
    case SB_PAGEDOWN: m_cells.ScrollTo(x + m_cells.PageStepX(), y); break;
    case SB_THUMBPOSITION: m_cells.ScrollTo(int(pos), y); break;
    case SB_TOP: m_cells.ScrollTo(0, y); break;
    case SB_BOTTOM: m_cells.ScrollTo(m_layout.maxScrollX, y); break;
    case SB_ENDSCROLL: SetFocus(); break;
    default: break;
    }
}

void CDataManWnd::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    const int x = m_cells.GetScrollX(), y = m_cells.GetScrollY();
    switch (code) {
    case SB_LINEUP: m_cells.ScrollTo(x, y - m_cells.LineStepY()); break;
    case SB_LINEDOWN: m_cells.ScrollTo(x, y + m_cells.LineStepY()); break;
    case SB_PAGEUP: m_cells.ScrollTo(x, y - m_cells.PageStepY()); break;
    case SB_PAGEDOWN: m_cells.ScrollTo(x, y + m_cells.PageStepY()); break;
    case SB_THUMBPOSITION: m_cells.ScrollTo(x, int(pos)); break;
    case SB_TOP: m_cells.ScrollTo(x, 0); break;
    case SB_BOTTOM: m_cells.ScrollTo(x, m_layout.maxScrollY); break;
    case SB_ENDSCROLL: SetFocus(); break;
    default: break;
    }
}

// The timer starts only when going from 0 to a direction. Changing from 1 to 3 keeps it running
// and the next tick uses the new direction; a repeated request returns early and does not restart
// the period.
void CDataManWnd::SetAutoScroll(int direction) {
    if (direction == m_autoScroll) return;
    if (direction && !m_autoScroll) SetTimer(kAutoScrollTimer, kAutoScrollPeriodMs);
    if (!direction) KillTimer(kAutoScrollTimer);
    m_autoScroll = direction;
}

void CDataManWnd::OnTimer(UINT_PTR id) {
    if (id != kAutoScrollTimer) return CWnd::OnTimer(id);
    const int x = m_cells.GetScrollX(), y = m_cells.GetScrollY();
    // 1 scrolls left, 2 right, 3 up and 4 down, one line per tick. At the grid's edge ScrollTo
    // holds the position while the timer runs on until direction 0 arrives.
    switch (m_autoScroll) {
    case 1: m_cells.ScrollTo(x - m_cells.LineStepX(), y); break;
    case 2: m_cells.ScrollTo(x + m_cells.LineStepX(), y); break;
    case 3: m_cells.ScrollTo(x, y - m_cells.LineStepY()); break;
    case 4: m_cells.ScrollTo(x, y + m_cells.LineStepY()); break;
    default: break;
    }
}

BOOL CDataManWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the child's id and the high word its code; only the cell area's
    // notifications are handled here.
    if (LOWORD(wParam) != kCellAreaId) return CWnd::OnCommand(wParam, lParam);
    switch (HIWORD(wParam)) {
    case DataGridMessage::kSelectionChanged: OnCellsChanged(); return TRUE;
    case DataGridMessage::kScrolled: OnScrolled(); return TRUE;
    case DataGridMessage::kRowModeEnded: m_rowHeaders.ClearPressed(); return TRUE;
    case DataGridMessage::kColumnModeEnded: m_columnHeaders.ClearPressed(); return TRUE;
    case DataGridMessage::kAllModeEnded: m_corner.ClearPressed(); return TRUE;
    default: return FALSE;
    }
}

void CDataManWnd::ApplySizes(UINT message, int size, int first, int last) {
    // Keeps a row or column from being dragged away to nothing: a size of -5 becomes 2.
    size = std::max(2, size);
    if (message == DataGridMessage::kColumnWidth) {
        m_cells.SetColumnWidthPixels(first, last, size);
    } else if (m_look.SetRowHeight(size, first, last) && m_cells.m_hWnd) {
        m_cells.Invalidate(FALSE);
    }
    // New sizes change the content's extent, and with it the scroll ranges and whether the bars
    // show at all.
    RecalcLayout();
}

LRESULT CDataManWnd::OnClipboardCommand(UINT message) {
    // During an edit the commands act on its text.
    if (m_cells.IsEditing()) return m_cells.EditCommand(message);
    // GetSelection returns a reference to the cell area's own set; the copy stays the same if the
    // command changes the selection while it runs.
    const RleArray2D selection = m_cells.GetSelection();
    const int mode = int(m_cells.GetMode());
    switch (message) {
    case WM_CUT: m_look.OnCut(this, selection, mode); break;
    case WM_COPY: m_look.OnCopy(this, selection, mode); break;
    case WM_CLEAR: m_look.OnClear(this, selection, mode); break;
    case WM_PASTE: m_look.OnPaste(this, selection, mode); break;
    case WM_UNDO: m_look.OnUndo(this, selection, mode); break;
    case EM_CANUNDO: return m_look.CanUndo();
    default: break;
    }
    return 0;
}

LRESULT CDataManWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace DataGridMessage;
    switch (message) {
    // Out-of-range directions are pulled to the nearest end, so 9 acts as 4.
    case kAutoScroll: SetAutoScroll(std::clamp(int(wParam), 0, 4)); return 0;
    case kRowSelectStart:
    case kRowToggle:
    case kColumnSelectStart:
    case kColumnToggle:
    case kAllSelectStart:
    case kAllToggle:
    case kRowResizeFeedback:
    // Forwarded with number and parameters unchanged, and the cells' answer is returned.
    case kColumnResizeFeedback: return m_cells.m_hWnd ? m_cells.SendMessage(message, wParam, lParam) : 0;
    case kRowHeight:
    // The first index is in the low word and the last in the high word: 0x00050002 means 2 to 5.
    case kColumnWidth: ApplySizes(message, int(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case kRowHeadersGrew: RecalcLayout(); return 0;
    case kGetEditMode: return m_editMode;
    case kSetEditMode: m_editMode = int(wParam); return 0;
    case WM_SETFONT: SetGridFont(HFONT(wParam)); return 0;
    case WM_CUT:
    case WM_COPY:
    case WM_CLEAR:
    case WM_PASTE:
    case WM_UNDO:
    case EM_CANUNDO: return OnClipboardCommand(message);
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

int CDataManWnd::OpenGridCount() noexcept { return g_openGrids; }

void CDataManWnd::OnDestroy() {
    if (m_counted) {
        // Cleared before the count drops, so one grid can never be taken off twice.
        m_counted = false;
        if (--g_openGrids == 0) UI_Shutdown();
    }
    CWnd::OnDestroy();
}

// Redraws an inclusive range of cells. A negative first row adds the column headers and a negative
// first column the row headers; the limits are then clamped to the grid.
void CDataManWnd::InvalidateRange(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    const int rows = m_look.GetRowCount(), columns = m_look.GetColumnCount();
    if (!m_cells.m_hWnd || rows <= 0 || columns <= 0) return;
    const int row0 = std::max(firstRow, 0), column0 = std::max(firstColumn, 0);
    const int row1 = std::min(lastRow, rows - 1), column1 = std::min(lastColumn, columns - 1);
    // A range wholly past the end turns inside out when clamped: rows 12 to 15 of 10 become 12 to
    // 9.
    if (row1 < row0 || column1 < column0) return;
    const int top = m_cells.RowY(row0) - m_cells.GetScrollY();
    // The bottom edge is the top of the following row. With rows 20 high and a scroll of 30, rows
    // 0 to 2 span -30 to 30.
    const int bottom = m_cells.RowY(row1 + 1) - m_cells.GetScrollY();
    const int left = m_cells.ColumnX(column0) - m_cells.GetScrollX();
    const int right = m_cells.ColumnX(column1 + 1) - m_cells.GetScrollX();
    RECT client{};
    if (firstColumn < 0 && m_rowHeaders.m_hWnd) {
        m_rowHeaders.GetClientRect(&client);
        const RECT band{client.left, top, client.right, bottom};
        m_rowHeaders.InvalidateRect(&band, FALSE);
    }
    if (firstRow < 0 && m_columnHeaders.m_hWnd) {
        m_columnHeaders.GetClientRect(&client);
        const RECT band{left, client.top, right, client.bottom};
        m_columnHeaders.InvalidateRect(&band, FALSE);
    }
    m_cells.GetClientRect(&client);
    // The rows are redrawn across the whole window; the column limits narrow only the column
    // header band.
    const RECT cells{client.left, top, client.right, bottom};
    m_cells.InvalidateRect(&cells, FALSE);
}

bool IsCellSelected(HWND grid, int row, int column) {
    auto* frame = dynamic_cast<CDataManWnd*>(CWnd::FromHandle(grid));
    // A handle that is not a data grid frame counts as not selected. Negative indices must be
    // refused before the unsigned casts, which would turn -1 into 4294967295.
    if (!frame || row < 0 || column < 0) return false;
    // A copy, so a caller that edits the grid meanwhile reads a steady set.
    const RleArray2D selection = frame->Cells().GetSelection();
    return selection.Lookup(std::uint32_t(row), std::uint32_t(column)) != 0;
}
