#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "Framework/MessageBox.h"
#include "Utilities/Path.h"

namespace {

namespace Controls = SaveDialogControls;
namespace Flags = SaveDialogFlags;

constexpr const char* kInitialDir = "Initial DIR";
constexpr const char* kFilterId = "FILTER ID";
constexpr const char* kSelectedOnly = "Selected only";
constexpr const char* kThisPageOnly = "Export this page only";
constexpr const char* kUseDefaultValues = "Use Def Value";
constexpr const char* kMruLimit = "Max No of MRU Filter";
constexpr const char* kMruList = "List of MRU Filter IDs";
constexpr const char* kCheck26422 = "5e1d83a1-f5ea-40d1-b837-120a60021f63";

// The settings keep the MRU filters as "id,id,...".
std::vector<int> ParseFilterIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        try {
            ids.push_back(std::stoi(item));
        } catch (const std::exception&) {  // a damaged entry is skipped, the rest kept
        }
    }
    return ids;
}

std::string FormatFilterIds(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

template <typename T>
T Member(const nlohmann::json& object, const char* name, T fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {  // a member of another type keeps the default
        return fallback;
    }
}

}  // namespace

nlohmann::json& SaveDialogSettings() {
    static nlohmann::json settings = nlohmann::json::object();
    return settings;
}

CDrawSaveDlg::CDrawSaveDlg(int kind, unsigned flags, const QvoString& dialogId)
    : m_kind(kind), m_flags(flags), m_dialogId(dialogId.IsEmpty() ? QvoString(L"MainExportFile") : dialogId) {}

bool CDrawSaveDlg::SelectionAllowed() const {
    return (m_flags & (Flags::kSelectionAllowed | Flags::kSelectionPresent)) && !(m_flags & Flags::kSelectionRefused);
}

std::vector<int> CDrawSaveDlg::Controls() const {
    std::vector<int> controls;
    if (m_kind != kSaveKind)
        controls = {Controls::kThisPageOnly, Controls::kSelectedOnly, Controls::kUseDefaultValues,
                    Controls::kObjectsOnPageOnly};
    else
        controls = {Controls::kSelectedOnly, Controls::kEmbedMacroProject, Controls::kObjectsOnPageOnly};
    if (m_kind == kSaveKind && (m_flags & Flags::kPersistCheck26422)) controls.push_back(Controls::kCheck26422);
    if (m_kind == 1 || m_kind == 2) controls.push_back(Controls::kEmbedColorProfiles);
    return controls;
}

bool CDrawSaveDlg::IsChecked(int control) const {
    switch (control) {
    case Controls::kThisPageOnly: return m_choices.thisPageOnly;
    case Controls::kSelectedOnly: return m_choices.selectedOnly;
    case Controls::kEmbedMacroProject: return m_choices.embedMacroProject;
    case Controls::kUseDefaultValues: return m_choices.useDefaultValues;
    case Controls::kObjectsOnPageOnly: return m_choices.objectsOnPageOnly;
    case Controls::kCheck26422: return m_choices.check26422;
    case Controls::kEmbedColorProfiles: return m_choices.embedColorProfiles;
    }
    return false;
}

void CDrawSaveDlg::OnCheckChanged(int control, bool state) {
    switch (control) {
    case Controls::kThisPageOnly:
        // The selection lies on the page: without the page there is none.
        m_choices.thisPageOnly = state;
        if (!state) m_choices.selectedOnly = false;
        break;
    case Controls::kSelectedOnly:
        m_choices.selectedOnly = state;
        if (state) m_choices.thisPageOnly = true;
        break;
    case Controls::kEmbedMacroProject: m_choices.embedMacroProject = state; break;
    case Controls::kUseDefaultValues: m_choices.useDefaultValues = state; break;
    case Controls::kObjectsOnPageOnly: m_choices.objectsOnPageOnly = state; break;
    case Controls::kCheck26422: m_choices.check26422 = state; break;
    case Controls::kEmbedColorProfiles: m_choices.embedColorProfiles = state; break;
    default: break;
    }
}

bool CDrawSaveDlg::Show(const QvoString& title, QvoString& path) {
    LoadSettings();
    if (path.IsEmpty() && !m_initialFolder.IsEmpty()) path = m_initialFolder;
    Framework::FileDialog::CheckChanges clicks;
    if (!Framework::FileDialog::AskSaveFile(title, path, Controls(), clicks) || path.IsEmpty()) return false;
    for (const auto& [control, state] : clicks) OnCheckChanged(control, state);
    m_initialFolder = SystemIO::Path::GetFolderName(path);
    return true;
}

void CDrawSaveDlg::Accept(int filterId) {
    m_chosenFilter = filterId;
    if (filterId) AddToMru(filterId);
    SaveSettings();
}

void CDrawSaveDlg::AddToMru(int filterId) {
    m_mru.erase(std::remove(m_mru.begin(), m_mru.end(), filterId), m_mru.end());
    m_mru.insert(m_mru.begin(), filterId);
    if (m_mru.size() > size_t(std::max(m_mruLimit, 0))) m_mru.resize(size_t(std::max(m_mruLimit, 0)));
}

void CDrawSaveDlg::LoadSettings() {
    const nlohmann::json& all = SaveDialogSettings();
    const auto it = all.find(m_dialogId.ToUtf8());
    if (it == all.end() || !it->is_object()) return;
    const nlohmann::json& mine = *it;
    if (m_flags & Flags::kPersistCheck26422) m_choices.check26422 = Member(mine, kCheck26422, false);
    m_initialFolder = QvoString::FromUtf8(Member(mine, kInitialDir, std::string()));
    m_chosenFilter = Member(mine, kFilterId, m_chosenFilter);
    if (ThisPageAllowed()) m_choices.thisPageOnly = Member(mine, kThisPageOnly, false);
    if (SelectionAllowed()) m_choices.selectedOnly = Member(mine, kSelectedOnly, false);
    if (m_flags & Flags::kVersionRecord) m_choices.selectedOnly = false;
    if (m_choices.selectedOnly && ThisPageAllowed()) m_choices.thisPageOnly = true;
    m_choices.useDefaultValues = Member(mine, kUseDefaultValues, false);
    m_mruLimit = Member(mine, kMruLimit, m_mruLimit);
    m_mru = ParseFilterIds(Member(mine, kMruList, std::string()));
}

void CDrawSaveDlg::SaveSettings() const {
    nlohmann::json& mine = SaveDialogSettings()[m_dialogId.ToUtf8()];
    if (!mine.is_object()) mine = nlohmann::json::object();
    if (m_flags & Flags::kPersistCheck26422) mine[kCheck26422] = m_choices.check26422;
    if (!(m_flags & Flags::kKeepInitialFolder)) mine[kInitialDir] = m_initialFolder.ToUtf8();
    mine[kFilterId] = m_chosenFilter;
    if (SelectionAllowed()) mine[kSelectedOnly] = m_choices.selectedOnly;
    mine[kThisPageOnly] = m_choices.thisPageOnly;
    mine[kUseDefaultValues] = m_choices.useDefaultValues;
    mine[kMruLimit] = m_mruLimit;
    mine[kMruList] = FormatFilterIds(m_mru);
}
