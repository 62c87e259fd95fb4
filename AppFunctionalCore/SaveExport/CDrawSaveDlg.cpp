/*
 * Runs a save or export dialog around one shared JSON object that has a member per dialog id. Show
 * loads the choices stored for its id, asks for the path and replays the check box clicks; the
 * caller then settles the filter and calls Accept, which updates the recent list and writes the
 * whole object to disk. Stored values are taken as possibly damaged, so bad entries are skipped,
 * numbers are range checked and the recent list is cut to its limit. Two INI files supply further
 * starting values.
 */
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "Framework/MessageBox.h"
#include "Preferences/IniProfile.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace {

namespace Controls = SaveDialogControls;
namespace Flags = SaveDialogFlags;

// These strings are the member names in the JSON file, so changing one loses the choices stored
// under the old name.
constexpr const char* kInitialDir = "Initial DIR";
constexpr const char* kFilterId = "FILTER ID";
constexpr const char* kSelectedOnly = "Selected only";
constexpr const char* kThisPageOnly = "Export this page only";
constexpr const char* kUseDefaultValues = "Use Def Value";
constexpr const char* kMruLimit = "Max No of MRU Filter";
constexpr const char* kMruList = "List of MRU Filter IDs";
constexpr const char* kCheck26422 = "5e1d83a1-f5ea-40d1-b837-120a60021f63";
constexpr const char* kCompressionPairs = "List of Filter_Compression Type ID pair";
constexpr const char* kCompressionType = "Compression Type";
// 4 MiB, or 4194304 bytes; larger settings are refused before they reach the JSON parser.
constexpr size_t kMaxSettingsBytes = size_t(4) << 20;
// The test is a plain greater-than, so six filters make a long list and five do not.
constexpr int kLongFilterList = 5;
constexpr int kMaxMruLimit = 64;

// "filter:type;" pairs; a damaged pair is skipped.
std::vector<std::pair<int, int>> ParseCompressionPairs(const std::string& text) {
    // "3:1;x:2;7:4" gives {3,1} and {7,4}: stoi throws on "x" and only that item is lost. Repeated
    // filters are kept, and the first one wins on lookup.
    std::vector<std::pair<int, int>> pairs;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ';');) {
        const size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        try {
            pairs.emplace_back(std::stoi(item.substr(0, colon)), std::stoi(item.substr(colon + 1)));
        } catch (const std::exception&) {
        }
    }
    return pairs;
}

// Each pair ends in a semicolon, the last one too: {3,1} and {7,2} become "3:1;7:2;". Reading that
// back yields no extra item, because getline gives nothing after a final separator.
std::string FormatCompressionPairs(const std::vector<std::pair<int, int>>& pairs) {
    std::string text;
    for (const auto& [filter, type] : pairs) text += std::to_string(filter) + ":" + std::to_string(type) + ";";
    return text;
}

