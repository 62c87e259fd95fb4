// Print merge from an ODBC table: the one process-wide manager holding the
// connection, the catalogue of tables and columns and the rows of the chosen
// table, and the loader that turns a table into fields and records.
#pragma once

#include <memory>
#include <vector>

#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"
#include "MFC/Database.h"

// The catalogue of tables of the listed types.
class CTables : public CRecordset {
public:
    using CRecordset::CRecordset;
    bool Open(const QvoString& types);
    QvoString TableName() const;
};

// The catalogue of one table's columns.
class CColumns : public CRecordset {
public:
    using CRecordset::CRecordset;
    bool Open(const QvoString& table);
    QvoString ColumnName() const;
    short DataType() const;
};

class CODBCManager {
public:
    CODBCManager() = default;
    CODBCManager(const CODBCManager&) = delete;
    CODBCManager& operator=(const CODBCManager&) = delete;
    virtual ~CODBCManager();
    // Closes a connection that is open and asks the user for the data
    // source to connect to. Read-only.
    virtual bool Open();
    // The same with the connection string ("DSN=people") already chosen.
    bool Open(const QvoString& connect);

    // The names of the tables; a spreadsheet source lists its system tables
    // (its sheets) too. A failure closes the connection.
    bool ListTables(std::vector<QvoString>& names);
    // The current table's columns that can be merge fields (binary and bit
    // columns cannot). A failure closes the connection.
    bool ListColumns(std::vector<QvoString>& names);
    // Selects those columns of the current table, row by row.
    bool OpenRows();
    // The current row's values, then moves on; false at the end.
    bool FetchRow(std::vector<QvoString>& values);

    CDatabase database;
    std::unique_ptr<CTables> tables;
    std::unique_ptr<CColumns> columns;
    std::unique_ptr<CRecordset> rows;
    std::vector<QvoString> columnNames;
    int columnCount = 0;
    QvoString tableName;
};

// Gives the data the process-wide manager, making it (and loading the driver
// manager) when no table holds it. False when the driver manager cannot be
// loaded; the data then has no manager.
bool AcquireOdbcManager(PrintMergeData& data);
// Whether the process-wide manager exists now (it goes, and the driver
// manager is freed, when the last table holding it lets go).
bool OdbcManagerExists();

// Loads the table the data's source names through its manager: the usable
// columns become fields, the rows records. Every 20 records the memory is
// checked and the user may cancel; what was read until then stays. 0
// without a manager.
int LoadOdbcTable(PrintMergeData& data);
