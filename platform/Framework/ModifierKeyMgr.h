// The framework's modifier-key manager: modifier commands (named by GUID
// text) bound to keys, whether a bound key is held now, and the key's text
// for captions. The views report their key presses and releases.
#pragma once

#include <map>
#include <set>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

class ICmnUI_ModifierKeyMgr {
public:
    virtual ~ICmnUI_ModifierKeyMgr() = default;
    virtual bool IsModifierKeyPressed(const QvoString& commandGuid) const = 0;
    // Empty when no key is bound to the command.
    virtual QvoString GetModifierKeyText(const QvoString& commandGuid) const = 0;
};

class CmnUI_ModifierKeyMgr : public ICmnUI_ModifierKeyMgr {
public:
    static CmnUI_ModifierKeyMgr& Instance();

    // Binds the command to a virtual key; an empty text forgets the binding.
    void BindKey(const QvoString& commandGuid, WPARAM key, const QvoString& keyText);
    void OnKey(WPARAM key, bool down);
    // Every key counts as released (focus lost).
    void ReleaseAll() { m_held.clear(); }

    bool IsModifierKeyPressed(const QvoString& commandGuid) const override;
    QvoString GetModifierKeyText(const QvoString& commandGuid) const override;

private:
    struct Binding {
        WPARAM key = 0;
        QvoString text;
    };
    std::map<QvoString, Binding> m_bindings;  // by lower-case GUID text
    std::set<WPARAM> m_held;
};
