// Console verbs of the object data manager while it runs:
//   menu <id>                 runs the dialog's menu command
//   grid cell <row> <column>  prints the cell's text (rows and columns from 1)
//   grid select <row> <column> [<last row> <last column>]  makes a cell current, selects a block
#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"
#include "objectmanager/DataGrid/ObjectDataManager.h"

namespace {

// Rows and columns are counted from 1 on the console.
bool ParseIndex(const QvoString& word, int& value) {
    if (!ViewConsoleVerbs::ParseInt(word, value) || value < 1) return false;
    --value;
    return true;
}

QvoString RunMenu(const std::vector<QvoString>& words) {
    ObjectDataManagerDialog* dialog = ObjectDataManagerDialog::Innermost();
    if (!dialog) return L"no object data manager is open";
    int id = 0;
    if (words.size() != 1 || !ViewConsoleVerbs::ParseInt(words[0], id) || id < 0)
        return L"needs the number of a menu command";
    dialog->OnMenuCommand(UINT(id));
    return {};
}

QvoString RunGrid(const std::vector<QvoString>& words) {
    ObjectDataManagerDialog* dialog = ObjectDataManagerDialog::Innermost();
    if (!dialog) return L"no object data manager is open";
    std::vector<int> at;
    for (size_t i = 1; i < words.size(); ++i) {
        int value = 0;
        if (!ParseIndex(words[i], value)) return L"\"" + words[i] + L"\" is not a row or column number (from 1)";
        at.push_back(value);
    }
    ObjectDataSheet& sheet = dialog->Sheet();
    if (!words.empty() && words[0] == L"cell" && at.size() == 2) {
        if (at[0] >= sheet.RowCount() || at[1] >= sheet.ColumnCount()) return L"no such cell";
        Framework::PrintLine(QvoString::Format(L"grid cell %d %d = ", at[0] + 1, at[1] + 1) +
                             sheet.DisplayText(at[0], at[1]).text);
        return {};
    }
    if (!words.empty() && words[0] == L"select" && (at.size() == 2 || at.size() == 4)) {
        dialog->Cells().CommitEdit();
        dialog->Cells().SetCurrentCell(at[0], at[1]);
        if (at.size() == 4) dialog->Cells().SelectRect(at[0], at[1], at[2], at[3]);
        return {};
    }
    return L"needs cell <row> <column>, or select <row> <column> [<last row> <last column>]";
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"menu", RunMenu, L"<id>   a menu command of the open object data manager");
    Framework::RegisterConsoleVerb(L"grid", RunGrid,
                                   L"cell <row> <column> | select <row> <column> [<last row> <last column>]   "
                                   L"the open object data manager's grid");
    return true;
}();

}  // namespace
