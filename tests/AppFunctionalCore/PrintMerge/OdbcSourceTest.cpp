/*
 * Loads tables from a real SQLite database through ODBC and checks the resulting fields and
 * records, cancelling, failures and the lifetime of the shared manager. Each test gets its own
 * folder with a database and the driver manager's two configuration files, and the environment
 * points there before the first connection. A test then acquires a manager for a table object,
 * opens the data source and loads the table named in its source. Table objects share one manager,
 * and the ODBC library stays loaded only while one of them holds it.
 */
#include "AppFunctionalCore/PrintMerge/OdbcSource.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AppFunctionalCore/PrintMerge/OdbcTableDialog.h"
#include "CommonUtil/TaskProgress.h"
#include "Framework/Answers.h"

#include "MFC/DriverManagerAllocations.h"

namespace {

constexpr const char* kDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

// A SQLite database behind a data source "people", with the driver manager's
// files pointed at the test's own folder.
class OdbcSource : public ::testing::Test {
protected:
    // A skip leaves this method at once but TearDown still runs, which is why TearDown checks the
    // database handle and the folder before using them.
    void SetUp() override {
        if (!std::filesystem::exists(kDriver)) GTEST_SKIP() << "no SQLite ODBC driver";
        // The SQLite driver, which the driver manager loads at each connect
        // and unloads at each disconnect, leaves allocations behind in a
        // module no longer mapped; they are not ours to free.
        m_driverAllocations = std::make_unique<DriverManagerAllocations>();
        std::string pattern = (std::filesystem::temp_directory_path() / "qz-odbc-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        const std::string database = (m_folder / "people.db").string();
        // odbcinst.ini maps the name SQLite3 to the driver library, and odbc.ini maps the source
        // "people" to that name and to the database file. Both have to exist before a test
        // connects.
        std::ofstream(m_folder / "odbcinst.ini") << "[SQLite3]\nDriver = " << kDriver << "\n";
        std::ofstream(m_folder / "odbc.ini") << "[people]\nDriver = SQLite3\nDatabase = " << database << "\n";
        ::setenv("ODBCSYSINI", m_folder.c_str(), 1);
        ::setenv("ODBCINI", (m_folder / "odbc.ini").c_str(), 1);
        ASSERT_EQ(sqlite3_open(database.c_str(), &m_db), SQLITE_OK);
        // The second table is called odd "name] and has the columns col "q" and a]b. Quotes and
        // brackets are what SQL dialects use to delimit names, so they show whether names are
        // escaped. Inside a quoted SQL name a quote is written twice.
        Exec("CREATE TABLE people (Name TEXT, Town TEXT, Photo BLOB);"
             "INSERT INTO people VALUES ('Ann', 'Oslo', x'00ff'), ('Bj\xC3\xB8rn', 'Bergen', NULL);"
             "CREATE TABLE \"odd \"\"name]\" (\"col \"\"q\"\"\" TEXT, \"a]b\" INTEGER);"
             "INSERT INTO \"odd \"\"name]\" VALUES ('x', 7);"
             "CREATE TABLE numbers (n INTEGER);");
        // 45 rows give two full blocks of twenty and a remainder of five, so a cancelled load and
        // a complete one end at different counts. One transaction spares SQLite a separate commit
        // for each insert.
        std::string numbers = "BEGIN;";
        for (int i = 1; i <= 45; ++i) numbers += "INSERT INTO numbers VALUES (" + std::to_string(i) + ");";
        Exec(numbers + "COMMIT;");
    }
    void TearDown() override {
        m_driverAllocations.reset();
        // The progress manager is global and the observer refers to local variables of the test
        // that has just ended, so it has to be removed before another load can call it.
        QvoUtl::ITaskProgressMgr::GetInst().SetProgressObserver(nullptr);
        if (m_db) sqlite3_close(m_db);
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder);
    }
    void Exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // Builds a table object that is connected but not yet loaded. It checks with EXPECT because
    // the ASSERT macros return without a value and cannot be used in a function that returns one.
    static std::unique_ptr<PrintMergeData> Connected(const QvoString& table) {
        auto data = std::make_unique<PrintMergeData>();
        EXPECT_TRUE(AcquireOdbcManager(*data));
        EXPECT_TRUE(data->odbcManager->Open(L"ODBC;DSN=people"));
        data->source = table;
        data->sourceKind = kMergeSourceOdbc;
        return data;
    }

    std::filesystem::path m_folder;
    sqlite3* m_db = nullptr;
    std::unique_ptr<DriverManagerAllocations> m_driverAllocations;
};

QvoString Value(const PrintMergeData& data, int record, int field) {
    QvoString out;
    data.GetFieldValue(record, field, out);
    return out;
}

}  // namespace

TEST_F(OdbcSource, TablesAndTextColumnsBecomeFieldsAndRecords) {
    auto data = Connected(L"people");
    std::vector<QvoString> tables;
    ASSERT_TRUE(data->odbcManager->ListTables(tables));
    // The order in which the driver lists tables is not part of the check, so the names are sorted
    // first.
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(tables, (std::vector<QvoString>{L"numbers", L"odd \"name]", L"people"}));
    ASSERT_EQ(LoadOdbcTable(*data), 1);
    ASSERT_EQ(data->fields.size(), 2u);  // the blob is no field
    EXPECT_EQ(data->fields[0].name, L"Name");
    EXPECT_EQ(data->fields[1].name, L"Town");
    ASSERT_EQ(data->records.size(), 2u);
    EXPECT_EQ(Value(*data, 1, 0), L"Bj\u00f8rn");
    EXPECT_EQ(Value(*data, 1, 1), L"Bergen");
}

