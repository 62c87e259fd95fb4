/*
 * Backs the dialogs that add, edit, list and delete the columns of a print-merge table. Each data
 * source registers its properties and commands in a post-construct callback, receives the table
 * pointer before its dialog runs, and changes the table only from a command handler. The add and
 * edit sources share their numeric options through a template base, and the column list opens the
 * edit dialog itself with the current column's values. For adding and editing, cancelled starts at
 * 1 and drops to 0 once the change is stored, which is how the outcome is told.
 */
#include "AppFunctionalCore/PrintMerge/ColumnDialogs.h"

#include <cstdlib>

#include "AppFrameWork/Registrations/WarningNames.h"
#include "AppFunctionalCore/PrintMerge/PrintMergeConstants.h"
#include "AppFunctionalCore/PrintMerge/PrintMergeDialogDS.h"
#include "Framework/IAppFramework.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"

namespace {

constexpr const wchar_t* kDeleteColumnText = L"17152339-3c0a-4580-9b40-eff3330e40b9";
constexpr const wchar_t* kDeleteColumnCaption = L"61adb647-d7e2-49d7-ae43-f8362aee0e13";

// The position is the format index kept in a field: 0 is the plain number, 1 to 5 add leading
// zeros, 6 to 11 add one to six decimals. Index 2 is 00X and index 7 is X.00. Reordering the
// captions would change the meaning of indexes already stored.
const wchar_t* const kFormatCaptions[] = {L"X",    L"0X",    L"00X",    L"000X",    L"0000X",    L"00000X",
                                          L"X.0",  L"X.00",  L"X.000",  L"X.0000",  L"X.00000",  L"X.000000"};

}  // namespace

ColumnDialogList::ColumnDialogList() : m_document(WXmlDoc::FromText(L"<list/>")) {
    m_list = m_document.GetRootElement().AppendChild(L"container");
}

void ColumnDialogList::Clear() {
    for (const WXmlNode& item : m_list.GetChildren(L"itemData")) m_list.RemoveChild(item);
}

void ColumnDialogList::Add(const QvoString& text, int id) {
    WXmlNode item = m_list.AppendChild(L"itemData");
    item.SetAttribute(L"text", text);
    item.SetAttribute(L"id", QvoString::Format(L"%d", id));
}

// The id is looked up in the decimal form Add writes. An unknown id still yields an item, so
// callers need no null check.
WXmlNode ColumnDialogList::Item(int id) const {
    WXmlNode item = m_list.SelectSingleNode(L"itemData[@id=$id]", {{L"id", QvoString::Format(L"%d", id)}});
    if (item) return item;
    // An empty item, outside the list.
    static const WXmlDoc empty = WXmlDoc::FromText(L"<itemData/>");
    return empty.GetRootElement();
}

// Because strtol stops at the first character it cannot use, text without a leading number gives 0
// and 12abc gives 12.
int ColumnDialogList::IdOf(const WXmlNode& item) {
    const std::string text = item.GetAttribute(L"id").ToUtf8();
    return int(std::strtol(text.c_str(), nullptr, 10));
}

template <typename T>
NumericFieldOptionsDS<T>::NumericFieldOptionsDS() {
    // The 12 equals the number of captions and the limit in SetNumericFormatItem; the three must
    // change together.
    for (int i = 0; i < 12; ++i) formats.Add(kFormatCaptions[i], i);
}

