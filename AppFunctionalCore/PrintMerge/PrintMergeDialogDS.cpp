/*
 * Drives the print-merge dialog: it exposes the table, its selection and its commands as named
 * properties and keeps two views of one PrintMergeData in step. SetData must come first, since it
 * gives the table to the views and then runs the dialog. The go-to commands move the selection in
 * the multi-record view first, then rebuild the single-record view. Loading fills a separate copy
 * and replaces the table's contents only on success, while other edits change the caller's table
 * directly. Record numbers shown to the user and kept in m_checkedRecords start at 1, whereas
 * indexes into the table start at 0.
 */
#include "AppFunctionalCore/PrintMerge/PrintMergeDialogDS.h"

#include <cstdlib>

#include "AppFrameWork/Registrations/WarningNames.h"
#include "AppFunctionalCore/PrintMerge/ColumnDialogs.h"
#include "AppFunctionalCore/PrintMerge/MergeDataFiles.h"
#include "AppFunctionalCore/PrintMerge/MergeFileText.h"
#include "AppFunctionalCore/PrintMerge/OdbcSource.h"
#include "AppFunctionalCore/PrintMerge/OdbcTableDialog.h"
#include "Framework/IAppFramework.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"

namespace {

constexpr const wchar_t* kFileFilter = L"40490171-f152-4686-8fe3-897c68246eae";
constexpr const wchar_t* kReplaceWithFileText = L"991175be-56f9-4fa7-88f8-f69cfa974093";
constexpr const wchar_t* kReplaceWithFileCaption = L"e549a615-92cd-4ed5-b426-fee1e50d68af";
constexpr const wchar_t* kDuplicateColumnsText = L"730b445e-359f-41ca-a0ed-5df659706f88";
constexpr const wchar_t* kDuplicateColumnsCaption = L"7ffbd510-7013-40b9-bcd1-0744381930f5";
constexpr const wchar_t* kReplaceWithTableText = L"740b7315-94d2-4667-9693-2dffbf687a22";
constexpr const wchar_t* kReplaceWithTableCaption = L"d346146d-5396-42a6-a7a8-df0c3e1df761";
constexpr const wchar_t* kAddColumnDialog = L"4eed05f1-3c12-4c69-905f-2e099e75a858";
constexpr const wchar_t* kConfigureColumnsDialog = L"892de39b-677f-4106-a41d-b354a4ddd87f";
constexpr const wchar_t* kTooManyRecordsText = L"5ad6d7b8-2493-44fd-96a8-9f8f3a617175";
// A cycling column never makes a table longer than a merge file may be.
constexpr int64_t kMaxMergeRecords = int64_t(MergeFileText::kMaxRecords);

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }

// A yes/no question the user can turn off; true when it is off or answered Yes.
bool Confirmed(const wchar_t* warning, const wchar_t* text, const wchar_t* caption) {
    if (!Framework::WarningManager::GetWarningEnabled(warning)) return true;
    return Framework::MessageBoxW::Show(Text(text), Text(caption), MB_YESNO | MB_ICONWARNING, warning) == IDYES;
}

int RecordOf(const WXmlNode& row) {
    // Text with no leading digits reads as 0, which is no record's number, since records are
    // numbered from 1.
    const std::string text = row.GetAttribute(L"Record").ToUtf8();
    return int(std::strtoul(text.c_str(), nullptr, 10));
}

QvoString FileTitle(const QvoString& path) {
    QvoString name = SystemIO::Path::GetFileName(path);
    const QvoString extension = SystemIO::Path::GetExtension(name);
    // The extension includes its dot, so people.csv loses 4 of its 10 characters and becomes
    // people.
    return name.Left(name.length() - extension.length());
}

}  // namespace

