/*
 * Drives the print merge dialogs without a window: properties are written and commands invoked by
 * name through the binding layer, and the effects are read from the table, the XML rows and the
 * log of announced properties. The dialog works directly on the table it is given, while its
 * record views mirror that table as XML nodes that must stay in step with it. File choices and
 * confirmations come from a queue of prepared answers, filled before the command that asks for
 * them. Records are numbered from 1 in the dialog and from 0 in the table.
 */
#include "AppFunctionalCore/PrintMerge/PrintMergeDialogDS.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AppFrameWork/Registrations/WarningNames.h"
#include "AppFunctionalCore/PrintMerge/ColumnDialogs.h"
#include "AppFunctionalCore/PrintMerge/MergeDataFiles.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/Answers.h"
#include "Framework/Warnings/WarningManager.h"

namespace {

using Framework::AnswerKind;
using Framework::AnswerQueue;

// Each value names its own position, such as r1f0 for record 1 and field 0, so a mixed-up row or
// column shows in the failing comparison.
PrintMergeData Table(int fields, int records) {
    PrintMergeData data;
    for (int f = 0; f < fields; ++f) data.AddField(QvoString::Format(L"F%d", f), 0, 1, 0, 0, 0);
    for (int r = 0; r < records; ++r) {
        std::vector<QvoString> values;
        for (int f = 0; f < fields; ++f) values.push_back(QvoString::Format(L"r%df%d", r, f));
        data.AddRecord(values);
    }
    return data;
}

std::vector<WXmlNode> Items(const WXmlNode& container) { return container.GetChildren(L"itemData"); }

// One log entry can hold several names separated by commas. Comparing whole names keeps
// CheckedRecords from matching an entry that only says CheckedRecordsAvailable.
bool Announced(const DataSourceImpl& source, const wchar_t* name) {
    for (const QvoString& names : source.GetPropertyChangeLog())
        for (const QvoString& one : names.Tokenize(L","))
            if (one == name) return true;
    return false;
}

// The dialog keeps a pointer to a table that is local to the test body. By the time TearDown runs
// that table is gone, so TearDown must not use the dialog's data.
class PrintMergeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        AnswerQueue::Clear();
        source.RunPostConstruct();
    }
    void TearDown() override { AnswerQueue::Clear(); }
    void Open(PrintMergeData& table, const std::set<int>& checked) {
        data = &table;
        source.SetData(data, checked);
    }
    std::string Get(const wchar_t* property) { return Binding::GetProperty(source, property).value.ToUtf8(); }
    // A failed ASSERT leaves only this helper, and the test that called it carries on.
    void Set(const wchar_t* property, const wchar_t* value) { ASSERT_TRUE(Binding::SetProperty(source, property, value).ok); }

    PrintMergeDialogDS source;
    PrintMergeData* data = nullptr;
};

// Owns a folder for one test and deletes it with its contents on leaving the scope, also when an
// ASSERT ends the test early.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qz-mergedlg-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    QvoString File(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // its path is handed out.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
        return PathOf(name);
    }
    QvoString PathOf(const std::string& name) const { return QvoString::FromUtf8((m_path / name).string()); }

private:
    std::filesystem::path m_path;
};

}  // namespace

TEST(PrintMergeRecordViews, AttributeNamesAreValidAndNeverShared) {
    // A name that starts with a letter and holds only ASCII letters, digits and underscores is
    // used as it is. Other names get a leading underscore, and each character that is not a letter
    // or digit becomes its hex code between underscores, so "Seat 1" turns into _Seat_20_1. An
    // underscore is escaped in such names too. "Record" is changed although it is valid, because
    // rows already have an attribute of that name.
    const struct {
        const wchar_t* name;
        const wchar_t* attribute;
    } cases[] = {{L"Name", L"Name"},          {L"Seat_1", L"Seat_1"},          {L"Seat 1", L"_Seat_20_1"},
                 {L"_Seat201", L"__5f_Seat201"}, {L" ", L"__20_"},             {L"Gr\u00f6\u00dfe", L"_Gr_f6__df_e"},
                 {L"Record", L"_Record"},     {L"1st", L"_1st"},               {L"a[b", L"_a_5b_b"},
                 {L"", L"_"}};
    for (const auto& c : cases) EXPECT_EQ(SafeAttributeName(c.name), c.attribute) << QvoString(c.name).ToUtf8();
    // Without the underscores around the code both names would become a20201. With them they are
    // _a20_20_1 and _a_20_201.
    EXPECT_NE(SafeAttributeName(L"a20 1"), SafeAttributeName(L"a 201"));
}

