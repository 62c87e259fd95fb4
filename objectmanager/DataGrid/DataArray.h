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
    // Draws the headers and the cells from the grid's top-left corner:
    // selected cells shaded, the current cell framed, edited text in place.
    void Paint(HDC dc);
    // Pixel measures of the drawing.
    static constexpr int kRowHeight = 20, kRowHeaderWidth = 40;
    int ColumnWidthPixels(int column) const;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override;
    void OnPaint() override;
    // A click on a cell makes it current (Shift: selects the block from the
    // current cell); on a column or row header it selects the whole column
    // or row, on the corner every cell.
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void Move(int rows, int columns);
    // The column at x (-1 on the row headers or past the last column).
    int ColumnAt(int x) const;

    CDataLook& m_look;
    int m_row = 0, m_column = 0;
    RleArray2D m_selection;
    bool m_wholeColumns = false;
    bool m_editing = false;
    QvoString m_edit;
};
