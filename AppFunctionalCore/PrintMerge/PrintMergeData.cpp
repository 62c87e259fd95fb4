/*
 * Keeps the print-merge table consistent while fields and records are added, edited, copied and
 * removed, and generates the values of numeric fields. A field finds its text through valueIndex,
 * a slot in each record's values, so AddField and DeleteField must change fields and records
 * together. A record may be shorter than the field list: GetFieldValue reads a missing slot as
 * empty and SetFieldValue widens the record. FillNumericField computes a number, formats it and
 * stores it, record by record. AddField, AddRecord and SetFieldValue report running out of memory
 * and return -1 or 0.
 */
#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"

#include <cmath>
#include <new>

#include "AppFrameWork/QZApp/WQZApp.h"

namespace {

constexpr const wchar_t* kErrorSource = L"AppFunctionalCore/PrintMergeData";

void ReportOutOfMemory(int line) {
    // Without an application object nothing is reported, and the caller's return value is the only
    // sign of the failure.
    if (WQZApp* app = WQZApp::Get()) app->ReportErrorWithFlag(1000, kErrorSource, line);
}

// A whole number of a double, held within the 32-bit range the spans of
// cycling fields are counted in; NaN counts as 0.
int64_t ClampedWhole(double value) {
    // Converting NaN or an out-of-range double to an integer is undefined, so these cases are
    // settled before the cast. Truncation goes toward zero: 3.9 gives 3 and -3.9 gives -3.
    if (std::isnan(value)) return 0;
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483648.0) return -2147483648LL;
    return static_cast<int64_t>(std::trunc(value));
}

}  // namespace

PrintMergeData::PrintMergeData(WQZDoc* ownerDocument) : owner(ownerDocument) {}

void PrintMergeData::Assign(const PrintMergeData& other) {
    // Going on with the same table would insert a vector's own range into itself, which
    // std::vector does not allow.
    if (&other == this) return;
    flag0 = other.flag0;
    flag1 = other.flag1;
    flag2 = other.flag2;
    writeNumericFields = other.writeNumericFields;
    namesUnique = other.namesUnique;
    currentRecord = other.currentRecord;
    source = other.source;
    savePath = other.savePath;
    sourceKind = other.sourceKind;
    saveFormat = other.saveFormat;
    owner = other.owner;
    odbcManager = other.odbcManager;
    // The copied fields keep their valueIndex, which counts from the start of their own records,
    // so the result is only coherent when this table was empty.
    fields.insert(fields.end(), other.fields.begin(), other.fields.end());
    records.insert(records.end(), other.records.begin(), other.records.end());
}

int PrintMergeData::IsFieldNameUnique(const QvoString& name) const {
    for (const PrintMergeField& field : fields)
        if (field.name.Compare(name.view()) == 0) return 0;
    return 1;
}

int PrintMergeData::AddField(const QvoString& name, uint32_t numeric, uint32_t increment, double startValue,
                             double endValue, uint32_t format) {
    try {
        // Every record gains its slot before the field exists, so a failure
        // part way leaves only unused empty slots behind, never a field
        // without values.
        for (PrintMergeRecord& record : records) record.values.reserve(record.values.size() + 1);
        PrintMergeField field;
        field.name = name;
        field.numeric = numeric;
        field.increment = increment;
        field.startValue = startValue;
        field.endValue = endValue;
        field.format = format;
        field.changed = 1;
        // Slots run from 0 to the field count less one, a rule DeleteField restores, so the count
        // is the next free slot.
        field.valueIndex = static_cast<uint32_t>(fields.size());
        fields.push_back(field);
        for (PrintMergeRecord& record : records)
            if (record.values.size() < fields.size()) record.values.resize(fields.size());
        return static_cast<int>(fields.size()) - 1;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(__LINE__);
        return -1;
    }
}

int PrintMergeData::AddRecord(const std::vector<QvoString>& values) {
    try {
        records.push_back(PrintMergeRecord{1, values});
        return static_cast<int>(records.size()) - 1;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(__LINE__);
        return -1;
    }
}

