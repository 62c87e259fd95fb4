/*
 * Runs the object-data docker: a row of five buttons above the field list. Creating the window
 * records its handle, builds the controls and fills the list; later selection changes arrive as a
 * refresh message. Button commands and the list's notices go through the window procedure to the
 * object-data commands or the modal field editor, and the list is read again afterwards where its
 * rows may have changed. Column widths are held by the panel, so they outlast the list control.
 */
#include "AppFunctionalCore/ObjectData/WObjDataDockWnd.h"

#include "AppFunctionalCore/ObjectData/ObjectDataCommands.h"
#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"
#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "WindowSkin/WindowPainter.h"
#include "Win32/Messages.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

namespace {

// The panel's layout at 96 dots per inch, made physical by the display's
// metrics: the five buttons in a row, the list below them filling the rest.
struct TemplateButton {
    int id;
    const wchar_t* image;    // resource GUIDs
    const wchar_t* tooltip;
};
// The entries pair with m_buttons by index for creation, images and lookup, so the table needs an
// entry for each button, and its order is the order on screen.
constexpr TemplateButton kButtons[] = {
    {WObjDataDockWnd::kSpreadsheetButton, L"3a357332-6642-05ab-4609-3c2a2c2e5a7f", L"5e425969-5fcb-47cb-8e43-2a9170c13846"},
    {WObjDataDockWnd::kFieldEditorButton, L"411677dd-e624-8f8c-4572-cd4f12c67f0c", L"33442e96-8e4d-43a5-b3a0-4fc774132650"},
    {WObjDataDockWnd::kCopyDataFromButton, L"66f76f92-426d-348f-4ad8-ec46c70694f3", L"54442291-a8d8-4790-9630-d57c886db1fb"},
    {WObjDataDockWnd::kClearFieldButton, L"d1286ace-a597-e59a-40f2-8e870cbe95a1", L"75da5661-f2b0-4141-ae04-46730c334080"},
    {WObjDataDockWnd::kClearAllButton, L"8d085169-5633-fd90-4cb0-1b9e4928856c", L"12f7d981-05ad-4df1-9723-c572a39afa3e"},
};
// At 96 dots per inch a button is 16 + 6 = 22 wide, so the buttons start at 4, 30, 56, 82 and 108,
// and the list starts at 22 + 2 * 4 = 30 from the top.
constexpr int kButtonSize = 16, kButtonPadding = 6, kMargin = 4, kListRowHeight = 18;

// A link group among the selected objects (or one a selected object sits in).
bool SelectionHasLinkGroup(CDrawlibDoc* document) {
    const CDrawModel* model = document->GetDrawModel();
    for (const WNodeHandle& node : model->GetSelection()) {
        // Both lookups can give null, for instance for a node without a parent, so each is tested
        // before its tree type is read.
        const NodeData* data = model->GetData(node);
        const NodeData* parent = model->GetData(model->GetParent(node));
        if ((data && data->treeType == TREE_LINK_GROUP) || (parent && parent->treeType == TREE_LINK_GROUP)) return true;
    }
    return false;
}

}  // namespace

WObjDataDockWnd::WObjDataDockWnd(IDataContext* context) : AppEventListener(true), m_context(context) {}

WObjDataDockWnd::~WObjDataDockWnd() {
    // The window goes while the object is still a WObjDataDockWnd. Left to the base destructor,
    // the override of OnDestroy could no longer run and the recorded handle would stay behind.
    if (GetSafeHwnd()) DestroyWindow();
}

void WObjDataDockWnd::InitEventMap() {
    EventRegister0<WObjDataDockWnd>::Create(*this, L"SelectionChange", this, &WObjDataDockWnd::OnSelectionChange);
}

void WObjDataDockWnd::OnSelectionChange() {
    // SendMessage returns only after the refresh is done, so the list is up to date when the event
    // handler ends. Before the window exists there is nothing to refresh.
    if (GetSafeHwnd()) SendMessage(kRefreshMessage, 0, 0);
}

