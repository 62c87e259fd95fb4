// The save and export dialog's choices beyond the path: its check boxes,
// the filter chosen and the most recently used filters, kept per dialog id
// in the "SaveDialogSettings" object so the next dialog of that id starts
// from the user's last choices. Headless, the dialog is the framework's
// save-file question; "answer file <path> check <id>=0|1" clicks the boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Strings/QvoString.h"

// Dialog record flags the dialog reads.
namespace SaveDialogFlags {
inline constexpr unsigned kPersistCheck26422 = 0x100;
inline constexpr unsigned kSelectionAllowed = 0x1000;
inline constexpr unsigned kSelectionPresent = 0x2000;
inline constexpr unsigned kKeepInitialFolder = 0x4000;
inline constexpr unsigned kSelectionRefused = 0x8000;
inline constexpr unsigned kMacroProject = 0x20000;
inline constexpr unsigned kExportCommand = 0x40000;
inline constexpr unsigned kVersionRecord = 0x80000;
inline constexpr unsigned kShown = 0x100000;
inline constexpr unsigned kThisPageAllowed = 0x200000;  // bit 21
}  // namespace SaveDialogFlags

// Check box control ids.
namespace SaveDialogControls {
inline constexpr int kThisPageOnly = 26414;
inline constexpr int kSelectedOnly = 26415;
inline constexpr int kEmbedMacroProject = 26417;
inline constexpr int kUseDefaultValues = 26419;
inline constexpr int kObjectsOnPageOnly = 26420;
inline constexpr int kCheck26422 = 26422;
inline constexpr int kEmbedColorProfiles = 26426;
}  // namespace SaveDialogControls

// The dialog's choices (its option record).
struct SaveDialogChoices {
    bool check26422 = false;
    bool thisPageOnly = false;
    bool selectedOnly = false;
    bool embedMacroProject = false;
    bool useDefaultValues = false;
    bool objectsOnPageOnly = false;
    bool embedColorProfiles = false;
};

// The filter user-interface library's preference object: one member per
// dialog id. Read from its file in the user's configuration folder when
// first asked for, written back whenever a dialog keeps its choices.
nlohmann::json& SaveDialogSettings();
QvoString SaveDialogSettingsFile();
// The settings the bytes of that file hold: false (and an empty object)
// for anything but a JSON object.
bool ParseSaveDialogSettings(const std::string& bytes, nlohmann::json& settings);
// The two settings files the dialog reads, never writes: the PDF settings
// ("Config", "ObjectsOnPageOnly") and the filter settings ("Defaults",
// "mruExport" and "mruSave": the recent filters of a long list without any).
QvoString PdfSettingsFile();
QvoString FilterSettingsFile();

class CDrawSaveDlg {
public:
    static constexpr int kSaveKind = 1;

    // kind: 1 save (the save layout), anything else the export layout. An
    // empty dialog id is "MainExportFile".
    CDrawSaveDlg(int kind, unsigned flags, const QvoString& dialogId = QvoString());

    // Shows the dialog for the proposed path, starting from the choices
    // kept for its id. True when accepted: the path is the chosen one.
    bool Show(const QvoString& title, QvoString& path);
    // The dialog's OK once the filter is known: the filter joins the MRU
    // list and every choice is kept for the next dialog of this id.
    void Accept(int filterId);

    // A check box clicked, with the boxes that follow it.
    void OnCheckChanged(int control, bool state);
    // The check boxes this layout shows.
    std::vector<int> Controls() const;
    bool IsChecked(int control) const;

    // The colour-profile box starts as the export's clip data says.
    void SetEmbedColorProfiles(bool on) noexcept { m_choices.embedColorProfiles = on; }
    void SetChosenFilter(int filterId) noexcept { m_chosenFilter = filterId; }
    // How many filters the list offers: more than five make it long.
    void SetFilterCount(int count) noexcept { m_filterCount = count; }
    // The compression chosen for a filter, kept per filter.
    void SetCompressionType(int filterId, int type);
    int GetCompressionType(int filterId) const;
    int GetChosenFilter() const noexcept { return m_chosenFilter; }
    const SaveDialogChoices& Choices() const noexcept { return m_choices; }
    // Filter ids, most recent first, at most the MRU limit.
    const std::vector<int>& MruFilters() const noexcept { return m_mru; }
    const QvoString& GetDialogId() const noexcept { return m_dialogId; }
    const QvoString& GetInitialFolder() const noexcept { return m_initialFolder; }

    void LoadSettings();
    void SaveSettings() const;
    // The PDF settings' objects-on-page choice, and the filter settings'
    // recent filters for a long list that has none.
    void ReadSettingsFiles();

private:
    bool SelectionAllowed() const;
    bool ThisPageAllowed() const { return (m_flags & SaveDialogFlags::kThisPageAllowed) != 0; }
    void AddToMru(int filterId);

    int m_kind;
    unsigned m_flags;
    QvoString m_dialogId;
    QvoString m_initialFolder;
    SaveDialogChoices m_choices;
    int m_chosenFilter = 0;
    int m_mruLimit = 5;
    std::vector<int> m_mru;
    int m_filterCount = 0;
    int m_compression = 0;
    std::vector<std::pair<int, int>> m_compressionByFilter;
};
