/*
 * Keeps the table behind the grid as two lists: rows of object and level, closed by an objectless
 * total row, and columns of field keys. Build fills both from a selection, and Rebuild repeats
 * that with the top-level objects still in the model. Cell values are read from the document at
 * each call, so row and column indices are what a rebuild makes stale. Clearing and pasting
 * collect their changes first, log them together and then rebuild. Copying goes through records
 * that name objects by static id instead of by row.
 */
#include "objectmanager/DataGrid/ObjectDataSheet.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <optional>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValueMaps.h"
#include "DocEngine/ObjectDataValues.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/UserData.h"
#include "DocUtil/FormatTable.h"
#include "DocUtil/NumberFormat.h"
#include "ResourceLib/Resources.h"
#include "objectmanager/DataGrid/DataGridPreferences.h"

namespace {

constexpr const wchar_t* kTotalRowTitle = L"cdbc4c15-45e5-4b73-8ad8-f4510b29bf4e";
constexpr size_t kLongestPastedValue = 4096;
constexpr int kDefaultColumnWidth = 16;

// The whole text must be a number, though blanks may follow it: "12.5 " passes, while "12 cm"
// fails because the scan stops at the "c".
bool IsNumberText(const QvoString& text) {
    const std::wstring s(text.view());
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    std::wcstod(s.c_str(), &end);
    while (end && *end == L' ') ++end;
    return end && *end == L'\0';
}

QvoString Indent(int level) { return QvoString(std::wstring(size_t(std::max(level, 0)) * 2, L' ')); }

}  // namespace

// Adds the object and then, depth first, its members, so that members follow their group. With
// depth 1 a group at level 0 lists its members at level 1, and a group among those is listed but
// not opened. Link groups are left out together with all they hold.
void ObjectDataSheet::AddObject(const WNodeHandle& object, int level, int depth) {
    if (OBJIsLinkGroup(object) || LNKIsLinkGroup(m_document, object)) return;
    m_rows.push_back({object, level});
    if (depth <= level || !OBJIsGroup(object)) return;
    for (const WNodeHandle& child : m_document->GetDrawModel()->GetChildren(object)) AddObject(child, level + 1, depth);
}

void ObjectDataSheet::Build(const std::vector<WNodeHandle>& selection) {
    m_rows.clear();
    m_columns.clear();
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return;
    const int depth = std::clamp(DataGridPrefs::GroupDepth.GetValue(), 0, DataGridPrefs::kMaxGroupDepth);
    // Goes backwards, and TopLevelObjects turns the order round again, so a rebuild keeps the rows
    // in place: the selection A, B, C gives the rows C, B, A and is read back as A, B, C.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        // Objects inside a link group are its parts, not objects of their own.
        bool inLinkGroup = false;
        for (WNodeHandle up = model->GetParent(*it); up && !inLinkGroup; up = model->GetParent(up))
            inLinkGroup = OBJIsLinkGroup(up) || LNKIsLinkGroup(m_document, up);
        if (!inLinkGroup) AddObject(*it, 0, depth);
    }
    // The row without an object is the total row. It is there even for an empty selection, and
    // loops over the rows must test the object before using it.
    m_rows.push_back({});
    USDEnumUserDataFields(m_document, [&](const ObjectDataField& field, size_t) {
        // A field whose name has no key (0) gets no column.
        if (const std::uint16_t key = USDGetFieldNameKey(field.name)) m_columns.push_back(key);
        return true;
    });
}

std::vector<WNodeHandle> ObjectDataSheet::TopLevelObjects() const {
    std::vector<WNodeHandle> objects;
    for (const SheetRow& row : m_rows)
        if (row.object && row.level == 0) objects.push_back(row.object);
    std::reverse(objects.begin(), objects.end());
    return objects;
}

