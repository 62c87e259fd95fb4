/*
 * Lists the tables and columns of an ODBC data source and copies one table into the merge data.
 * The PrintMergeData objects share one manager, which lives until the last of them lets go; the
 * driver library is loaded before it and freed after it. The expected order is to acquire the
 * manager, open a connection, name a table, list its columns and then open and fetch rows, because
 * the row query is built from the column list. A failed listing or query closes the connection.
 */
#include "AppFunctionalCore/PrintMerge/OdbcSource.h"

#include <cstdlib>
#include <mutex>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "CommonUtil/TaskProgress.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"

namespace {

// Catalogue columns, by their place in the result (the same in every ODBC
// version; only some of their names changed).
constexpr short kTableNameColumn = 2;
// Places are counted from zero, so these are the fourth and fifth columns of the result.
constexpr short kColumnNameColumn = 3;
constexpr short kDataTypeColumn = 4;

constexpr const wchar_t* kChooseDataSourceTitle = L"0c6f2e1a-8b7d-4f3e-9a55-3d2b7c1e4f60";

// Guards g_manager and the creation of the manager behind it.
std::mutex g_managerLock;
// Weak, so this global alone never keeps the manager or the driver library alive.
std::weak_ptr<CODBCManager> g_manager;

QvoString Field(const CRecordset& recordset, short index) {
    QvoString value;
    recordset.GetFieldValue(index, value);
    return value;
}

}  // namespace

bool CTables::Open(const QvoString& types) {
    return GetDatabase() && GetDatabase()->SupportsFunction(kOdbcFunctionTables) && OpenTables(types);
}

QvoString CTables::TableName() const { return Field(*this, kTableNameColumn); }

bool CColumns::Open(const QvoString& table) {
    return GetDatabase() && GetDatabase()->SupportsFunction(kOdbcFunctionColumns) && OpenColumns(table);
}

QvoString CColumns::ColumnName() const { return Field(*this, kColumnNameColumn); }

short CColumns::DataType() const {
    // The type code is fetched as text and converted; text that is not a number gives 0.
    const std::string text = Field(*this, kDataTypeColumn).ToUtf8();
    return short(std::strtol(text.c_str(), nullptr, 10));
}

CODBCManager::~CODBCManager() {
    // The recordsets were created on this database, so they go before it closes.
    rows.reset();
    columns.reset();
    tables.reset();
    database.Close();
}

bool CODBCManager::Open() {
    // No driver manager here has a prompt of its own: the user picks one of
    // the known data sources, or types a connection string.
    std::vector<QvoString> choices;
    // Each choice is a complete connection string, so a picked entry and a typed one are opened
    // the same way.
    for (const auto& [name, description] : CDatabase::ListDataSources()) choices.push_back(L"DSN=" + name);
    QvoString connect;
    if (!Framework::TextPrompt::Ask(Framework::Resources::GetString(kChooseDataSourceTitle), choices, connect))
        return false;
    return Open(connect);
}

bool CODBCManager::Open(const QvoString& connect) {
    // The column list belongs to the former connection, so it is dropped together with it.
    if (database.IsOpen()) database.Close();
    columnNames.clear();
    columnCount = 0;
    return database.OpenEx(connect);
}

bool CODBCManager::ListTables(std::vector<QvoString>& names) {
    tables = std::make_unique<CTables>(&database);
    // Excel drivers report worksheets as system tables, so asking for plain tables alone would
    // miss them.
    const bool spreadsheet = database.GetConnect().Contains(L"Excel");
    if (!tables->Open(spreadsheet ? L"'TABLE', 'SYSTEM TABLE'" : L"'TABLE'")) {
        tables.reset();
        database.Close();
        return false;
    }
    names.clear();
    for (; !tables->IsEOF(); tables->MoveNext()) names.push_back(tables->TableName());
    return true;
}