PrintMergeDialogDS::PrintMergeDialogDS() {
    AddPostConstructCallback([this] {
        using Self = PrintMergeDialogDS;
        // Names such as CheckedRecords and ListEditing are repeated in the NotifyPropertyChanged
        // calls below, so a rename has to be made in both places.
        auto& table = Table();
        AddMemberProperty(table, this, L"ItemEditors", &Self::GetItemEditors);
        AddMemberProperty(table, this, L"ColumnListHeader", &Self::GetColumnListHeader);
        AddMemberProperty(table, this, L"RecordList", &Self::GetRecordList);
        AddMemberProperty(table, this, L"NumRecords", &Self::GetNumRecords);
        AddMemberProperty(table, this, L"NumColumns", &Self::GetNumColumns);
        AddMemberProperty(table, this, L"IsWinOS", &Self::GetIsWinOS);
        AddMemberProperty(table, this, L"IsMultiRecordsViewMode", &Self::GetIsMultiRecordsViewMode);
        AddMemberProperty(table, this, L"ExcludedCharacters", &Self::GetExcludedCharacters);
        AddMemberProperty(table, this, L"SelectedRecord", &Self::GetSelectedRecord, &Self::SetSelectedRecord);
        AddMemberProperty(table, this, L"CheckedRecords", &Self::GetCheckedRecordsNode, &Self::SetCheckedRecordsNode);
        AddMemberProperty(table, this, L"CheckedRecordsAvailable", &Self::GetCheckedRecordsAvailable);
        AddMemberProperty(table, this, L"GoToRecordIndex", &Self::GetGoToRecordIndex, &Self::SetGoToRecordIndex);
        AddMemberProperty(table, this, L"EnablePrevButtons", &Self::GetEnablePrevButtons);
        AddMemberProperty(table, this, L"EnableNextButtons", &Self::GetEnableNextButtons);
        AddMemberProperty(table, this, L"ListEditing", &Self::GetListEditing, &Self::SetListEditing);
        AddMemberProperty(table, this, L"SubItem", &Self::GetSubItem, &Self::SetSubItem);
        AddMemberProperty(table, this, L"GridListEditColumn", &Self::GetGridListEditColumn, &Self::SetGridListEditColumn);
        const struct {
            const wchar_t* name;
            void (Self::*command)();
        } commands[] = {
            {L"OnLoadDataFile", &Self::OnLoadDataFile},         {L"OnSaveDataFile", &Self::OnSaveDataFile},
            {L"OnLoadODBC", &Self::OnLoadODBC},                 {L"OnAddColumnDialog", &Self::OnAddColumnDialog},
            {L"OnConfigureColumns", &Self::OnConfigureColumns}, {L"OnAddRecord", &Self::OnAddRecord},
            {L"OnDeleteRecord", &Self::OnDeleteRecord},         {L"OnSwitchRecordView", &Self::OnSwitchRecordView},
            {L"OnGoToRecord", &Self::OnGoToRecord},             {L"OnGoToPrevRecord", &Self::OnGoToPrevRecord},
            {L"OnGoToNextRecord", &Self::OnGoToNextRecord},     {L"OnGoToFirstRecord", &Self::OnGoToFirstRecord},
            {L"OnGoToLastRecord", &Self::OnGoToLastRecord},     {L"OnFinish", &Self::OnFinish},
            {L"ListEditOk", &Self::ListEditOk},                 {L"ListEditCancel", &Self::ListEditCancel},
        };
        for (const auto& c : commands) DataSourcePropertyTable::RegisterCommand(table, c.name, this, c.command);
    });
}

PrintMergeDialogDS* PrintMergeDialogDS::Get() { return FindFrameworkDataSource<PrintMergeDialogDS>(); }

void PrintMergeDialogDS::SetData(PrintMergeData* data, const std::set<int>& checked) {
    m_finished = 0;
    m_multiRecordView = 1;
    m_currentRecordNumber = 0;
    // Old view state is cleared before the new table is set, and everything is ready before Run,
    // because the dialog's properties are answered from the views.
    m_singleView.Clear();
    m_multiView.Clear();
    m_currentView = &m_multiView;
    m_data = data;
    m_checkedRecords = checked;
    m_singleView.SetData(data, this);
    m_multiView.SetData(data, this);
    m_multiView.Build(true);
    // With no rows there is nothing to select, so the record number stays 0 and the single-record
    // view is not built.
    if (m_multiView.SelectFirstRow()) {
        m_currentRecordNumber = 1;
        m_singleView.Build(false);
    }
    Framework::ModalDialog::Run(kDialog, this);
}

