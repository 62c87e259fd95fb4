#include "Framework/ModifierKeyMgr.h"

#include <cwctype>

namespace {
QvoString Normalised(const QvoString& guid) {
    QvoString text;
    for (size_t i = 0; i < guid.length(); ++i)
        if (guid[i] != L'{' && guid[i] != L'}') text += wchar_t(std::towlower(guid[i]));
    return text;
}
}  // namespace

CmnUI_ModifierKeyMgr& CmnUI_ModifierKeyMgr::Instance() {
    static CmnUI_ModifierKeyMgr manager;
    return manager;
}

void CmnUI_ModifierKeyMgr::BindKey(const QvoString& commandGuid, WPARAM key, const QvoString& keyText) {
    if (keyText.empty()) m_bindings.erase(Normalised(commandGuid));
    else m_bindings[Normalised(commandGuid)] = {key, keyText};
}

void CmnUI_ModifierKeyMgr::OnKey(WPARAM key, bool down) {
    if (down) m_held.insert(key);
    else m_held.erase(key);
}

bool CmnUI_ModifierKeyMgr::IsModifierKeyPressed(const QvoString& commandGuid) const {
    const auto found = m_bindings.find(Normalised(commandGuid));
    return found != m_bindings.end() && m_held.count(found->second.key) != 0;
}

QvoString CmnUI_ModifierKeyMgr::GetModifierKeyText(const QvoString& commandGuid) const {
    const auto found = m_bindings.find(Normalised(commandGuid));
    return found == m_bindings.end() ? QvoString() : found->second.text;
}
