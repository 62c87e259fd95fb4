/*
 * Keeps two grids as XML items: a row per record, or a row per field of the current record. Build
 * discards the old items and makes columns, editors and rows anew from the table; rows get fresh
 * ids, so a row node from before a Build no longer matches. SelectRow finds a row by id and, in
 * the multi-record grid, moves the table's currentRecord, which the single-record Build reads.
 * SetValue changes both the items and the table, then announces the properties.
 */
#include "AppFunctionalCore/PrintMerge/PrintMergeRecordViews.h"

#include <atomic>
#include <cstdlib>

#include "AppFunctionalCore/PrintMerge/PrintMergeConstants.h"
#include "Binding/DataSourceImpl.h"

namespace {

constexpr const wchar_t* kEditableEditor = L"b997b902-b795-43ae-8324-c1e6ac4cf146";
constexpr const wchar_t* kNoEditor = L"{00000000-0000-0000-0000-000000000000}";

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A row's own attributes, which no column may take.
bool IsRowAttribute(const QvoString& name) {
    for (const wchar_t* own : {L"guid", L"text", L"type", L"Record", L"RowIndex"})
        if (name == own) return true;
    return false;
}

// Each row item gets an id of its own, by which the selection finds it.
QvoString NewRowId() {
    // Atomic, so threads adding rows at once still draw different numbers; ids do not repeat
    // across the two grids.
    static std::atomic<unsigned long long> next{1};
    return QvoString::Format(L"{7E5A0000-0000-4000-8000-%012llX}", next++);
}

int Number(const WXmlNode& node, const wchar_t* attribute) {
    const std::string text = node.GetAttribute(attribute).ToUtf8();
    return int(std::strtoul(text.c_str(), nullptr, 10));
}

}  // namespace

// "Order_No" comes back unchanged, "Record" becomes "_Record" because rows use that name
// themselves, and "First Name" becomes "_First_20_Name".
QvoString SafeAttributeName(const QvoString& name) {
    bool plain = !name.empty() && IsAsciiLetter(name[0]) && !IsRowAttribute(name);
    for (wchar_t c : name.view()) plain = plain && (IsAsciiLetter(c) || IsAsciiDigit(c) || c == L'_');
    if (plain) return name;
    QvoString safe = L"_";
    for (wchar_t c : name.view()) {
        // An underscore is escaped here as well, as "_5f_"; otherwise "1 " and "1_20_" would both
        // become "_1_20_".
        if (IsAsciiLetter(c) || IsAsciiDigit(c))
            safe += c;
        else
            safe += QvoString::Format(L"_%02x_", unsigned(c));
    }
    return safe;
}

// Adds three containers of its own under the root, so two views on one document keep their items
// apart.
PrintMergeRecordData::PrintMergeRecordData(WXmlDoc& document) {
    WXmlNode root = document.GetRootElement();
    m_columns = root.AppendChild(L"ColumnsContainer");
    m_rows = root.AppendChild(L"RecordsContainer");
    m_editors = root.AppendChild(L"EditorsContainer");
}

// The containers stay and only their items go. Callers reset m_selected first, since it may refer
// to a removed row.
void PrintMergeRecordData::ClearItems() {
    for (const WXmlNode& row : Rows()) m_rows.RemoveChild(row);
    for (const WXmlNode& column : m_columns.GetChildren(L"itemData")) m_columns.RemoveChild(column);
    for (const WXmlNode& editor : m_editors.GetChildren(L"editorData")) m_editors.RemoveChild(editor);
}

void PrintMergeRecordData::Clear() {
    m_selected = WXmlNode();
    ClearItems();
    editColumn = -1;
    m_data = nullptr;
}

void PrintMergeRecordData::Announce(const wchar_t* names) const {
    if (m_owner) m_owner->NotifyPropertyChanged(names);
}

// Column and editor are added together, so the n-th editor belongs to the n-th column. The xpath
// must use the same SafeAttributeName as the code that fills the rows.
void PrintMergeRecordData::AddColumn(const QvoString& name, bool editable, const QvoString& length) {
    WXmlNode column = m_columns.AppendChild(L"itemData");
    column.SetAttribute(L"text", name);
    column.SetAttribute(L"xpath", L"@" + SafeAttributeName(name));
    if (!length.empty()) column.SetAttribute(L"length", length);
    WXmlNode editor = m_editors.AppendChild(L"editorData");
    editor.SetAttribute(L"editor", editable ? kEditableEditor : kNoEditor);
    editor.SetAttribute(L"doesKillFocusCommit", L"true");
}

WXmlNode PrintMergeRecordData::AddRow() {
    WXmlNode row = m_rows.AppendChild(L"itemData");
    row.SetAttribute(L"guid", NewRowId());
    return row;
}