TEST(PrintMergeRecordViews, MultiViewColumnsAndRows) {
    // Four and five fields lie on either side of the point where data columns get a fixed length.
    // The Record column has one in both cases.
    for (int fields : {4, 5}) {
        WXmlDoc document = WXmlDoc::FromText(L"<PrintMergeDialogDS/>");
        PrintMergeMultiRecordData view(document);
        PrintMergeData data = Table(fields, 2);
        view.SetData(&data, nullptr);
        view.Build(true);
        const std::vector<WXmlNode> columns = Items(view.Columns());
        // The extra column in front shows the record number, so field f stands in column f + 1.
        // There is one editor for each column, and the record number uses a different kind from
        // the fields.
        ASSERT_EQ(columns.size(), size_t(fields) + 1);
        EXPECT_EQ(columns[0].GetAttribute(L"text"), L"Record");
        EXPECT_EQ(columns[0].GetAttribute(L"length"), L"100");
        EXPECT_EQ(columns[1].HasAttribute(L"length"), fields >= 5) << fields;
        EXPECT_EQ(columns[1].GetAttribute(L"xpath"), L"@F0");
        const std::vector<WXmlNode> editors = view.Editors().GetChildren(L"editorData");
        ASSERT_EQ(editors.size(), columns.size());
        EXPECT_NE(editors[0].GetAttribute(L"editor"), editors[1].GetAttribute(L"editor"));
        const std::vector<WXmlNode> rows = Items(view.RowsNode());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].GetAttribute(L"Record"), L"2");
        EXPECT_EQ(rows[1].GetAttribute(L"F1"), L"r1f1");
        EXPECT_NE(rows[0].GetAttribute(L"guid"), rows[1].GetAttribute(L"guid"));
    }
}

TEST(PrintMergeRecordViews, SingleViewAndSelection) {
    WXmlDoc document = WXmlDoc::FromText(L"<PrintMergeDialogDS/>");
    PrintMergeSingleRecordData single(document);
    PrintMergeMultiRecordData multi(document);
    PrintMergeData empty = Table(2, 0);
    single.SetData(&empty, nullptr);
    single.Build(true);
    // The single view has two fixed columns and turns fields into rows. With no record to show, it
    // keeps the columns but has no rows.
    EXPECT_EQ(Items(single.Columns()).size(), 2u);
    EXPECT_TRUE(Items(single.RowsNode()).empty());

    PrintMergeData data = Table(2, 3);
    data.currentRecord = 1;
    single.SetData(&data, nullptr);
    single.Build(false);
    const std::vector<WXmlNode> rows = Items(single.RowsNode());
    ASSERT_EQ(rows.size(), 2u);
    // The attribute is the escaped form of "Field Data". Row 1 stands for field 1, and its value
    // comes from the current record, which was set to index 1.
    EXPECT_EQ(rows[1].GetAttribute(L"_Field_20_Data"), L"r1f1");
    EXPECT_EQ(rows[1].GetAttribute(L"RowIndex"), L"1");
    ASSERT_TRUE(single.SelectRow(rows[1]));
    // In this view choosing a row means choosing a field, so the edit column follows the row
    // index.
    EXPECT_EQ(single.GetEditColumn(), 1);
    single.Build(false);  // the selection stays on the same field
    ASSERT_TRUE(single.Selected());
    EXPECT_EQ(single.Selected().GetAttribute(L"RowIndex"), L"1");

    multi.SetData(&data, nullptr);
    multi.Build(true);
    // Record numbers start at 1, so a row that claims 0 has to be made by hand. With three records
    // the last one is index 2.
    WXmlNode zero = Items(multi.RowsNode())[0];
    zero.SetAttribute(L"Record", L"0");
    ASSERT_TRUE(multi.SelectRow(zero));
    EXPECT_EQ(data.currentRecord, 2u);  // record 0 makes the last one current
}

