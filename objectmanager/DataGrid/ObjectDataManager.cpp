/*
 * Runs the grid dialog over the document's selected objects and turns its menu commands into sheet
 * edits, logged field changes, preferences or printing. Run builds the sheet, creates the frame,
 * blocks in the modal loop, then destroys the frame and selects the listed objects again. Copying,
 * pasting, clearing, printing and undoing first commit the cell edit under way, so they work on
 * stored values. After the sheet is rebuilt the grid has to be refreshed, because its row and
 * column counts may differ.
 */
#include "objectmanager/DataGrid/ObjectDataManager.h"

#include <algorithm>
#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"
#include "AppFunctionalCore/ObjectData/ObjectDataSpreadsheet.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/UserData.h"
#include "DocUtil/FormatDialog.h"
#include "DocUtil/FormatTable.h"
#include "ResourceLib/Resources.h"
#include "Win32/Desktop.h"
#include "Win32/Gdi.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "Win32/Windows.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"
#include "objectmanager/DataGrid/DataGridPreferences.h"
#include "objectmanager/DataGrid/SheetPrinting.h"
#include "objectmanager/DataGrid/UserDataPageSetupDS.h"
#include "services/Clipboard/ClipboardProbes.h"

namespace {

// Told before the manager runs and after it: the docker then refreshes.
constexpr UINT kDockerRefresh = 0xB094;

// The object data docker stays disabled while the manager runs.
class DockerDisabled {
public:
    DockerDisabled() : m_docker(GetObjectDataDockerWindow()) { Tell(false); }
    ~DockerDisabled() { Tell(true); }
    DockerDisabled(const DockerDisabled&) = delete;
    DockerDisabled& operator=(const DockerDisabled&) = delete;

private:
    void Tell(bool enable) {
        // The docker can be closed between the two calls, so the handle is tested at each.
        if (!m_docker || !::IsWindow(m_docker)) return;
        ::EnableWindow(m_docker, enable);
        ::SendMessageW(m_docker, kDockerRefresh, 1, 0);
    }
    HWND m_docker;
};

// The dialog is never narrower than this text and lower than this.
constexpr const wchar_t* kMinimumWidthText = L"fd268c33-a76d-421d-a2bc-f9ffd9dda21b";
constexpr int kMinimumHeight = 130;

// A stack of the running dialogs, the innermost last; Run pushes and removes the entries, and the
// pointers are not owned. The function-local static is created at first use.
std::vector<ObjectDataManagerDialog*>& OpenDialogs() {
    static std::vector<ObjectDataManagerDialog*> dialogs;
    return dialogs;
}

}  // namespace

ObjectDataManagerDialog::ObjectDataManagerDialog(WQZDoc* document) : m_document(document), m_sheet(document) {}

// Run has done both steps when it returns normally. They are repeated for a Run left early, and
// removing a pointer that is not in the list does nothing.
ObjectDataManagerDialog::~ObjectDataManagerDialog() {
    std::erase(OpenDialogs(), this);
    if (m_frame.m_hWnd) m_frame.DestroyWindow();
}

ObjectDataManagerDialog* ObjectDataManagerDialog::Innermost() {
    return OpenDialogs().empty() ? nullptr : OpenDialogs().back();
}

void ObjectDataManagerDialog::Run() {
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return;
    m_sheet.Build(model->GetSelection());
    // The sheet must be built by now, since the opening size follows from the grid's extent.
    const CSize size = InitialSize();
    m_frame.CreateEx(0, kAfxWndClass, L"Object Data Manager", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, nullptr, 0);
    m_frame.Cells().SetCurrentCell(0, 0);
    m_frame.SetFocus();
    {
        const DockerDisabled docker;
        OpenDialogs().push_back(this);
        Framework::ModalDialog::Run(kDialogName, this);
        // Keeps text still being typed when the dialog closes; it has to happen while the frame
        // exists.
        m_frame.Cells().CommitEdit();
        std::erase(OpenDialogs(), this);
        if (m_frame.m_hWnd) m_frame.DestroyWindow();
    }
    if (model) {
        // The sheet's OnCurrentRowChanged narrows the model's selection to one object, so the
        // top-level objects are selected again here, less those no longer in the model.
        std::vector<WNodeHandle> objects = m_sheet.TopLevelObjects();
        std::erase_if(objects, [&](const WNodeHandle& n) { return !model->Contains(n); });
        model->ReplaceSelection(objects);
    }
}