void ObjectDataSheet::Rebuild() {
    // Taken before Build clears the rows they are read from.
    std::vector<WNodeHandle> objects = TopLevelObjects();
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return;
    std::erase_if(objects, [&](const WNodeHandle& n) { return !model->Contains(n); });
    // The model's selection becomes the listed top-level objects again, also when it had been
    // narrowed to the current row.
    model->ReplaceSelection(objects);
    Build(objects);
}

// Checks the column's range and looks up its field. On false the field must not be used: the
// column is out of range or its field is no longer found.
bool ObjectDataSheet::FieldOf(int column, USERDATA& field) const {
    return column >= 0 && column < ColumnCount() && USDGetUserDataFieldInfo(m_document, m_columns[column], field);
}

bool ObjectDataSheet::IsNumeric(int column) const {
    USERDATA field;
    if (!FieldOf(column, field)) return false;
    const int type = FMTGetFormatType(field.GetFormatId());
    // Date fields count as numeric too, so they can show totals and sum groups.
    return type == kFormatNumber || type == kFormatDate;
}

bool ObjectDataSheet::ShowsTotal(int column) const {
    USERDATA field;
    return IsNumeric(column) && FieldOf(column, field) && field.HasFlag(ObjectDataFieldFlags::kShowTotal);
}

QvoString ObjectDataSheet::ColumnTitle(int column) const {
    return column >= 0 && column < ColumnCount() ? USDGetFieldName(m_document, m_columns[column]) : QvoString();
}

QvoString ObjectDataSheet::RowTitle(int row) const {
    if (row < 0 || row >= RowCount()) return {};
    return IsTotalRow(row) ? Framework::Resources::GetString(kTotalRowTitle) : QvoString::Format(L"%d", row + 1);
}

// Row 2 of a column titled "Cost" is named "3: Cost", as row titles count from 1.
QvoString ObjectDataSheet::CellName(int row, int column) const {
    return (RowTitle(row) + L": " + ColumnTitle(column)).Left(8192);
}

SheetCellText ObjectDataSheet::DisplayText(int row, int column) const {
    SheetCellText cell;
    USERDATA field;
    if (row < 0 || row >= RowCount() || !FieldOf(column, field)) return cell;
    const int depth = DataGridPrefs::GroupDepth.GetValue();
    // Bold marks the top-level rows and the total row; it is taken back below for members of
    // groups.
    cell.bold = DataGridPrefs::BoldRows.GetValue() && depth != 0;
    cell.italic = DataGridPrefs::ItalicReadOnly.GetValue();
    const SheetRow& r = m_rows[row];
    if (r.object) {
        if (r.level > 0) cell.bold = false;
        if (field.HasFlag(ObjectDataFieldFlags::kIndentMembers) && r.level > 0) cell.text = Indent(r.level);
        // The preference asks for italics, but an object's cell keeps them only if it cannot be
        // edited. The total row is never editable and keeps them as they are.
        cell.italic = cell.italic && !IsEditable(row, column);
        cell.text += USDGetFormattedUserDataValue(m_document, r.object, m_columns[column]);
        return cell;
    }
    double sum = 0;
    // Without a total for this column the cell stays empty instead of showing 0.
    if (Total(column, sum)) cell.text = FMTFormatDouble(field.GetFormatId(), sum);
    return cell;
}

// Gives the value without the field's display format or the indent, unlike DisplayText. A total of
// 12.5 reads "12.500000".
QvoString ObjectDataSheet::EditText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return {};
    if (const WNodeHandle& object = m_rows[row].object)
        return USDGetUserDataValueAsString(m_document, object, m_columns[column]);
    double sum = 0;
    return Total(column, sum) ? QvoString::Format(L"%f", sum) : QvoString();
}

bool ObjectDataSheet::IsEditable(int row, int column) const {
    USERDATA field;
    if (IsTotalRow(row) || row < 0 || row >= RowCount() || !FieldOf(column, field)) return false;
    // A reserved field, one with a nonzero id, is read-only in each row.
    if (USDGetReservedFieldKeyID(m_document, m_columns[column]) != 0) return false;
    // A group's value is the sum of its members when the field sums groups.
    if (IsNumeric(column) && field.HasFlag(ObjectDataFieldFlags::kSummarizeGroups))
        return m_rows[row].object.GetTreeNodeType() == TREE_OBJECT && !OBJIsGroup(m_rows[row].object);
    return true;
}

