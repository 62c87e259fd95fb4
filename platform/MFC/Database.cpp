/*
 * Reaches databases through the ODBC driver manager, loaded at run time into a table of function
 * pointers that the connections and recordsets here call through. A CDatabase owns the environment
 * and connection handles; a CRecordset registers with it and owns one statement. Opening a
 * recordset runs Begin, then one ODBC call, then Finish, which notes the column types and has
 * Fetch copy the first row into memory, so field reads never go to the driver. Closing a
 * connection closes its recordsets first. FreeOdbcLibrary belongs after the last Close.
 */
#include "MFC/Database.h"

#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "MFC/DriverManagerAllocations.h"
#include "Utilities/QvoLibrary.h"

namespace {

// The driver manager's entry points, resolved when it is loaded.
struct OdbcApi {
    QvoUtils::QvoLibrary library;
    // The types come from the ODBC headers inside decltype, which makes no reference to the
    // functions themselves, so the program starts even where the driver manager is not installed.
    decltype(&::SQLAllocHandle) allocHandle = nullptr;
    decltype(&::SQLFreeHandle) freeHandle = nullptr;
    decltype(&::SQLSetEnvAttr) setEnvAttr = nullptr;
    decltype(&::SQLSetConnectAttr) setConnectAttr = nullptr;
    decltype(&::SQLDriverConnect) driverConnect = nullptr;
    decltype(&::SQLDisconnect) disconnect = nullptr;
    decltype(&::SQLGetInfo) getInfo = nullptr;
    decltype(&::SQLGetFunctions) getFunctions = nullptr;
    decltype(&::SQLDataSources) dataSources = nullptr;
    decltype(&::SQLExecDirect) execDirect = nullptr;
    decltype(&::SQLTables) tables = nullptr;
    decltype(&::SQLColumns) columns = nullptr;
    decltype(&::SQLFetch) fetch = nullptr;
    decltype(&::SQLNumResultCols) numResultCols = nullptr;
    decltype(&::SQLDescribeCol) describeCol = nullptr;
    decltype(&::SQLGetData) getData = nullptr;
    decltype(&::SQLGetDiagRec) getDiagRec = nullptr;
};

// Serialises loading, unloading and the loaded test. The other functions read g_api without it, so
// no connection may be in use on another thread while the library is being freed.
std::mutex g_lock;
OdbcApi* g_api = nullptr;

// F is deduced from the slot, so the symbol gets the signature its header declares. False for a
// missing symbol ends the && chain in LoadOdbcLibrary.
template <typename F>
bool Resolve(OdbcApi& api, F& slot, const char* name) {
    slot = api.library.GetFunction<F>(name);
    return slot != nullptr;
}

// SQL_SUCCESS_WITH_INFO counts as success: it also reports text cut to fit a buffer. SQL_NO_DATA
// does not, and that is what ends the loops over data sources and rows.
bool Succeeded(SQLRETURN result) { return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO; }

QvoString Utf8(const SQLCHAR* text) { return QvoString::FromUtf8(reinterpret_cast<const char*>(text)); }

// SQL texts as the narrow interface takes them; kept alive for the call.
struct Narrow {
    explicit Narrow(const QvoString& text) : bytes(text.ToUtf8()) {}
    SQLCHAR* get() { return reinterpret_cast<SQLCHAR*>(bytes.data()); }
    // The length parameter is a signed 16-bit number, so a longer text is passed as its first
    // 32767 bytes rather than with a negative length.
    SQLSMALLINT length() const { return SQLSMALLINT(std::min<size_t>(bytes.size(), 32767)); }
    std::string bytes;
};

// Reads the first diagnostic record only, as SQLSTATE, colon and message. The record belongs to
// the handle, so this has to run before the handle is freed.
QvoString Diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    if (!g_api || !handle) return L"the ODBC driver manager is not loaded";
    SQLCHAR state[8] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!Succeeded(g_api->getDiagRec(type, handle, 1, state, &native, message, sizeof message, &length)))
        return L"the ODBC driver reported an error";
    return Utf8(state) + L": " + Utf8(message);
}

}  // namespace

