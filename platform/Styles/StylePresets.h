// The process's style presets: style sets kept by kind (a category name)
// and name, which tools apply to objects or copy into styles.
#pragma once

#include <map>
#include <utility>

#include "Strings/QvoString.h"
#include "Styles/Style.h"

namespace Styles {

class StylePresetManager {
public:
    static StylePresetManager& GetInstance();
    // The preset, or null.
    const Style* GetPreset(const QvoString& kind, const QvoString& name) const;
    // Adds or replaces a preset (a style set, named by its name).
    void SetPreset(const QvoString& kind, Style preset);
    void RemovePreset(const QvoString& kind, const QvoString& name);

private:
    std::map<std::pair<std::wstring, std::wstring>, Style> m_presets;
};

}  // namespace Styles