BOOL WObjDataDockWnd::CreatePanel(CWnd* parent) {
    // Without a parent the style is 0, so the panel is created as a hidden top-level window.
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : 0;
    return CreateEx(0, nullptr, L"", style, 0, 0, 240, 320, parent ? parent->GetSafeHwnd() : nullptr, 0);
}

int WObjDataDockWnd::OnCreate(CREATESTRUCTW* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    RecordObjectDataDockerWindow(GetSafeHwnd());
    BuildControls();
    Refresh();
    // Set last, so that size messages arriving while the controls are being built do not lay out a
    // half-made panel.
    m_initialised = true;
    return 0;
}

void WObjDataDockWnd::OnDestroy() {
    // The process-wide handle must never name a window that is gone.
    RecordObjectDataDockerWindow(nullptr);
    // Cleared before the base class handles the destruction, so a late size message no longer
    // touches the list.
    m_initialised = false;
    CWnd::OnDestroy();
}

void WObjDataDockWnd::BuildControls() {
    CreateObjectDataList();
    DestroyButtons();
    CreateButtons();
}

void WObjDataDockWnd::CreateObjectDataList() {
    // The old window is destroyed before its object is replaced, so the control id kList belongs
    // to one window at a time.
    if (m_list && m_list->GetSafeHwnd()) m_list->DestroyWindow();
    // The widths come from the panel's own record, which the list's notices update, so a rebuilt
    // list keeps the widths the user dragged.
    std::vector<ODMColumnSpec> columns{{ODM_FIELD_NAME, 0, m_widths[0]}, {ODM_VALUE, 1, m_widths[1]}};
    m_list = std::make_unique<WCtrlContainerODMList>(this, std::move(columns));
    const WindowPainter::Metrics metrics = WindowPainter::MetricsOf(GetSafeHwnd());
    RECT client{};
    GetClientRect(&client);
    const int margin = metrics.PhysicalX(kMargin);
    // The list starts below the button row, with one margin above the buttons and one beneath
    // them.
    const RECT area{margin, metrics.PhysicalY(kButtonSize + kButtonPadding) + 2 * margin, client.right - margin,
                    client.bottom - margin};
    if (!m_list->Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, area, this, kList)) return;
    if (!m_list->CreateColumns()) return;
    // Rows keep their height on a denser display; the headers show their texts alone, from the left.
    m_list->SetRowHeight(metrics.PhysicalY(kListRowHeight));
    m_list->SetHeaderHeight(metrics.PhysicalY(kListRowHeight));
    for (size_t c = 0; c < m_list->GetColumnCount(); ++c) m_list->GetColumn(c)->SetHeaderFormat(HDF_STRING);
}

// Each window is destroyed before its object is released. CreateButtons then starts from empty
// slots and can be run again.
void WObjDataDockWnd::DestroyButtons() {
    for (auto& button : m_buttons) {
        if (button && button->GetSafeHwnd()) button->DestroyWindow();
        button.reset();
    }
}

void WObjDataDockWnd::CreateButtons() {
    const WindowPainter::Metrics metrics = WindowPainter::MetricsOf(GetSafeHwnd());
    const int size = metrics.PhysicalX(kButtonSize + kButtonPadding), margin = metrics.PhysicalX(kMargin);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = std::make_unique<WBitmapButton>();
        const int left = margin + int(i) * (size + margin);
        // The id comes from the table, so OnCommand, the image loading and the tooltip lookup all
        // refer to the same button.
        m_buttons[i]->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(left, margin, left + size, margin + size), this,
                             UINT(kButtons[i].id));
    }
    LoadButtonImages();
    SetButtonTooltips();
}

void WObjDataDockWnd::LoadButtonImages() {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]) m_buttons[i]->AutoLoad(UINT(kButtons[i].id), this, kButtons[i].image, kButtonSize, kButtonSize, 0, 1);
}

void WObjDataDockWnd::SetButtonTooltips() {
    // emplace leaves an entry that is already there, so building the buttons again adds no
    // duplicates.
    for (const TemplateButton& button : kButtons) m_tooltips.emplace(button.id, button.tooltip);
}

