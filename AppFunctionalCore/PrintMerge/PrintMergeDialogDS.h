// The print-merge dialog: the table as records or as the fields of one
// record, moving between records, editing cells, which records print,
// loading the table from a merge data file or an ODBC table, saving it, and
// the column dialogs. The data-merge source hands it a table and the checked
// records with SetData, which runs the dialog.
#pragma once

#include <memory>
#include <set>

#include "AppFunctionalCore/PrintMerge/PrintMergeRecordViews.h"
#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"

class PrintMergeDialogDS : public DataSource<PrintMergeDialogDS> {
public:
    // The dialog's description in the user interface.
    static constexpr const wchar_t* kDialog = L"94cdb935-3970-4cc4-9f34-59ccb4a19631";

    PrintMergeDialogDS();

    // Runs the dialog on the table (not owned) with a copy of the checked
    // record numbers; returns when it closes.
    void SetData(PrintMergeData* data, const std::set<int>& checked);
    bool IsFinished() const { return m_finished != 0; }
    const std::set<int>& CheckedRecords() const { return m_checkedRecords; }
    PrintMergeRecordData& CurrentView() { return *m_currentView; }

    void OnLoadDataFile();
    void OnSaveDataFile();
    void OnLoadODBC();
    void OnAddColumnDialog();
    void OnConfigureColumns();
    void OnAddRecord();
    void OnDeleteRecord();
    void OnSwitchRecordView();
    void OnGoToRecord();
    void OnGoToPrevRecord();
    void OnGoToNextRecord();
    void OnGoToFirstRecord();
    void OnGoToLastRecord();
    void OnFinish();
    void ListEditOk();
    void ListEditCancel();

    // n empty records (numeric fields filled in), each one checked.
    void AddRecords(int count);
    void FillNumericField(int field);
    // Adds the records a cycling numeric field needs to show each value.
    void EnsureRecordsForNumericField(int field);

    // The instance of the application frame, or none.
    static PrintMergeDialogDS* Get();

private:
    void Loaded(PrintMergeData& copy, bool loaded);
    void LoadInto(PrintMergeData& copy);
    void CheckAllRecords();
    void SelectedRowChanged();

    WXmlNode GetItemEditors() { return m_currentView->Editors(); }
    WXmlNode GetColumnListHeader() { return m_currentView->Columns(); }
    WXmlNode GetRecordList() { return m_currentView->RowsNode(); }
    int GetNumRecords() { return m_multiView.RowCount(); }
    int GetNumColumns();
    int GetIsWinOS() { return 1; }
    int GetIsMultiRecordsViewMode() { return m_multiRecordView; }
    QvoString GetExcludedCharacters() { return m_excludedCharacters; }
    WXmlNode GetSelectedRecord() { return m_currentView->Selected(); }
    void SetSelectedRecord(const WXmlNode& row);
    WXmlNode GetCheckedRecordsNode();
    void SetCheckedRecordsNode(const WXmlNode& node);
    int GetCheckedRecordsAvailable() { return m_checkedRecords.empty() ? 0 : 1; }
    QvoString GetGoToRecordIndex();
    void SetGoToRecordIndex(const QvoString& text);
    int GetEnablePrevButtons();
    int GetEnableNextButtons();
    int GetListEditing() { return int(m_currentView->editing); }
    void SetListEditing(const int& editing);
    int GetSubItem() { return m_currentView->editColumn; }
    void SetSubItem(const int& column) { m_currentView->editColumn = column - 1; }
    QvoString GetGridListEditColumn();
    void SetGridListEditColumn(const QvoString& text) { m_currentView->editText = text; }

    uint8_t m_finished = 0;
    uint8_t m_multiRecordView = 1;
    PrintMergeData* m_data = nullptr;
    uint32_t m_currentRecordNumber = 0;
    WXmlDoc m_items = WXmlDoc::FromText(L"<PrintMergeDialogDS/>");
    std::set<int> m_checkedRecords;
    PrintMergeSingleRecordData m_singleView{m_items};
    PrintMergeMultiRecordData m_multiView{m_items};
    PrintMergeRecordData* m_currentView = &m_multiView;
    QvoString m_excludedCharacters = L"-";
};
