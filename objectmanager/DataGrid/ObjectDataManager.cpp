#include "objectmanager/DataGrid/ObjectDataManager.h"

#include <algorithm>
#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/ObjectData/ObjectDataSpreadsheet.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/UserData.h"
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
        if (!m_docker || !::IsWindow(m_docker)) return;
        ::EnableWindow(m_docker, enable);
        ::SendMessageW(m_docker, kDockerRefresh, 1, 0);
    }
    HWND m_docker;
};

std::vector<ObjectDataManagerDialog*>& OpenDialogs() {
    static std::vector<ObjectDataManagerDialog*> dialogs;
    return dialogs;
}

void PutTextOnClipboard(const QvoString& text) {
    auto data = std::make_shared<QvoClip::DataObject>(true);
    data->SetData(QvoClip::formats::UnicodeText(), QvoClip::MakeUtf16Text(text));
    QvoClip::SetClipboardDataObject(data);
}

}  // namespace

int CDataManWnd::OnCreate(CREATESTRUCTW* create) {
    if (CWnd::OnCreate(create) < 0) return -1;
    RECT client{};
    GetClientRect(&client);
    return m_cells.Create(kAfxWndClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, client, this, kCellAreaId) ? 0 : -1;
}

void CDataManWnd::OnSetFocus(CWnd*) {
    if (m_cells.m_hWnd) m_cells.SetFocus();
}

void CDataManWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (m_cells.m_hWnd) m_cells.MoveWindow(0, 0, cx, cy);
}

ObjectDataManagerDialog::ObjectDataManagerDialog(WQZDoc* document) : m_document(document), m_sheet(document) {}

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
    m_frame.CreateEx(0, kAfxWndClass, L"Object Data Manager", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr, 0);
    m_frame.Cells().SetCurrentCell(0, 0);
    m_frame.SetFocus();
    {
        const DockerDisabled docker;
        OpenDialogs().push_back(this);
        Framework::ModalDialog::Run(kDialogName, this);
        m_frame.Cells().CommitEdit();
        std::erase(OpenDialogs(), this);
        if (m_frame.m_hWnd) m_frame.DestroyWindow();
    }
    if (model) {
        std::vector<WNodeHandle> objects = m_sheet.TopLevelObjects();
        std::erase_if(objects, [&](const WNodeHandle& n) { return !model->Contains(n); });
        model->ReplaceSelection(objects);
    }
}

void ObjectDataManagerDialog::Rebuild() {
    m_sheet.Rebuild();
    m_frame.Cells().Refresh();
}

bool ObjectDataManagerDialog::ToggleFieldFlag(std::uint32_t flag) {
    const int column = m_frame.Cells().GetSingleSelectedColumn();
    USERDATA field;
    if (column < 0 || !USDGetUserDataFieldInfo(m_document, m_sheet.Columns()[column], field)) return false;
    // Totals and group sums count only for number fields.
    if (flag != ObjectDataFieldFlags::kIndentMembers && !m_sheet.IsNumeric(column)) return false;
    field.SetFlag(flag, !field.HasFlag(flag));
    return LogObjectDataFieldDefTransaction(m_document, m_sheet.Columns()[column], m_sheet.Columns()[column], field);
}

bool ObjectDataManagerDialog::OnMenuCommand(UINT id) {
    using namespace ObjectDataMenu;
    CDataArray& cells = m_frame.Cells();
    if (id >= kGroupDepth0 && id <= kGroupDepth99) {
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
    case kUndo:
    case kRedo: {
        cells.CommitEdit();
        const bool done = id == kUndo ? TRAUndo(m_document) : TRARedo(m_document);
        Rebuild();
        return done;
    }
    case kCopy:
    case kCut: {
        cells.CommitEdit();
        const QvoString text = m_sheet.CopyText(cells.GetSelection());
        if (text.IsEmpty()) return false;
        PutTextOnClipboard(text);
        if (id == kCut) m_sheet.ClearCells(cells.GetSelection()), cells.Refresh();
        return true;
    }
    case kPaste: {
        cells.CommitEdit();
        QvoString text;
        if (!GetClipboardDisplayText(&text)) return false;
        const bool pasted = m_sheet.PasteText(text, cells.GetCurrentRow(), cells.GetCurrentColumn());
        cells.Refresh();
        return pasted;
    }
    case kDelete: {
        cells.CommitEdit();
        const bool cleared = m_sheet.ClearCells(cells.GetSelection());
        cells.Refresh();
        return cleared;
    }
    case kSummarizeGroups: return ToggleFieldFlag(ObjectDataFieldFlags::kSummarizeGroups);
    case kShowTotal: return ToggleFieldFlag(ObjectDataFieldFlags::kShowTotal);
    case kIndentMembers: return ToggleFieldFlag(ObjectDataFieldFlags::kIndentMembers);
    case kBoldRows: DataGridPrefs::BoldRows.SetValue(!DataGridPrefs::BoldRows.GetValue()); return true;
    case kItalicReadOnly: DataGridPrefs::ItalicReadOnly.SetValue(!DataGridPrefs::ItalicReadOnly.GetValue()); return true;
    default: return false;
    }
}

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