void ObjectDataManagerDialog::Rebuild() {
    m_sheet.Rebuild();
    m_frame.Cells().Refresh();
}

// Flips one display flag of the single selected column's field. The change is made in a local copy
// and reaches the document through the logged transaction; false means that no one column is
// selected, the flag does not apply or nothing was logged.
bool ObjectDataManagerDialog::ToggleFieldFlag(std::uint32_t flag) {
    const int column = m_frame.Cells().GetSingleSelectedColumn();
    USERDATA field;
    if (column < 0 || !USDGetUserDataFieldInfo(m_document, m_sheet.Columns()[column], field)) return false;
    // Totals and group sums count only for number fields.
    if (flag != ObjectDataFieldFlags::kIndentMembers && !m_sheet.IsNumeric(column)) return false;
    field.SetFlag(flag, !field.HasFlag(flag));
    return LogObjectDataFieldDefTransaction(m_document, m_sheet.Columns()[column], m_sheet.Columns()[column], field);
}

bool ObjectDataManagerDialog::ChooseFormat() {
    const int column = m_frame.Cells().GetSingleSelectedColumn();
    USERDATA field;
    if (column < 0 || !USDGetUserDataFieldInfo(m_document, m_sheet.Columns()[column], field)) return false;
    int formatId = field.GetFormatId();
    // A field with no format id of its own opens the dialog at the default general format.
    if (!formatId) formatId = FMTGetDefaultGeneralFormat(FMTGetProcessFormatTable());
    const auto isField = [this](std::uint16_t key) {
        USERDATA other;
        return USDGetUserDataFieldInfo(m_document, key, other);
    };
    if (!FMTInvokeFormatDlg(FMTGetProcessFormatTable(), 0, formatId, m_document, isField)) return false;
    const QvoString format = FMTGetFormatString(formatId);
    // Format strings are compared, not ids, so choosing the format the field already has logs
    // nothing.
    if (format.IsEmpty() || format == field.GetFormat()) return false;
    field.SetFormat(format);
    const bool logged = LogObjectDataFieldDefTransaction(m_document, m_sheet.Columns()[column], m_sheet.Columns()[column], field);
    m_frame.Cells().Refresh();
    return logged;
}

bool ObjectDataManagerDialog::RunFieldEditor() {
    m_frame.Cells().CommitEdit();
    ObjectDataEditorDS::RunObjectDataFieldEditor(m_document ? m_document->GetOwnDataContext() : nullptr);
    // The fields are the sheet's columns, so the sheet is rebuilt whatever the editor did.
    Rebuild();
    return true;
}

