// The two grids of the print-merge dialog as XML items: one row per record
// (the multi-record view) or one row per field of the current record (the
// single-record view). Edits to a cell go back to the table.
#pragma once

#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class DataSourceImpl;

// The attribute that holds a column's values in the row items: the name
// itself when it is a plain XML name (a letter, then letters, digits and
// "_") and none of the rows' own attributes; otherwise "_" and the name
// with each character other than an ASCII letter or digit written as its
// hexadecimal code between two "_". Different names never share one.
QvoString SafeAttributeName(const QvoString& name);

class PrintMergeRecordData {
public:
    explicit PrintMergeRecordData(WXmlDoc& document);
    PrintMergeRecordData(const PrintMergeRecordData&) = delete;
    PrintMergeRecordData& operator=(const PrintMergeRecordData&) = delete;
    virtual ~PrintMergeRecordData() = default;

    void SetData(PrintMergeData* data, DataSourceImpl* owner) {
        m_data = data;
        m_owner = owner;
    }
    void Clear();

    // The field of the cell being edited.
    virtual int GetEditColumn() const = 0;
    virtual bool SelectRow(const WXmlNode& row);
    // Stores a cell's text in the table and in the rows showing it.
    virtual void SetValue(int record, int field, const QvoString& text) = 0;
    virtual void Build(bool withHeader) = 0;

    bool SelectRecordNumber(int number);
    bool SelectFirstRow();
    WXmlNode RowBefore(const WXmlNode& row) const;
    WXmlNode RowAfter(const WXmlNode& row) const;
    WXmlNode LastRow() const;
    int RowCount() const { return int(Rows().size()); }

    WXmlNode Columns() const { return m_columns; }
    WXmlNode RowsNode() const { return m_rows; }
    WXmlNode Editors() const { return m_editors; }
    WXmlNode Selected() const { return m_selected; }

    int editColumn = -1;
    QvoString editText;
    uint32_t editing = 0;

protected:
    std::vector<WXmlNode> Rows() const { return m_rows.GetChildren(L"itemData"); }
    // A column item with its editor description; length "" for none.
    void AddColumn(const QvoString& name, bool editable, const QvoString& length);
    WXmlNode AddRow();
    void Announce(const wchar_t* names) const;
    void ClearItems();

    PrintMergeData* m_data = nullptr;
    DataSourceImpl* m_owner = nullptr;
    WXmlNode m_columns;
    WXmlNode m_rows;
    WXmlNode m_editors;
    WXmlNode m_selected;
};

class PrintMergeMultiRecordData : public PrintMergeRecordData {
public:
    using PrintMergeRecordData::PrintMergeRecordData;
    int GetEditColumn() const override { return editColumn; }
    bool SelectRow(const WXmlNode& row) override;
    void SetValue(int record, int field, const QvoString& text) override;
    void Build(bool withHeader) override;
    // Deletes the table's current record; the caller rebuilds the rows.
    bool DeleteCurrentRecord();
};

class PrintMergeSingleRecordData : public PrintMergeRecordData {
public:
    using PrintMergeRecordData::PrintMergeRecordData;
    int GetEditColumn() const override;
    void SetValue(int record, int field, const QvoString& text) override;
    void Build(bool withHeader) override;
};
