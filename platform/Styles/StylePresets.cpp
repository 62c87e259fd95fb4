/*
 * Keeps presets in one map, created on the first GetInstance call and keyed by kind and name
 * together.
 */
#include "Styles/StylePresets.h"

namespace Styles {

StylePresetManager& StylePresetManager::GetInstance() {
    static StylePresetManager manager;
    return manager;
}

// The pointer is good until that preset is removed; SetPreset under the same key changes the style
// it points to.
const Style* StylePresetManager::GetPreset(const QvoString& kind, const QvoString& name) const {
    const auto found = m_presets.find({kind.wstr(), name.wstr()});
    return found == m_presets.end() ? nullptr : &found->second;
}

void StylePresetManager::SetPreset(const QvoString& kind, Style preset) {
    const std::wstring name = preset.GetName().wstr();
    m_presets[{kind.wstr(), name}] = std::move(preset);
}

void StylePresetManager::RemovePreset(const QvoString& kind, const QvoString& name) {
    m_presets.erase({kind.wstr(), name.wstr()});
}

}  // namespace Styles
