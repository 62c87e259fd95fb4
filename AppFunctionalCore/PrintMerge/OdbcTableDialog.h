// The dialog in which the user picks the ODBC table to merge from: the
// tables of the connection, and the usable columns of the selected one.
#pragma once

#include <vector>

#include "AppFunctionalCore/PrintMerge/OdbcSource.h"

class CPrintMergeSelectODBCTableDlg {
public:
    explicit CPrintMergeSelectODBCTableDlg(CODBCManager& manager) : m_manager(manager) {}
    // True when the user confirmed a table; its index is SelectedIndex.
    bool DoModal();
    int SelectedIndex() const { return m_selected; }
    // A new selection in the table list: it becomes the manager's table and
    // its columns are listed.
    void OnSelectTable(int index);
    const std::vector<QvoString>& Tables() const { return m_tables; }
    const std::vector<QvoString>& Columns() const { return m_columns; }
    bool CanConfirm() const { return m_canConfirm; }

private:
    CODBCManager& m_manager;
    std::vector<QvoString> m_tables;
    std::vector<QvoString> m_columns;
    int m_selected = -1;
    bool m_canConfirm = false;
};
