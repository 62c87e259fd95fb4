// The fill/outline and text preset names of the document commands.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Component/MessageMgr.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "services/Presets/AttributePresets.h"
#include "services/Presets/DrawPresetManager.h"

namespace {

// The current item's caption while no preset is chosen.
constexpr const wchar_t* kNoPresetCaption = L"84f10ad1-936f-498f-98e1-46a770c37992";

// The error of a selection a preset cannot be applied to.
constexpr const wchar_t* kCannotApplyPreset = L"5d1bda63-41ac-4492-87cb-b909ec5d3d17";

QvoString NoPresetCaption() { return Framework::Resources::GetString(kNoPresetCaption); }

// Applies the list's chosen preset to the one selected object, as one undo
// step. With nothing selected nothing changes: the document keeps no
// default attributes for new objects that a preset could set.
void ApplyChosenPreset(WQZDoc* document, const PresetCommandList& list) {
    const PresetCommandList::Preset* chosen = list.GetCurrentPreset();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!chosen || !model) return;
    int count = 0;
    if (!IsValidSelectionForAttributePreset(list.GetKind(), *model, count)) {
        if (count > 0) QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(kCannotApplyPreset));
        return;
    }
    ApplyAttributePreset(*document, model->GetFirstSelected(), chosen->preset);
}

// 1 for one selected object that can give a preset of the list's kind.
int AddPresetEnable(WQZDoc* document, const PresetCommandList& list) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    int count = 0;
    return model && IsValidSelectionForAttributePreset(list.GetKind(), *model, count) ? 1 : 0;
}

// Writes the selected object's preset into the user's folder and lists again.
void AddPreset(WQZDoc* document, PresetCommandList& list) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !AddPresetEnable(document, list)) return;
    QvoString error;
    if (CreateAttributePresetFile(list.GetKind(), *model, list.GetUserFolder(), &error).IsEmpty()) {
        QvoComponent::MessageMgr::ShowError(error);
        return;
    }
    list.Reload();
}

}  // namespace

void WDocCommandsDS::LoadPresetLists() {
    const QvoString user = GetUserPresetsRoot(), shipped = GetApplicationPresetsFolder();
    m_fillOutlinePresets.Load(user, shipped);
    m_textPresets.Load(user, shipped);
}

WCmnUI_ListItem WDocCommandsDS::GetCurrentFillOutlinePreset() { return m_fillOutlinePresets.GetCurrent(NoPresetCaption()); }
WCmnUI_ListItem WDocCommandsDS::GetCurrentTextPreset() { return m_textPresets.GetCurrent(NoPresetCaption()); }

void WDocCommandsDS::PutCurrentFillOutlinePreset(const WCmnUI_ListItem& item) {
    if (!m_fillOutlinePresets.SetCurrent(item) && !m_selectionChangedSinceFillOutlinePreset) return;
    m_selectionChangedSinceFillOutlinePreset = false;
    ApplyChosenPreset(GetDocument(), m_fillOutlinePresets);
    NotifyPropertyChanged(L"CurrentFillOutlinePreset,RemoveFillOutlinePresetEnable");
}

void WDocCommandsDS::PutCurrentTextPreset(const WCmnUI_ListItem& item) {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const WNodeHandle first = model->GetFirstSelected();
    if (!m_textPresets.SetCurrent(item) && first == m_textPresetObject) return;
    if (first) m_textPresetObject = first;
    ApplyChosenPreset(document, m_textPresets);
    NotifyPropertyChanged(L"CurrentTextPreset,RemoveTextPresetEnable");
}

int WDocCommandsDS::GetAddFillOutlinePresetEnable() { return AddPresetEnable(GetDocument(), m_fillOutlinePresets); }
int WDocCommandsDS::GetAddTextPresetEnable() { return AddPresetEnable(GetDocument(), m_textPresets); }

void WDocCommandsDS::OnAddFillOutlinePreset() {
    AddPreset(GetDocument(), m_fillOutlinePresets);
    NotifyPropertyChanged(L"FillOutlinePresets,CurrentFillOutlinePreset,AddFillOutlinePresetEnable");
}

void WDocCommandsDS::OnAddTextPreset() {
    AddPreset(GetDocument(), m_textPresets);
    NotifyPropertyChanged(L"TextPresets,CurrentTextPreset,AddTextPresetEnable");
}

void WDocCommandsDS::OnRemoveFillOutlinePreset() {
    m_fillOutlinePresets.RemoveCurrent();
    NotifyPropertyChanged(L"FillOutlinePresets,CurrentFillOutlinePreset,RemoveFillOutlinePresetEnable");
}

void WDocCommandsDS::OnRemoveTextPreset() {
    m_textPresets.RemoveCurrent();
    NotifyPropertyChanged(L"TextPresets,CurrentTextPreset,RemoveTextPresetEnable");
}
