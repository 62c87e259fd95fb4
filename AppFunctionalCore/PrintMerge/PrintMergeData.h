// The print-merge table: named fields (columns) and records (rows), where
// they came from and how numeric fields generate their values. A document
// keeps one in its DocumentPrintMerge; the merge dialogs, the data-file
// readers and writers and the ODBC loader all work on it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "Strings/QvoString.h"

class CODBCManager;
class WQZDoc;

struct PrintMergeField {
    QvoString name;
    uint32_t numeric = 0;
    // Numeric only: 1 counts up from the start value without bound, 0 cycles
    // between the start and the end value.
    uint32_t increment = 1;
    double startValue = 0;
    double endValue = 0;
    uint32_t format = 0;      // index into the numeric formats
    uint32_t valueIndex = 0;  // this field's slot in every record's values
    uint32_t changed = 1;
};

struct PrintMergeRecord {
    uint32_t flag = 1;
    std::vector<QvoString> values;
};

enum PrintMergeSourceKind : uint32_t { kMergeSourceNone = 0, kMergeSourceFile = 1, kMergeSourceOdbc = 2 };
enum PrintMergeSaveFormat : uint32_t { kMergeSaveRtf = 1, kMergeSaveText = 2, kMergeSaveCsv = 3 };

class PrintMergeData {
public:
    explicit PrintMergeData(WQZDoc* owner = nullptr);
    PrintMergeData(const PrintMergeData& other) = default;
    PrintMergeData& operator=(const PrintMergeData&) = delete;

    // Copies everything but the fields and records, which are appended as
    // deep copies after those already present (callers clear them first).
    void Assign(const PrintMergeData& other);

    // 0 when a field of that name exists, else 1.
    int IsFieldNameUnique(const QvoString& name) const;
    // Index of the new field, -1 when memory ran out. Every record gains an
    // empty value for it.
    int AddField(const QvoString& name, uint32_t numeric, uint32_t increment, double startValue, double endValue,
                 uint32_t format);
    // Index of the new record, -1 when memory ran out.
    int AddRecord(const std::vector<QvoString>& values);
    // A record index equal to the record count appends a record first.
    int SetFieldValue(int record, int field, const QvoString& text);
    int GetFieldValue(int record, int field, QvoString& out) const;
    int DeleteField(int field);
    // 0 for an index out of range.
    int DeleteRecord(int record);
    // Keeps the records whose 1-based numbers are in the set, in order.
    void KeepOnlyRecords(const std::set<int>& numbers);
    void ClearFieldsAndRecords();

    uint32_t flag0 = 1;
    uint32_t flag1 = 1;
    uint32_t flag2 = 0;
    uint32_t writeNumericFields = 1;
    uint32_t namesUnique = 1;
    uint32_t currentRecord = 0;
    QvoString source;
    QvoString savePath;
    std::vector<PrintMergeField> fields;
    std::vector<PrintMergeRecord> records;
    uint32_t sourceKind = kMergeSourceNone;
    uint32_t saveFormat = kMergeSaveRtf;
    // The process-wide ODBC manager while this table uses ODBC: it goes,
    // and the driver manager with it, when its last holder lets go.
    std::shared_ptr<CODBCManager> odbcManager;
    WQZDoc* owner = nullptr;
};

// The text of a numeric value in format 0 ("X") to 11 ("X.000000"); any
// other index formats as 0.
void FormatNumericFieldValue(uint32_t format, double value, QvoString& out);
// The value of a numeric field in the record at recordIndex.
double ComputeNumericFieldValue(const PrintMergeField& field, int recordIndex);
// Records a cycling field needs to show each of its values once.
int64_t CyclingFieldRecordCount(const PrintMergeField& field);
// Stores the generated values of a numeric field in every record.
void FillNumericField(PrintMergeData& data, int field);

// The document's merge data, its merge-field entries and which records
// print (1-based numbers).
struct DocumentPrintMerge {
    struct FieldEntry {
        QvoString name;
    };
    std::unique_ptr<PrintMergeData> data;
    std::vector<FieldEntry> fieldEntries;
    std::set<int> checkedRecords;
};
