#include "Controls/CtrlEdit.h"

#include <algorithm>

BOOL WCtrlCEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(nullptr, L"", style, rect, parent, id);
}

void WCtrlCEdit::SetText(const QvoString& text) {
    const QvoString kept = m_limit && text.length() > size_t(m_limit) ? text.Left(size_t(m_limit)) : text;
    SetWindowText(kept.c_str());
    m_selStart = m_selEnd = int(kept.length());
}

void WCtrlCEdit::ReplaceSel(const QvoString& typed) {
    const QvoString text = GetText();
    const int start = std::clamp(std::min(m_selStart, m_selEnd), 0, int(text.length()));
    const int end = std::clamp(std::max(m_selStart, m_selEnd), 0, int(text.length()));
    const size_t room = m_limit ? size_t(std::max(0, m_limit - (int(text.length()) - (end - start)))) : typed.length();
    const QvoString inserted = typed.Left(std::min(room, typed.length()));
    SetWindowText((text.Left(size_t(start)) + inserted + text.Mid(size_t(end))).c_str());
    m_selStart = m_selEnd = start + int(inserted.length());
}

void WCtrlCEdit::SetSel(int start, int end) {
    const int length = int(GetText().length());
    m_selStart = std::clamp(start, 0, length);
    m_selEnd = end < 0 ? length : std::clamp(end, 0, length);
}

WCtrlCComboBox::~WCtrlCComboBox() = default;

BOOL WCtrlCComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CWnd::Create(nullptr, L"", style, rect, parent, id)) return FALSE;
    if ((style & 0x3) == kDropDown) {
        m_edit = CreateEditPart();
        if (m_edit && !m_edit->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top}, this, 1001))
            m_edit.reset();
    }
    return TRUE;
}

std::unique_ptr<WCtrlCComboBoxCEdit> WCtrlCComboBox::CreateEditPart() { return std::make_unique<WCtrlCComboBoxCEdit>(this); }

int WCtrlCComboBox::AddString(const QvoString& text) {
    m_items.push_back(text);
    return int(m_items.size()) - 1;
}

void WCtrlCComboBox::ResetContent() {
    m_items.clear();
    m_current = kNone;
}

QvoString WCtrlCComboBox::GetLBText(int index) const {
    return index >= 0 && index < GetCount() ? m_items[size_t(index)] : QvoString();
}

int WCtrlCComboBox::FindStringExact(const QvoString& text) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)].EqualsNoCase(text.view())) return i;
    return kNone;
}

int WCtrlCComboBox::FindString(const QvoString& prefix) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)].Left(prefix.length()).EqualsNoCase(prefix.view())) return i;
    return kNone;
}

void WCtrlCComboBox::SetCurSel(int index) {
    m_current = index >= 0 && index < GetCount() ? index : kNone;
    if (m_current != kNone && m_edit) m_edit->SetText(m_items[size_t(m_current)]);
}

QvoString WCtrlCComboBox::GetEditText() const { return m_edit ? m_edit->GetText() : QvoString(); }

void WCtrlCComboBox::SetEditText(const QvoString& text) {
    if (m_edit) m_edit->SetText(text);
}

void WCtrlCComboBox::SetEditSel(int start, int end) {
    if (m_edit) m_edit->SetSel(start, end);
}

std::pair<int, int> WCtrlCComboBox::GetEditSel() const { return m_edit ? m_edit->GetSel() : std::pair<int, int>{0, 0}; }

void WCtrlCComboBox::NotifyContainer(UINT code) {
    m_lastNotice = code;
    if (CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr)
        parent->SendMessage(WM_COMMAND, WPARAM((code << 16) | (UINT(GetDlgCtrlID()) & 0xFFFF)), LPARAM(GetSafeHwnd()));
}