int PrintMergeData::SetFieldValue(int record, int field, const QvoString& text) {
    if (field < 0 || static_cast<size_t>(field) >= fields.size()) return 0;
    if (record < 0 || static_cast<size_t>(record) > records.size()) return 0;
    try {
        if (static_cast<size_t>(record) == records.size())
            records.push_back(PrintMergeRecord{1, std::vector<QvoString>(fields.size())});
        std::vector<QvoString>& values = records[record].values;
        const uint32_t slot = fields[field].valueIndex;
        if (slot >= values.size()) values.resize(slot + 1);
        values[slot] = text;
        return 1;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(__LINE__);
        return 0;
    }
}

int PrintMergeData::GetFieldValue(int record, int field, QvoString& out) const {
    out.Empty();
    if (record < 0 || field < 0) return 0;
    if (static_cast<size_t>(record) >= records.size() || static_cast<size_t>(field) >= fields.size()) return 0;
    const std::vector<QvoString>& values = records[record].values;
    const uint32_t slot = fields[field].valueIndex;
    if (slot < values.size()) out = values[slot];
    return 1;
}

int PrintMergeData::DeleteField(int field) {
    if (field < 0 || static_cast<size_t>(field) >= fields.size()) return 0;
    const uint32_t slot = fields[field].valueIndex;
    for (PrintMergeRecord& record : records)
        if (slot < record.values.size()) record.values.erase(record.values.begin() + slot);
    fields.erase(fields.begin() + field);
    // Erasing a slot moves later values down by one, so higher indexes follow: deleting slot 1 of
    // 0, 1, 2, 3 leaves 0, 1, 2.
    for (PrintMergeField& other : fields)
        if (other.valueIndex > slot) --other.valueIndex;
    return 1;
}

int PrintMergeData::DeleteRecord(int record) {
    if (record < 0 || static_cast<size_t>(record) >= records.size()) return 0;
    records.erase(records.begin() + record);
    return 1;
}

void PrintMergeData::KeepOnlyRecords(const std::set<int>& numbers) {
    std::vector<PrintMergeRecord> kept;
    kept.reserve(numbers.size());
    // The set counts from 1 and the loop from 0, so the first record is kept when the set holds 1;
    // numbers beyond the table match nothing.
    for (size_t i = 0; i < records.size(); ++i)
        if (numbers.count(static_cast<int>(i) + 1)) kept.push_back(std::move(records[i]));
    records = std::move(kept);
}

void PrintMergeData::ClearFieldsAndRecords() {
    fields.clear();
    records.clear();
}

void FormatNumericFieldValue(uint32_t format, double value, QvoString& out) {
    static const wchar_t* const kFormats[] = {L"%.0f",   L"%02.0f", L"%03.0f", L"%04.0f", L"%05.0f", L"%06.0f",
                                              L"%.1f",   L"%.2f",   L"%.3f",   L"%.4f",   L"%.5f",   L"%.6f"};
    // Format 2 turns 7 into 007, and format 7 turns 2.5 into 2.50.
    out = QvoString::Format(kFormats[format < 12 ? format : 0], value);
}

int64_t CyclingFieldRecordCount(const PrintMergeField& field) {
    const int64_t start = ClampedWhole(field.startValue);
    const int64_t end = ClampedWhole(field.endValue);
    // Both ends count and the direction does not matter: 3 to 7 and 7 to 3 each need 4 + 1 = 5
    // records.
    return (end > start ? end - start : start - end) + 1;
}

double ComputeNumericFieldValue(const PrintMergeField& field, int recordIndex) {
    if (field.increment) return field.startValue + recordIndex;
    const double difference = std::fabs(field.endValue - field.startValue);
    // The added 1 counts both ends and keeps the modulo from dividing by zero. From 10 to 12 the
    // span is 3, so record index 4 gives 4 % 3 = 1 and the value 11; from 12 to 10 it counts down
    // and also gives 11.
    const int64_t span = ClampedWhole(difference) + 1;
    const int64_t k = recordIndex >= 0 ? recordIndex % span : 0;
    return field.endValue >= field.startValue ? field.startValue + k : field.startValue - k;
}

void FillNumericField(PrintMergeData& data, int field) {
    if (field < 0 || static_cast<size_t>(field) >= data.fields.size() || !data.fields[field].numeric) return;
    QvoString text;
    for (size_t r = 0; r < data.records.size(); ++r) {
        FormatNumericFieldValue(data.fields[field].format, ComputeNumericFieldValue(data.fields[field], int(r)), text);
        data.SetFieldValue(static_cast<int>(r), field, text);
    }
}
