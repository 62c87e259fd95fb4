/*
 * Keeps a menu as a vector of items and finds the one a call names through a single lookup, by
 * index or by command identifier. CCmdUI changes the same items, always by position.
 */
#include "MFC/Menu.h"

int CMenu::Find(UINT position, UINT flags) const {
    if (flags & MF_BYPOSITION) return position < m_items.size() ? static_cast<int>(position) : -1;
    // When identifiers repeat, the first item wins.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == position) return static_cast<int>(i);
    return -1;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT id, const QvoString& text) {
    int at = Find(position, flags);
    // A position past the end appends: position 9 in a menu of 3 inserts at 3. An unknown
    // identifier fails instead.
    if (at < 0) {
        if (!(flags & MF_BYPOSITION)) return FALSE;
        at = GetMenuItemCount();
    }
    m_items.insert(m_items.begin() + at, Item{id, text, !(flags & MF_GRAYED)});
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const QvoString& text) {
    m_items.push_back(Item{id, text, !(flags & MF_GRAYED)});
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    const int at = Find(position, flags);
    if (at < 0) return FALSE;
    m_items.erase(m_items.begin() + at);
    return TRUE;
}

BOOL CMenu::EnableMenuItem(UINT position, UINT flags) {
    const int at = Find(position, flags);
    if (at < 0) return FALSE;
    m_items[at].enabled = !(flags & MF_GRAYED);
    return TRUE;
}

BOOL CMenu::CheckMenuItem(UINT position, UINT flags) {
    const int at = Find(position, flags);
    if (at < 0) return FALSE;
    m_items[at].checked = (flags & MF_CHECKED) != 0;
    return TRUE;
}

BOOL CMenu::SetMenuItemText(UINT position, UINT flags, const QvoString& text) {
    const int at = Find(position, flags);
    if (at < 0) return FALSE;
    m_items[at].text = text;
    return TRUE;
}

const CMenu::Item* CMenu::GetItem(UINT position, UINT flags) const {
    const int at = Find(position, flags);
    // Points into the vector, so it holds only until an item is added or deleted.
    return at < 0 ? nullptr : &m_items[at];
}

void CCmdUI::Enable(BOOL on) {
    if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? 0 : MF_GRAYED));
    // Set even without a menu, and for disabling as well as enabling.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetText(const QvoString& text) {
    if (m_pMenu) m_pMenu->SetMenuItemText(m_nIndex, MF_BYPOSITION, text);
}
