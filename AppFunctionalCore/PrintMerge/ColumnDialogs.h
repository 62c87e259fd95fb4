// The dialogs that add, edit and delete print-merge columns. The add and
// edit dialogs share the name and numeric settings of a column.
#pragma once

#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"
#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"

// A list of the dialogs: "itemData" items with "text" and "id".
class ColumnDialogList {
public:
    ColumnDialogList();
    void Clear();
    void Add(const QvoString& text, int id);
    WXmlNode Node() const { return m_list; }
    // The item of that id, or an empty item.
    WXmlNode Item(int id) const;
    static int IdOf(const WXmlNode& item);

private:
    WXmlDoc m_document;
    WXmlNode m_list;
};

template <typename T>
class NumericFieldOptionsDS : public DataSource<T> {
public:
    NumericFieldOptionsDS();

    QvoString columnName;
    ColumnDialogList formats;
    uint32_t formatIndex = 0;
    uint32_t increment = 1;
    double start = 0;
    double end = 10;
    uint32_t nameWarning = 0;
    uint8_t cancelled = 1;

    bool IsCancelled() const { return cancelled != 0; }
    // Stores the name and clears the name warning.
    void SetColumnName(const QvoString& name);

protected:
    void RegisterShared(T* self);
    QvoString GetColumnName() { return columnName; }
    WXmlNode GetNumericFormatList() { return formats.Node(); }
    WXmlNode GetNumericFormatItem() { return formats.Item(int(formatIndex)); }
    void SetNumericFormatItem(const WXmlNode& item);
    int GetIncrementNumericField() { return int(increment); }
    void SetIncrementNumericField(const int& value);
    double GetStartingValue() { return start; }
    void SetStartingValue(const double& value);
    double GetEndingValue() { return end; }
    void SetEndingValue(const double& value);
    double GetIncrementMinValue() { return -2147483647.0; }
    double GetIncrementMaxValue() { return 2147483647.0; }
    int GetColumnNameWarnVisible() { return int(nameWarning); }
    void ShowNameWarning();
};

class AddColumnDialogDS : public NumericFieldOptionsDS<AddColumnDialogDS> {
public:
    static constexpr const wchar_t* kDialog = L"4eed05f1-3c12-4c69-905f-2e099e75a858";
    AddColumnDialogDS();
    // Ready for a new column of the table.
    void Prepare(PrintMergeData* data);
    void OnAdd();

    PrintMergeData* data = nullptr;
    uint32_t columnType = 0;  // 0 text, 1 numeric

private:
    QvoString GetActiveColumnType();
    void SetActiveColumnType(const QvoString& name);
    int GetNumericOptionsVisible() { return columnType == 1 ? 1 : 0; }
};

class EditColumnDialogDS : public NumericFieldOptionsDS<EditColumnDialogDS> {
public:
    static constexpr const wchar_t* kDialog = L"7148e009-6879-4e09-b9d5-113a59bf6b11";
    EditColumnDialogDS();
    void OnSave();

    int columnIndex = 0;
    PrintMergeData* data = nullptr;
    uint8_t settingsChanged = 0;

private:
    int GetNumericOptionsVisible();
};

class ConfigureColumnsDialogDS : public DataSource<ConfigureColumnsDialogDS> {
public:
    static constexpr const wchar_t* kDialog = L"892de39b-677f-4106-a41d-b354a4ddd87f";
    ConfigureColumnsDialogDS();
    // The table's columns listed, the first one current.
    void Prepare(PrintMergeData* data);
    void RefreshColumnList();
    void OnDelete();
    void OnEdit();

    PrintMergeData* data = nullptr;
    int currentColumn = 0;

private:
    WXmlNode GetColumnList() { return m_columns.Node(); }
    WXmlNode GetCurrentColumn() { return m_columns.Item(currentColumn); }
    void SetCurrentColumn(const WXmlNode& item);
    ColumnDialogList m_columns;
};
