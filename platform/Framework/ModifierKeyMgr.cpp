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
    // Snapping only to one kind while the letter is held, or not at all (A).
    {L"c386f157-08ff-4a21-ad8a-f87bab10479c", 'N'},  // nodes
    {L"cbcfef4f-c143-4a79-8f14-c9feae120e90", 'I'},  // intersections
    {L"a4d1ae7c-e350-4648-ac8e-f4c23a44c76a", 'M'},  // midpoints
    {L"6dae40ff-c2c8-4267-b243-e51a4c3d3670", 'Q'},  // quadrants
    {L"62c68873-2c9d-4e4c-8312-4906c27ec130", 'T'},  // tangents
    {L"1266d1db-b390-439b-b43b-6e145e6c4f4b", 'E'},  // edges
    {L"e194b524-17b8-4e6c-a0d4-3c59904cd82f", 'C'},  // centres
    {L"763B313A-6D8D-423a-A8DC-1A9EB51973BE", 'P'},  // perpendiculars
    {L"E731D52E-755B-4944-A0D6-E786BC7676E0", 'B'},  // text baselines
    {L"0e511179-41e4-479b-a926-50e39033b2bc", 'G'},  // the grid
    {L"e0bef000-e724-31a2-44a7-1e4aa6fbae5d", 'X'},  // pixels
    {L"3bdee6d4-b8fb-4d2a-8153-de70a596192e", 'A'},  // no snapping (absolute)
};

QvoString KeyText(int key) {
    switch (key) {
    case VK_CONTROL: return L"Ctrl";
    case VK_SHIFT: return L"Shift";
    case VK_MENU: return L"Alt";
    default: return key >= 'A' && key <= 'Z' ? QvoString(1, wchar_t(key)) : QvoString();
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