int PrintMergeDialogDS::GetNumColumns() {
    const size_t fields = m_data ? m_data->fields.size() : 0;
    // The extra column appears only alongside fields: 3 fields give 4, none give 0.
    return fields ? int(fields) + 1 : 0;
}

void PrintMergeDialogDS::SetSelectedRecord(const WXmlNode& row) {
    // A null row selects nothing; the notification makes listeners read the kept selection again.
    if (!row) {
        NotifyPropertyChanged(L"SelectedRecord");
        return;
    }
    m_currentView->SelectRow(row);
    // Only in the multi-record view is the row's Record attribute taken as the new current number;
    // in the single-record view that number stays as it was.
    if (m_multiRecordView) SetGoToRecordIndex(row.GetAttribute(L"Record"));
}

WXmlNode PrintMergeDialogDS::GetCheckedRecordsNode() {
    WXmlDoc document = WXmlDoc::FromText(L"<CheckedRecords/>");
    WXmlNode root = document.GetRootElement();
    // The single-record view gets a bare root with no Records container, while the multi-record
    // view with nothing checked gets an empty container.
    if (!m_multiRecordView) return root;
    WXmlNode records = root.AppendChild(L"Records");
    if (m_checkedRecords.empty()) return root;
    for (const WXmlNode& row : m_multiView.RowsNode().GetChildren(L"itemData")) {
        if (!m_checkedRecords.count(RecordOf(row))) continue;
        WXmlNode item = records.AppendChild(L"itemData");
        for (const auto& [name, value] : row.GetAttributes()) item.SetAttribute(name, value);
    }
    return root;
}

void PrintMergeDialogDS::SetCheckedRecordsNode(const WXmlNode& node) {
    if (!node) return;
    // The incoming rows are the whole new selection, so numbers absent from them become unchecked;
    // a null node was turned away above and leaves the set alone.
    m_checkedRecords.clear();
    // The rows may come as the node's children or inside its "Records" container.
    for (const WXmlNode& row : node.SelectNodes(L".//*[@Record]")) m_checkedRecords.insert(RecordOf(row));
    NotifyPropertyChanged(L"CheckedRecords,CheckedRecordsAvailable");
}

QvoString PrintMergeDialogDS::GetGoToRecordIndex() {
    return m_multiView.RowCount() ? QvoString::Format(L"%u", m_currentRecordNumber) : QvoString();
}

void PrintMergeDialogDS::SetGoToRecordIndex(const QvoString& text) {
    if (text.empty()) return;
    const std::string digits = text.ToUtf8();
    const unsigned long value = std::strtoul(digits.c_str(), nullptr, 10);
    const unsigned long rows = unsigned(m_multiView.RowCount());
    // Zero, which is also what text without digits gives, becomes 1, and a number past the end
    // becomes the last row. With 10 rows, 0 gives 1, 7 stays 7 and 25 gives 10.
    m_currentRecordNumber = uint32_t(value == 0 ? 1 : value > rows ? rows : value);
}

int PrintMergeDialogDS::GetEnablePrevButtons() {
    // Both button states follow the multi-record view's selection, even while the single-record
    // view shows. With 10 rows, record 1 disables the previous buttons and record 10 the next
    // ones.
    const WXmlNode selected = m_multiView.Selected();
    return selected && RecordOf(selected) > 1 ? 1 : 0;
}

int PrintMergeDialogDS::GetEnableNextButtons() {
    const WXmlNode selected = m_multiView.Selected();
    return selected && RecordOf(selected) < m_multiView.RowCount() ? 1 : 0;
}

