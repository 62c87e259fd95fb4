/*
 * Lists preset files from the user's folder and then the shipped one, and tracks which is current.
 * An item carries the preset's place in the list, counted from 1, and that place is what ties the
 * current choice to a loaded preset. Loading therefore resets the choice, and a removal ends with
 * a reload. Load must run before the list or the user folder has anything to give.
 */
#include "AppFrameWork/DocCommands/PresetCommandLists.h"

#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "services/Presets/PresetManager.h"

namespace {

constexpr const wchar_t* kPresetPattern = L"*.pst";
constexpr const wchar_t* kPresetExtension = L".pst";

QvoString Title(const QvoString& path) {
    const QvoString name = SystemIO::Path::GetFileName(path);
    const size_t extension = wcslen(kPresetExtension);
    // The ending is cut by length alone, relying on the search pattern: "Soft.pst" gives "Soft",
    // while a bare ".pst" is kept whole.
    return name.length() > extension ? QvoString(name.c_str(), name.length() - extension) : name;
}

}  // namespace

void PresetCommandList::Load(const QvoString& userRoot, const QvoString& shippedRoot) {
    // Reload passes these very members by reference, so they must not be cleared before this copy.
    m_userRoot = userRoot;
    m_shippedRoot = shippedRoot;
    m_presets.clear();
    m_current = WCmnUI_ListItem();
    // The order sets the places: with two user presets, the first shipped one is item 3. A name
    // found in both folders is listed twice.
    for (const QvoString& root : {userRoot, shippedRoot}) {
        if (root.IsEmpty()) continue;
        const QvoString folder = SystemIO::Path::Combine(root, m_subFolder);
        if (!SystemIO::Folder::Exists(folder)) continue;
        for (const QvoString& path : SystemIO::File::Find(folder, kPresetPattern))
            if (std::optional<AttributePreset> preset = ReadAttributePresetFile(m_kind, path))
                m_presets.push_back({Title(path), path, *preset});
    }
}

QvoString PresetCommandList::GetUserFolder() const {
    return m_userRoot.IsEmpty() ? QvoString() : SystemIO::Path::Combine(m_userRoot, m_subFolder);
}

WCmnUI_List PresetCommandList::GetList() const {
    WCmnUI_List list;
    for (size_t i = 0; i < m_presets.size(); ++i) list.items.push_back({m_presets[i].name, static_cast<int>(i + 1)});
    return list;
}

WCmnUI_ListItem PresetCommandList::GetCurrent(const QvoString& placeholder) const {
    // The stored item is returned only while its place is in range; otherwise the placeholder goes
    // out with 0, which no preset uses.
    if (GetCurrentPreset()) return m_current;
    return {placeholder, 0};
}

bool PresetCommandList::SetCurrent(const WCmnUI_ListItem& item) {
    if (item == m_current) return false;
    m_current = item;
    return true;
}

const PresetCommandList::Preset* PresetCommandList::GetCurrentPreset() const {
    const int index = m_current.data;
    // The lower bound is tested first, so a negative place never reaches the unsigned comparison.
    if (index < 1 || static_cast<size_t>(index) > m_presets.size()) return nullptr;
    return &m_presets[index - 1];
}

QvoString PresetCommandList::UserFileOf(const QvoString& name) const {
    // The item's text comes from outside (scripts, the user): only a plain
    // file name inside the user's folder may be removed, never a path.
    if (m_userRoot.IsEmpty() || !IsPlainPresetName(name)) return QvoString();
    return SystemIO::Path::Combine(GetUserFolder(), name + kPresetExtension);
}

bool PresetCommandList::CanRemoveCurrent() const {
    if (!GetCurrentPreset()) return false;
    const QvoString file = UserFileOf(m_current.text);
    return !file.IsEmpty() && SystemIO::File::Exists(file);
}

bool PresetCommandList::RemoveCurrent() {
    if (!CanRemoveCurrent() || !SystemIO::File::Delete(UserFileOf(m_current.text))) return false;
    // The places after the removed file have shifted, so the list is read anew and the current
    // choice dropped.
    Reload();
    return true;
}
