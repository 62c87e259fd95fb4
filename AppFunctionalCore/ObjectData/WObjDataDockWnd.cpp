#include "AppFunctionalCore/ObjectData/WObjDataDockWnd.h"

#include "AppFunctionalCore/ObjectData/ObjectDataCommands.h"
#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"
#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Win32/Messages.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

namespace {

constexpr int kButtonIds[] = {
    WObjDataDockWnd::kSpreadsheetButton, WObjDataDockWnd::kFieldEditorButton, WObjDataDockWnd::kCopyDataFromButton,
    WObjDataDockWnd::kClearFieldButton,  WObjDataDockWnd::kClearAllButton,
};
constexpr int kButtonSize = 16, kMargin = 4;

// A link group among the selected objects (or one a selected object sits in).
bool SelectionHasLinkGroup(CDrawlibDoc* document) {
    const CDrawModel* model = document->GetDrawModel();
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        const NodeData* parent = model->GetData(model->GetParent(node));
        if ((data && data->treeType == TREE_LINK_GROUP) || (parent && parent->treeType == TREE_LINK_GROUP)) return true;
    }
    return false;
}

}  // namespace

WObjDataDockWnd::WObjDataDockWnd(IDataContext* context) : AppEventListener(true), m_context(context) {}

WObjDataDockWnd::~WObjDataDockWnd() {
    if (GetSafeHwnd()) DestroyWindow();
}

void WObjDataDockWnd::InitEventMap() {
    EventRegister0<WObjDataDockWnd>::Create(*this, L"SelectionChange", this, &WObjDataDockWnd::OnSelectionChange);
}

void WObjDataDockWnd::OnSelectionChange() {
    if (GetSafeHwnd()) SendMessage(kRefreshMessage, 0, 0);
}

BOOL WObjDataDockWnd::CreatePanel(CWnd* parent) {
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : 0;
    return CreateEx(0, nullptr, L"", style, 0, 0, 240, 320, parent ? parent->GetSafeHwnd() : nullptr, 0);
}

int WObjDataDockWnd::OnCreate(CREATESTRUCTW* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    RecordObjectDataDockerWindow(GetSafeHwnd());
    BuildControls();
    Refresh();
    m_initialised = true;
    return 0;
}

void WObjDataDockWnd::OnDestroy() {
    // The process-wide handle must never name a window that is gone.
    RecordObjectDataDockerWindow(nullptr);
    m_initialised = false;
    CWnd::OnDestroy();
}

void WObjDataDockWnd::BuildControls() {
    CreateObjectDataList();
    DestroyButtons();
    CreateButtons();
}

void WObjDataDockWnd::CreateObjectDataList() {
    if (m_list && m_list->GetSafeHwnd()) m_list->DestroyWindow();
    std::vector<ODMColumnSpec> columns{{ODM_FIELD_NAME, 0, m_widths[0]}, {ODM_VALUE, 1, m_widths[1]}};
    m_list = std::make_unique<WCtrlContainerODMList>(this, std::move(columns));
    RECT client{};
    GetClientRect(&client);
    const RECT area{kMargin, kButtonSize + 2 * kMargin, client.right - kMargin, client.bottom - kMargin};
    if (!m_list->Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, area, this, kList)) return;
    if (m_list->CreateColumns()) m_list->SetRowHeight(WCtrlContainerList::kDefaultRowHeight);
}

void WObjDataDockWnd::DestroyButtons() {
    for (auto& button : m_buttons) {
        if (button && button->GetSafeHwnd()) button->DestroyWindow();
        button.reset();
    }
}

void WObjDataDockWnd::CreateButtons() {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = std::make_unique<CWnd>();
        const int left = kMargin + int(i) * (kButtonSize + kMargin);
        m_buttons[i]->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(left, kMargin, left + kButtonSize, kMargin + kButtonSize),
                             this, UINT(kButtonIds[i]));
    }
}

CWnd* WObjDataDockWnd::GetButton(int id) const {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (kButtonIds[i] == id) return m_buttons[i].get();
    return nullptr;
}

void WObjDataDockWnd::EnableControls(bool enable) {
    for (auto& button : m_buttons)
        if (button && button->GetSafeHwnd()) button->EnableWindow(enable);
    if (m_list && m_list->GetSafeHwnd()) m_list->EnableWindow(enable);
}

void WObjDataDockWnd::Refresh() {
    if (!m_list) return;
    CDrawlibDoc* document = ObjectDataItems::ActiveDocument();
    if (!document) {
        m_list->ClearFieldRecords();
        m_list->ResetContents(true);
        EnableControls(false);
        return;
    }
    EnableControls(true);
    m_list->RefreshList();
    if (CWnd* spreadsheet = GetButton(kSpreadsheetButton)) spreadsheet->EnableWindow(!SelectionHasLinkGroup(document));
    Invalidate(FALSE);
}

void WObjDataDockWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (!m_initialised || !m_list || !m_list->GetSafeHwnd()) return;
    RECT area{};
    m_list->GetWindowRect(&area);
    ScreenToClient(&area);
    const int margin = area.left;
    m_list->SetWindowPos(nullptr, 0, 0, cx - margin - area.left, cy - margin - area.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL WObjDataDockWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (int(wParam & 0xFFFF)) {
    case kSpreadsheetButton: ObjectDataCommands::OpenSpreadsheet(); return TRUE;
    case kFieldEditorButton: OnFieldEditor(); return TRUE;
    case kCopyDataFromButton: ObjectDataCommands::CopyDataFrom(); return TRUE;
    case kClearFieldButton: OnClearField(); return TRUE;
    case kClearAllButton: OnClearAll(); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

LRESULT WObjDataDockWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRefreshMessage) {
        Refresh();
        return 1;
    }
    if (message == WM_NOTIFY && lParam) {
        const auto* notify = reinterpret_cast<const CtrlListNotify*>(lParam);
        if (notify->header.idFrom == UINT_PTR(kList)) {
            switch (notify->header.code) {
            case WCtrlContainerODMList::kOpenFieldEditor: OnFieldEditor(); return 0;
            case WCtrlContainerODMList::kNameWidthChanged: m_widths[0] = notify->value; return 0;
            case WCtrlContainerODMList::kValueWidthChanged: m_widths[1] = notify->value; return 0;
            case WCtrlContainerODMList::kConstraintWidthChanged: m_widths[2] = notify->value; return 0;
            default: break;
            }
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void WObjDataDockWnd::OnFieldEditor() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!app || !app->GetActiveView() || !ObjectDataItems::ActiveDocument()) return;
    ObjectDataEditorDS::RunObjectDataFieldEditor(m_context);
    Refresh();
}

void WObjDataDockWnd::OnClearField() {
    if (!m_list || !ObjectDataItems::ActiveDocument()) return;
    int column = 0, row = -1;
    if (!m_list->GetCurrentSelection(column, row)) return;
    if (ObjectDataCommands::ClearField(m_list->GetRowFieldKey(row))) Refresh();
}

void WObjDataDockWnd::OnClearAll() {
    // The rows must not keep showing what was cleared.
    if (ObjectDataCommands::ClearAll()) Refresh();
}