bool ObjectDataSheet::StoreText(int row, int column, const QvoString& text) {
    // IsEditable also checks both indices and rules out the total row, so the row can be used
    // below without another test.
    if (!IsEditable(row, column)) return false;
    return USDSaveModifiedFieldValue(m_document, m_columns[column], text.Left(kLongestTypedValue), m_rows[row].object);
}

void ObjectDataSheet::OnCurrentRowChanged(int row) {
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model || row < 0 || row >= RowCount()) return;
    const WNodeHandle& object = m_rows[row].object;
    // The total row, or an object no longer in the model, empties the selection.
    model->ReplaceSelection(object && model->Contains(object) ? std::vector<WNodeHandle>{object} : std::vector<WNodeHandle>{});
}

int ObjectDataSheet::GetColumnWidth(int column) const {
    USERDATA field;
    if (!FieldOf(column, field)) return kDefaultColumnWidth;
    const int width = field.GetColumnWidth();
    // A stored width of 0 means that none was set, so setting a column to 0 brings the default of
    // 16 back.
    return width == 0 ? kDefaultColumnWidth : width;
}

bool ObjectDataSheet::SetColumnWidth(int column, int width) {
    USERDATA field;
    if (!FieldOf(column, field)) return false;
    // A width of 300 is stored as 255.
    const int stored = std::clamp(width, 0, 255);
    // An unchanged width logs no transaction; SetColumnWidths relies on this to tell whether
    // anything happened.
    if (field.GetColumnWidth() == stored) return false;
    field.SetColumnWidth(stored);
    return LogObjectDataFieldDefTransaction(m_document, m_columns[column], m_columns[column], field);
}

bool ObjectDataSheet::SetColumnWidths(int first, int last, int width) {
    if (first == last) return SetColumnWidth(first, width);
    // Groups the columns' transactions so that one undo takes them all back.
    CTransactionGrouper step(m_document ? m_document->GetTransactionMgr() : nullptr);
    if (!step.Start()) return false;
    bool changed = false;
    // The |= evaluates its right side each time, so columns after the first changed one are still
    // set.
    for (int c = first; c <= last; ++c) changed |= SetColumnWidth(c, width);
    if (!changed) return step.Cancel(), false;
    return step.Commit();
}

bool ObjectDataSheet::Total(int column, double& sum) const {
    USERDATA field;
    if (!ShowsTotal(column) || !FieldOf(column, field)) return false;
    const bool summarize = field.HasFlag(ObjectDataFieldFlags::kSummarizeGroups);
    sum = 0;
    for (const SheetRow& row : m_rows) {
        double value = 0;
        // In a field that sums groups, a group's value already holds its members', so only
        // top-level rows count. A group of 2 and 3 gives 5; adding the member rows as well would
        // give 10.
        if (row.object && (!summarize || row.level == 0) &&
            USDGetNodesUserDataFieldValueAsDouble(m_document, row.object, m_columns[column], value))
            sum += value;
    }
    return true;
}

// An object that is not listed gives 0 as well, the same as a top-level one.
int ObjectDataSheet::LevelOf(const WNodeHandle& object) const {
    for (const SheetRow& row : m_rows)
        if (row.object == object) return row.level;
    return 0;
}

// An object's record is its static id alone. The total row's starts with 0 and goes on with the
// ids of the top-level objects, such as {0, 7, 9}; CollectedCellText tells the two apart by that
// first value.
std::vector<std::uint32_t> ObjectDataSheet::RecordOf(int row) const {
    if (const WNodeHandle& object = m_rows[row].object) return {USDGetStaticID(m_document, object)};
    std::vector<std::uint32_t> record{0};
    for (const SheetRow& r : m_rows)
        if (r.object && r.level == 0) record.push_back(USDGetStaticID(m_document, r.object));
    return record;
}