bool LoadOdbcLibrary() {
    std::lock_guard<std::mutex> hold(g_lock);
    const DriverManagerAllocations kept;
    if (g_api) return true;
    // The table stays local until each entry is resolved, so g_api is either null or complete.
    // After a failure it is still null and the next call tries again.
    auto api = std::make_unique<OdbcApi>();
    if (!api->library.Load(L"libodbc.so.2")) return false;
    const bool resolved =
        Resolve(*api, api->allocHandle, "SQLAllocHandle") && Resolve(*api, api->freeHandle, "SQLFreeHandle") &&
        Resolve(*api, api->setEnvAttr, "SQLSetEnvAttr") && Resolve(*api, api->setConnectAttr, "SQLSetConnectAttr") &&
        Resolve(*api, api->driverConnect, "SQLDriverConnect") && Resolve(*api, api->disconnect, "SQLDisconnect") &&
        Resolve(*api, api->getInfo, "SQLGetInfo") && Resolve(*api, api->getFunctions, "SQLGetFunctions") &&
        Resolve(*api, api->dataSources, "SQLDataSources") && Resolve(*api, api->execDirect, "SQLExecDirect") &&
        Resolve(*api, api->tables, "SQLTables") && Resolve(*api, api->columns, "SQLColumns") &&
        Resolve(*api, api->fetch, "SQLFetch") && Resolve(*api, api->numResultCols, "SQLNumResultCols") &&
        Resolve(*api, api->describeCol, "SQLDescribeCol") && Resolve(*api, api->getData, "SQLGetData") &&
        Resolve(*api, api->getDiagRec, "SQLGetDiagRec");
    if (!resolved) {
        api->library.Unload();
        return false;
    }
    // The driver manager keeps what it reads of its ini files in its own
    // globals and never frees it; unmapped, that memory would be lost for
    // good. The module stays mapped, and a later load finds it there.
    ::dlopen("libodbc.so.2", RTLD_NOW | RTLD_NODELETE);
    g_api = api.release();
    return true;
}

// Connections are to be closed before this: once g_api is null, Close can only forget its handles,
// not release them.
void FreeOdbcLibrary() {
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_api) return;
    g_api->library.Unload();
    delete g_api;
    g_api = nullptr;
}

bool IsOdbcLibraryLoaded() {
    std::lock_guard<std::mutex> hold(g_lock);
    return g_api != nullptr;
}

bool IsBinarySqlType(short type) {
    // SQL_BIT is in this list too, so Fetch skips bit columns along with the byte columns.
    return type == SQL_BIT || type == SQL_LONGVARBINARY || type == SQL_VARBINARY || type == SQL_BINARY;
}

CDatabase::~CDatabase() { Close(); }

std::vector<std::pair<QvoString, QvoString>> CDatabase::ListDataSources() {
    std::vector<std::pair<QvoString, QvoString>> sources;
    if (!LoadOdbcLibrary()) return sources;
    const DriverManagerAllocations kept;
    SQLHANDLE environment = nullptr;
    if (!Succeeded(g_api->allocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) return sources;
    // The version must be declared before the environment is used for anything else, or the driver
    // manager rejects the next calls. The number itself travels in the pointer argument.
    g_api->setEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[512];
    SQLSMALLINT nameLength = 0, descriptionLength = 0;
    // The first call starts the list and the later ones continue it; SQL_NO_DATA or an error ends
    // it. A description over 511 bytes is cut but still listed.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         Succeeded(g_api->dataSources(environment, direction, name, sizeof name, &nameLength, description,
                                      sizeof description, &descriptionLength));
         direction = SQL_FETCH_NEXT)
        sources.emplace_back(Utf8(name), Utf8(description));
    g_api->freeHandle(SQL_HANDLE_ENV, environment);
    return sources;
}