QvoString WObjDataDockWnd::GetTooltipText(int id) const {
    const auto found = m_tooltips.find(id);
    // An unknown id gives an empty text, which the window procedure reports as no tooltip by
    // answering 0.
    return found == m_tooltips.end() ? QvoString() : Framework::Resources::GetString(found->second);
}

WBitmapButton* WObjDataDockWnd::GetButton(int id) const {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (kButtons[i].id == id) return m_buttons[i].get();
    return nullptr;
}

void WObjDataDockWnd::EnableControls(bool enable) {
    for (auto& button : m_buttons)
        if (button && button->GetSafeHwnd()) button->EnableWindow(enable);
    if (m_list && m_list->GetSafeHwnd()) m_list->EnableWindow(enable);
}

// Without a document the rows and their records are dropped and the controls disabled, so nothing
// of a closed document stays on display.
void WObjDataDockWnd::Refresh() {
    if (!m_list) return;
    CDrawlibDoc* document = ObjectDataItems::ActiveDocument();
    if (!document) {
        m_list->ClearFieldRecords();
        m_list->ResetContents(true);
        EnableControls(false);
        return;
    }
    // This must come before RefreshList, because the list collects no fields while its window is
    // disabled.
    EnableControls(true);
    m_list->RefreshList();
    // The spreadsheet button is set after EnableControls, which has just enabled every button and
    // would otherwise undo this.
    if (CWnd* spreadsheet = GetButton(kSpreadsheetButton)) spreadsheet->EnableWindow(!SelectionHasLinkGroup(document));
    Invalidate(FALSE);
}

void WObjDataDockWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (!m_initialised || !m_list || !m_list->GetSafeHwnd()) return;
    RECT area{};
    m_list->GetWindowRect(&area);
    ScreenToClient(&area);
    // The list's left edge serves as the margin on the right and at the bottom too. In a client
    // area of 240 by 320 with the list at 4, 30, its size becomes 240 - 4 - 4 = 232 by 320 - 4 -
    // 30 = 286.
    const int margin = area.left;
    m_list->SetWindowPos(nullptr, 0, 0, cx - margin - area.left, cy - margin - area.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL WObjDataDockWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word of wParam is the control's id; the high word, the notification code, is not
    // looked at.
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
    if (message == kTooltipMessage) {
        // The sender passes the address of its own QvoString in lParam, which must stay valid
        // during the call. It is written only when there is a text, and the answer 1 says so.
        const QvoString text = GetTooltipText(int(wParam));
        if (text.IsEmpty() || !lParam) return 0;
        *reinterpret_cast<QvoString*>(lParam) = text;
        return 1;
    }
    if (message == WM_NOTIFY && lParam) {
        const auto* notify = reinterpret_cast<const CtrlListNotify*>(lParam);
        // Notices of other controls need not be of the list's type, so only the common header is
        // read until the id matches.
        if (notify->header.idFrom == UINT_PTR(kList)) {
            switch (notify->header.code) {
            case WCtrlContainerODMList::kOpenFieldEditor: OnFieldEditor(); return 0;
            case WCtrlContainerODMList::kNameWidthChanged: m_widths[0] = notify->value; return 0;
            // The new width is only recorded here; it is used when the list is next created.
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
    // The editor is modal, so the refresh after it already sees the fields changed there.
    ObjectDataEditorDS::RunObjectDataFieldEditor(m_context);
    Refresh();
}

void WObjDataDockWnd::OnClearField() {
    if (!m_list || !ObjectDataItems::ActiveDocument()) return;
    int column = 0, row = -1;
    // Without a selected row there is no field to clear. The key is taken from the row's record,
    // and the list is read again only when the command reports success.
    if (!m_list->GetCurrentSelection(column, row)) return;
    if (ObjectDataCommands::ClearField(m_list->GetRowFieldKey(row))) Refresh();
}

void WObjDataDockWnd::OnClearAll() {
    // The rows must not keep showing what was cleared.
    if (ObjectDataCommands::ClearAll()) Refresh();
}
