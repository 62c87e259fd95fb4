// The font list component's data sources as the text pages of the find and
// replace dialogs bind them: "FontDS", the list a font is picked from, which
// tells its selection target; and "AssetListDS", which keeps the list's view
// settings under a preference group. Both live in a font-picker context.
#pragma once

#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "FontList/TypefaceStyles.h"

namespace AssetList {
class PrefGroupDefinition;
}

namespace FontList {

using FontVector = std::vector<std::shared_ptr<IHXTFONT>>;

// What a font list reports its picks to and asks for the font to show.
class IFontSelectionTarget {
public:
    virtual ~IFontSelectionTarget() = default;
    virtual void SetSelectedFonts(const FontVector& fonts) = 0;
    virtual FontVector GetSelectedFonts() = 0;
};

// The registered name of the contexts the pickers make.
inline constexpr const wchar_t* kFontPickerContext = L"FindFontSelector";

}  // namespace FontList

class FontDS : public DataSource<FontDS> {
public:
    void SetSelectionTarget(FontList::IFontSelectionTarget* target) { m_target = target; }
    FontList::IFontSelectionTarget* GetSelectionTarget() const { return m_target; }
    // Whether picking is enabled (the page's font switch).
    void SetEnabledState(bool on) { m_enabled = on; }
    bool GetEnabledState() const { return m_enabled; }
    // Shows the target's font again.
    void Refresh();
    FontList::FontVector GetShownFonts() const { return m_shown; }
    // The user picks a font: the target takes it, then is asked what to show.
    void PickFont(const std::shared_ptr<IHXTFONT>& font);

private:
    FontList::IFontSelectionTarget* m_target = nullptr;
    bool m_enabled = true;
    FontList::FontVector m_shown;
};

class AssetListDS : public DataSource<AssetListDS> {
public:
    // The preference group is copied by name and definitions.
    void SetPrefGroup(const AssetList::PrefGroupDefinition& group);
    const QvoString& GetPrefGroupName() const { return m_group; }
    size_t GetPrefDefinitionCount() const { return m_definitions; }
    void SetConfiguration(const QvoString& name, bool first, bool second);
    const QvoString& GetConfigurationName() const { return m_configuration; }
    void SetPreviewShown(bool shown) { m_previewShown = shown; }
    bool GetPreviewShown() const { return m_previewShown; }
    void Refresh() { ++m_refreshes; }
    int GetRefreshCount() const { return m_refreshes; }

private:
    QvoString m_group, m_configuration;
    size_t m_definitions = 0;
    bool m_flags[2] = {};
    bool m_previewShown = true;
    int m_refreshes = 0;
};