// The empty default lets an empty buffer stand for "no value". That case, text without a leading
// number and a number too big for int all give the fallback.
int IniInt(const QvoString& path, const wchar_t* section, const wchar_t* key, int fallback) {
    wchar_t buffer[64] = {};
    QvoPref::IniProfile::GetString(section, key, QvoString(), buffer, 64, path);
    try {
        return buffer[0] ? std::stoi(std::wstring(buffer)) : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

QvoString IniText(const QvoString& path, const wchar_t* section, const wchar_t* key) {
    std::vector<wchar_t> buffer(1024, L'\0');
    QvoPref::IniProfile::GetString(section, key, QvoString(), buffer.data(), buffer.size(), path);
    return QvoString(buffer.data());
}

// The settings keep the MRU filters as "id,id,...".
std::vector<int> ParseFilterIds(const std::string& text) {
    // "4,x,9" gives {4, 9}. The order must survive, since the position in the list is how recently
    // the filter was used.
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

// Reads one member without ever throwing for a wrong type: absent, mistyped or out-of-range values
// all give the fallback. Integers take the checked path, while bool and string rely on the
// library's own type check.
template <typename T>
T Member(const nlohmann::json& object, const char* name, T fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // A number beyond the member's range keeps the default rather than wrapping.
        if (!it->is_number()) return fallback;
        // A fraction is cut toward zero, so 12.7 reads as 12. The range is tested first because
        // converting an out-of-range double to an integer is undefined behaviour.
        if (it->is_number_float()) {
            const double value = it->get<double>();
            if (!(value >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  value <= static_cast<double>(std::numeric_limits<T>::max())))
                return fallback;
            return static_cast<T>(value);
        }
        // The parser stores non-negative integers as unsigned, so they are compared as such:
        // 3000000000 asked for as int gives the fallback. Negative numbers go on to the signed
        // test below.
        if (it->is_number_unsigned())
            return it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                       ? static_cast<T>(it->get<std::uint64_t>())
                       : fallback;
        const std::int64_t value = it->get<std::int64_t>();
        return std::in_range<T>(value) ? static_cast<T>(value) : fallback;
    }
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {  // a member of another type keeps the default
        return fallback;
    }
}

}  // namespace

// An empty name means there is no configuration folder; loading and saving both test for it and
// then skip the file.
QvoString SaveDialogSettingsFile() {
    const QvoString folder = SystemIO::UserFolders::Config();
    return folder.IsEmpty() ? QvoString() : SystemIO::Path::Combine(folder, L"SaveDialogSettings.json");
}

QvoString PdfSettingsFile() {
    const QvoString folder = SystemIO::UserFolders::Config();
    return folder.IsEmpty() ? QvoString() : SystemIO::Path::Combine(folder, L"PdfSettings.ini");
}

QvoString FilterSettingsFile() {
    const QvoString folder = SystemIO::UserFolders::Config();
    return folder.IsEmpty() ? QvoString() : SystemIO::Path::Combine(folder, L"FilterSettings.ini");
}

// Parsing with exceptions off turns malformed text into a discarded value instead of a throw. An
// array or a bare number is valid JSON but is refused as well, because the callers look up members
// by dialog id.
bool ParseSaveDialogSettings(const std::string& bytes, nlohmann::json& settings) {
    settings = nlohmann::json::object();
    if (bytes.size() > kMaxSettingsBytes) return false;
    nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    settings = std::move(parsed);
    return true;
}

// The file is read once, on the first call. Later calls return the same object by reference, so a
// choice saved by one dialog is seen by the next without another read. When nothing could be read,
// the null value becomes an empty object.
nlohmann::json& SaveDialogSettings() {
    static nlohmann::json settings = [] {
        nlohmann::json read;
        std::string bytes;
        const QvoString file = SaveDialogSettingsFile();
        // A damaged file gives fresh settings; the next kept choice replaces it.
        if (!file.IsEmpty() && SystemIO::File::ReadAll(file, bytes)) ParseSaveDialogSettings(bytes, read);
        return read.is_object() ? read : nlohmann::json::object();
    }();
    return settings;
}

// The type becomes the current one whatever the filter, and also replaces the filter's own pair or
// adds one, so that a filter set through here has a single pair.
void CDrawSaveDlg::SetCompressionType(int filterId, int type) {
    m_compression = type;
    for (auto& [filter, kept] : m_compressionByFilter)
        if (filter == filterId) {
            kept = type;
            return;
        }
    m_compressionByFilter.emplace_back(filterId, type);
}

// Zero is the answer for a filter without a stored pair.
int CDrawSaveDlg::GetCompressionType(int filterId) const {
    for (const auto& [filter, type] : m_compressionByFilter)
        if (filter == filterId) return type;
    return 0;
}

CDrawSaveDlg::CDrawSaveDlg(int kind, unsigned flags, const QvoString& dialogId)
    : m_kind(kind), m_flags(flags), m_dialogId(dialogId.IsEmpty() ? QvoString(L"MainExportFile") : dialogId) {}

// Either of the two permitting bits is enough, but the refusing bit overrides both: 0x1000 with
// 0x8000 gives false.
bool CDrawSaveDlg::SelectionAllowed() const {
    return (m_flags & (Flags::kSelectionAllowed | Flags::kSelectionPresent)) && !(m_flags & Flags::kSelectionRefused);
}

// Kind 2 shows 26414, 26415, 26419, 26420 and 26426. Kind 1 shows 26415, 26417, 26420 and 26426,
// with 26422 before the last when its flag is set.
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

// Keeps one rule between two boxes: a ticked selection box implies a ticked page box. Clearing the
// page clears the selection, and ticking the selection ticks the page. Unknown ids are ignored.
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

// Settings are loaded before the question is asked, so they replace choices made on this object
// earlier. Nothing is stored here; that waits for Accept.
bool CDrawSaveDlg::Show(const QvoString& title, QvoString& path) {
    LoadSettings();
    if (path.IsEmpty() && !m_initialFolder.IsEmpty()) path = m_initialFolder;
    Framework::FileDialog::CheckChanges clicks;
    if (!Framework::FileDialog::AskSaveFile(title, path, Controls(), clicks) || path.IsEmpty()) return false;
    // Clicks are applied only after acceptance and in their order, since a later click can undo
    // what an earlier one changed in a linked box.
    for (const auto& [control, state] : clicks) OnCheckChanged(control, state);
    m_initialFolder = SystemIO::Path::GetFolderName(path);
    return true;
}

// Filter 0 is stored as the chosen filter but stays out of the recent list.
void CDrawSaveDlg::Accept(int filterId) {
    m_chosenFilter = filterId;
    if (filterId) AddToMru(filterId);
    SaveSettings();
}

// Erasing before inserting keeps the id from appearing twice. With a limit of 3, adding 7 to {4,
// 7, 9} gives {7, 4, 9}, and adding 2 to that gives {2, 7, 4}. A limit of 0 leaves the list empty.
void CDrawSaveDlg::AddToMru(int filterId) {
    m_mru.erase(std::remove(m_mru.begin(), m_mru.end(), filterId), m_mru.end());
    m_mru.insert(m_mru.begin(), filterId);
    if (m_mru.size() > size_t(std::max(m_mruLimit, 0))) m_mru.resize(size_t(std::max(m_mruLimit, 0)));
}

// An id with no stored object keeps the values this dialog already has and takes only what the INI
// files offer.
void CDrawSaveDlg::LoadSettings() {
    const nlohmann::json& all = SaveDialogSettings();
    const auto it = all.find(m_dialogId.ToUtf8());
    if (it == all.end() || !it->is_object()) return ReadSettingsFiles();
    const nlohmann::json& mine = *it;
    if (m_flags & Flags::kPersistCheck26422) m_choices.check26422 = Member(mine, kCheck26422, false);
    m_initialFolder = QvoString::FromUtf8(Member(mine, kInitialDir, std::string()));
    // A stored filter wins over one set before loading; the current value is merely the fallback.
    m_chosenFilter = Member(mine, kFilterId, m_chosenFilter);
    if (ThisPageAllowed()) m_choices.thisPageOnly = Member(mine, kThisPageOnly, false);
    if (SelectionAllowed()) m_choices.selectedOnly = Member(mine, kSelectedOnly, false);
    // A version record starts with the selection box clear, whatever was stored. This has to come
    // before the next line, which would otherwise tick the page box on its account.
    if (m_flags & Flags::kVersionRecord) m_choices.selectedOnly = false;
    if (m_choices.selectedOnly && ThisPageAllowed()) m_choices.thisPageOnly = true;
    m_choices.useDefaultValues = Member(mine, kUseDefaultValues, false);
    // A stored limit beyond reason would let the list grow without end.
    m_mruLimit = std::clamp(Member(mine, kMruLimit, m_mruLimit), 0, kMaxMruLimit);
    m_mru = ParseFilterIds(Member(mine, kMruList, std::string()));
    if (m_mru.size() > size_t(m_mruLimit)) m_mru.resize(size_t(m_mruLimit));
    m_compressionByFilter = ParseCompressionPairs(Member(mine, kCompressionPairs, std::string()));
    m_compression = Member(mine, kCompressionType, 0);
    // Must come last: the INI list is used only if the stored recent list turned out empty.
    ReadSettingsFiles();
}

void CDrawSaveDlg::ReadSettingsFiles() {
    m_choices.objectsOnPageOnly = IniInt(PdfSettingsFile(), L"Config", L"ObjectsOnPageOnly", 0) != 0;
    if (m_mru.empty() && m_filterCount > kLongFilterList)
        m_mru = ParseFilterIds(IniText(FilterSettingsFile(), L"Defaults", m_kind == kSaveKind ? L"mruSave" : L"mruExport")
                                   .ToUtf8());
    // The INI list has not been cut yet, so the limit is applied again here.
    if (m_mru.size() > size_t(std::max(m_mruLimit, 0))) m_mru.resize(size_t(std::max(m_mruLimit, 0)));
}

// Changes the object shared by all dialogs although the method is const, then writes every
// dialog's member, not just this one.
void CDrawSaveDlg::SaveSettings() const {
    nlohmann::json& mine = SaveDialogSettings()[m_dialogId.ToUtf8()];
    // Indexing a new id creates a null member, which is turned into an object here, as is a
    // damaged member of another type.
    if (!mine.is_object()) mine = nlohmann::json::object();
    if (m_flags & Flags::kPersistCheck26422) mine[kCheck26422] = m_choices.check26422;
    // With this flag the folder stored earlier is left as it was.
    if (!(m_flags & Flags::kKeepInitialFolder)) mine[kInitialDir] = m_initialFolder.ToUtf8();
    mine[kFilterId] = m_chosenFilter;
    // Written only where the dialog may offer the selection, so one that cannot leaves the stored
    // choice alone.
    if (SelectionAllowed()) mine[kSelectedOnly] = m_choices.selectedOnly;
    mine[kThisPageOnly] = m_choices.thisPageOnly;
    mine[kUseDefaultValues] = m_choices.useDefaultValues;
    mine[kMruLimit] = m_mruLimit;
    mine[kMruList] = FormatFilterIds(m_mru);
    mine[kCompressionPairs] = FormatCompressionPairs(m_compressionByFilter);
    mine[kCompressionType] = m_compression;
    // Kept for the next run too; a settings file that cannot be written
    // leaves this run's choices in place.
    if (const QvoString file = SaveDialogSettingsFile(); !file.IsEmpty())
        SystemIO::File::WriteAtomic(file, SaveDialogSettings().dump(2));
}