TEST_F(PrintMergeDialog, EditingACellKeepsRowsAndTableTogether) {
    PrintMergeData table = Table(2, 2);
    Open(table, {1, 2});
    ASSERT_TRUE(source.CurrentView().SelectRecordNumber(2));
    // The log is emptied so that the next check sees only what SetValue announces.
    source.ClearPropertyChangeLog();
    source.CurrentView().SetValue(1, 0, L"r1f0");
    EXPECT_TRUE(source.GetPropertyChangeLog().empty());  // the present value announces nothing
    // Sub-item 0 is the Record column, so 2 stands for field 1 and the editor opens with r1f1.
    Set(L"SubItem", L"2");
    Set(L"ListEditing", L"1");
    EXPECT_EQ(Get(L"GridListEditColumn"), "r1f1");
    // Both kinds of quotes, an ampersand and a bracket are special in XML or XPath, so the value
    // comes back unchanged only if it is never pasted raw into either. Table and row must end up
    // with the same text.
    Set(L"GridListEditColumn", L"O'Brien \"&\" ]");
    ASSERT_EQ(Binding::InvokeCommand(source, L"ListEditOk").ok, true);
    QvoString value;
    table.GetFieldValue(1, 1, value);
    EXPECT_EQ(value, L"O'Brien \"&\" ]");
    EXPECT_EQ(Items(source.CurrentView().RowsNode())[1].GetAttribute(L"F1"), value);
    EXPECT_TRUE(Announced(source, L"RecordList"));
}

TEST_F(PrintMergeDialog, DeletingARecordRenumbersTheCheckedOnes) {
    PrintMergeData table = Table(1, 5);
    Open(table, {1, 3, 5});
    Set(L"GoToRecordIndex", L"3");
    Binding::InvokeCommand(source, L"OnGoToRecord");
    Binding::InvokeCommand(source, L"OnDeleteRecord");
    // Record 3 leaves the set and the later 5 moves down to 4, while 1 lies before the deleted
    // record and keeps its number. The current record becomes the one before the deleted one.
    EXPECT_EQ(source.CheckedRecords(), (std::set<int>{1, 4}));
    EXPECT_EQ(Get(L"GoToRecordIndex"), "2");
    EXPECT_EQ(table.records.size(), 4u);
    EXPECT_EQ(Get(L"NumRecords"), "4");
}

TEST_F(PrintMergeDialog, GoToRecordIndexIsHeldWithinTheRecords) {
    PrintMergeData table = Table(1, 5);
    Open(table, {});
    // The cases build on each other. Numbers are held between 1 and the five records, and text
    // that is not a number counts as too low. Empty text changes nothing, so the last case still
    // reads the 3 written just before it.
    const struct {
        const wchar_t* written;
        const char* read;
    } cases[] = {{L"0", "1"}, {L"99", "5"}, {L"x", "1"}, {L"3", "3"}, {L"", "3"}};
    for (const auto& c : cases) {
        Set(L"GoToRecordIndex", c.written);
        EXPECT_EQ(Get(L"GoToRecordIndex"), c.read) << QvoString(c.written).ToUtf8();
    }
    // On the last record there is nothing further to go to, so only the buttons for going back
    // stay enabled.
    Binding::InvokeCommand(source, L"OnGoToLastRecord");
    EXPECT_EQ(Get(L"EnableNextButtons"), "0");
    EXPECT_EQ(Get(L"EnablePrevButtons"), "1");
    Binding::InvokeCommand(source, L"OnGoToPrevRecord");
    EXPECT_EQ(Get(L"GoToRecordIndex"), "4");
}

