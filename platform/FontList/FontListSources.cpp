/*
 * Passes font picks to a selection target, shows what the target reports back, and records the
 * asset list's view settings. The target is a plain pointer, so it must outlive its use here or be
 * reset to null.
 */
#include "FontList/FontListSources.h"

#include "Binding/DataSourceFactory.h"
#include "FontList/AssetListPrefs.h"

void FontDS::Refresh() { m_shown = m_target ? m_target->GetSelectedFonts() : FontList::FontVector(); }

void FontDS::PickFont(const std::shared_ptr<IHXTFONT>& font) {
    if (!m_target || !m_enabled) return;
    m_target->SetSelectedFonts({font});
    Refresh();
}

void AssetListDS::SetPrefGroup(const AssetList::PrefGroupDefinition& group) {
    m_group = group.GetName();
    // Only the count is kept, so the group may go away afterwards.
    m_definitions = group.GetDefinitions().size();
}

void AssetListDS::SetConfiguration(const QvoString& name, bool first, bool second) {
    m_configuration = name;
    m_flags[0] = first, m_flags[1] = second;
}

namespace {

DataSourceFactory<FontDS> s_fontDSFactory(FontList::kFontPickerContext);
DataSourceFactory<AssetListDS> s_assetListDSFactory(FontList::kFontPickerContext);

}  // namespace
