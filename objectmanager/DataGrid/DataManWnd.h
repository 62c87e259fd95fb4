// The grid's frame: the cell-name box and the edit line above the cells,
// the corner, the row and column headers, the cell area and two scroll
// bars that show only when the cells do not fit. It lays them out, scrolls
// the cells and the headers from the bars, passes the headers' selections
// to the cells, runs the auto-scroll timer a drag asks for, applies sizes
// dragged in the headers and hands cut, copy, clear, paste and undo to the
// edit under way or else to the look.
#pragma once

#include "MFC/AfxTypes.h"
#include "MFC/Wnd.h"
#include "objectmanager/DataGrid/ButtonArray.h"
#include "objectmanager/DataGrid/DataArray.h"
#include "objectmanager/DataGrid/DataLook.h"
#include "objectmanager/DataGrid/GridLayout.h"
#include "objectmanager/DataGrid/GridTextBox.h"

class CDataManWnd : public CWnd {
public:
    static constexpr UINT kCornerId = 1024, kColumnHeadersId = 1029, kRowHeadersId = 1030;
    static constexpr UINT kEditLineId = 1025, kNameBoxId = 1026, kHorizontalBarId = 1027, kVerticalBarId = 1028,
                          kCellAreaId = 1031;
    static constexpr UINT_PTR kAutoScrollTimer = 1;
    static constexpr UINT kAutoScrollPeriodMs = 100;

    explicit CDataManWnd(CDataLook& look)
        : m_look(look), m_cells(look), m_corner(look, m_cells), m_rowHeaders(look, m_cells), m_columnHeaders(look, m_cells) {}
    CDataArray& Cells() noexcept { return m_cells; }
    CButtonArray& Corner() noexcept { return m_corner; }
    CButtonArray& RowHeaders() noexcept { return m_rowHeaders; }
    CButtonArray& ColumnHeaders() noexcept { return m_columnHeaders; }

    // The font of the name box, the edit line and the headers (WM_SETFONT
    // does the same); they and the layout follow its size.
    void SetGridFont(HFONT font);
    // Places the children for the client's size and the cells' extent.
    void RecalcLayout();
    const GridLayout& Layout() const noexcept { return m_layout; }
    // The client size that shows every cell without scroll bars.
    CSize GridSize();
    // 0 when no auto-scroll runs, else its direction (1 left, 2 right, 3 up, 4 down).
    int GetAutoScrollDirection() const noexcept { return m_autoScroll; }
    QvoString GetNameBoxText() const { return m_nameBox.m_hWnd ? m_nameBox.GetWindowText() : QvoString(); }
    QvoString GetEditLineText() const { return m_editLine.m_hWnd ? m_editLine.GetWindowText() : QvoString(); }
    // How the edit under way began (DataGridMessage::kSetEditMode): 0 by F2,
    // the arrows move within the text; 1 by a click into the edit line; 2
    // by typing, the arrows end the edit.
    int GetEditMode() const noexcept { return m_editMode; }
    // Repaints the cells from the first row and column to the last: -1 as
    // a first index means from the start, and then that index's headers are
    // repainted too; a last index past the end (kToTheEnd) means to the end.
    // The rows are repainted across, so text running over from a cell to the
    // left or into one to the right is redrawn with them.
    static constexpr int kToTheEnd = 0x7FFFFFFF;
    void InvalidateRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // The grids whose windows exist; the UI engine runs while there is one.
    static int OpenGridCount() noexcept;

protected:
    int OnCreate(CREATESTRUCTW* create) override;
    void OnSetFocus(CWnd* oldWnd) override;
    // Characters typed at the frame go to the cells.
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override { return 6; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The cell area's current cell or selection changed: the name box and
    // the edit line show the current cell.
    virtual void OnCellsChanged();

private:
    void OnScrolled();
    void MeasureFont();
    void SetAutoScroll(int direction);
    // Column widths or row heights from the headers (2 pixels at least).
    void ApplySizes(UINT message, int size, int first, int last);
    LRESULT OnClipboardCommand(UINT message);

    CDataLook& m_look;
    CDataArray m_cells;
    CFlatButton m_corner;
    CRowButtons m_rowHeaders;
    CColumnButtons m_columnHeaders;
    CGridTextBox m_nameBox{true}, m_editLine{false};
    CWnd m_horizontalBar, m_verticalBar;
    GridLayout m_layout;
    HFONT m_font = nullptr;  // null: the interface font
    int m_charWidth = 8, m_textHeight = 16;
    int m_autoScroll = 0;
    int m_editMode = 0;
    bool m_counted = false;  // among the open grids
};

// Whether the cell of the grid whose frame is the window is selected; false
// for a window that is no grid.
bool IsCellSelected(HWND grid, int row, int column);
