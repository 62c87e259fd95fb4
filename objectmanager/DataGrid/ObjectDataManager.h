// The object data manager: a modal dialog whose grid lists the object data
// of the selected objects (rows) by field (columns) with a total row. Its
// menu commands edit, copy, paste and clear cells, set display options and
// print the sheet. Headless, the dialog takes the script's lines while it
// runs: "menu <id>" runs a menu command, "grid cell <row> <column>" prints
// a cell's text, typing goes to the grid, and "answer ok" closes it.
#pragma once

#include <memory>

#include "Binding/DataSourceImpl.h"
#include "MFC/Menu.h"
#include "MFC/Wnd.h"
#include "objectmanager/DataGrid/DataArray.h"
#include "objectmanager/DataGrid/DataManWnd.h"
#include "objectmanager/DataGrid/DataLook.h"
#include "objectmanager/DataGrid/ObjectDataSheet.h"

class WQZView;
class WQZDoc;

class CObjectDataManager final : public CDataManWnd {
public:
    using CDataManWnd::CDataManWnd;
};

// Menu commands of the dialog.
namespace ObjectDataMenu {
inline constexpr UINT kClose = 2, kCloseItem = 32773, kHelp = 9, kPrint = 33542, kUndo = 33548, kRedo = 33549,
                      kCut = 33551, kCopy = 33552, kPaste = 33553, kDelete = 33555, kPageSetup = 33570,
                      kFieldEditor = 36405, kSummarizeGroups = 36414, kFormat = 36419, kShowTotal = 36422,
                      kBoldRows = 36423, kItalicReadOnly = 36424, kIndentMembers = 36425, kGroupDepth0 = 36426,
                      kGroupDepth99 = 36525;
}  // namespace ObjectDataMenu

class ObjectDataManagerDialog : public DataSource<ObjectDataManagerDialog> {
public:
    static constexpr const wchar_t* kDialogName = L"ObjectDataManager";

    explicit ObjectDataManagerDialog(WQZDoc* document);
    ~ObjectDataManagerDialog() override;

    // Builds the rows from the document's selection and runs the dialog;
    // afterwards the selection is the listed objects again.
    void Run();
    // A menu command; false for one the dialog does not know or that does nothing now.
    bool OnMenuCommand(UINT id);
    // Before the menu shows: the undo and redo captions (the items' texts
    // are their formats, "%s" the step's name), checks and greyed items of
    // the menu's items the dialog knows; other items stay as they are.
    void UpdateMenu(CMenu& menu);
    // The dialog's smallest size while it is resized, and the size it
    // opens at: the whole grid when it fits on the screen.
    static CSize MinimumTrackSize();
    CSize InitialSize();
    ObjectDataSheet& Sheet() noexcept { return m_sheet; }
    CDataArray& Cells() { return m_frame.Cells(); }
    CDataManWnd& Frame() noexcept { return m_frame; }
    // The innermost dialog that runs; null when none does.
    static ObjectDataManagerDialog* Innermost();

private:
    void Rebuild();
    bool ToggleFieldFlag(std::uint32_t flag);
    // The single selected column's field format, through the format dialog.
    bool ChooseFormat();
    bool RunFieldEditor();

    WQZDoc* m_document;
    ObjectDataSheet m_sheet;
    CObjectDataLook m_look{m_sheet};
    CObjectDataManager m_frame{m_look};
    // The undo and redo items' own texts, kept as caption formats.
    QvoString m_undoFormat, m_redoFormat;
};

// Opens the object data manager for the view's document.
void OpenObjectDataManager(WQZView* view);
