// The fill/outline and text preset lists of the document commands: the
// preset files of a sub-folder ("FillOutline", "Text"), the user's own
// folder listed before the shipped one (files that do not load left out),
// the current choice, and removal of the user's own presets.
#pragma once

#include <vector>

#include "Strings/QvoString.h"
#include "services/Presets/AttributePresets.h"
#include "datasources/PropertyValueTypes.h"

class PresetCommandList {
public:
    struct Preset {
        QvoString name;  // the file title, shown as the item's text
        QvoString path;
        AttributePreset preset;
    };

    PresetCommandList(const wchar_t* subFolder, AttributePresetKind kind) : m_subFolder(subFolder), m_kind(kind) {}

    AttributePresetKind GetKind() const noexcept { return m_kind; }
    // The sub-folder of the user's presets root; empty without the root.
    QvoString GetUserFolder() const;

    // Lists "*.pst" of the sub-folder of the user's presets root, then of
    // the shipped root (either may be empty); the current choice is reset.
    void Load(const QvoString& userRoot, const QvoString& shippedRoot);
    // Lists the same folders again.
    void Reload() { Load(m_userRoot, m_shippedRoot); }
    const std::vector<Preset>& GetPresets() const noexcept { return m_presets; }
    // One item a preset, its data the preset's place in the list from 1.
    WCmnUI_List GetList() const;

    // The current item; without a preset its text is `placeholder`.
    WCmnUI_ListItem GetCurrent(const QvoString& placeholder) const;
    // Takes the item as current; false when it already was.
    bool SetCurrent(const WCmnUI_ListItem& item);
    const Preset* GetCurrentPreset() const;

    // Whether the current item names a preset in the user's folder. An item
    // text that is no plain file name (a separator, "..") names none.
    bool CanRemoveCurrent() const;
    // Deletes the user's preset file the current item names, then lists
    // again; false (nothing deleted) when it names none.
    bool RemoveCurrent();

private:
    QvoString UserFileOf(const QvoString& name) const;

    QvoString m_subFolder;
    AttributePresetKind m_kind;
    QvoString m_userRoot, m_shippedRoot;
    std::vector<Preset> m_presets;
    WCmnUI_ListItem m_current;
};