TEST_F(PrintMergeDialog, LoadingAFileWorksOnACopy) {
    TempFolder folder;
    const QvoString good = folder.File("people.csv", "Name,Town\nAnn,Oslo\nBob,Rome\nCy,Lima\n");
    const QvoString twice = folder.File("twice.csv", "Name,Name\na,b\n");
    PrintMergeData table = Table(1, 1);
    Open(table, {1});
    // The confirmation is asked only while this warning is enabled, and the loads below rely on it
    // to use up their second answer. The file is asked for first, so its answer is pushed first.
    Framework::WarningManager::SetWarningEnabled(WarningNames::PrintMergeImportFile, true);
    AnswerQueue::Push({AnswerKind::File, good, {}});
    AnswerQueue::Push({AnswerKind::No, QvoString(), {}});
    Binding::InvokeCommand(source, L"OnLoadDataFile");
    EXPECT_EQ(table.fields.size(), 1u);  // answered No: nothing changes

    AnswerQueue::Push({AnswerKind::File, twice, {}});
    AnswerQueue::Push({AnswerKind::Yes, QvoString(), {}});
    Binding::InvokeCommand(source, L"OnLoadDataFile");
    // The file was confirmed and could be read, but its two columns share a name. It must be
    // rejected before the dialog's table is touched, which is why loading goes into a copy.
    EXPECT_EQ(table.fields.size(), 1u);  // duplicate columns keep the table
    EXPECT_EQ(table.fields[0].name, L"F0");

    AnswerQueue::Push({AnswerKind::File, good, {}});
    AnswerQueue::Push({AnswerKind::Yes, QvoString(), {}});
    Binding::InvokeCommand(source, L"OnLoadDataFile");
    ASSERT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.records.size(), 3u);
    // A successful load replaces the table, checks all the new records and starts again at the
    // first one.
    EXPECT_EQ(source.CheckedRecords(), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Get(L"GoToRecordIndex"), "1");
    EXPECT_EQ(Get(L"CheckedRecordsAvailable"), "1");

    AnswerQueue::Push({AnswerKind::File, folder.PathOf("copy.csv"), {}});
    Binding::InvokeCommand(source, L"OnSaveDataFile");
    // The save format follows the extension of the chosen file. Loading the copy again shows that
    // a complete file was written.
    EXPECT_EQ(table.saveFormat, uint32_t(kMergeSaveCsv));
    PrintMergeData back;
    back.source = folder.PathOf("copy.csv");
    ASSERT_EQ(LoadMergeDataFile(back), 1);
    EXPECT_EQ(back.records.size(), 3u);
}

TEST_F(PrintMergeDialog, CheckedRecordsTravelAsRows) {
    PrintMergeData table = Table(1, 3);
    Open(table, {2});
    const std::string shown = Get(L"CheckedRecords");
    EXPECT_NE(shown.find("Record=\"2\""), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Record=\"1\""), std::string::npos) << shown;
    // Setting the property replaces the whole set instead of adding to it: 2 is not listed and
    // drops out, while 1 and 3 come in.
    Set(L"CheckedRecords", L"<CheckedRecords><Records><itemData Record='1'/><itemData Record='3'/></Records></CheckedRecords>");
    EXPECT_EQ(source.CheckedRecords(), (std::set<int>{1, 3}));
    EXPECT_TRUE(Announced(source, L"CheckedRecordsAvailable"));
}

TEST_F(PrintMergeDialog, ACyclingColumnAddsTheRecordsItNeeds) {
    PrintMergeData table = Table(1, 4);
    Open(table, {1, 2, 3, 4});
    // The field goes straight into the table, so the dialog has not made room for it yet.
    // Increment 0 with the range 1 to 10 cycles through ten values.
    const int field = table.AddField(L"Seat", 1, 0, 1, 10, 0);
    // This has to come before the fill, which would otherwise find only the four existing records.
    // Six are added, and they are checked like the others.
    source.EnsureRecordsForNumericField(field);
    source.FillNumericField(field);
    ASSERT_EQ(table.records.size(), 10u);
    EXPECT_EQ(source.CheckedRecords().size(), 10u);
    for (int r = 0; r < 10; ++r) {
        QvoString value;
        table.GetFieldValue(r, field, value);
        EXPECT_EQ(value, QvoString::Format(L"%d", r + 1));
    }
    // A range of about a million million values would need as many records, so the request is
    // turned down as a whole and none are added.
    const int huge = table.AddField(L"Huge", 1, 0, 0, 1e12, 0);
    source.EnsureRecordsForNumericField(huge);
    EXPECT_EQ(table.records.size(), 10u);  // refused with a message
}

