/*
 * Checks the in-memory merge table: adding, changing and deleting fields and records, copying
 * whole tables, and producing the values of numeric fields. Most tests start from a small table of
 * three fields and two records and read values back by record and field index, both counted from
 * zero. Each field knows the position of its value within a record, and that position has to stay
 * right when fields are removed. Numeric fields get their text from their own settings when they
 * are filled.
 */
#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"

#include <gtest/gtest.h>

namespace {

PrintMergeData ThreeFields() {
    PrintMergeData data;
    data.AddField(L"Name", 0, 1, 0, 0, 0);
    data.AddField(L"Town", 0, 1, 0, 0, 0);
    data.AddField(L"Zip", 0, 1, 0, 0, 0);
    data.AddRecord({L"Ann", L"Oslo", L"0150"});
    data.AddRecord({L"Bob", L"Rome", L"00100"});
    return data;
}

QvoString Value(const PrintMergeData& data, int record, int field) {
    QvoString out;
    data.GetFieldValue(record, field, out);
    return out;
}

}  // namespace

TEST(PrintMergeData, FieldsRecordsAndIndexErrors) {
    PrintMergeData data = ThreeFields();
    EXPECT_EQ(data.IsFieldNameUnique(L"Name"), 0);
    EXPECT_EQ(data.IsFieldNameUnique(L"name"), 1);  // names compare exactly
    // AddField returns the index of the new field and accepts a name that is already taken, so a
    // caller that wants unique names has to ask IsFieldNameUnique first.
    EXPECT_EQ(data.AddField(L"Name", 0, 1, 0, 0, 0), 3);
    EXPECT_EQ(data.fields.size(), 4u);
    EXPECT_EQ(Value(data, 1, 3), L"");  // existing records gained a value

    EXPECT_EQ(data.SetFieldValue(2, 0, L"Cy"), 1);  // the record count appends
    EXPECT_EQ(data.records.size(), 3u);
    // With three records, index 3 would append but index 4 would leave a gap, so it is refused. A
    // field index past the end is refused as well, and neither call adds a record.
    EXPECT_EQ(data.SetFieldValue(4, 0, L"Dee"), 0);
    EXPECT_EQ(data.SetFieldValue(0, 9, L"x"), 0);
    EXPECT_EQ(data.records.size(), 3u);

    // The old text shows that a failed read clears the output instead of leaving the previous
    // value in it.
    QvoString out = L"stale";
    EXPECT_EQ(data.GetFieldValue(-1, 0, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(data.GetFieldValue(0, -1, out), 0);
    EXPECT_EQ(data.GetFieldValue(3, 0, out), 0);
}

TEST(PrintMergeData, DeletingAFieldKeepsTheLaterFieldsValues) {
    PrintMergeData data = ThreeFields();
    EXPECT_EQ(data.DeleteField(1), 1);
    EXPECT_EQ(data.fields[1].name, L"Zip");
    // Deleting Town also removes its value from each record, so {Ann, Oslo, 0150} becomes {Ann,
    // 0150} and the value index of Zip drops from 2 to 1.
    EXPECT_EQ(data.fields[1].valueIndex, 1u);
    EXPECT_EQ(Value(data, 0, 1), L"0150");
    EXPECT_EQ(Value(data, 1, 1), L"00100");
    EXPECT_EQ(data.DeleteField(2), 0);
    EXPECT_EQ(data.DeleteField(-1), 0);
}

TEST(PrintMergeData, KeepOnlyRecordsByOneBasedNumber) {
    PrintMergeData data = ThreeFields();
    data.AddRecord({L"Cy", L"Lima", L"15001"});
    // Numbers 1 and 3 stand for the records at index 0 and 2. There is no record 7, and that
    // number is ignored.
    data.KeepOnlyRecords({1, 3, 7});
    ASSERT_EQ(data.records.size(), 2u);
    EXPECT_EQ(Value(data, 0, 0), L"Ann");
    EXPECT_EQ(Value(data, 1, 0), L"Cy");
}

TEST(PrintMergeData, AssignAppendsDeepCopiesAndSharesTheOdbcManager) {
    auto source = std::make_unique<PrintMergeData>(ThreeFields());
    source->source = L"people.csv";
    source->saveFormat = kMergeSaveCsv;
    // An int stands in for the manager, so ownership can be counted without ODBC. The custom
    // deleter casts back to int before deleting, and the pointer must not be used as a manager.
    source->odbcManager = std::shared_ptr<CODBCManager>(reinterpret_cast<CODBCManager*>(new int(0)),
                                                        [](CODBCManager* p) { delete reinterpret_cast<int*>(p); });
    PrintMergeData target;
    target.AddField(L"Old", 0, 1, 0, 0, 0);
    // Fields are added to the existing ones, 1 + 3 = 4, while the source and the save format are
    // replaced and the manager is shared.
    target.Assign(*source);
    EXPECT_EQ(target.fields.size(), 4u);  // appended after what was there
    EXPECT_EQ(target.source, L"people.csv");
    EXPECT_EQ(target.saveFormat, uint32_t(kMergeSaveCsv));
    EXPECT_EQ(source->odbcManager.use_count(), 2);
    const std::weak_ptr<CODBCManager> manager = source->odbcManager;
    source.reset();
    EXPECT_FALSE(manager.expired());  // the copy still holds it
    // This is now a copy of the target, so the holders are again two. Changing its first value
    // must not show in the target.
    source = std::make_unique<PrintMergeData>(target);
    source->records[0].values[0] = L"Changed";
    EXPECT_EQ(Value(target, 0, 0), L"Ann");
    EXPECT_EQ(manager.use_count(), 2);
    source.reset();
    target.odbcManager.reset();
    EXPECT_TRUE(manager.expired());
}

TEST(PrintMergeData, NumericFormats) {
    // Formats 0 to 5 pad with zeros to a width of 1 to 6 digits, 6 to 11 show 1 to 6 decimals, and
    // 12 shows none. A number wider than its format is not cut: 123 stays 123 in format 1.
    const struct {
        uint32_t format;
        double value;
        const wchar_t* text;
    } cases[] = {{0, 7, L"7"},          {1, 7, L"07"},         {2, 7, L"007"},        {3, 7, L"0007"},
                 {4, 7, L"00007"},      {5, 7, L"000007"},     {6, 7.25, L"7.2"},     {7, 7.25, L"7.25"},
                 {8, 7.25, L"7.250"},   {9, 7.25, L"7.2500"},  {10, 7.25, L"7.25000"}, {11, 7.25, L"7.250000"},
                 {12, 7.4, L"7"},       {1, 123, L"123"}};
    for (const auto& c : cases) {
        QvoString out;
        FormatNumericFieldValue(c.format, c.value, out);
        EXPECT_EQ(out, c.text) << c.format;
    }
}

TEST(PrintMergeData, NumericFieldsCountUpOrCycle) {
    // Increment 0 cycles between start and end, downwards when the start is larger: 5, 4, 3, 5, 4.
    // Increment 1 keeps counting past the end. The cycle length is the distance between the two
    // plus one, so 5 to 3 gives 3. A huge range is capped at 2147483648, one more than the largest
    // 32-bit int, so callers can tell that it is too long.
    const struct {
        uint32_t increment;
        double start, end;
        uint32_t format;
        std::vector<const wchar_t*> values;
        int64_t cycle;
    } cases[] = {
        {0, 1, 3, 1, {L"01", L"02", L"03", L"01", L"02"}, 3},
        {0, 5, 3, 1, {L"05", L"04", L"03", L"05", L"04"}, 3},
        {1, 1, 3, 0, {L"1", L"2", L"3", L"4", L"5"}, 3},
        {0, 2, 2, 0, {L"2", L"2", L"2", L"2", L"2"}, 1},
        {0, 0, 1e300, 0, {L"0", L"1", L"2", L"3", L"4"}, 2147483648LL},
    };
    for (const auto& c : cases) {
        PrintMergeData data;
        data.AddField(L"Seat", 1, c.increment, c.start, c.end, c.format);
        for (int i = 0; i < 5; ++i) data.AddRecord({L""});
        FillNumericField(data, 0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Value(data, i, 0), c.values[i]) << c.start << " " << i;
        EXPECT_EQ(CyclingFieldRecordCount(data.fields[0]), c.cycle);
    }
}
