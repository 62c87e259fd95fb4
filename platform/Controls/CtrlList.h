// The controls library's list family: a window of rows in columns, each
// column an object that keeps its cells and may draw or edit them. Rows
// all have one height; columns lie left to right by their widths.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "MFC/Wnd.h"
#include "Strings/QvoString.h"

class WCtrlColumn;
class WCtrlContainerList;

// What a column is made from.
struct CtrlColumnData {
    QvoString header;
    std::int32_t minimumWidth = 0;
    std::int32_t width = 0;
    std::function<std::unique_ptr<WCtrlColumn>()> factory;
    std::int32_t reserved1 = 0, reserved2 = 0;
    std::uint16_t flags = 0;
    std::uint16_t margin = 0;
};

// Header item formats: how a column's header shows its text.
inline constexpr int HDF_LEFT = 0x0000, HDF_RIGHT = 0x0001, HDF_CENTER = 0x0002, HDF_STRING = 0x4000;

class WCtrlColumn {
public:
    virtual ~WCtrlColumn() = default;

    virtual void Initialize(WCtrlContainerList* list, const CtrlColumnData& data, int id);
    // New rows at the end (their cells empty).
    virtual void AppendRows(int count) { m_rowCount += count; }
    virtual void ResetContents() { m_rowCount = 0; }
    virtual QvoString GetText(int) const { return {}; }
    virtual void DrawItem(HDC, const RECT&, int) {}
    // A click in the cell; true when the column handled it.
    virtual bool OnCtrlColLButtonDown(int) { return false; }
    virtual void SetViewWidth(int width) { m_width = width; }

    int GetViewWidth() const noexcept { return m_width; }
    const QvoString& GetHeader() const noexcept { return m_header; }
    // The header item's format (HDF_*): its text centred until set.
    int GetHeaderFormat() const noexcept { return m_headerFormat; }
    void SetHeaderFormat(int format) noexcept { m_headerFormat = format; }
    int GetId() const noexcept { return m_id; }
    int GetRowCount() const noexcept { return m_rowCount; }
    WCtrlContainerList* GetList() const noexcept { return m_list; }

private:
    WCtrlContainerList* m_list = nullptr;
    QvoString m_header;
    int m_width = 0, m_id = 0, m_rowCount = 0;
    int m_headerFormat = HDF_STRING | HDF_CENTER;
};

// A column of texts, one per row.
class WCtrlColumnTextEdit : public WCtrlColumn {
public:
    void ResetContents() override;
    QvoString GetText(int row) const override;
    void AppendText(const QvoString& text) { m_texts.push_back(text); }

private:
    std::vector<QvoString> m_texts;
};

// A text column whose cells can be chosen and edited.
class WCtrlColumnSelection : public WCtrlColumnTextEdit {};

// A column of pictures that show a state.
class WCtrlColumnBmpState : public WCtrlColumn {};

class WCtrlContainerList : public CWnd {
public:
    static constexpr int kDefaultRowHeight = 18;

    // Makes the columns in order; answers how many were made.
    int AddColumns(int count, const CtrlColumnData* records);
    size_t GetColumnCount() const noexcept { return m_columns.size(); }
    WCtrlColumn* GetColumn(size_t index) const { return index < m_columns.size() ? m_columns[index].get() : nullptr; }
    // Binds the dialog's control window to this list.
    BOOL SubclassContainer(HWND window) { return SubclassWindow(window); }

    int GetRowCount() const noexcept { return m_rowCount; }
    virtual void AppendRows(int count);
    virtual void ResetContents(bool redraw);
    bool GetCurrentSelection(int& column, int& row) const;
    void SetCurrentSelection(int column, int row);

    int GetRowHeight() const noexcept { return m_rowHeight; }
    void SetRowHeight(int height) noexcept { m_rowHeight = height > 0 ? height : 1; }
    // A header row of that height above the rows shows the columns'
    // headers; 0 (the default) shows none.
    int GetHeaderHeight() const noexcept { return m_headerHeight; }
    void SetHeaderHeight(int height) noexcept { m_headerHeight = height > 0 ? height : 0; }
    // The cell under a client point; false outside every cell.
    bool HitTest(POINT point, int& column, int& row) const;
    RECT GetCellRect(int column, int row) const;
    int GetColumnLeft(int column) const;

    // Draws the header row, then every cell: a column's text, then what the
    // column draws itself.
    void PaintCells(HDC dc);

    // Sends the parent WM_NOTIFY with the list's identifier and the code,
    // followed by `value` when given.
    LRESULT NotifyParent(UINT code, const std::int32_t* value = nullptr);

protected:
    void OnPaint() override;

private:
    std::vector<std::unique_ptr<WCtrlColumn>> m_columns;
    int m_rowCount = 0;
    int m_currentColumn = -1, m_currentRow = -1;
    int m_rowHeight = kDefaultRowHeight;
    int m_headerHeight = 0;
};

// What NotifyParent sends: the header and the value.
struct CtrlListNotify {
    NMHDR header;
    std::int32_t value;
};
