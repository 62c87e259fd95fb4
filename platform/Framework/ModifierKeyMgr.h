// The framework's modifier-key manager: modifier commands (such as
// "constrain" or "snap only to the grid", each named by a GUID text in any
// case, braces allowed) bound to keys, whether a bound key is held now, and
// the key's text for captions.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"
#include "Win32/Types.h"

class ICmnUI_ModifierKeyMgr {
public:
    virtual ~ICmnUI_ModifierKeyMgr() = default;
    // False for a command no key is bound to.
    virtual bool IsModifierKeyPressed(const QvoString& commandGuid) const = 0;
    // The display text of the command's key ("Ctrl", "Shift", "Alt"); empty
    // when no key is bound to the command.
    virtual QvoString GetModifierKeyText(const QvoString& commandGuid) const = 0;
};

namespace Framework {

// One row of the built-in key table: a modifier command and its virtual key.
struct ModifierBinding {
    const wchar_t* commandGuid;
    int virtualKey;
};

// The built-in key table, in its resource order.
std::span<const ModifierBinding> ModifierKeyTable();

}  // namespace Framework

// Starts with the built-in key table; a key counts as held while the keyboard
// state (GetKeyState) has it down, so the console's "key hold <name>" and a
// mouse line's modifiers press the commands bound to it.
class CmnUI_ModifierKeyMgr final : public ICmnUI_ModifierKeyMgr {
public:
    static CmnUI_ModifierKeyMgr& Instance();

    // Binds the command to a virtual key; an empty text forgets the binding.
    // A text that is no GUID is ignored.
    void BindKey(const QvoString& commandGuid, WPARAM key, const QvoString& keyText);

    bool IsModifierKeyPressed(const QvoString& commandGuid) const override;
    QvoString GetModifierKeyText(const QvoString& commandGuid) const override;

private:
    struct Binding {
        int key = 0;
        QvoString text;
    };
    CmnUI_ModifierKeyMgr();
    std::optional<Binding> Find(const QvoString& commandGuid) const;

    mutable std::mutex m_lock;
    std::map<GUID, Binding> m_bindings;
};