bool CODBCManager::ListColumns(std::vector<QvoString>& names) {
    if (tableName.empty()) return false;
    columns = std::make_unique<CColumns>(&database);
    if (!columns->Open(tableName)) {
        columns.reset();
        database.Close();
        return false;
    }
    // Binary columns are left out, and columnCount counts only the kept ones. OpenRows selects
    // exactly this list, so its order is also the order of the fetched values.
    columnNames.clear();
    for (; !columns->IsEOF(); columns->MoveNext())
        if (!IsBinarySqlType(columns->DataType())) columnNames.push_back(columns->ColumnName());
    names = columnNames;
    columnCount = int(columnNames.size());
    return true;
}

bool CODBCManager::OpenRows() {
    // Names come from the catalogue and the user's choice: each is quoted the
    // driver's way, so no name can change the statement.
    QvoString sql = L"Select ";
    // For columns Name and City of table People, a driver that quotes with double quotes gets:
    // Select "Name","City" From "People".
    for (size_t i = 0; i < columnNames.size(); ++i) sql += (i ? L"," : L"") + database.QuoteIdentifier(columnNames[i]);
    sql += L" From " + database.QuoteIdentifier(tableName);
    rows = std::make_unique<CRecordset>(&database);
    if (!rows->OpenSql(sql)) {
        rows.reset();
        database.Close();
        return false;
    }
    return true;
}

// Copies the current row and then steps to the next, so the first call after OpenRows gives the
// first row. At the end `values` is empty and the answer is false.
bool CODBCManager::FetchRow(std::vector<QvoString>& values) {
    values.clear();
    if (!rows || rows->IsEOF()) return false;
    for (short i = 0; i < columnCount && i < rows->GetODBCFieldCount(); ++i)
        if (!IsBinarySqlType(rows->GetFieldType(i))) values.push_back(Field(*rows, i));
    rows->MoveNext();
    return true;
}

bool AcquireOdbcManager(PrintMergeData& data) {
    if (data.odbcManager) return true;
    // Held from the look-up to the assignment, so two threads cannot each create a manager.
    std::lock_guard<std::mutex> hold(g_managerLock);
    std::shared_ptr<CODBCManager> manager = g_manager.lock();
    if (!manager) {
        if (!LoadOdbcLibrary()) return false;
        // The deleter frees the library only after the manager is gone, since its destructor still
        // closes recordsets and the connection through it.
        manager = std::shared_ptr<CODBCManager>(new CODBCManager, [](CODBCManager* last) {
            delete last;
            FreeOdbcLibrary();
        });
        g_manager = manager;
    }
    data.odbcManager = std::move(manager);
    return true;
}

bool OdbcManagerExists() {
    std::lock_guard<std::mutex> hold(g_managerLock);
    return !g_manager.expired();
}

int LoadOdbcTable(PrintMergeData& data) {
    data.ClearFieldsAndRecords();
    CODBCManager* manager = data.odbcManager.get();
    if (!manager) return 0;
    manager->tableName = data.source;
    std::vector<QvoString> names;
    manager->ListColumns(names);
    for (const QvoString& name : names) {
        if (!data.IsFieldNameUnique(name)) data.namesUnique = 0;
        data.AddField(name, 0, 1, 0, 0, 0);
    }
    manager->OpenRows();
    QvoUtl::ITaskProgressMgr& progressManager = QvoUtl::ITaskProgressMgr::GetInst();
    QvoUtl::ITaskProgress* progress = progressManager.Create(data.owner, 0);
    std::vector<QvoString> values;
    // `rows` is null after a failed query, and the loop then reads nothing.
    for (size_t read = 0; manager->rows && !manager->rows->IsEOF();) {
        if (!manager->FetchRow(values)) break;
        if (data.AddRecord(values) < 0) break;
        if (++read % 20 == 0) {
            if (WQZApp* app = WQZApp::Get()) app->CheckLowMemory();
            // The number of rows is not known beforehand, so the value cycles through 20, 40, 60,
            // 80 and 0.
            progress->SetProgress(int(read % 100));
            // Cancelling keeps the records read so far; the progress object is still released
            // below.
            if (progress->IsCancelled()) break;
        }
    }
    progressManager.Release(progress);
    return 1;
}