void ObjectDataManagerDialog::UpdateMenu(CMenu& menu) {
    using namespace ObjectDataMenu;
    auto enable = [&](UINT id, bool on) { menu.EnableMenuItem(id, MF_BYCOMMAND | (on ? 0 : MF_GRAYED)); };
    auto check = [&](UINT id, bool on) { menu.CheckMenuItem(id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); };
    // The items' own texts are the caption formats, read once; the step's
    // name takes the place of "%s" (greyed, the format without it).
    auto caption = [&](UINT id, QvoString& format, bool can, const std::vector<QvoString>& names) {
        const CMenu::Item* item = menu.GetItem(id, MF_BYCOMMAND);
        if (!item) return;
        // Read only while empty: after the first call the item shows a step's name, and reading it
        // again would lose the "%s".
        if (format.IsEmpty()) format = item->text.Left(40);
        QvoString text = format;
        text.Replace(L"%s", can && !names.empty() ? std::wstring_view(names.front().c_str()) : std::wstring_view());
        // With the format "Undo %s" and no step, taking out "%s" leaves a trailing blank, which
        // Trimmed removes to give "Undo".
        menu.SetMenuItemText(id, MF_BYCOMMAND, text.Trimmed().Left(64));
        enable(id, can);
    };
    CTransactionMgr* history = m_document ? m_document->GetTransactionMgr() : nullptr;
    caption(kUndo, m_undoFormat, history && history->CanUndo(), history ? history->GetUndoNames() : std::vector<QvoString>());
    caption(kRedo, m_redoFormat, history && history->CanRedo(), history ? history->GetRedoNames() : std::vector<QvoString>());

    const int depth = DataGridPrefs::GroupDepth.GetValue();
    // Exactly one depth item is checked while the preference is 0 to 99; depth 3 checks
    // kGroupDepth0 + 3.
    for (UINT id = kGroupDepth0; id <= kGroupDepth99; ++id) check(id, id == kGroupDepth0 + UINT(depth));
    // At depth 0 no group members are listed and DisplayText makes nothing bold, so the item is
    // greyed and unchecked while the preference keeps its value.
    check(kBoldRows, DataGridPrefs::BoldRows.GetValue() && depth != 0);
    enable(kBoldRows, depth != 0);
    check(kItalicReadOnly, DataGridPrefs::ItalicReadOnly.GetValue());

    const int column = m_frame.Cells().GetSingleSelectedColumn();
    USERDATA field;
    // The test for a negative column must come first, as the index goes straight into Columns().
    const bool oneField = column >= 0 && USDGetUserDataFieldInfo(m_document, m_sheet.Columns()[column], field);
    const bool numeric = oneField && m_sheet.IsNumeric(column);
    enable(kSummarizeGroups, numeric);
    enable(kShowTotal, numeric);
    check(kSummarizeGroups, numeric && field.HasFlag(ObjectDataFieldFlags::kSummarizeGroups));
    check(kShowTotal, numeric && field.HasFlag(ObjectDataFieldFlags::kShowTotal));
    check(kIndentMembers, oneField && field.HasFlag(ObjectDataFieldFlags::kIndentMembers));
    enable(kFormat, oneField);
    enable(kIndentMembers, oneField);
    QvoString text;
    // Only whether the clipboard has text matters here; the text itself is not used.
    enable(kPaste, GetClipboardDisplayText(&text));
}

// Measures in a fresh memory DC, thus in its default font and not the grid's, and needs no window.
// If no DC can be made the width is 0.
CSize ObjectDataManagerDialog::MinimumTrackSize() {
    const QvoString text = Framework::Resources::GetString(kMinimumWidthText);
    HDC dc = ::CreateCompatibleDC(nullptr);
    SIZE size{};
    if (dc) ::GetTextExtentPoint32W(dc, text.c_str(), int(text.GetLength()), &size);
    if (dc) ::DeleteDC(dc);
    return CSize(int(size.cx), kMinimumHeight);
}

CSize ObjectDataManagerDialog::InitialSize() {
    const CSize grid = m_frame.GridSize();
    const CSize minimum = MinimumTrackSize();
    // The grid's extent is a client size, so the frame, caption and menu are added to it. A grid
    // 50 high with a caption of 23, a menu of 20 and borders of 4 needs 101, which is raised to
    // 130. The screen limit is applied last and so wins over the minimum.
    const int width = std::max(int(grid.cx) + 2 * ::GetSystemMetrics(SM_CXSIZEFRAME), int(minimum.cx));
    const int height = int(grid.cy) + ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYMENU) +
                       2 * ::GetSystemMetrics(SM_CYSIZEFRAME);
    // Never larger than the screen.
    return CSize(std::min(width, ::GetSystemMetrics(SM_CXSCREEN)), std::min(std::max(height, kMinimumHeight), ::GetSystemMetrics(SM_CYSCREEN)));
}

