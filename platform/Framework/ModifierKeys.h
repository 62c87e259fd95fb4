// The modifier-key manager: the framework's modifier entries (commands such
// as "constrain" or "snap only to the grid", each named by a GUID text), the
// key its key table binds to each, and whether that key is held now.
#pragma once

#include <span>

#include "Strings/QvoString.h"

class ICmnUI_ModifierKeyMgr {
public:
    virtual ~ICmnUI_ModifierKeyMgr() = default;
    // False for an entry the key table does not hold.
    virtual bool IsModifierHeld(const QvoString& entryId) const = 0;
    // The display text of the entry's key ("Ctrl", "Shift", "Alt"); empty
    // for an entry the key table does not hold.
    virtual QvoString GetKeyText(const QvoString& entryId) const = 0;
};

namespace Framework {

// One row of the key table: a modifier entry (GUID text, any case, braces
// allowed) and the virtual key bound to it.
struct ModifierBinding {
    const wchar_t* entryId;
    int virtualKey;
};

// The framework's key table, in its resource order.
std::span<const ModifierBinding> ModifierKeyTable();

// The headless framework's manager over that table; a key counts as held
// while the keyboard state (GetKeyState) has it down, so the console's
// "key hold <name>" and a mouse line's modifiers press its entries.
ICmnUI_ModifierKeyMgr& HeadlessModifierKeys();

}  // namespace Framework
