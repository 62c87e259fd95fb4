// The grid's header strips: a row of flat push buttons whose pressed state
// is a run-length set. CColumnButtons sit above the cells, CRowButtons to
// their left and CFlatButton is the corner. Pressing and dragging over
// buttons selects whole columns, rows or every cell; dragging a column
// border resizes columns. Everything reaches the grid as messages to the
// parent frame (DataGridMessage), which hands selections to the cell area.
#pragma once

#include "MFC/Wnd.h"
#include "Strings/QvoString.h"
#include "objectmanager/DataGrid/RleArray.h"

class CDataArray;
class CDataLook;

class CButtonArray : public CWnd {
public:
    // The look gives the labels, the cell area the geometry.
    CButtonArray(CDataLook& look, const CDataArray& cells, bool resizable)
        : m_look(look), m_cells(cells), m_resizable(resizable) {}

    void SetFont(HFONT font);
    // Width and height the strip needs for its labels.
    virtual CSize GetSize();
    // The strip scrolls along its axis with the cells (pixels).
    virtual void SetOffset(int offset) { m_offset = offset; }
    int GetOffset() const noexcept { return m_offset; }
    // Every button released, without telling the cells.
    void ClearPressed();
    bool IsPressed(int index) const { return m_pressed.Lookup(std::uint32_t(index)) != 0; }
    bool IsResizing() const noexcept { return m_resizing; }

    static constexpr int kBorderMargin = 10;  // auto-scroll when the pointer is this close to an end

protected:
    enum class Hit { None, Button, Border };
    virtual void ReportLabelWidth(int) {}
    virtual Hit HitTestButton(CPoint point, int& index) = 0;
    virtual int ButtonAt(CPoint point) = 0;
    virtual int GetCount() = 0;
    virtual RECT GetButtonRect(int index) = 0;
    // Buttons first..end (end excluded) within the client; false when none shows.
    virtual bool GetRangeRect(int first, int end, RECT& rect) = 0;
    virtual int CheckAutoScroll(CPoint) { return 0; }
    virtual void NotifySelectStart(UINT flags, int index) = 0;
    virtual void NotifySelectRange(int first, int last) = 0;
    virtual void NotifyResize(int, int) {}
    virtual void SetSizes(int, int, int) {}
    virtual RECT DragLineRect(int) { return RECT{}; }
    virtual int GetAxisCoord(CPoint) { return 0; }
    virtual QvoString GetResizeCursorName() { return QvoString(); }
    virtual QvoString GetButtonText(int index) = 0;

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

    LRESULT SendToParent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The client area; empty before the window exists.
    RECT ClientArea();
    SIZE MeasureLabel(const QvoString& label) const;
    CDataLook& m_look;
    const CDataArray& m_cells;

private:
    void DrawButton(HDC dc, int index);
    // Tells (when asked) and repaints the buttons whose state changed since the last call.
    void Synchronize(bool notify);
    void PostAutoScroll(int direction);
    void SetCursorFor(CPoint point);
    void TrackSelection(CPoint point);
    void TrackResize(CPoint point);
    void FinishResize();

    bool m_resizable;
    int m_offset = 0;
    HFONT m_font = nullptr;
    int m_digitHeight = 0;
    RleArray m_shown, m_pressed;
    bool m_selecting = false, m_resizing = false;
    int m_anchor = 0, m_current = 0;
    UINT m_flags = 0;
    int m_resizeIndex = -1, m_grab = 0, m_line = 0;
    int m_autoScroll = 0;
};

class CColumnButtons final : public CButtonArray {
public:
    CColumnButtons(CDataLook& look, const CDataArray& cells) : CButtonArray(look, cells, true) {}
    void SetOffset(int offset) override;

protected:
    Hit HitTestButton(CPoint point, int& index) override;
    int ButtonAt(CPoint point) override;
    int GetCount() override;
    RECT GetButtonRect(int index) override;
    bool GetRangeRect(int first, int end, RECT& rect) override;
    int CheckAutoScroll(CPoint point) override;
    void NotifySelectStart(UINT flags, int index) override;
    void NotifySelectRange(int first, int last) override;
    void NotifyResize(int phase, int position) override;
    void SetSizes(int size, int first, int last) override;
    RECT DragLineRect(int position) override;
    int GetAxisCoord(CPoint point) override { return GetOffset() + point.x; }
    QvoString GetResizeCursorName() override { return L"IDC_SIZEWE"; }
    QvoString GetButtonText(int index) override;
};

class CRowButtons final : public CButtonArray {
public:
    CRowButtons(CDataLook& look, const CDataArray& cells) : CButtonArray(look, cells, false) {}
    // Never narrower than the widest label painted so far.
    CSize GetSize() override;
    void SetOffset(int offset) override;

protected:
    void ReportLabelWidth(int width) override;
    Hit HitTestButton(CPoint point, int& index) override;
    int ButtonAt(CPoint point) override;
    int GetCount() override;
    RECT GetButtonRect(int index) override;
    bool GetRangeRect(int first, int end, RECT& rect) override;
    int CheckAutoScroll(CPoint point) override;
    void NotifySelectStart(UINT flags, int index) override;
    void NotifySelectRange(int first, int last) override;
    void NotifyResize(int phase, int position) override;
    void SetSizes(int size, int first, int last) override;
    RECT DragLineRect(int position) override;
    int GetAxisCoord(CPoint point) override { return GetOffset() + point.y; }
    QvoString GetResizeCursorName() override { return L"IDC_SIZENS"; }
    QvoString GetButtonText(int index) override;

private:
    int m_widest = 0;
};

// The corner: one button that selects every cell.
class CFlatButton final : public CButtonArray {
public:
    CFlatButton(CDataLook& look, const CDataArray& cells) : CButtonArray(look, cells, false) {}

protected:
    Hit HitTestButton(CPoint, int& index) override { return index = 0, Hit::Button; }
    int ButtonAt(CPoint) override { return 0; }
    int GetCount() override { return 1; }
    RECT GetButtonRect(int index) override;
    bool GetRangeRect(int first, int end, RECT& rect) override;
    void NotifySelectStart(UINT flags, int index) override;
    void NotifySelectRange(int first, int last) override;
    QvoString GetButtonText(int) override { return m_hWnd ? GetWindowText() : QvoString(); }
};