void PrintMergeDialogDS::SetListEditing(const int& editing) {
    if (uint32_t(editing) == m_currentView->editing) return;
    m_currentView->editing = uint32_t(editing);
    NotifyPropertyChanged(L"ListEditing");
}

QvoString PrintMergeDialogDS::GetGridListEditColumn() {
    QvoString value;
    if (m_data) m_data->GetFieldValue(int(m_data->currentRecord), m_currentView->GetEditColumn(), value);
    // Reading the cell also seeds editText, which ListEditOk passes on, so confirming an edit
    // without typing hands back the stored text.
    m_currentView->editText = value;
    return value;
}

void PrintMergeDialogDS::CheckAllRecords() {
    m_checkedRecords.clear();
    for (size_t i = 1; m_data && i <= m_data->records.size(); ++i) m_checkedRecords.insert(int(i));
    NotifyPropertyChanged(L"CheckedRecords,CheckedRecordsAvailable");
}

void PrintMergeDialogDS::LoadInto(PrintMergeData& copy) {
    const int loaded = copy.sourceKind == kMergeSourceOdbc ? LoadOdbcTable(copy) : LoadMergeDataFile(copy);
    // Duplicate names are reported before the loaded count is looked at, so the warning also shows
    // if the loader returned 0. Both early returns leave the current fields and records in place.
    if (!copy.namesUnique) {
        Framework::MessageBoxW::Show(Text(kDuplicateColumnsText), Text(kDuplicateColumnsCaption), MB_ICONWARNING,
                                     WarningNames::PrintMergeImportData);
        return;
    }
    if (!loaded) return;
    // Assign appends fields and records, so the old ones must go first. The checks are renewed
    // afterwards because the old numbers referred to the replaced rows.
    m_data->ClearFieldsAndRecords();
    m_data->Assign(copy);
    m_multiView.Build(true);
    m_singleView.Build(true);
    CheckAllRecords();
    OnGoToFirstRecord();
}

void PrintMergeDialogDS::OnLoadDataFile() {
    if (!m_data) return;
    m_data->sourceKind = kMergeSourceFile;
    QvoString path = FileTitle(m_data->source);
    if (!Framework::FileDialog::AskOpenFile(Text(kFileFilter), path)) return;
    if (!m_data->fields.empty() &&
        !Confirmed(WarningNames::PrintMergeImportFile, kReplaceWithFileText, kReplaceWithFileCaption))
        return;
    PrintMergeData copy;
    // Assign carries over sourceKind, set above, and the save settings; the fields and records it
    // copies are dropped again so that the loader starts from an empty table.
    copy.Assign(*m_data);
    copy.ClearFieldsAndRecords();
    copy.source = path;
    LoadInto(copy);
}

void PrintMergeDialogDS::OnLoadODBC() {
    // The manager goes into the current table first; the copy made below shares it through Assign,
    // which gives LoadOdbcTable its connection.
    if (!m_data || !AcquireOdbcManager(*m_data)) return;
    CODBCManager& manager = *m_data->odbcManager;
    if (!manager.Open()) return;
    CPrintMergeSelectODBCTableDlg dialog(manager);
    if (!dialog.DoModal()) return;
    std::vector<QvoString> tables;
    // The dialog returns an index, so the names are listed again and the index is checked against
    // this new list before use.
    if (!manager.ListTables(tables) || dialog.SelectedIndex() < 0 || size_t(dialog.SelectedIndex()) >= tables.size())
        return;
    if (!m_data->fields.empty() &&
        !Confirmed(WarningNames::PrintMergeLoadFromOdbc, kReplaceWithTableText, kReplaceWithTableCaption))
        return;
    PrintMergeData copy;
    copy.Assign(*m_data);
    copy.ClearFieldsAndRecords();
    copy.sourceKind = kMergeSourceOdbc;
    copy.source = tables[size_t(dialog.SelectedIndex())];
    LoadInto(copy);
}

