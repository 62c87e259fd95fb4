#include "Framework/ModifierKeys.h"

#include <map>

#include "Win32/Environment.h"
#include "Win32/Guid.h"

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

// The table's entries by their canonical GUID; a malformed row is skipped.
const std::map<GUID, int>& Bindings() {
    static const std::map<GUID, int> bindings = [] {
        std::map<GUID, int> map;
        for (const ModifierBinding& row : kKeyTable)
            if (auto id = GuidFromString(row.entryId)) map.emplace(*id, row.virtualKey);
        return map;
    }();
    return bindings;
}

int KeyOf(const QvoString& entryId) {
    const std::optional<GUID> id = GuidFromString(entryId.view());
    if (!id) return 0;
    const auto found = Bindings().find(*id);
    return found == Bindings().end() ? 0 : found->second;
}

class HeadlessModifierKeyMgr final : public ICmnUI_ModifierKeyMgr {
public:
    bool IsModifierHeld(const QvoString& entryId) const override {
        const int key = KeyOf(entryId);
        return key != 0 && ::GetKeyState(key) < 0;
    }
    QvoString GetKeyText(const QvoString& entryId) const override {
        switch (KeyOf(entryId)) {
        case VK_CONTROL: return L"Ctrl";
        case VK_SHIFT: return L"Shift";
        case VK_MENU: return L"Alt";
        default: return {};
        }
    }
};

}  // namespace

std::span<const ModifierBinding> ModifierKeyTable() { return kKeyTable; }

ICmnUI_ModifierKeyMgr& HeadlessModifierKeys() {
    static HeadlessModifierKeyMgr manager;
    return manager;
}

}  // namespace Framework
