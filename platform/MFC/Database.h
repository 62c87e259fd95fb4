// ODBC connections and forward-only, read-only recordsets, over the
// driver manager's C interface. The driver manager is loaded the first time
// it is needed and stays until FreeOdbcLibrary; without it nothing opens.
// Texts cross the interface as UTF-8.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"

bool LoadOdbcLibrary();
void FreeOdbcLibrary();
bool IsOdbcLibraryLoaded();

class CRecordset;

class CDatabase {
public:
    CDatabase() = default;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    virtual ~CDatabase();

    // The data sources the driver manager knows: name and description.
    static std::vector<std::pair<QvoString, QvoString>> ListDataSources();

    // Connects with a connection string ("DSN=people" or "ODBC;DSN=people";
    // the "ODBC;" prefix is dropped). Read-only. Never prompts.
    bool OpenEx(const QvoString& connect);
    void Close();
    bool IsOpen() const noexcept { return m_connection != nullptr; }
    // The connection string the driver completed.
    const QvoString& GetConnect() const noexcept { return m_connect; }
    // Whether the driver offers the ODBC function of that number.
    bool SupportsFunction(unsigned short function) const;
    // An identifier quoted the driver's way, inner quote characters doubled.
    QvoString QuoteIdentifier(const QvoString& name) const;
    // The driver manager's last diagnostic for this connection.
    const QvoString& GetLastError() const noexcept { return m_error; }

private:
    friend class CRecordset;
    void* m_environment = nullptr;
    void* m_connection = nullptr;
    QvoString m_connect;
    QvoString m_error;
    std::vector<CRecordset*> m_recordsets;  // closed with the connection
};

// ODBC function numbers, for CDatabase::SupportsFunction.
inline constexpr unsigned short kOdbcFunctionColumns = 40;
inline constexpr unsigned short kOdbcFunctionTables = 54;

// The SQL type codes of the columns that hold bytes rather than text.
bool IsBinarySqlType(short type);

class CRecordset {
public:
    explicit CRecordset(CDatabase* database);
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;
    virtual ~CRecordset();

    // A statement, or the catalogue of tables of the listed types
    // ("'TABLE'", "'TABLE', 'SYSTEM TABLE'") or of one table's columns; each
    // moves to the first row.
    bool OpenSql(const QvoString& sql);
    bool OpenTables(const QvoString& types);
    bool OpenColumns(const QvoString& table);
    void Close();
    bool IsOpen() const noexcept { return m_statement != nullptr; }

    bool IsEOF() const noexcept { return m_eof; }
    void MoveNext();
    short GetODBCFieldCount() const noexcept { return short(m_types.size()); }
    // The SQL type code of a column (0-based).
    short GetFieldType(short index) const;
    // The current row's value of a text column; binary columns are not read.
    bool GetFieldValue(short index, QvoString& value) const;
    const QvoString& GetLastError() const noexcept { return m_error; }
    CDatabase* GetDatabase() const noexcept { return m_database; }

    // Values longer than this are cut (a merge cell never needs more).
    static constexpr size_t kMaxValueBytes = size_t(1) << 20;

private:
    bool Begin();
    bool Finish(short result);
    void Fetch();

    CDatabase* m_database;
    void* m_statement = nullptr;
    bool m_eof = true;
    std::vector<short> m_types;
    std::vector<QvoString> m_values;
    QvoString m_error;
};