template <typename T>
void NumericFieldOptionsDS<T>::RegisterShared(T* self) {
    auto& table = this->Table();
    using Self = NumericFieldOptionsDS<T>;
    // The getters and setters belong to the template, not to T, so the object is registered
    // through a base pointer of the matching type.
    Self* base = self;
    AddMemberProperty(table, base, L"ColumnName", &Self::GetColumnName, &Self::SetColumnName);
    AddMemberProperty(table, base, L"NumericFormatList", &Self::GetNumericFormatList);
    AddMemberProperty(table, base, L"NumericFormatItem", &Self::GetNumericFormatItem, &Self::SetNumericFormatItem);
    AddMemberProperty(table, base, L"IncrementNumericField", &Self::GetIncrementNumericField,
                      &Self::SetIncrementNumericField);
    AddMemberProperty(table, base, L"StartingValue", &Self::GetStartingValue, &Self::SetStartingValue);
    AddMemberProperty(table, base, L"EndingValue", &Self::GetEndingValue, &Self::SetEndingValue);
    AddMemberProperty(table, base, L"IncrementMinValue", &Self::GetIncrementMinValue);
    AddMemberProperty(table, base, L"IncrementMaxValue", &Self::GetIncrementMaxValue);
    AddMemberProperty(table, base, L"ColumnNameWarnVisible", &Self::GetColumnNameWarnVisible);
}

// A new name also withdraws the name warning, hence the second notification.
template <typename T>
void NumericFieldOptionsDS<T>::SetColumnName(const QvoString& name) {
    columnName = name;
    nameWarning = 0;
    this->NotifyPropertyChanged(L"ColumnName");
    this->NotifyPropertyChanged(L"ColumnNameWarnVisible");
}

template <typename T>
void NumericFieldOptionsDS<T>::SetNumericFormatItem(const WXmlNode& item) {
    // An id outside the list falls back to the first format: 11 is kept, 12 and -1 become 0.
    const int id = ColumnDialogList::IdOf(item);
    formatIndex = uint32_t(id >= 0 && id < 12 ? id : 0);
    this->NotifyPropertyChanged(L"NumericFormatItem");
}

template <typename T>
void NumericFieldOptionsDS<T>::SetIncrementNumericField(const int& value) {
    increment = value ? 1 : 0;
    this->NotifyPropertyChanged(L"IncrementNumericField");
}

template <typename T>
void NumericFieldOptionsDS<T>::SetStartingValue(const double& value) {
    start = value;
    this->NotifyPropertyChanged(L"StartingValue");
}

template <typename T>
void NumericFieldOptionsDS<T>::SetEndingValue(const double& value) {
    end = value;
    this->NotifyPropertyChanged(L"EndingValue");
}

// The flag holds until the name changes, the command runs again or the dialog is prepared anew.
template <typename T>
void NumericFieldOptionsDS<T>::ShowNameWarning() {
    nameWarning = 1;
    this->NotifyPropertyChanged(L"ColumnNameWarnVisible");
}

// The member definitions are in this source file, so both uses are instantiated here for other
// files to link against. A further data source on this template needs its own line.
template class NumericFieldOptionsDS<AddColumnDialogDS>;
template class NumericFieldOptionsDS<EditColumnDialogDS>;

AddColumnDialogDS::AddColumnDialogDS() {
    AddPostConstructCallback([this] {
        using Self = AddColumnDialogDS;
        RegisterShared(this);
        auto& table = Table();
        AddMemberProperty(table, this, L"ActiveColumnType", &Self::GetActiveColumnType, &Self::SetActiveColumnType);
        AddMemberProperty(table, this, L"NumericOptionsVisible", &Self::GetNumericOptionsVisible);
        DataSourcePropertyTable::RegisterCommand(table, L"OnAdd", this, &Self::OnAdd);
    });
}

// Assigns the members directly, without notifications, so it belongs before the dialog is shown.
// Leaving the dialog without a successful OnAdd keeps cancelled at 1.
void AddColumnDialogDS::Prepare(PrintMergeData* table) {
    data = table;
    cancelled = 1;
    columnName.Empty();
    increment = 1;
    formatIndex = 0;
    start = 0;
    end = 0;
    columnType = 0;
    nameWarning = 0;
}

// An index past the end of the type list reads as the first type.
QvoString AddColumnDialogDS::GetActiveColumnType() {
    return PrintMergeConstants::FieldTypes[columnType < PrintMergeConstants::FieldTypes.size() ? columnType : 0];
}