bool CDatabase::OpenEx(const QvoString& connect) {
    // Reopening drops the former connection and closes its recordsets, even when the new
    // connection then fails.
    Close();
    const DriverManagerAllocations kept;
    m_error.Empty();
    if (!LoadOdbcLibrary()) {
        m_error = L"the ODBC driver manager could not be loaded";
        return false;
    }
    if (!Succeeded(g_api->allocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment))) return false;
    g_api->setEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!Succeeded(g_api->allocHandle(SQL_HANDLE_DBC, m_environment, &m_connection))) {
        Close();
        return false;
    }
    g_api->setConnectAttr(m_connection, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    QvoString text = connect;
    if (text.StartsWith(L"ODBC;")) text = text.Mid(5);
    Narrow in(text);
    SQLCHAR out[2048] = {};
    SQLSMALLINT outLength = 0;
    const SQLRETURN result =
        g_api->driverConnect(m_connection, nullptr, in.get(), in.length(), out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
    // The order matters: the message is read while the handle exists, then the handle is freed and
    // nulled here so that Close does not disconnect a connection that was never made. Close leaves
    // m_error alone, so the message survives it.
    if (!Succeeded(result)) {
        m_error = Diagnostic(SQL_HANDLE_DBC, m_connection);
        g_api->freeHandle(SQL_HANDLE_DBC, m_connection);
        m_connection = nullptr;
        Close();
        return false;
    }
    m_connect = Utf8(out);
    return true;
}

void CDatabase::Close() {
    const DriverManagerAllocations kept;
    // ODBC wants children released before parents: statements, then the connection, then the
    // environment. The recordsets stay registered and can be opened again after the next OpenEx.
    for (CRecordset* recordset : std::vector<CRecordset*>(m_recordsets)) recordset->Close();
    if (m_connection && g_api) {
        g_api->disconnect(m_connection);
        g_api->freeHandle(SQL_HANDLE_DBC, m_connection);
    }
    if (m_environment && g_api) g_api->freeHandle(SQL_HANDLE_ENV, m_environment);
    m_connection = nullptr;
    m_environment = nullptr;
    m_connect.Empty();
}

bool CDatabase::SupportsFunction(unsigned short function) const {
    if (!IsOpen() || !g_api) return false;
    // Room for a single answer, so the number must name one function and not be a code that asks
    // for a whole table of them.
    SQLUSMALLINT supported = SQL_FALSE;
    return Succeeded(g_api->getFunctions(m_connection, function, &supported)) && supported == SQL_TRUE;
}

QvoString CDatabase::QuoteIdentifier(const QvoString& name) const {
    QvoString quote = L"\"";
    if (IsOpen() && g_api) {
        SQLCHAR text[8] = {};
        SQLSMALLINT length = 0;
        // A blank from the driver means it has no identifier quoting; the double quote set above
        // is then kept, as it is without a connection.
        if (Succeeded(g_api->getInfo(m_connection, SQL_IDENTIFIER_QUOTE_CHAR, text, sizeof text, &length)) &&
            length > 0 && text[0] != ' ')
            quote = Utf8(text);
    }
    // A bracket opens and the other one closes; any other quote closes itself.
    const QvoString closing = quote == L"[" ? QvoString(L"]") : quote;
    QvoString body = name;
    // Doubling the closing character keeps it from ending the identifier early: with double quotes
    // a"b becomes "a""b", and with brackets a]b becomes [a]]b].
    body.Replace(closing.view(), (closing + closing).view());
    return quote + body + closing;
}

CRecordset::CRecordset(CDatabase* database) : m_database(database) {
    // The database is not owned, but it must outlive the recordset, whose destructor takes itself
    // off this list.
    if (m_database) m_database->m_recordsets.push_back(this);
}

CRecordset::~CRecordset() {
    Close();
    if (m_database) {
        auto& list = m_database->m_recordsets;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

bool CRecordset::Begin() {
    Close();
    m_error.Empty();
    if (!m_database || !m_database->IsOpen() || !g_api) {
        m_error = L"no open connection";
        return false;
    }
    if (!Succeeded(g_api->allocHandle(SQL_HANDLE_STMT, m_database->m_connection, &m_statement))) {
        m_statement = nullptr;
        // No statement handle exists after a failed allocation, so the diagnostic is taken from
        // the connection, its parent.
        m_error = Diagnostic(SQL_HANDLE_DBC, m_database->m_connection);
        return false;
    }
    return true;
}

bool CRecordset::Finish(short result) {
    if (!Succeeded(result)) {
        // Read before Close frees the statement that carries the diagnostic; Close keeps m_error.
        m_error = Diagnostic(SQL_HANDLE_STMT, m_statement);
        Close();
        return false;
    }
    SQLSMALLINT count = 0;
    g_api->numResultCols(m_statement, &count);
    // ODBC numbers columns from 1 and m_types from 0, so column 1 lands in m_types[0]. A column
    // that cannot be described is still added, with type 0, which keeps the later indexes in step.
    for (SQLSMALLINT column = 1; column <= count; ++column) {
        SQLCHAR name[256];
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        g_api->describeCol(m_statement, column, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
        m_types.push_back(type);
    }
    // Fetch sets the flag again when there is no row, so an empty result opens successfully with
    // IsEOF already true.
    m_eof = false;
    Fetch();
    return true;
}

bool CRecordset::OpenSql(const QvoString& sql) {
    if (!Begin()) return false;
    Narrow text(sql);
    return Finish(g_api->execDirect(m_statement, text.get(), SQL_NTS));
}

bool CRecordset::OpenTables(const QvoString& types) {
    if (!Begin()) return false;
    Narrow list(types);
    // The null catalogue, schema and table names leave those unrestricted; only the type list
    // narrows the result.
    return Finish(g_api->tables(m_statement, nullptr, 0, nullptr, 0, nullptr, 0, list.get(), SQL_NTS));
}

bool CRecordset::OpenColumns(const QvoString& table) {
    if (!Begin()) return false;
    Narrow name(table);
    return Finish(g_api->columns(m_statement, nullptr, 0, nullptr, 0, name.get(), SQL_NTS, nullptr, 0));
}

void CRecordset::Close() {
    if (m_statement && g_api) g_api->freeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    m_eof = true;
    m_types.clear();
    m_values.clear();
}

void CRecordset::MoveNext() {
    if (!m_eof) Fetch();
}

void CRecordset::Fetch() {
    // The former row is wiped before the fetch, so none of its values remain at the end. A fetch
    // error ends the rows just as running out of them does.
    m_values.assign(m_types.size(), QvoString());
    if (!Succeeded(g_api->fetch(m_statement))) {
        m_eof = true;
        return;
    }
    // Columns are read in order, as every driver allows; a long value comes
    // in pieces.
    for (size_t i = 0; i < m_types.size(); ++i) {
        if (IsBinarySqlType(m_types[i])) continue;
        std::string bytes;
        char piece[4096];
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN result =
                g_api->getData(m_statement, SQLUSMALLINT(i + 1), SQL_C_CHAR, piece, sizeof piece, &indicator);
            if (!Succeeded(result) || indicator == SQL_NULL_DATA) break;
            // One byte of each piece is the terminator. The indicator tells what was left before
            // the call: a value of 10000 bytes reports 10000, 5905 and 1810, and yields pieces of
            // 4095, 4095 and 1810. SQL_NO_TOTAL means the driver does not know, and the piece is
            // taken as full.
            const size_t got = (indicator == SQL_NO_TOTAL || indicator >= SQLLEN(sizeof piece)) ? sizeof piece - 1
                                                                                                   : size_t(indicator);
            // Past the limit the remaining pieces are still read but dropped, and the loop runs on
            // to the value's end.
            if (bytes.size() < kMaxValueBytes) bytes.append(piece, std::min(got, kMaxValueBytes - bytes.size()));
            // A cut piece returns SQL_SUCCESS_WITH_INFO, so plain success marks the last one.
            if (result == SQL_SUCCESS) break;
        }
        m_values[i] = QvoString::FromUtf8(bytes);
    }
}

short CRecordset::GetFieldType(short index) const {
    return index >= 0 && size_t(index) < m_types.size() ? m_types[index] : 0;
}

bool CRecordset::GetFieldValue(short index, QvoString& value) const {
    // Emptied first, so a failed call leaves no old text. A NULL or a skipped binary column gives
    // true with an empty text.
    value.Empty();
    if (m_eof || index < 0 || size_t(index) >= m_values.size()) return false;
    value = m_values[index];
    return true;
}

// The header spells these numbers out to do without the ODBC headers; a mismatch stops the build
// here.
static_assert(kOdbcFunctionColumns == SQL_API_SQLCOLUMNS && kOdbcFunctionTables == SQL_API_SQLTABLES);
