// The fill/outline and text preset names of the document commands.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "ResourceLib/Resources.h"
#include "services/Presets/DrawPresetManager.h"

namespace {

// The current item's caption while no preset is chosen.
constexpr const wchar_t* kNoPresetCaption = L"84f10ad1-936f-498f-98e1-46a770c37992";

QvoString NoPresetCaption() { return Framework::Resources::GetString(kNoPresetCaption); }

}  // namespace

void WDocCommandsDS::LoadPresetLists() {
    const QvoString user = GetUserPresetsRoot(), shipped = GetApplicationPresetsFolder();
    m_fillOutlinePresets.Load(user, shipped);
    m_textPresets.Load(user, shipped);
}

WCmnUI_ListItem WDocCommandsDS::GetCurrentFillOutlinePreset() { return m_fillOutlinePresets.GetCurrent(NoPresetCaption()); }
WCmnUI_ListItem WDocCommandsDS::GetCurrentTextPreset() { return m_textPresets.GetCurrent(NoPresetCaption()); }

// TODO: applying the chosen preset to the selection (or as the document's
// default) comes with the fill and text tool libraries' preset files.
void WDocCommandsDS::PutCurrentFillOutlinePreset(const WCmnUI_ListItem& item) {
    if (m_fillOutlinePresets.SetCurrent(item))
        NotifyPropertyChanged(L"CurrentFillOutlinePreset,RemoveFillOutlinePresetEnable");
}

void WDocCommandsDS::PutCurrentTextPreset(const WCmnUI_ListItem& item) {
    if (m_textPresets.SetCurrent(item)) NotifyPropertyChanged(L"CurrentTextPreset,RemoveTextPresetEnable");
}

void WDocCommandsDS::OnRemoveFillOutlinePreset() {
    m_fillOutlinePresets.RemoveCurrent();
    NotifyPropertyChanged(L"FillOutlinePresets,CurrentFillOutlinePreset,RemoveFillOutlinePresetEnable");
}

void WDocCommandsDS::OnRemoveTextPreset() {
    m_textPresets.RemoveCurrent();
    NotifyPropertyChanged(L"TextPresets,CurrentTextPreset,RemoveTextPresetEnable");
}