void AddColumnDialogDS::SetActiveColumnType(const QvoString& name) {
    // A name the list lacks keeps the type as it is.
    for (size_t i = 0; i < PrintMergeConstants::FieldTypes.size(); ++i)
        if (PrintMergeConstants::FieldTypes[i] == name) columnType = uint32_t(i);
    // The type bears on whether the numeric options are visible, so both properties are announced,
    // in one comma-separated string.
    NotifyPropertyChanged(L"ActiveColumnType,NumericOptionsVisible");
}

void AddColumnDialogDS::OnAdd() {
    nameWarning = 0;
    if (!data) return;
    if (!data->IsFieldNameUnique(columnName)) {
        ShowNameWarning();
        return;
    }
    // Only type 1 carries the numeric settings. With start 5 and end 50 entered and another type
    // then chosen, AddField gets 0 and 0, not the leftover numbers.
    if (columnType == 1)
        data->AddField(columnName, 1, increment, start, end, formatIndex);
    else
        data->AddField(columnName, 0, 1, 0, 0, 0);
    // Set before the dialog ends, so the code that ran it finds the outcome ready.
    cancelled = 0;
    Framework::ModalDialog::End(kDialog, true);
}

EditColumnDialogDS::EditColumnDialogDS() {
    AddPostConstructCallback([this] {
        using Self = EditColumnDialogDS;
        RegisterShared(this);
        auto& table = Table();
        AddMemberProperty(table, this, L"NumericOptionsVisible", &Self::GetNumericOptionsVisible);
        DataSourcePropertyTable::RegisterCommand(table, L"OnSave", this, &Self::OnSave);
    });
}

// Gives 0 without a table or for an index outside it. The test for a negative index comes before
// the cast to size_t, which would turn -1 into a huge number.
int EditColumnDialogDS::GetNumericOptionsVisible() {
    return data && columnIndex >= 0 && size_t(columnIndex) < data->fields.size() && data->fields[size_t(columnIndex)].numeric
               ? 1
               : 0;
}

void EditColumnDialogDS::OnSave() {
    nameWarning = 0;
    if (!data || columnIndex < 0 || size_t(columnIndex) >= data->fields.size()) return;
    PrintMergeField& field = data->fields[size_t(columnIndex)];
    // An unchanged name skips the uniqueness test, since the field itself already bears it in the
    // table.
    if (columnName != field.name && !data->IsFieldNameUnique(columnName)) {
        ShowNameWarning();
        return;
    }
    // The edits go into a copy, so the comparisons below still see the old values; the field is
    // replaced in one assignment at the end.
    PrintMergeField copy = field;
    copy.name = columnName;
    // OnEdit reads settingsChanged after the dialog to decide whether the column must be filled
    // again.
    if (start != field.startValue || end != field.endValue || increment != field.increment ||
        formatIndex != field.format)
        settingsChanged = 1;
    if (field.numeric) {
        copy.startValue = start;
        copy.endValue = end;
        copy.increment = increment;
        copy.format = formatIndex;
    }
    // The copy takes new numeric settings only for a numeric field. There, raising the end from 10
    // to 20 gives 1; a rename alone gives 0.
    copy.changed = (copy.numeric != field.numeric || copy.increment != field.increment ||
                    copy.startValue != field.startValue || copy.endValue != field.endValue || copy.format != field.format)
                       ? 1
                       : 0;
    field = copy;
    cancelled = 0;
    Framework::ModalDialog::End(kDialog, true);
}

ConfigureColumnsDialogDS::ConfigureColumnsDialogDS() {
    AddPostConstructCallback([this] {
        using Self = ConfigureColumnsDialogDS;
        auto& table = Table();
        AddMemberProperty(table, this, L"ColumnList", &Self::GetColumnList);
        AddMemberProperty(table, this, L"CurrentColumn", &Self::GetCurrentColumn, &Self::SetCurrentColumn);
        DataSourcePropertyTable::RegisterCommand(table, L"OnDelete", this, &Self::OnDelete);
        DataSourcePropertyTable::RegisterCommand(table, L"OnEdit", this, &Self::OnEdit);
    });
}

