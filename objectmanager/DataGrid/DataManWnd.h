// The grid's frame: the cell-name box and the edit line above the cells,
// the cell area (with its headers) and two scroll bars that show only when
// the cells do not fit. It lays them out, scrolls the cells from the bars,
// runs the auto-scroll timer a drag asks for and applies column widths
// dragged in the headers.
#pragma once

#include "MFC/AfxTypes.h"
#include "MFC/Wnd.h"
#include "objectmanager/DataGrid/DataArray.h"
#include "objectmanager/DataGrid/DataLook.h"
#include "objectmanager/DataGrid/GridLayout.h"

class CDataManWnd : public CWnd {
public:
    static constexpr UINT kEditLineId = 1025, kNameBoxId = 1026, kHorizontalBarId = 1027, kVerticalBarId = 1028,
                          kCellAreaId = 1031;
    static constexpr UINT_PTR kAutoScrollTimer = 1;
    static constexpr UINT kAutoScrollPeriodMs = 100;

    explicit CDataManWnd(CDataLook& look) : m_look(look), m_cells(look) {}
    CDataArray& Cells() noexcept { return m_cells; }

    // Places the children for the client's size and the cells' extent.
    void RecalcLayout();
    const GridLayout& Layout() const noexcept { return m_layout; }
    // The client size that shows every cell without scroll bars.
    CSize GridSize() const;
    // 0 when no auto-scroll runs, else its direction (1 left, 2 right, 3 up, 4 down).
    int GetAutoScrollDirection() const noexcept { return m_autoScroll; }
    QvoString GetNameBoxText() const { return m_nameBox.m_hWnd ? m_nameBox.GetWindowText() : QvoString(); }
    QvoString GetEditLineText() const { return m_editLine.m_hWnd ? m_editLine.GetWindowText() : QvoString(); }

protected:
    int OnCreate(CREATESTRUCTW* create) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The cell area's current cell or selection changed: the name box and
    // the edit line show the current cell.
    virtual void OnCellsChanged();

private:
    void OnScrolled();
    void SetAutoScroll(int direction);

    CDataLook& m_look;
    CDataArray m_cells;
    CWnd m_nameBox, m_editLine, m_horizontalBar, m_verticalBar;
    GridLayout m_layout;
    int m_charWidth = 8, m_textHeight = 16;
    int m_autoScroll = 0;
};
