/*
 * Builds preference groups as maps from a name to a typed default. The constructor adds the common
 * definitions, and DefineFontListBoolPrefs then adds the font list's own on top, so for a repeated
 * name the later value wins.
 */
#include "FontList/AssetListPrefs.h"

namespace AssetList {

PrefGroupDefinition::PrefGroupDefinition(const QvoString& name) : m_name(name) {
    Add<bool>(L"GroupByFamily", false);
    Add<bool>(L"ShowMRUList", true);
    Add<bool>(L"ShowDoubleDecker", false);
    Add<bool>(L"ShowGroupFlyout", true);
    Add<bool>(L"PreviewShown", true);
    Add<QvoString>(L"AppliedFilters", L"<container/>");
    Add<std::vector<QvoString>>(L"CollapsedFilters", {});
    Add<std::vector<QvoString>>(L"CollapsedLibraries", {});
    Add<int>(L"AssetPreviewSize", 15);
    // The preview scale is 1.01 raised to a power: 1.6 by default, 5 at most.
    Add<double>(L"AssetScaleFactorExponent", 1.01);
    // About 161.7, the power of 1.01 that gives 5.
    Add<double>(L"AssetScaleFactorMaxLimit", std::log(5.0) / std::log(1.01));
    // About 47.2, the power of 1.01 that gives 1.6.
    Add<double>(L"AssetScaleFactor", std::log(1.6) / std::log(1.01));
    Add<bool>(L"RenderUsingAsset", true);
    Add<Json::Array>(L"MRUList", Json::Array());
}

// The group owns the result; adding the same name again destroys it.
const PrefGroupDefinition::IPrefDefinition* PrefGroupDefinition::Find(const QvoString& name) const {
    auto found = m_definitions.find(name);
    return found == m_definitions.end() ? nullptr : found->second.get();
}

}  // namespace AssetList

std::unique_ptr<AssetList::PrefGroupDefinition> DefineFontListBoolPrefs(const QvoString& name) {
    auto group = std::make_unique<AssetList::PrefGroupDefinition>(name);
    // Replaces the common default of false, so the group ends with 17 definitions, not 18.
    group->Add<bool>(L"GroupByFamily", true);
    group->Add<bool>(L"ShowLatinName", false);
    group->Add<bool>(L"ExtendedFilterSet", false);
    group->Add<bool>(L"ShowInstalledStatus", false);
    return group;
}