void ConfigureColumnsDialogDS::Prepare(PrintMergeData* table) {
    data = table;
    currentColumn = 0;
    RefreshColumnList();
}

// Each item's id is its field's position, so the list must be rebuilt after a deletion: with field
// 1 of three gone, the former field 2 has id 1. Without a table the list is left empty.
void ConfigureColumnsDialogDS::RefreshColumnList() {
    m_columns.Clear();
    for (size_t i = 0; data && i < data->fields.size(); ++i) m_columns.Add(data->fields[i].name, int(i));
    NotifyPropertyChanged(L"ColumnList");
    NotifyPropertyChanged(L"CurrentColumn");
}

void ConfigureColumnsDialogDS::SetCurrentColumn(const WXmlNode& item) {
    currentColumn = ColumnDialogList::IdOf(item);
    NotifyPropertyChanged(L"CurrentColumn");
}

void ConfigureColumnsDialogDS::OnDelete() {
    if (!data || currentColumn < 0 || size_t(currentColumn) >= data->fields.size()) return;
    // The question is put only while its warning is enabled; otherwise the column goes at once. An
    // answer other than yes leaves the table unchanged.
    if (Framework::WarningManager::GetWarningEnabled(WarningNames::PrintMergeDeleteColumn) &&
        Framework::MessageBoxW::Show(Framework::Resources::GetString(kDeleteColumnText),
                                     Framework::Resources::GetString(kDeleteColumnCaption), MB_YESNO | MB_ICONWARNING,
                                     WarningNames::PrintMergeDeleteColumn) != IDYES)
        return;
    data->DeleteField(currentColumn);
    // When the last column goes, the records go too and the dialog is told to end. The steps below
    // still run, so the merge view and the list are brought up to date.
    if (data->fields.empty()) {
        data->ClearFieldsAndRecords();
        Framework::ModalDialog::End(kDialog, true);
    }
    if (PrintMergeDialogDS* merge = PrintMergeDialogDS::Get()) merge->CurrentView().Build(true);
    RefreshColumnList();
    currentColumn = currentColumn > 0 ? currentColumn - 1 : 0;
}

void ConfigureColumnsDialogDS::OnEdit() {
    EditColumnDialogDS* edit = FindFrameworkDataSource<EditColumnDialogDS>();
    if (!edit || !data) return;
    const bool inRange = currentColumn >= 0 && size_t(currentColumn) < data->fields.size();
    // The setter is used instead of an assignment because it also clears a name warning left from
    // an earlier edit. A current column outside the table gives an empty name.
    edit->SetColumnName(inRange ? data->fields[size_t(currentColumn)].name : QvoString());
    edit->columnIndex = currentColumn;
    edit->data = data;
    // Only a completed OnSave resets this, so any other way out of the dialog ends this method at
    // the IsCancelled check.
    edit->cancelled = 1;
    if (inRange && data->fields[size_t(currentColumn)].numeric) {
        const PrintMergeField& field = data->fields[size_t(currentColumn)];
        edit->formatIndex = field.format;
        edit->increment = field.increment;
        edit->start = field.startValue;
        edit->end = field.endValue;
    }
    edit->settingsChanged = 0;
    Framework::ModalDialog::Run(EditColumnDialogDS::kDialog, edit);
    if (edit->IsCancelled()) return;
    if (PrintMergeDialogDS* merge = PrintMergeDialogDS::Get()) {
        // EnsureRecordsForNumericField comes before FillNumericField, so the records are dealt
        // with before values are filled in. Without changed settings both are skipped, and only
        // the view and the list are rebuilt.
        if (edit->settingsChanged) {
            merge->EnsureRecordsForNumericField(currentColumn);
            merge->FillNumericField(currentColumn);
        }
        merge->CurrentView().Build(true);
    }
    RefreshColumnList();
}