void PrintMergeDialogDS::OnSaveDataFile() {
    if (!m_data) return;
    QvoString path = FileTitle(m_data->savePath);
    if (!Framework::FileDialog::AskSaveFile(Text(kFileFilter), path)) return;
    // Without a filter box headless, the chosen name's extension picks the format.
    const QvoString extension = SystemIO::Path::GetExtension(path).ToLower();
    // A name without an extension gets one from the last format: people with kMergeSaveCsv becomes
    // people.csv. An extension other than the three below leaves both name and format as they
    // were.
    uint32_t format = m_data->saveFormat;
    if (extension == L".rtf") format = kMergeSaveRtf;
    else if (extension == L".txt") format = kMergeSaveText;
    else if (extension == L".csv") format = kMergeSaveCsv;
    else if (extension.empty()) path += format == kMergeSaveRtf ? L".rtf" : format == kMergeSaveCsv ? L".csv" : L".txt";
    m_data->saveFormat = format;
    m_data->savePath = path;
    if (format == kMergeSaveRtf) WriteRtfMergeFile(*m_data);
    else if (format == kMergeSaveCsv) WriteCsvMergeFile(*m_data);
    else WriteTextMergeFile(*m_data);
}

void PrintMergeDialogDS::OnAddColumnDialog() {
    AddColumnDialogDS* add = FindFrameworkDataSource<AddColumnDialogDS>();
    if (!m_data || !add) return;
    add->Prepare(m_data);
    Framework::ModalDialog::Run(kAddColumnDialog, add);
    if (add->IsCancelled()) return;
    // AddField appends, so the new column is taken to be the last field. Records are added before
    // filling, since FillNumericField only writes to records that exist.
    const int field = int(m_data->fields.size()) - 1;
    EnsureRecordsForNumericField(field);
    FillNumericField(field);
    m_currentView->Build(true);
}

void PrintMergeDialogDS::OnConfigureColumns() {
    ConfigureColumnsDialogDS* configure = FindFrameworkDataSource<ConfigureColumnsDialogDS>();
    if (!m_data || !configure) return;
    configure->Prepare(m_data);
    Framework::ModalDialog::Run(kConfigureColumnsDialog, configure);
}

void PrintMergeDialogDS::AddRecords(int count) {
    if (!m_data) return;
    for (int n = 0; n < count; ++n) {
        if (m_data->AddRecord(std::vector<QvoString>(m_data->fields.size())) < 0) return;
        // Each new record becomes the current one and starts checked. Its index then decides the
        // values of the numeric fields, while text fields stay empty.
        m_data->currentRecord = uint32_t(m_data->records.size() - 1);
        m_checkedRecords.insert(int(m_data->currentRecord) + 1);
        QvoString text;
        for (size_t f = 0; f < m_data->fields.size(); ++f) {
            if (!m_data->fields[f].numeric) continue;
            FormatNumericFieldValue(m_data->fields[f].format,
                                    ComputeNumericFieldValue(m_data->fields[f], int(m_data->currentRecord)), text);
            m_data->SetFieldValue(int(m_data->currentRecord), int(f), text);
        }
    }
}

void PrintMergeDialogDS::FillNumericField(int field) {
    // The leading :: reaches the free function; without it the member of the same name would be
    // found and the two arguments would not fit.
    if (m_data) ::FillNumericField(*m_data, field);
}

void PrintMergeDialogDS::EnsureRecordsForNumericField(int field) {
    if (!m_data || field < 0 || size_t(field) >= m_data->fields.size()) return;
    const PrintMergeField& column = m_data->fields[size_t(field)];
    // Text columns and columns that count up without bound need no particular number of records;
    // only a cycle has a length to cover.
    if (!column.numeric || column.increment) return;
    const int64_t needed = CyclingFieldRecordCount(column);
    const int64_t rows = m_multiView.RowCount();
    if (rows >= needed) return;
    // A cycle longer than a merge table may be is refused whole.
    if (needed > int64_t(kMaxMergeRecords)) {
        // The column itself stays: OnAddColumnDialog still fills the records that exist.
        Framework::MessageBoxW::Show(Text(kTooManyRecordsText), QvoString(), MB_ICONWARNING);
        return;
    }
    // Only the shortfall is added: a cycle from 1 to 5 over 2 rows adds 3 records.
    AddRecords(int(needed - rows));
    m_multiView.Build(false);
    OnGoToLastRecord();
}

