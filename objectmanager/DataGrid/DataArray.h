// The grid's cell area: the current cell, the selected cells and the edit
// of a value (the headers are windows of their own, ButtonArray.h). Typing
// into a cell that can be edited starts an edit with the typed character
// (F2 one that keeps the cell's text); Enter and Tab store it and move on
// (Enter within a selection, to its next cell), so values can be typed one
// after the other; the arrows, Home, End and the page keys store it and
// move (with Shift they extend the selection), Escape drops it. The
// clipboard keys go to the frame.
#pragma once

#include <algorithm>

#include "MFC/Wnd.h"
#include "Math/Units.h"
#include "Strings/QvoString.h"
#include "objectmanager/DataGrid/DataLook.h"
#include "objectmanager/DataGrid/RleArray.h"

class CDataArray : public CWnd {
public:
    explicit CDataArray(CDataLook& look) : m_look(look) {}
    ~CDataArray() override;

    // How the selection was made: cell by cell, whole rows, whole columns
    // (from the headers) or every cell (from the corner).
    enum class Mode { Cells = 0, Rows = 1, Columns = 2, All = 3 };

    int GetCurrentRow() const noexcept { return m_row; }
    int GetCurrentColumn() const noexcept { return m_column; }
    // Makes the cell current (clamped to the grid) and the only one selected.
    void SetCurrentCell(int row, int column);
    const RleArray2D& GetSelection() const noexcept { return m_selection; }
    Mode GetMode() const noexcept { return m_mode; }
    void SelectRect(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // Whole columns selected, and only one: its index; else -1.
    int GetSingleSelectedColumn() const;
    bool IsEditing() const noexcept { return m_editing; }
    const QvoString& GetEditBuffer() const noexcept { return m_edit; }
    // Stores the edit (when one runs); false when the look refused it.
    bool CommitEdit();
    void CancelEdit();
    // Cut, copy, clear, paste and undo (and EM_CANUNDO) on the text of the
    // edit under way, as an edit line does with all of its text.
    LRESULT EditCommand(UINT message);
    // The grid's rows or columns changed: the current cell stays within them.
    void Refresh();
    // A current cell beyond the last row or column moves onto the last one;
    // an edit under way is kept.
    void ClampCurrentCell();
    // Draws the cells from the grid's top-left corner at the scroll
    // position: selected cells shaded, edited text in place, a thick frame
    // round the block from the anchor to the extension end and round the
    // current cell when it lies outside that block.
    void Paint(HDC dc);
    // Pixel measures of the drawing, at the display's density.
    // Rows are 237/1220 inch (about 14 points) high.
    static int RowHeight();
    int ColumnWidthPixels(int column) const;
    // Every column's or every row's cells, in pixels.
    int ContentWidth() const;
    // Gives the columns that many pixels (2 at least) as one undo step.
    bool SetColumnWidthPixels(int first, int last, int pixels);
    int ContentHeight() const;

    // ---- the grid in pixels from its top-left corner, headers included ----
    int ColumnX(int column) const;
    int RowY(int row) const { return std::max(row, 0) * RowHeight(); }
    // -1 before the grid, the count past its end.
    int ColumnFromX(int x) const;
    int RowFromY(int y) const;

    // ---- scrolling (pixels of the cells moved out at the left and top) ----
    int GetScrollX() const noexcept { return m_scrollX; }
    int GetScrollY() const noexcept { return m_scrollY; }
    // Clamped to what the cells leave beyond the window; tells the parent
    // (WM_COMMAND code 1) when the position changed.
    void ScrollTo(int x, int y);
    // One line or page in pixels, as the scroll bars and auto-scroll move.
    int LineStepX() const;
    int LineStepY() const;
    int PageStepX() const;
    int PageStepY() const;
    // The cell under a point of the window, clamped to the grid.
    int ColumnAt(int x) const;
    int RowAt(int y) const;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override;
    void OnPaint() override;
    // A cross hair over the cells.
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    // A click makes the cell current (Shift: selects the block from the
    // current cell); a drag selects the block from it and, outside the
    // window's inner margin, asks the parent to scroll (message 0x5882).
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    // The headers' selections, forwarded by the frame (messages 0x5880 to 0x5886).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Move(int rows, int columns);
    // The selection reaches from the anchor to the cell, the new extension
    // end; the current cell stays, and so does the scroll position.
    void ExtendTo(int row, int column);
    // Enter: the next selected cell down the column, else the nearest
    // selected column to the right, else the first selected cell; one row
    // down when that is the current cell.
    void MoveToNextSelected();
    void BeginEditKeepingText();
    void Notify(WORD code);
    void TellEditMode(int mode);
    void ScrollIntoView();
    void EnsureCellVisible(int row, int column);
    void DrawFrame(HDC dc, int firstRow, int firstColumn, int lastRow, int lastColumn);
    void DrawFrames(HDC dc);
    void SetMode(Mode mode);
    // A header selection begins: no cell selected, the cell current.
    void StartWholeSelection(Mode mode, int row, int column);
    void Toggle(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void PostToParent(UINT message) const;
    // The cells' font in the style the look asks for, made on first use.
    HFONT CellFont(bool bold, bool italic);
    void AskAutoScroll(int direction);
    int ViewWidth() const;
    int ViewHeight() const;

    CDataLook& m_look;
    int m_row = 0, m_column = 0;
    RleArray2D m_selection;
    Mode m_mode = Mode::Cells;
    bool m_wholeColumns = false;
    bool m_editing = false;
    QvoString m_edit, m_editStart;
    int m_scrollX = 0, m_scrollY = 0;
    bool m_dragging = false;
    CPoint m_dragPoint;  // where the pointer was last seen in the drag
    // Where the last extension began and ended (the current cell without one).
    int m_anchorRow = 0, m_anchorColumn = 0, m_endRow = 0, m_endColumn = 0;
    int m_autoScroll = 0;  // the last direction asked for
    HFONT m_fonts[4] = {};  // normal, bold, italic, bold italic
};

// Messages between the grid's windows. The headers send the selection and
// size messages to the frame, which passes 0x5880 to 0x5888 (but 0x5882)
// on to the cell area.
namespace DataGridMessage {
inline constexpr UINT kRowSelectStart = 0x5880;     // wParam: row
// The toggles carry whole indices (wParam the first, lParam the last), so
// a grid of more than 65536 rows selects the rows it shows.
inline constexpr UINT kRowToggle = 0x5881;
inline constexpr UINT kAutoScroll = 0x5882;         // wParam: direction, 0 stops
inline constexpr UINT kColumnSelectStart = 0x5883;  // wParam: column
inline constexpr UINT kColumnToggle = 0x5884;
inline constexpr UINT kAllSelectStart = 0x5885;
inline constexpr UINT kAllToggle = 0x5886;
inline constexpr UINT kRowResizeFeedback = 0x5887;     // wParam: phase, lParam: position
inline constexpr UINT kColumnResizeFeedback = 0x5888;  // wParam: phase, lParam: position
inline constexpr UINT kRowHeight = 0x5889;   // wParam: pixels, lParam: first and last row
inline constexpr UINT kColumnWidth = 0x588A;  // wParam: pixels, lParam: first and last column
inline constexpr UINT kRowHeadersGrew = 0x588E;
// The frame's edit mode (CDataManWnd::GetEditMode): asked with no
// arguments, set with the mode in wParam.
inline constexpr UINT kGetEditMode = 0x4000;
inline constexpr UINT kSetEditMode = 0x4001;
// WM_COMMAND codes of the cell area.
inline constexpr WORD kSelectionChanged = 0, kScrolled = 1, kRowModeEnded = 0x1003, kColumnModeEnded = 0x1004,
                      kAllModeEnded = 0x1005;
}  // namespace DataGridMessage
