// A menu as a list of items (command identifier, text, enabled), and the
// command-UI object that an update handler fills: it names the menu and the
// position of the item being updated, and takes the item's text and state.
#pragma once

#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_BYPOSITION = 0x0400;

class CMenu {
public:
    struct Item {
        UINT id = 0;
        QvoString text;
        bool enabled = true;
        bool checked = false;
        bool operator==(const Item&) const = default;
    };

    // Inserts before the position (or at the end past it) or before the item
    // with the command identifier; false when that item does not exist.
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const QvoString& text);
    BOOL AppendMenu(UINT flags, UINT id, const QvoString& text);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL EnableMenuItem(UINT position, UINT flags);
    BOOL CheckMenuItem(UINT position, UINT flags);
    BOOL SetMenuItemText(UINT position, UINT flags, const QvoString& text);
    // The item the position names; null when there is none.
    const Item* GetItem(UINT position, UINT flags) const;
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& Items() const noexcept { return m_items; }

private:
    // The index the position names, -1 when none.
    int Find(UINT position, UINT flags) const;

    std::vector<Item> m_items;
};

class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;

    // Change the item at m_nIndex of the menu (nothing without a menu).
    void Enable(BOOL on = TRUE);
    void SetText(const QvoString& text);
};