// The result is every touched row crossed with every touched column, not the selected cells alone:
// selecting (0,0) and (1,2) yields two rows and two columns, thus four cells.
bool ObjectDataSheet::CollectSelectedCells(const RleArray2D& selection, CollectedCells& cells) const {
    cells = {};
    std::vector<bool> columnTaken(m_columns.size(), false);
    for (int row = 0; row < RowCount(); ++row) {
        bool rowTaken = false;
        for (int column = 0; column < ColumnCount(); ++column) {
            if (!selection.Lookup(row, column)) continue;
            if (!rowTaken) cells.rows.push_back(RecordOf(row)), rowTaken = true;
            // Columns come in the order in which the row-by-row scan first meets them: with (0,2)
            // and (1,0) selected, column 2 comes before column 0.
            if (!columnTaken[column]) cells.columns.push_back(m_columns[column]), columnTaken[column] = true;
        }
    }
    return !cells.Empty();
}

bool ObjectDataSheet::CollectAllCells(CollectedCells& cells) const {
    cells = {};
    for (int row = 0; row < RowCount(); ++row) cells.rows.push_back(RecordOf(row));
    cells.columns = m_columns;
    return !cells.Empty();
}

QvoString ObjectDataSheet::CollectedCellText(const std::vector<std::uint32_t>& record, std::uint16_t key) const {
    if (record.empty()) return {};
    if (record[0] != 0) {
        // The id is looked up anew, so an object that can no longer be found gives empty text.
        const WNodeHandle object = USDGetSPNode(m_document, record[0]);
        return object ? USDGetUserDataValueAsString(m_document, object, key).Left(4096) : QvoString();
    }
    const auto column = std::find(m_columns.begin(), m_columns.end(), key);
    if (column == m_columns.end() || !ShowsTotal(int(column - m_columns.begin()))) return {};
    double sum = 0;
    // The total is summed from the ids in the record, not from the current rows.
    for (size_t i = 1; i < record.size(); ++i) {
        double value = 0;
        if (USDGetNodesUserDataFieldValueAsDouble(m_document, USDGetSPNode(m_document, record[i]), key, value)) sum += value;
    }
    USERDATA field;
    USDGetUserDataFieldInfo(m_document, key, field);
    return FMTFormatDouble(field.GetFormatId(), sum);
}

// Cells are parted by tabs and each row, the last included, ends in CR LF. ParseTabSeparated reads
// this form back.
QvoString ObjectDataSheet::CopyText(const RleArray2D& selection) const {
    CollectedCells cells;
    if (!CollectSelectedCells(selection, cells)) return {};
    QvoString text;
    for (const std::vector<std::uint32_t>& record : cells.rows) {
        for (size_t c = 0; c < cells.columns.size(); ++c)
            text += (c ? L"\t" : L"") + QuoteTabSeparatedCell(CollectedCellText(record, cells.columns[c]));
        text += L"\r\n";
    }
    return text;
}

bool ObjectDataSheet::ClearCells(const RleArray2D& selection) {
    // Gathers only editable cells that hold a value; nullopt stands for no value.
    std::vector<ObjectDataValueChange> changes;
    for (int row = 0; row < RowCount(); ++row)
        for (int column = 0; column < ColumnCount(); ++column)
            if (m_rows[row].object && selection.Lookup(row, column) && IsEditable(row, column) &&
                ObjectHasFieldValue(m_document, m_rows[row].object, m_columns[column]))
                changes.push_back({m_rows[row].object, ColumnTitle(column), std::nullopt});
    const bool changed = LogObjectDataValuesTransaction(m_document, TransactionKind::kObjectDataClearValues, changes);
    // Runs after the loops because it replaces the rows and columns they index.
    Rebuild();
    return changed;
}

