// What the data grid shows, asked cell by cell: the grid's windows know
// nothing of objects or fields, and every change of a value goes back
// through the look. CObjectDataLook shows an object data sheet.
#pragma once

#include "Strings/QvoString.h"
#include "objectmanager/DataGrid/ObjectDataSheet.h"
#include "objectmanager/DataGrid/RleArray.h"

class CWnd;

class CDataLook {
public:
    virtual ~CDataLook() = default;
    virtual int GetColumnCount() = 0;
    virtual int GetRowCount() = 0;
    virtual QvoString GetColumnTitle(int column) = 0;
    virtual QvoString GetRowTitle(int row) = 0;
    virtual QvoString GetCellName(int row, int column) = 0;
    virtual SheetCellText GetDisplayText(int row, int column) = 0;
    virtual QvoString GetEditText(int row, int column) = 0;
    virtual bool IsEditable(int row, int column) = 0;
    // False when the value was refused or unchanged.
    virtual bool StoreText(int row, int column, const QvoString& text) = 0;
    virtual void OnCurrentRowChanged(int row) = 0;
    // In units of 50/1220 inch.
    virtual int GetColumnWidth(int column) = 0;
    // False when nothing changed.
    virtual bool SetColumnWidth(int column, int width) = 0;
    // Columns first..last take the width together.
    virtual bool SetColumnWidths(int first, int last, int width) {
        bool changed = false;
        for (int c = first; c <= last; ++c) changed |= SetColumnWidth(c, width);
        return changed;
    }
    // Rows of their own heights; a look whose rows have one height keeps it.
    virtual bool SetRowHeight(int /*pixels*/, int /*first*/, int /*last*/) { return false; }
    // The clipboard and undo keys of the cells outside an edit, with the
    // selection and how it was made (CDataArray::Mode). Nothing by default.
    virtual void OnCut(CWnd* /*window*/, const RleArray2D& /*selection*/, int /*mode*/) {}
    virtual void OnCopy(CWnd* /*window*/, const RleArray2D& /*selection*/, int /*mode*/) {}
    virtual void OnClear(CWnd* /*window*/, const RleArray2D& /*selection*/, int /*mode*/) {}
    virtual void OnPaste(CWnd* /*window*/, const RleArray2D& /*selection*/, int /*mode*/) {}
    virtual void OnUndo(CWnd* /*window*/, const RleArray2D& /*selection*/, int /*mode*/) {}
    virtual int CanUndo() { return 0; }
};

class CObjectDataLook final : public CDataLook {
public:
    explicit CObjectDataLook(ObjectDataSheet& sheet) : m_sheet(sheet) {}
    int GetColumnCount() override { return m_sheet.ColumnCount(); }
    int GetRowCount() override { return m_sheet.RowCount(); }
    QvoString GetColumnTitle(int column) override { return m_sheet.ColumnTitle(column); }
    QvoString GetRowTitle(int row) override { return m_sheet.RowTitle(row); }
    QvoString GetCellName(int row, int column) override { return m_sheet.CellName(row, column); }
    SheetCellText GetDisplayText(int row, int column) override { return m_sheet.DisplayText(row, column); }
    QvoString GetEditText(int row, int column) override { return m_sheet.EditText(row, column); }
    bool IsEditable(int row, int column) override { return m_sheet.IsEditable(row, column); }
    bool StoreText(int row, int column, const QvoString& text) override { return m_sheet.StoreText(row, column, text); }
    void OnCurrentRowChanged(int row) override { m_sheet.OnCurrentRowChanged(row); }
    int GetColumnWidth(int column) override { return m_sheet.GetColumnWidth(column); }
    bool SetColumnWidth(int column, int width) override { return m_sheet.SetColumnWidth(column, width); }
    bool SetColumnWidths(int first, int last, int width) override { return m_sheet.SetColumnWidths(first, last, width); }
    // Rows keep their height, and the keys leave the clipboard to the
    // dialog's menu commands.

private:
    ObjectDataSheet& m_sheet;
};
