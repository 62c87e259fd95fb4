#include "Framework/ModifierKeyMgr.h"

#include "Win32/Environment.h"

namespace Framework {
namespace {

constexpr ModifierBinding kKeyTable[] = {
    {L"656AF17B-7ACE-4e67-B12D-8ACD2F14D788", VK_CONTROL},  // constrain, the usual key
    {L"5778B802-89B9-4b1e-8FFE-C83E6F710586", VK_SHIFT},    // constrain, the alternative key
    {L"4fa3e9e2-885b-43d2-af82-c2d0a86864c1", VK_CONTROL},  // container drop: add
    {L"b6a0ea50-b403-4ada-a5a5-db6b099df5cf", VK_SHIFT},    // container drop: ignore
    {L"cdd35bbb-e34a-4ec8-9720-65dbf26e4abd", VK_MENU},     // container drop: replace
    {L"7cece7b7-99fe-4730-bf26-f748878ffc3b", VK_CONTROL},  // mouse wheel: first modifier
    {L"25972b63-6307-43b0-91be-f4223640f130", VK_SHIFT},    // mouse wheel: second modifier
};

QvoString KeyText(int key) {
    switch (key) {
    case VK_CONTROL: return L"Ctrl";
    case VK_SHIFT: return L"Shift";
    case VK_MENU: return L"Alt";
    default: return {};
    }
}

}  // namespace

std::span<const ModifierBinding> ModifierKeyTable() { return kKeyTable; }

}  // namespace Framework

CmnUI_ModifierKeyMgr& CmnUI_ModifierKeyMgr::Instance() {
    static CmnUI_ModifierKeyMgr manager;
    return manager;
}

// A malformed row is skipped.
CmnUI_ModifierKeyMgr::CmnUI_ModifierKeyMgr() {
    for (const Framework::ModifierBinding& row : Framework::ModifierKeyTable())
        if (auto id = GuidFromString(row.commandGuid))
            m_bindings.emplace(*id, Binding{row.virtualKey, Framework::KeyText(row.virtualKey)});
}

void CmnUI_ModifierKeyMgr::BindKey(const QvoString& commandGuid, WPARAM key, const QvoString& keyText) {
    const std::optional<GUID> id = GuidFromString(commandGuid.view());
    if (!id) return;
    std::lock_guard guard(m_lock);
    if (keyText.empty()) m_bindings.erase(*id);
    else m_bindings[*id] = {int(key), keyText};
}

std::optional<CmnUI_ModifierKeyMgr::Binding> CmnUI_ModifierKeyMgr::Find(const QvoString& commandGuid) const {
    const std::optional<GUID> id = GuidFromString(commandGuid.view());
    if (!id) return std::nullopt;
    std::lock_guard guard(m_lock);
    const auto found = m_bindings.find(*id);
    if (found == m_bindings.end()) return std::nullopt;
    return found->second;
}

bool CmnUI_ModifierKeyMgr::IsModifierKeyPressed(const QvoString& commandGuid) const {
    const std::optional<Binding> binding = Find(commandGuid);
    return binding && ::GetKeyState(binding->key) < 0;
}

QvoString CmnUI_ModifierKeyMgr::GetModifierKeyText(const QvoString& commandGuid) const {
    const std::optional<Binding> binding = Find(commandGuid);
    return binding ? binding->text : QvoString();
}