bool ObjectDataSheet::PasteText(const QvoString& text, int row, int column) {
    if (row < 0 || column < 0 || IsTotalRow(row) || row >= RowCount()) return false;
    std::vector<ObjectDataValueChange> changes;
    const std::vector<std::vector<QvoString>> lines = ParseTabSeparated(text);
    // Lines and cells that reach past the last object row or the last column are dropped.
    for (size_t l = 0; l < lines.size() && row + int(l) < RowCount() && !IsTotalRow(row + int(l)); ++l)
        for (size_t c = 0; c < lines[l].size() && column + int(c) < ColumnCount(); ++c) {
            const int r = row + int(l), col = column + int(c);
            // A read-only cell still uses up its value, so the others stay in their columns: "1",
            // "2", "3" pasted from column 0 with column 1 read-only puts "3" in column 2.
            if (!IsEditable(r, col)) continue;
            const QvoString value = lines[l][c].Left(kLongestPastedValue);
            // A number field keeps its value rather than take text that is no number.
            if (value.IsEmpty()) changes.push_back({m_rows[r].object, ColumnTitle(col), std::nullopt});
            else if (!IsNumeric(col) || IsNumberText(value)) changes.push_back({m_rows[r].object, ColumnTitle(col), value});
        }
    const bool changed = LogObjectDataValuesTransaction(m_document, TransactionKind::kObjectDataPasteValues, changes);
    Rebuild();
    return changed;
}

// Quotes a value only if it holds a tab, a line break or a quote, and doubles the quotes inside:
// a"b becomes "a""b".
QvoString QuoteTabSeparatedCell(const QvoString& value) {
    const std::wstring_view v = value.view();
    if (v.find_first_of(L"\t\r\n\"") == std::wstring_view::npos) return value;
    std::wstring quoted = L"\"";
    for (wchar_t ch : v) {
        if (ch == L'"') quoted += L'"';
        quoted += ch;
    }
    return QvoString(quoted + L"\"");
}

std::vector<std::vector<QvoString>> ParseTabSeparated(const QvoString& text) {
    std::vector<std::vector<QvoString>> lines;
    const std::wstring_view t = text.view();
    std::vector<QvoString> line;
    std::wstring cell;
    // Set once the cell has any content, even an empty pair of quotes. A quote opens a quoted cell
    // only while this is false, so in 5" it is plain text.
    bool cellStarted = false;
    auto endCell = [&] {
        line.push_back(QvoString(cell));
        cell.clear();
        cellStarted = false;
    };
    size_t i = 0;
    while (i < t.size()) {
        if (!cellStarted && t[i] == L'"') {
            // A quoted cell runs to the quote not doubled.
            for (++i; i < t.size(); ++i) {
                if (t[i] != L'"') cell += t[i];
                else if (i + 1 < t.size() && t[i + 1] == L'"') cell += L'"', ++i;
                else break;
            }
            // Steps over the closing quote. If the quote was never closed this goes past the end,
            // which the outer loop's test allows for. Text after the closing quote joins the same
            // cell.
            ++i;
            cellStarted = true;
            continue;
        }
        const wchar_t ch = t[i++];
        if (ch == L'\t') {
            endCell();
        } else if (ch == L'\n' || (ch == L'\r' && i < t.size() && t[i] == L'\n')) {
            // CR LF counts as one line end; a CR alone is kept as part of the cell.
            if (ch == L'\r') ++i;
            endCell();
            lines.push_back(std::move(line));
            // A moved-from vector has no specified content, so it is cleared before the next line
            // uses it.
            line.clear();
        } else {
            cell += ch;
            cellStarted = true;
        }
    }
    // Takes in a last line without a line end. After a final line end nothing is pending, so no
    // empty line is added; "a" and a tab give two cells, the second empty.
    if (cellStarted || !line.empty()) {
        endCell();
        lines.push_back(std::move(line));
    }
    return lines;
}