bool ObjectDataManagerDialog::OnMenuCommand(UINT id) {
    using namespace ObjectDataMenu;
    CDataArray& cells = m_frame.Cells();
    if (id >= kGroupDepth0 && id <= kGroupDepth99) {
        // Must be stored before Rebuild, because the sheet reads the depth from the preference.
        DataGridPrefs::GroupDepth.SetValue(int(id - kGroupDepth0));
        Rebuild();
        return true;
    }
    switch (id) {
    case kClose:
    case kCloseItem: Framework::ModalDialog::End(kDialogName, true); return true;
    case kHelp: UTLShowHelp(L"IDDH_USERDATA_DATAMANAGERDLG"); return true;
    case kPrint: cells.CommitEdit(); return PrintObjectDataSheet(m_sheet);
    case kPageSetup: return RunUserDataPageSetup(m_document);
    case kFieldEditor: return RunFieldEditor();
    case kFormat: cells.CommitEdit(); return ChooseFormat();
    case kUndo:
    case kRedo: {
        cells.CommitEdit();
        const bool done = id == kUndo ? TRAUndo(m_document) : TRARedo(m_document);
        // Undo and redo can change objects, fields and values alike, so the rows and columns are
        // built anew even when the step failed.
        Rebuild();
        return done;
    }
    case kCopy:
    case kCut: {
        cells.CommitEdit();
        const QvoString text = m_sheet.CopyText(cells.GetSelection());
        // Even a selected empty cell yields a line end, so empty text means that no cell is
        // selected; the clipboard is then left alone.
        if (text.IsEmpty()) return false;
        QvoClip::SetClipboardText(text);
        // The text is on the clipboard before the cells are cleared. A cut that finds only
        // read-only cells still counts as done, since it copied.
        if (id == kCut) m_sheet.ClearCells(cells.GetSelection()), cells.Refresh();
        return true;
    }
    case kPaste: {
        cells.CommitEdit();
        QvoString text;
        if (!GetClipboardDisplayText(&text)) return false;
        // Pasting starts at the current cell, whatever the extent of the selection.
        const bool pasted = m_sheet.PasteText(text, cells.GetCurrentRow(), cells.GetCurrentColumn());
        cells.Refresh();
        return pasted;
    }
    case kDelete: {
        cells.CommitEdit();
        const bool cleared = m_sheet.ClearCells(cells.GetSelection());
        // ClearCells rebuilds the sheet even when it clears nothing, so the grid is refreshed in
        // both cases.
        cells.Refresh();
        return cleared;
    }
    case kSummarizeGroups: return ToggleFieldFlag(ObjectDataFieldFlags::kSummarizeGroups);
    case kShowTotal: return ToggleFieldFlag(ObjectDataFieldFlags::kShowTotal);
    case kIndentMembers: return ToggleFieldFlag(ObjectDataFieldFlags::kIndentMembers);
    // Only the preference changes here; DisplayText reads it the next time a cell's text is asked
    // for.
    case kBoldRows: DataGridPrefs::BoldRows.SetValue(!DataGridPrefs::BoldRows.GetValue()); return true;
    case kItalicReadOnly: DataGridPrefs::ItalicReadOnly.SetValue(!DataGridPrefs::ItalicReadOnly.GetValue()); return true;
    default: return false;
    }
}

// Returns only when the dialog has closed, as the dialog lives on this stack frame. A null view,
// or one whose document is not a WQZDoc, opens nothing.
void OpenObjectDataManager(WQZView* view) {
    auto* document = view ? dynamic_cast<WQZDoc*>(view->GetDocument()) : nullptr;
    if (!document) return;
    ObjectDataManagerDialog dialog(document);
    dialog.RunPostConstruct();
    dialog.Run();
}

namespace {

// The docker's command opens the manager through this.
const bool kOpenerInstalled = [] {
    SetObjectDataSpreadsheetOpener([](CDrawlibView* view) { OpenObjectDataManager(dynamic_cast<WQZView*>(view)); });
    return true;
}();

}  // namespace
