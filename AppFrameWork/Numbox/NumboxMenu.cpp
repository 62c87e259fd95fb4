// The numeric box's context menu (help, properties, units) and its help.
#include "AppFrameWork/Numbox/Numbox.h"
#include "AppFrameWork/Numbox/NumboxEdit.h"
#include "AppFrameWork/Numbox/NumboxPropDlg.h"
#include "CommonUtil/Units.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

constexpr const wchar_t* kDefaultUnitText = L"f0e298b3-c3a8-4423-8995-2b39ae45e8e4";
constexpr const wchar_t* kHelpText = L"0226fd38-6921-4ee4-9c3b-0797638fa02e";
constexpr const wchar_t* kPropertiesText = L"f7879d9b-9291-44c1-b672-9e4ba7fd436a";
constexpr UINT kMenuChecked = 0x8;
constexpr UINT kMenuSeparator = 0x801;
// Track the right button and answer the command.
constexpr UINT kTrackFlags = 0x102;

QvoComponent::MenuItem Item(unsigned id, const QvoString& text, bool checked = false) {
    return {checked ? kMenuChecked : 0u, id, text};
}

// Units the unit library keeps without a unit menu.
bool HasNoUnitMenu(unsigned unit) { return unit == 22 || unit == 23; }

}  // namespace

// Building the menu also updates m_useDefaultUnit, so it isn't a pure query. Under
// NBX_DEFAULTUNITITEM the flag becomes true whenever the current unit equals the default, even if
// that unit was picked from the list.
std::vector<QvoComponent::MenuItem> WNumbox::BuildMenu() {
    using Framework::Resources::GetString;
    std::vector<QvoComponent::MenuItem> items{Item(kNumboxHelpCommand, GetString(kHelpText)),
                                              Item(kNumboxPropertiesCommand, GetString(kPropertiesText))};
    if ((m_flags & NBX_NOUNITMENU) || HasNoUnitMenu(m_unit)) return items;
    items.push_back({kMenuSeparator, 0, QvoString()});
    bool checkDefault = false;
    if (m_flags & NBX_DEFAULTUNITITEM) {
        checkDefault = m_unit == m_defaultUnit || m_useDefaultUnit;
        m_useDefaultUnit = checkDefault;
        items.push_back(Item(kNumboxDefaultUnitCommand, GetString(kDefaultUnitText), checkDefault));
        items.push_back({kMenuSeparator, 0, QvoString()});
    }
    for (int unit : m_unitList) {
        // A negative entry ends the list; IsUnitCommand stops at the same place, so it accepts no
        // listed unit that the menu leaves out.
        if (unit < 0) break;
        // At most one kind of item is checked: with unit 3 current and default 3, the default item
        // gets the mark and unit 3 in the list stays plain.
        items.push_back(Item(static_cast<unsigned>(unit), UNITGetUnitAsString(unit, 1),
                             !checkDefault && static_cast<unsigned>(unit) == m_unit));
    }
    return items;
}

void WNumbox::OnContextMenu(POINT screen) {
    // No menu opens while a window of this thread holds the mouse capture, as during a drag.
    if (GetCapture()) return;
    // Focus moves even when NBX_NOCONTEXTMENU then suppresses the menu.
    SetFocus(m_hwnd);
    if (m_flags & NBX_NOCONTEXTMENU) return;
    const std::vector<QvoComponent::MenuItem> items = BuildMenu();
    if (screen.x == -1 || screen.y == -1) {
        // From the keyboard: the middle of the edit.
        RECT edit{};
        if (m_edit) GetWindowRect(m_edit, &edit);
        screen = {edit.left + (edit.right - edit.left) / 2, edit.top + (edit.bottom - edit.top) / 2};
    }
    const UINT command = QvoComponent::MenuMgr::TrackPopupMenu(items, screen, kTrackFlags);
    // Zero means the menu was dismissed without a choice.
    if (command) SendMessageW(m_hwnd, WM_COMMAND, command, 0);
}

bool WNumbox::IsUnitCommand(unsigned id) const {
    if (id == kNumboxDefaultUnitCommand) return true;
    for (int unit : m_unitList) {
        if (unit < 0) break;
        if (static_cast<unsigned>(unit) == id) return true;
    }
    return false;
}

void WNumbox::OnUnitCommand(unsigned id) {
    if (id == kNumboxDefaultUnitCommand) {
        m_useDefaultUnit = true;
        // An unknown default unit leaves the current unit alone and sends no notification, though
        // the default choice is still remembered.
        if (UNITIsKnownUnit(static_cast<int>(m_defaultUnit))) {
            SetUnit(m_defaultUnit);
            NotifyParent(NBXN_UNITCHANGED);
        }
    } else if (SetUnitChecked(static_cast<int>(id))) {
        // Reached only if the unit was accepted; a refused id changes neither the flag nor the
        // parent's knowledge.
        m_useDefaultUnit = false;
        NotifyParent(NBXN_UNITCHANGED);
    }
    if (m_edit) NumboxSelectAll(m_edit);
}

LRESULT WNumbox::OnHelp(WPARAM wParam, HELPINFO* info) {
    if (info) {
        // Names the numeric box as the source of the request, since help asked for in the child
        // edit is forwarded here too. A null info is passed on unchanged.
        info->iCtrlId = GetDlgCtrlID(m_hwnd);
        info->hItemHandle = m_hwnd;
    }
    SendMessageW(GetParent(m_hwnd), WM_HELP, wParam, reinterpret_cast<LPARAM>(info));
    return 0;
}

void WNumbox::SendHelp() {
    HELPINFO info;
    // The size of HELPINFO in a 64-bit build: three 4-byte fields, 4 bytes of padding, then three
    // 8-byte fields.
    info.cbSize = 40;
    info.iContextType = HELPINFO_WINDOW;
    // The structure lives on the stack, so the message has to be sent, not posted.
    SendMessageW(m_hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void WNumbox::OnProperties() {
    WNumboxPropDlg dialog(*this);
    // The text is selected only after OK, but the focus returns to the edit after Cancel as well.
    if (dialog.DoModal() == IDOK && m_edit) NumboxSelectAll(m_edit);
    if (m_edit) SetFocus(m_edit);
}
