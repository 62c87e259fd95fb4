// The grid's cell area: the current cell, the selected cells and the edit
// of a value. Typing into a cell that can be edited starts an edit with
// the typed character (F2 one that keeps the cell's text); Enter and Tab
// store it and move down or right, so values can be typed one after the
// other; the arrows store it and move, Escape drops it.
#pragma once

#include "MFC/Wnd.h"
#include "Strings/QvoString.h"
#include "objectmanager/DataGrid/DataLook.h"
#include "objectmanager/DataGrid/RleArray.h"

class CDataArray : public CWnd {
public:
    explicit CDataArray(CDataLook& look) : m_look(look) {}

    int GetCurrentRow() const noexcept { return m_row; }
    int GetCurrentColumn() const noexcept { return m_column; }
    // Makes the cell current (clamped to the grid) and the only one selected.
    void SetCurrentCell(int row, int column);
    const RleArray2D& GetSelection() const noexcept { return m_selection; }
    void SelectRect(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void SelectAll();
    // Whole columns selected, and only one: its index; else -1.
    int GetSingleSelectedColumn() const;
    bool IsEditing() const noexcept { return m_editing; }
    const QvoString& GetEditBuffer() const noexcept { return m_edit; }
    // Stores the edit (when one runs); false when the look refused it.
    bool CommitEdit();
    void CancelEdit();
    // The grid's rows or columns changed: the current cell stays within them.
    void Refresh();
    // A current cell beyond the last row or column moves onto the last one;
    // an edit under way is kept.
    void ClampCurrentCell();
    // Draws the headers and the cells from the grid's top-left corner:
    // selected cells shaded, the current cell framed, edited text in place.
    void Paint(HDC dc);
    // Pixel measures of the drawing.
    static constexpr int kRowHeight = 20, kRowHeaderWidth = 40;
    // A press this close to a column header's right border resizes the column.
    static constexpr int kBorderGrip = 3;
    int ColumnWidthPixels(int column) const;
    // Every column's or every row's cells, in pixels.
    int ContentWidth() const;
    // Gives the columns that many pixels (2 at least), each an undo step.
    bool SetColumnWidthPixels(int first, int last, int pixels);
    int ContentHeight() const;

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
    // The column or row whose cells lie at the window's point (-1: none).
    int ColumnAt(int x) const;
    int RowAt(int y) const;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override;
    void OnPaint() override;
    // A click on a cell makes it current (Shift: selects the block from the
    // current cell); on a column or row header it selects the whole column
    // or row, on the corner every cell.
    void OnLButtonDown(UINT flags, CPoint point) override;
    // A drag from a cell (or a header) selects the block (the whole columns
    // or rows) from it and, outside the
    // window's inner margin, asks the parent to scroll (message 0x5882); a
    // drag from a header border resizes the column, which the parent
    // applies on release (message 0x588A).
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    void Move(int rows, int columns);
    void Notify(WORD code);
    void ScrollIntoView();
    enum class Drag;
    void StartDrag(Drag drag, int row, int column);
    void AskAutoScroll(int direction);
    // The column whose header's right border lies at x, or -1.
    int ColumnBorderAt(int x) const;
    int ColumnLeft(int column) const;
    int ViewWidth() const;
    int ViewHeight() const;

    CDataLook& m_look;
    int m_row = 0, m_column = 0;
    RleArray2D m_selection;
    bool m_wholeColumns = false;
    bool m_editing = false;
    QvoString m_edit;
    int m_scrollX = 0, m_scrollY = 0;
    // The drag under way: a block from the anchor cell, or a column resize.
    enum class Drag { None, Select, Columns, Rows, Resize } m_drag = Drag::None;
    int m_anchorRow = 0, m_anchorColumn = 0;
    int m_resizeColumn = -1;
    int m_autoScroll = 0;  // the last direction asked for
};

// Messages the cell area sends its frame.
namespace DataGridMessage {
inline constexpr UINT kAutoScroll = 0x5882;   // wParam: direction, 0 stops
inline constexpr UINT kColumnWidth = 0x588A;  // wParam: pixels, lParam: first and last column
inline constexpr WORD kSelectionChanged = 0, kScrolled = 1;  // WM_COMMAND codes
}  // namespace DataGridMessage