// Matches by guid among this view's own rows, so a row of the other view or from before a rebuild
// is refused and the selection stays as it was.
bool PrintMergeRecordData::SelectRow(const WXmlNode& row) {
    if (!row || Rows().empty()) return false;
    const QvoString id = row.GetAttribute(L"guid");
    WXmlNode found = m_rows.SelectSingleNode(L"itemData[@guid=$id]", {{L"id", id}});
    if (!found) return false;
    m_selected = found;
    Announce(L"SelectedRecord,GoToRecordIndex,EnablePrevButtons,EnableNextButtons");
    return true;
}

// The number counts from 1. Single-record rows carry no Record attribute, so there this returns
// false; in the multi-record view the virtual SelectRow also moves the current record.
bool PrintMergeRecordData::SelectRecordNumber(int number) {
    for (const WXmlNode& row : Rows())
        if (Number(row, L"Record") == number && row.HasAttribute(L"Record")) return SelectRow(row);
    return false;
}

bool PrintMergeRecordData::SelectFirstRow() {
    const std::vector<WXmlNode> rows = Rows();
    return !rows.empty() && SelectRow(rows.front());
}

// Remembers the row last passed and returns it on reaching the given one. The first row, an
// unknown row and an empty node give an empty node.
WXmlNode PrintMergeRecordData::RowBefore(const WXmlNode& row) const {
    WXmlNode previous;
    for (const WXmlNode& candidate : Rows()) {
        if (row && candidate.GetAttribute(L"guid") == row.GetAttribute(L"guid")) return previous;
        previous = candidate;
    }
    return WXmlNode();
}

WXmlNode PrintMergeRecordData::RowAfter(const WXmlNode& row) const {
    bool found = false;
    for (const WXmlNode& candidate : Rows()) {
        if (found) return candidate;
        found = row && candidate.GetAttribute(L"guid") == row.GetAttribute(L"guid");
    }
    return WXmlNode();
}

WXmlNode PrintMergeRecordData::LastRow() const {
    const std::vector<WXmlNode> rows = Rows();
    return rows.empty() ? WXmlNode() : rows.back();
}

bool PrintMergeMultiRecordData::SelectRow(const WXmlNode& row) {
    if (!PrintMergeRecordData::SelectRow(row)) return false;
    if (m_data) {
        const int number = Number(m_selected, L"Record");
        const int count = int(m_data->records.size());
        // Record numbers start at 1 and currentRecord at 0: row 3 of 5 stores 2. A number outside
        // the table falls back to the last record, and an empty table gives 0, since -1 would wrap
        // in uint32_t.
        m_data->currentRecord = uint32_t((number - 1 < 0 || number - 1 >= count) ? std::max(count - 1, 0) : number - 1);
    }
    return true;
}

void PrintMergeMultiRecordData::Build(bool withHeader) {
    m_selected = WXmlNode();
    ClearItems();
    if (!m_data) return;
    const size_t fieldCount = m_data->fields.size();
    if (fieldCount) {
        AddColumn(L"Record", false, L"100");
        for (const PrintMergeField& field : m_data->fields) AddColumn(field.name, true, fieldCount >= 5 ? L"100" : L"");
    }
    QvoString value;
    for (size_t r = 0; r < m_data->records.size(); ++r) {
        WXmlNode row = AddRow();
        row.SetAttribute(L"Record", QvoString::Format(L"%d", int(r) + 1));
        for (size_t f = 0; f < fieldCount; ++f) {
            m_data->GetFieldValue(int(r), int(f), value);
            row.SetAttribute(SafeAttributeName(m_data->fields[f].name), value);
        }
    }
    // ClearItems removed the selected row, so it is found again from the table's index:
    // currentRecord 2 selects row 3.
    SelectRecordNumber(int(m_data->currentRecord) + 1);
    Announce(withHeader ? L"ItemEditors,RecordList,NumColumns,NumRecords,CheckedRecords,CheckedRecordsAvailable,"
                          L"EnablePrevButtons,EnableNextButtons,ColumnListHeader"
                        : L"ItemEditors,RecordList,NumColumns,NumRecords,CheckedRecords,CheckedRecordsAvailable,"
                          L"EnablePrevButtons,EnableNextButtons");
}