TEST_F(OdbcSource, AwkwardNamesAreQuotedNotObeyed) {
    auto data = Connected(L"odd \"name]");
    ASSERT_EQ(LoadOdbcTable(*data), 1);
    ASSERT_EQ(data->fields.size(), 2u);
    EXPECT_EQ(data->fields[0].name, L"col \"q\"");
    EXPECT_EQ(data->fields[1].name, L"a]b");
    ASSERT_EQ(data->records.size(), 1u);
    EXPECT_EQ(Value(*data, 0, 1), L"7");
    // A name made to end the statement early is only a missing table.
    auto sly = Connected(L"people\"; DROP TABLE people; --");
    // A table that does not exist counts as a successful load with no fields. The query below, on
    // the test's own connection, then shows that the people table is still there.
    EXPECT_EQ(LoadOdbcTable(*sly), 1);
    EXPECT_TRUE(sly->fields.empty());
    EXPECT_EQ(sqlite3_exec(m_db, "SELECT * FROM people", nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST_F(OdbcSource, ACancelIsNoticedEveryTwentyRecords) {
    auto data = Connected(L"numbers");
    int calls = 0;
    QvoUtl::ITaskProgressMgr::GetInst().SetProgressObserver([&](QvoUtl::ITaskProgress& progress) {
        if (++calls == 2) progress.Cancel();  // the user cancels while rows 21 to 40 are read
    });
    ASSERT_EQ(LoadOdbcTable(*data), 1);
    // The cancel comes with the second progress call, so the second block is still finished and 40
    // rows stay. A cancelled load reports success with what it has read so far.
    EXPECT_EQ(data->records.size(), 40u);
    EXPECT_EQ(Value(*data, 39, 0), L"40");
    // The observer is still installed. Starting from -100, the counter stays far from 2 during the
    // three blocks of this load. The result of 45 rows, not 85, also shows that loading replaces
    // the earlier records.
    calls = -100;  // no cancel: every row
    ASSERT_EQ(LoadOdbcTable(*data), 1);
    EXPECT_EQ(data->records.size(), 45u);
}

TEST_F(OdbcSource, TheManagerGoesWithItsLastHolder) {
    auto first = Connected(L"people");
    // Copying a table object shares its manager, and acquiring one for an unrelated object yields
    // the same manager while it is alive. After the two resets below, the copy is the only holder
    // left.
    auto second = std::make_unique<PrintMergeData>(*first);
    EXPECT_EQ(first->odbcManager, second->odbcManager);
    PrintMergeData other;
    ASSERT_TRUE(AcquireOdbcManager(other));
    EXPECT_EQ(other.odbcManager, first->odbcManager);
    other.odbcManager.reset();
    first.reset();
    EXPECT_TRUE(OdbcManagerExists());
    ASSERT_EQ(LoadOdbcTable(*second), 1);  // the copy's manager still works
    EXPECT_EQ(second->records.size(), 2u);
    // The last holder is gone, so both the manager and the library go with it. Connecting again
    // has to load the library afresh.
    second.reset();
    EXPECT_FALSE(OdbcManagerExists());
    EXPECT_FALSE(IsOdbcLibraryLoaded());
    auto again = Connected(L"people");
    EXPECT_TRUE(IsOdbcLibraryLoaded());
}

TEST_F(OdbcSource, FailuresLeaveNoTableBehind) {
    PrintMergeData none;
    // The old field shows that a failed load also empties the table instead of leaving stale
    // columns in it.
    none.AddField(L"Old", 0, 1, 0, 0, 0);
    EXPECT_EQ(LoadOdbcTable(none), 0);  // no manager
    EXPECT_TRUE(none.fields.empty());
    auto data = std::make_unique<PrintMergeData>();
    ASSERT_TRUE(AcquireOdbcManager(*data));
    // A failed open leaves the manager in place, so its error text can still be read, but there is
    // no connection from which to list tables.
    EXPECT_FALSE(data->odbcManager->Open(L"DSN=nobody"));
    EXPECT_FALSE(data->odbcManager->database.GetLastError().empty());
    std::vector<QvoString> tables;
    EXPECT_FALSE(data->odbcManager->ListTables(tables));
    std::vector<QvoString> columns;
    EXPECT_FALSE(data->odbcManager->ListColumns(columns));  // no table chosen
}

TEST_F(OdbcSource, TheUserPicksTheDataSourceAndTheTable) {
    // Answers wait in a global queue and dialogs take them in order, so leftovers from another
    // test would be taken by the wrong dialog. Each answer has to be pushed before the call that
    // asks for it.
    Framework::AnswerQueue::Clear();
    PrintMergeData data;
    ASSERT_TRUE(AcquireOdbcManager(data));
    Framework::AnswerQueue::Push({Framework::AnswerKind::Text, L"DSN=people", {}});
    {
        DriverManagerAllocations listing;
        ASSERT_TRUE(data.odbcManager->Open());
    }
    CPrintMergeSelectODBCTableDlg dialog(*data.odbcManager);
    Framework::AnswerQueue::Push({Framework::AnswerKind::Text, L"people", {}});
    ASSERT_TRUE(dialog.DoModal());
    ASSERT_GE(dialog.SelectedIndex(), 0);
    EXPECT_EQ(dialog.Tables()[size_t(dialog.SelectedIndex())], L"people");
    EXPECT_EQ(dialog.Columns(), (std::vector<QvoString>{L"Name", L"Town"}));
    Framework::AnswerQueue::Push({Framework::AnswerKind::Text, L"nothing like it", {}});
    // The answer matches none of the listed tables, so the dialog reports failure just as it does
    // for a cancel.
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_FALSE(dialog.DoModal());  // no answer: cancelled
    DriverManagerAllocations listing;
    // With the queue empty, the prompt for a data source gets no answer either, and opening fails.
    EXPECT_FALSE(data.odbcManager->Open());
}
