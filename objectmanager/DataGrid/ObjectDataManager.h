// The object data manager: a modal dialog whose grid lists the object data
// of the selected objects (rows) by field (columns) with a total row. Its
// menu commands edit, copy, paste and clear cells, set display options and
// print the sheet. Headless, the dialog takes the script's lines while it
// runs: "menu <id>" runs a menu command, "grid cell <row> <column>" prints
// a cell's text, typing goes to the grid, and "answer ok" closes it.
#pragma once

#include <memory>

#include "Binding/DataSourceImpl.h"
#include "MFC/Wnd.h"
#include "objectmanager/DataGrid/DataArray.h"
#include "objectmanager/DataGrid/DataLook.h"
#include "objectmanager/DataGrid/ObjectDataSheet.h"

class WQZView;
class WQZDoc;

// The grid's frame: it holds the cell area and passes the focus to it.
class CDataManWnd : public CWnd {
public:
    static constexpr UINT kCellAreaId = 1031;
    explicit CDataManWnd(CDataLook& look) : m_cells(look) {}
    CDataArray& Cells() noexcept { return m_cells; }

protected:
    int OnCreate(CREATESTRUCTW* create) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    CDataArray m_cells;
};

class CObjectDataManager final : public CDataManWnd {
public:
    using CDataManWnd::CDataManWnd;
};

// Menu commands of the dialog.
namespace ObjectDataMenu {
inline constexpr UINT kClose = 2, kCloseItem = 32773, kHelp = 9, kPrint = 33542, kUndo = 33548, kRedo = 33549,
                      kCut = 33551, kCopy = 33552, kPaste = 33553, kDelete = 33555, kPageSetup = 33570,
                      kSummarizeGroups = 36414, kShowTotal = 36422, kBoldRows = 36423, kItalicReadOnly = 36424,
                      kIndentMembers = 36425, kGroupDepth0 = 36426, kGroupDepth99 = 36525;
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
    ObjectDataSheet& Sheet() noexcept { return m_sheet; }
    CDataArray& Cells() { return m_frame.Cells(); }
    // The innermost dialog that runs; null when none does.
    static ObjectDataManagerDialog* Innermost();

private:
    void Rebuild();
    bool ToggleFieldFlag(std::uint32_t flag);

    WQZDoc* m_document;
    ObjectDataSheet m_sheet;
    CObjectDataLook m_look{m_sheet};
    CObjectDataManager m_frame{m_look};
};

// Opens the object data manager for the view's document.
void OpenObjectDataManager(WQZView* view);
