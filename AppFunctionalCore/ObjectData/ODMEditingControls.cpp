#include "AppFunctionalCore/ObjectData/ODMEditingControls.h"

#include "AppFunctionalCore/ObjectData/ODMColumns.h"
#include "Win32/Desktop.h"
#include "Win32/Windows.h"

namespace {

constexpr DWORD kEditStyle = 0x50810080;   // child, visible, border, tab stop, automatic scrolling
constexpr DWORD kComboStyle = 0x50810000;  // child, visible, border, tab stop

void Hide(CWnd& window) {
    if (window.GetSafeHwnd()) window.ShowWindow(SW_HIDE);
}

void ShowOver(CWnd& window, const RECT& rect) {
    if (!window.GetSafeHwnd()) return;
    window.MoveWindow(rect, TRUE);
    window.ShowWindow(SW_SHOW);
}

}  // namespace

// ---- edit box ----

BOOL WCtrlUserdataCEdit::CreateIn(CWnd* list, UINT id) {
    if (!Create(kEditStyle, RECT{}, list, id)) return FALSE;
    LimitText(kLongestText);
    ShowWindow(SW_HIDE);
    return TRUE;
}

void WCtrlUserdataCEdit::BeginEdit(int row, const QvoString& text, const RECT& rect) {
    m_row = row;
    m_startText = text;
    SetText(text);
    if (!IsEditing()) return;
    m_column->PrepareEditor(row);
    ShowOver(*this, rect);
    if (GetSafeHwnd()) SetFocus();
    SetSel(0, -1);
}

void WCtrlUserdataCEdit::Confirm() {
    const QvoString text = GetText().Trimmed();
    // A change of letter case alone is no change here.
    if (text.EqualsNoCase(m_startText.view())) return Close();
    if (m_column->CommitEdit(m_row, text)) return Close();
    MessageBeep(0);
    if (GetSafeHwnd()) {
        ShowWindow(SW_SHOW);
        SetFocus();
    }
    SetSel(0, -1);
}

void WCtrlUserdataCEdit::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (key == VK_TAB || key == VK_RETURN) {
        const bool wasEditing = IsEditing();
        if (wasEditing) Confirm();
        if (wasEditing && IsEditing()) WCtrlCEdit::OnKeyUp(key, repeat, flags);
        return;
    }
    if (key == VK_ESCAPE) Close();
    WCtrlCEdit::OnKeyUp(key, repeat, flags);
}

void WCtrlUserdataCEdit::OnKillFocus(CWnd* newWnd) {
    Close();
    WCtrlCEdit::OnKillFocus(newWnd);
}

void WCtrlUserdataCEdit::Close() {
    Hide(*this);
    m_startText = QvoString();
    m_row = -1;
}

// ---- combo box ----

WCtrlUserdataCComboBoxEdit::WCtrlUserdataCComboBoxEdit(WCtrlUserdataComboBox* combo)
    : WCtrlCComboBoxCEdit(combo), m_owner(combo) {}

void WCtrlUserdataCComboBoxEdit::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (key == VK_RETURN) return m_owner->CommitEdit();
    WCtrlCComboBoxCEdit::OnKeyUp(key, repeat, flags);
}

BOOL WCtrlUserdataComboBox::CreateIn(CWnd* list, DWORD style, UINT id) {
    if (!Create(style | kComboStyle, RECT{}, list, id)) return FALSE;
    ShowWindow(SW_HIDE);
    return TRUE;
}

std::unique_ptr<WCtrlCComboBoxCEdit> WCtrlUserdataComboBox::CreateEditPart() {
    return std::make_unique<WCtrlUserdataCComboBoxEdit>(this);
}

void WCtrlUserdataComboBox::BeginEdit(int row, const QvoString& text, const RECT& rect) {
    m_row = row;
    m_startText = text;
    if (!IsEditing()) return;
    m_column->PrepareEditor(row);
    SetCurSel(FindStringExact(text.Trimmed()));
    if (GetCurSel() == kNone) SetEditText(text.Trimmed());
    ShowOver(*this, rect);
    SetEditSel(0, -1);
}

void WCtrlUserdataComboBox::CommitEdit() {
    if (!IsEditing()) return;
    const int current = GetCurSel();
    const QvoString text = current != kNone ? GetLBText(current) : GetEditText();
    // Here letter case counts: a recased name is a new name.
    if (text.IsEmpty() || text == m_startText) return Close();
    if (m_column->CommitEdit(m_row, text)) return Close();
    MessageBeep(0);
    if (GetSafeHwnd()) ShowWindow(SW_SHOW);
    SetEditSel(0, -1);
}

void WCtrlUserdataComboBox::OnEditUpdate() {
    WCtrlCComboBoxCEdit* edit = GetEditPart();
    if (!edit) return;
    // What is typed counts from now on, not an item picked before.
    const QvoString typed = edit->GetText();
    if (GetCurSel() != kNone && GetLBText(GetCurSel()) != typed) SetCurSel(kNone);
    if (!m_searchMode || !edit->IsInSearchMode()) return;
    const auto [start, end] = edit->GetSel();
    const bool validSelection = start >= 0 && end >= start;
    if (FindString(typed) == kNone) {
        edit->SetText(typed);
        if (validSelection) edit->SetSel(start, end);
    }
    const int length = int(typed.length());
    if (validSelection && end < length) edit->SetSel(start, end);
    else edit->SetSel(length, -1);
}

void WCtrlUserdataComboBox::OnKillFocus(CWnd* newWnd) {
    // The box's own edit part keeps the edit alive.
    const bool inside = newWnd && newWnd->GetSafeHwnd() && ::IsChild(GetSafeHwnd(), newWnd->GetSafeHwnd());
    if (!inside) {
        Close();
        NotifyContainer(kFocusLostNotice);
    }
    WCtrlCComboBox::OnKillFocus(newWnd);
}

void WCtrlUserdataComboBox::Close() {
    Hide(*this);
    m_startText = QvoString();
    m_row = -1;
    ShowDropDown(false);
    ResetContent();
}