void PrintMergeDialogDS::OnAddRecord() {
    AddRecords(1);
    m_multiView.Build(false);
    OnGoToLastRecord();
}

void PrintMergeDialogDS::OnDeleteRecord() {
    const WXmlNode selected = m_multiView.Selected();
    if (!selected) return;
    // The number is read before the deletion, while the row is still there to give it.
    const int number = RecordOf(selected);
    if (!m_multiView.DeleteCurrentRecord()) return;
    std::set<int> renumbered;
    // Records after the deleted one move up, so their checks follow: deleting 3 turns 1, 3, 5 into
    // 1, 4.
    for (int checked : m_checkedRecords)
        if (checked != number) renumbered.insert(checked > number ? checked - 1 : checked);
    m_checkedRecords = std::move(renumbered);
    m_currentRecordNumber = uint32_t(std::max(number - 1, 1));
    m_multiView.Build(false);
    m_singleView.Build(false);
}

void PrintMergeDialogDS::OnSwitchRecordView() {
    m_multiRecordView = m_multiRecordView ? 0 : 1;
    // The cast gives both branches the shared base pointer type. The pointer and m_multiRecordView
    // must change together, as some methods test the flag and others use the pointer.
    m_currentView = m_multiRecordView ? static_cast<PrintMergeRecordData*>(&m_multiView) : &m_singleView;
    m_currentView->Build(true);
    NotifyPropertyChanged(L"IsMultiRecordsViewMode,RecordViewCaption");
}

void PrintMergeDialogDS::OnGoToRecord() {
    if (m_multiView.SelectRecordNumber(int(m_currentRecordNumber))) m_singleView.Build(false);
}

void PrintMergeDialogDS::SelectedRowChanged() {
    m_currentRecordNumber = uint32_t(RecordOf(m_multiView.Selected()));
    m_singleView.Build(false);
}

void PrintMergeDialogDS::OnGoToPrevRecord() {
    if (m_currentRecordNumber == 0) return;
    if (m_multiView.SelectRow(m_multiView.RowBefore(m_multiView.Selected()))) SelectedRowChanged();
}

void PrintMergeDialogDS::OnGoToNextRecord() {
    if (m_currentRecordNumber > uint32_t(m_multiView.RowCount())) return;
    if (m_multiView.SelectRow(m_multiView.RowAfter(m_multiView.Selected()))) SelectedRowChanged();
}

void PrintMergeDialogDS::OnGoToFirstRecord() {
    if (!m_multiView.SelectFirstRow()) return;
    m_currentRecordNumber = 1;
    m_singleView.Build(false);
}

void PrintMergeDialogDS::OnGoToLastRecord() {
    if (!m_multiView.SelectRow(m_multiView.LastRow())) return;
    // Records are numbered from 1 without gaps, so the row count is also the last record's number.
    m_currentRecordNumber = uint32_t(m_multiView.RowCount());
    m_singleView.Build(false);
}

void PrintMergeDialogDS::OnFinish() {
    m_finished = 1;
    Framework::ModalDialog::End(kDialog, true);
}

void PrintMergeDialogDS::ListEditOk() {
    if (!m_currentView->editing) return;
    // The flag is cleared before the notification so that listeners reading ListEditing see the
    // edit as ended.
    m_currentView->editing = 0;
    NotifyPropertyChanged(L"ListEditing");
    if (m_data) m_currentView->SetValue(int(m_data->currentRecord), m_currentView->GetEditColumn(), m_currentView->editText);
}

void PrintMergeDialogDS::ListEditCancel() {
    if (!m_currentView->editing) return;
    // Cancelling leaves the table untouched, because editText is not passed to SetValue.
    m_currentView->editing = 0;
    NotifyPropertyChanged(L"ListEditing");
}