// record counts from 0 and is matched as record + 1. A selected row is expected to be the edited
// record's, because its cell supplies the old text and receives the new one.
void PrintMergeMultiRecordData::SetValue(int record, int field, const QvoString& text) {
    if (!m_data || field < 0 || size_t(field) >= m_data->fields.size()) return;
    QvoString present;
    m_data->GetFieldValue(record, field, present);
    if (present == text) return;
    const QvoString attribute = SafeAttributeName(m_data->fields[field].name);
    const QvoString old = m_selected ? m_selected.GetAttribute(attribute) : present;
    // The old value is bound as a variable: cell texts are never part of the query.
    WXmlNode row = m_rows.SelectSingleNode(L".//itemData[@Record=$record][@" + attribute + L"=$old]",
                                           {{L"record", QvoString::Format(L"%d", record + 1)}, {L"old", old}});
    if (row) row.SetAttribute(attribute, text);
    if (m_selected) m_selected.SetAttribute(attribute, text);
    m_data->SetFieldValue(record, field, text);
    Announce(L"RecordList,SelectedRecord");
}

// The rows still show the deleted record until the caller runs Build, so the numbers read here are
// those of the old rows.
bool PrintMergeMultiRecordData::DeleteCurrentRecord() {
    if (!m_data || m_data->records.empty() || !m_selected) return false;
    const WXmlNode before = RowBefore(m_selected);
    const int beforeNumber = before ? Number(before, L"Record") : 0;
    m_data->DeleteRecord(int(m_data->currentRecord));
    // If the last of 5 records went, index 4 equals the new count of 4 and steps back to 3.
    if (m_data->currentRecord == m_data->records.size() && m_data->currentRecord != 0) --m_data->currentRecord;
    // SelectRow sets currentRecord again: with record 4 deleted, row 3 is selected and the index
    // becomes 2. With no row before, the old first row is taken and the index becomes 0.
    if (!(before && SelectRecordNumber(beforeNumber))) SelectFirstRow();
    Announce(L"RecordList,NumRecords,GoToRecordIndex");
    return true;
}

// Rows are fields here, so the selected row's RowIndex is the field number; no selection means
// field 0.
int PrintMergeSingleRecordData::GetEditColumn() const { return m_selected ? Number(m_selected, L"RowIndex") : 0; }

void PrintMergeSingleRecordData::Build(bool withHeader) {
    // The selection stays on the same field; its old row goes with the rest.
    const QvoString selectedIndex = m_selected ? m_selected.GetAttribute(L"RowIndex") : QvoString();
    m_selected = WXmlNode();
    ClearItems();
    AddColumn(PrintMergeConstants::FieldName, false, L"");
    AddColumn(PrintMergeConstants::FieldData, true, L"");
    const QvoString nameAttribute = SafeAttributeName(PrintMergeConstants::FieldName);
    const QvoString dataAttribute = SafeAttributeName(PrintMergeConstants::FieldData);
    if (m_data && !m_data->records.empty()) {
        QvoString value;
        for (size_t f = 0; f < m_data->fields.size(); ++f) {
            WXmlNode row = AddRow();
            row.SetAttribute(nameAttribute, m_data->fields[f].name);
            m_data->GetFieldValue(int(m_data->currentRecord), int(f), value);
            row.SetAttribute(dataAttribute, value);
            row.SetAttribute(L"RowIndex", QvoString::Format(L"%d", int(f)));
        }
    }
    // A field that has since gone matches no row, which leaves the selection empty.
    if (!selectedIndex.empty())
        m_selected = m_rows.SelectSingleNode(L"itemData[@RowIndex=$index]", {{L"index", selectedIndex}});
    Announce(withHeader ? L"ItemEditors,RecordList,SelectedRecord,NumRecords,EnablePrevButtons,EnableNextButtons,"
                          L"ColumnListHeader"
                        : L"ItemEditors,RecordList,SelectedRecord,NumRecords,EnablePrevButtons,EnableNextButtons");
}

// These rows carry no record number, so the field's name and old text pick the row, and record
// serves the table only. A selected row is expected to be the edited field's.
void PrintMergeSingleRecordData::SetValue(int record, int field, const QvoString& text) {
    if (!m_data || field < 0 || size_t(field) >= m_data->fields.size()) return;
    QvoString present;
    m_data->GetFieldValue(record, field, present);
    if (present == text) return;
    const QvoString nameAttribute = SafeAttributeName(PrintMergeConstants::FieldName);
    const QvoString dataAttribute = SafeAttributeName(PrintMergeConstants::FieldData);
    const QvoString old = m_selected ? m_selected.GetAttribute(dataAttribute) : present;
    WXmlNode row = m_rows.SelectSingleNode(
        L".//itemData[@" + nameAttribute + L"=$name][@" + dataAttribute + L"=$old]",
        {{L"name", m_data->fields[field].name}, {L"old", old}});
    if (row) row.SetAttribute(dataAttribute, text);
    if (m_selected) m_selected.SetAttribute(dataAttribute, text);
    m_data->SetFieldValue(record, field, text);
    Announce(L"RecordList,SelectedRecord");
}