TEST(PrintMergeColumnDialogs, AddingNeedsAFreshName) {
    PrintMergeData table = Table(1, 2);
    AddColumnDialogDS add;
    add.RunPostConstruct();
    add.Prepare(&table);
    ASSERT_TRUE(Binding::SetProperty(add, L"ColumnName", L"F0").ok);
    Binding::InvokeCommand(add, L"OnAdd");
    EXPECT_EQ(table.fields.size(), 1u);
    EXPECT_EQ(Binding::GetProperty(add, L"ColumnNameWarnVisible").value, L"1");
    // The dialog counts as cancelled until an add succeeds, so a rejected name leaves it in that
    // state. Entering another name takes the warning away again.
    EXPECT_TRUE(add.IsCancelled());
    ASSERT_TRUE(Binding::SetProperty(add, L"ColumnName", L"Seat").ok);
    EXPECT_EQ(Binding::GetProperty(add, L"ColumnNameWarnVisible").value, L"0");
    // Choosing the numeric type shows its options, and the ending value set below has to arrive in
    // the new field.
    ASSERT_TRUE(Binding::SetProperty(add, L"ActiveColumnType", L"NumericType").ok);
    EXPECT_EQ(Binding::GetProperty(add, L"NumericOptionsVisible").value, L"1");
    ASSERT_TRUE(Binding::SetProperty(add, L"EndingValue", L"20").ok);
    Binding::InvokeCommand(add, L"OnAdd");
    ASSERT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.fields[1].numeric, 1u);
    EXPECT_EQ(table.fields[1].endValue, 20.0);
    EXPECT_FALSE(add.IsCancelled());
}

TEST(PrintMergeColumnDialogs, EditingTellsWhetherNumericSettingsChanged) {
    PrintMergeData table;
    table.AddField(L"Seat", 1, 0, 1, 10, 2);
    EditColumnDialogDS edit;
    edit.RunPostConstruct();
    // Fills the dialog by hand from the first column, as the state before an edit. It also resets
    // settingsChanged, so each save is judged on its own.
    auto prepare = [&] {
        edit.data = &table;
        edit.columnIndex = 0;
        edit.SetColumnName(table.fields[0].name);
        edit.start = table.fields[0].startValue;
        edit.end = table.fields[0].endValue;
        edit.increment = table.fields[0].increment;
        edit.formatIndex = table.fields[0].format;
        edit.settingsChanged = 0;
    };
    prepare();
    edit.SetColumnName(L"Chair");
    Binding::InvokeCommand(edit, L"OnSave");
    EXPECT_EQ(table.fields[0].name, L"Chair");
    // A new name alone does not count as a change of the numeric settings. Moving the end from 10
    // to 12 does, and it marks the field as well as the dialog.
    EXPECT_EQ(edit.settingsChanged, 0);
    EXPECT_EQ(table.fields[0].changed, 0u);
    prepare();
    ASSERT_TRUE(Binding::SetProperty(edit, L"EndingValue", L"12").ok);
    Binding::InvokeCommand(edit, L"OnSave");
    EXPECT_EQ(edit.settingsChanged, 1);
    EXPECT_EQ(table.fields[0].changed, 1u);
    EXPECT_EQ(table.fields[0].endValue, 12.0);
}

TEST(PrintMergeColumnDialogs, DeletingColumns) {
    // With the warning off, deleting asks nothing and needs no prepared answer. The switch is
    // global, so it is turned on again at the end for other tests.
    Framework::WarningManager::SetWarningEnabled(WarningNames::PrintMergeDeleteColumn, false);
    PrintMergeData table = Table(4, 2);
    ConfigureColumnsDialogDS configure;
    configure.RunPostConstruct();
    configure.Prepare(&table);
    configure.currentColumn = 3;
    Binding::InvokeCommand(configure, L"OnDelete");
    EXPECT_EQ(table.fields.size(), 3u);
    // Column 3 was the last of four, so the selection moves back to 2. Deleting the first column
    // leaves the selection at 0, which is then the former second column, F1.
    EXPECT_EQ(configure.currentColumn, 2);
    configure.currentColumn = 0;
    Binding::InvokeCommand(configure, L"OnDelete");
    EXPECT_EQ(configure.currentColumn, 0);
    EXPECT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.fields[0].name, L"F1");
    PrintMergeData one = Table(1, 3);
    configure.Prepare(&one);
    Binding::InvokeCommand(configure, L"OnDelete");
    EXPECT_TRUE(one.fields.empty());
    // Records without columns hold nothing, so deleting the only column removes all three records
    // too.
    EXPECT_TRUE(one.records.empty());
    Framework::WarningManager::SetWarningEnabled(WarningNames::PrintMergeDeleteColumn, true);
}
