/*
 * Looks up, merges and copies what a style sets itself. Parents are not followed here, so a key
 * the style lacks gives null and not an inherited value. Properties and sub-styles sit in two
 * ordered maps, and merging and setting by path reach sub-styles through the GetSubstyle that can
 * create them.
 */
#include "Styles/Style.h"

namespace Styles {

const QvoString* Style::GetProperty(const PropertyKey& key) const {
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? nullptr : &found->second;
}

const Style* Style::GetSubstyle(const PropertyKey& category) const {
    const auto found = m_substyles.find(category);
    return found == m_substyles.end() ? nullptr : &found->second;
}

// Map nodes do not move, so the returned pointer stays good while other categories are added.
Style* Style::GetSubstyle(const PropertyKey& category, bool create) {
    auto found = m_substyles.find(category);
    if (found != m_substyles.end()) return &found->second;
    if (!create) return nullptr;
    return &m_substyles.emplace(category, Style(category)).first->second;
}

void Style::SetSubstyle(Style substyle) {
    const PropertyKey category = substyle.GetCategoryName();
    m_substyles[category] = std::move(substyle);
}

// Names and parents are not merged. A sub-style missing here is created even if the one in `from`
// sets nothing.
void Style::MergeProperties(const Style& from, bool overwrite) {
    for (const auto& [key, value] : from.m_properties)
        if (overwrite || !m_properties.count(key)) m_properties[key] = value;
    for (const auto& [category, sub] : from.m_substyles) GetSubstyle(category, true)->MergeProperties(sub, overwrite);
}

void Style::SetProperties(const Style& source, const std::vector<PropertyPath>& paths) {
    for (const PropertyPath& path : paths) {
        if (path.size() == 1) {
            if (const QvoString* value = source.GetProperty(path[0])) m_properties[path[0]] = *value;
            else m_properties.erase(path[0]);
        } else if (path.size() == 2) {
            // Clearing does not create a sub-style, and one that loses its last property stays in
            // the map. Paths longer than two keys, or empty, are skipped.
            const Style* from = source.GetSubstyle(path[0]);
            const QvoString* value = from ? from->GetProperty(path[1]) : nullptr;
            if (value) GetSubstyle(path[0], true)->SetProperty(path[1], *value);
            else if (Style* to = GetSubstyle(path[0], false)) to->m_properties.erase(path[1]);
        }
    }
}

std::vector<PropertyPath> GetOverriddenPropertyPaths(const Style& style) {
    std::vector<PropertyPath> paths;
    for (const auto& [key, value] : style.GetProperties()) paths.push_back({key});
    for (const auto& [category, sub] : style.GetSubstyles())
        for (const auto& [key, value] : sub.GetProperties()) paths.push_back({category, key});
    return paths;
}

void CopySourceSubstylesThatExistsInDestinationStyle(const Style& source, Style& destination, bool copy) {
    for (const auto& [category, sub] : source.GetSubstyles()) {
        Style* target = destination.GetSubstyle(category, false);
        if (!target) continue;
        // Assignment also takes the source's name and parent, while merging leaves the
        // destination's.
        if (copy) *target = sub;
        else target->MergeProperties(sub, true);
    }
}

}  // namespace Styles
