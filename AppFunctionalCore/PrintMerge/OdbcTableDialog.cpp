/*
 * Lets the user pick one table of an open ODBC connection, answering by name through a text
 * prompt. DoModal lists the tables, selects the first, prints each with its columns, then turns
 * the chosen name back into an index for OnSelectTable. The manager's tableName is shared state:
 * ListColumns works on the table it names, so it must be set before each listing.
 */
#include "AppFunctionalCore/PrintMerge/OdbcTableDialog.h"

#include "Framework/ConsoleOutput.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"

namespace {
constexpr const wchar_t* kTitle = L"6b0e4d7c-2f41-4c8a-b3e9-71a5d0c2e8f4";
}  // namespace

void CPrintMergeSelectODBCTableDlg::OnSelectTable(int index) {
    m_selected = index;
    m_columns.clear();
    if (index < 0 || size_t(index) >= m_tables.size()) return;
    m_manager.tableName = m_tables[size_t(index)];
    m_manager.ListColumns(m_columns);
}

bool CPrintMergeSelectODBCTableDlg::DoModal() {
    m_canConfirm = m_manager.ListTables(m_tables) && !m_tables.empty();
    if (m_canConfirm) OnSelectTable(0);
    // Headless, the dialog shows each table with its columns and takes the
    // chosen table's name.
    for (size_t i = 0; m_canConfirm && i < m_tables.size(); ++i) {
        std::vector<QvoString> columns;
        CODBCManager& manager = m_manager;
        // Printing borrows the manager's current table, so the earlier selection is put back after
        // each listing.
        const QvoString kept = manager.tableName;
        manager.tableName = m_tables[i];
        manager.ListColumns(columns);
        manager.tableName = kept;
        QvoString line = L"[table] " + m_tables[i] + L":";
        for (const QvoString& column : columns) line += L" " + column;
        Framework::PrintLine(line);
    }
    QvoString chosen;
    if (!Framework::TextPrompt::Ask(Framework::Resources::GetString(kTitle), m_tables, chosen) || !m_canConfirm)
        return false;
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (m_tables[i] == chosen) {
            OnSelectTable(int(i));
            return true;
        }
    return false;
}
