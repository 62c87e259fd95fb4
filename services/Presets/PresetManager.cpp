/*
 * Turns a preset kind and name into a file path, gives that path a process-wide identifier and
 * caches information and image pointers under it. The identifier carries its kind in the upper 16
 * bits, so a cache can tell from it alone which kind it is destroying. The caches own their
 * entries but free them only through the manager's virtual destroy operations, which a derived
 * class supplies together with LoadPresetInfo. Identifiers outlive the cached entries, so a preset
 * that is dropped and loaded again keeps its number.
 */
#include "services/Presets/PresetManager.h"

#include <mutex>

#include "Framework/MessageBox.h"
#include "Component/MessageMgr.h"
#include "ResourceLib/Resources.h"
#include "services/Presets/PresetFile.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

// ---- identifiers ----

namespace PresetIds {
namespace {
// The counter in next is the number the following Allocate hands out, with 0 for a kind not used
// yet. The identifiers in byPath are shared by all managers in the process.
struct Tables {
    std::map<PresetKind, uint32_t> next;
    std::map<QvoString, PresetId> byPath;
};
Tables& GetTables() {
    static Tables tables;
    return tables;
}
}  // namespace

// Kind 4111 is 0x100F, so its first identifiers are 0x100F0001 and 0x100F0002. Counting from 1
// keeps 0 free to mean "none", even for kind 0. Shifting right by 16 gives the kind back only
// while the kind and the count each fit in 16 bits.
PresetId Allocate(PresetKind kind) {
    uint32_t& next = GetTables().next[kind];
    if (next == 0) next = 1;
    return (kind << 16) + next++;
}

PresetId Find(const QvoString& path) {
    const auto found = GetTables().byPath.find(path);
    return found == GetTables().byPath.end() ? 0 : found->second;
}

void Assign(const QvoString& path, PresetId id) { GetTables().byPath[path] = id; }

// The map is keyed by path, so this walks through all entries. An identifier that was never
// assigned gives an empty path.
QvoString PathOf(PresetId id) {
    for (const auto& [path, assigned] : GetTables().byPath)
        if (assigned == id) return path;
    return QvoString();
}

// Numbering starts again as well, so old identifiers are handed out anew. A cache still holding
// entries under them would answer for the wrong preset.
void Reset() {
    GetTables().next.clear();
    GetTables().byPath.clear();
}
}  // namespace PresetIds

// "Iso" and "a.b" pass, while "..\Iso" fails on its separator. An embedded null is refused because
// functions taking C strings would end the name there.
bool IsPlainPresetName(const QvoString& name) {
    if (name.IsEmpty() || name == L"." || name == L"..") return false;
    for (wchar_t ch : name.view())
        if (SystemIO::Path::IsSeparator(ch) || ch == L'\0') return false;
    return true;
}

// ---- directory manager ----

int CPresetDirectoryManager::Configure(const std::vector<PresetKindRecord>& records) {
    // When a kind occurs twice, the later record's folder and pattern win. Unlike SetFolder, this
    // does not check that the folder exists; the CPresetManager constructor has done so before.
    for (const PresetKindRecord& record : records) {
        m_folders[record.kind] = record.folder;
        m_patterns[record.kind] = record.pattern;
    }
    return 0;
}

int CPresetDirectoryManager::SetFolder(PresetKind kind, const QvoString& path) {
    // A missing folder leaves the previous setting in place.
    if (!SystemIO::Folder::Exists(path)) return kPresetNoFolder;
    m_folders[kind] = path;
    return kPresetOk;
}

int CPresetDirectoryManager::GetFolder(PresetKind kind, QvoString& path) const {
    const auto found = m_folders.find(kind);
    path = found == m_folders.end() ? QvoString() : found->second;
    return found == m_folders.end() ? kPresetUnknownKind : kPresetOk;
}

int CPresetDirectoryManager::SetPattern(PresetKind kind, const QvoString& pattern) {
    m_patterns[kind] = pattern;
    return kPresetOk;
}

int CPresetDirectoryManager::GetPattern(PresetKind kind, QvoString& pattern) const {
    const auto found = m_patterns.find(kind);
    pattern = found == m_patterns.end() ? QvoString() : found->second;
    return found == m_patterns.end() ? kPresetUnknownKind : kPresetOk;
}

// A kind without a folder counts as an empty list, not as an error. A folder without a pattern
// fails before any member changes, so a listing already under way survives.
int CPresetDirectoryManager::BeginEnumeration(PresetKind kind) {
    QvoString folder, pattern;
    GetFolder(kind, folder);
    if (!folder.IsEmpty() && GetPattern(kind, pattern) != kPresetOk) return kPresetUnknownKind;
    m_index = 0;
    // The list is a snapshot; files created later do not appear until the next call.
    m_files = folder.IsEmpty() ? std::vector<QvoString>() : SystemIO::File::Find(folder, pattern);
    m_enumerating = kind;
    m_enumerationBegun = true;
    return m_files.empty() ? kPresetNoFile : kPresetOk;
}

// The enumeration already stands at the first file after BeginEnumeration, so read GetCurrentFile
// before calling this. With two files, the first call moves to index 1 and answers 1, the second
// moves to 2 and answers 3, and further calls stay there.
int CPresetDirectoryManager::NextFile(PresetKind kind) {
    // The separate flag is needed because m_enumerating starts as 0, which could itself be a kind.
    if (!m_enumerationBegun || kind != m_enumerating) return kPresetUnknownKind;
    if (m_index < m_files.size()) ++m_index;
    return m_index >= m_files.size() ? kPresetNoFile : kPresetOk;
}

QvoString CPresetDirectoryManager::GetCurrentFile() const {
    return m_index < m_files.size() ? m_files[m_index] : QvoString();
}

// ---- information managers ----

CInformationManager::CInformationManager(CPresetManager& owner) : m_owner(owner) { m_entries.max_load_factor(1.0f); }

// Without replace, an existing entry stays and the new pointer is not taken, so it still belongs
// to the caller. With replace, the old entry is destroyed first: the new pointer must not be the
// stored one, and a null pointer just leaves the identifier uncached.
int CInformationManager::Set(PresetId id, void* pointer, bool replace) {
    if (m_entries.count(id)) {
        if (!replace) return kPresetOk;
        const int removed = Remove(id);
        if (removed != kPresetOk) return removed;
    }
    if (!pointer) return kPresetFailed;
    m_entries[id] = pointer;
    return kPresetOk;
}

int CInformationManager::Remove(PresetId id) {
    const auto found = m_entries.find(id);
    if (found == m_entries.end()) return kPresetNotCached;
    void* pointer = found->second;
    // The entry leaves the map before it is destroyed, so a destroy operation that looks into the
    // cache no longer finds it. It is gone even when destroying answers false.
    m_entries.erase(found);
    return DestroyEntry(id >> 16, pointer) ? kPresetOk : kPresetFailed;
}

// A null pointer argument asks only whether the entry exists. The cache keeps ownership of what it
// returns.
int CInformationManager::Get(PresetId id, void** pointer) const {
    const auto found = m_entries.find(id);
    if (pointer) *pointer = found == m_entries.end() ? nullptr : found->second;
    return found == m_entries.end() ? kPresetFailed : kPresetOk;
}

void CInformationManager::Clear() {
    // Destroying from a local map lets the destroy operations use the cache without disturbing
    // this loop. The clear that follows matters because a moved-from map has no guaranteed
    // content.
    auto entries = std::move(m_entries);
    m_entries.clear();
    for (const auto& [id, pointer] : entries)
        if (pointer) DestroyEntry(id >> 16, pointer);
}

bool CPresetInfoManager::DestroyEntry(PresetKind kind, void* pointer) { return m_owner.DestroyPresetInfo(kind, pointer); }

bool CPresetImageManager::DestroyEntry(PresetKind kind, void* pointer) {
    // The image operation returns nothing, so removing a cached image counts as success.
    m_owner.DestroyPresetImage(kind, pointer);
    return true;
}

// ---- categories ----

void CPresetCategoryManager::Add(uint32_t category, PresetKind kind, const QvoString& displayName) {
    // Kinds keep the order in which they were added. A kind added twice is listed twice, but only
    // its last display name remains.
    m_kinds[category].push_back(kind);
    m_names[kind] = displayName;
}

std::vector<PresetKind> CPresetCategoryManager::GetKinds(uint32_t category) const {
    const auto found = m_kinds.find(category);
    return found == m_kinds.end() ? std::vector<PresetKind>() : found->second;
}

QvoString CPresetCategoryManager::GetDisplayName(PresetKind kind) const {
    const auto found = m_names.find(kind);
    return found == m_names.end() ? QvoString() : found->second;
}

// ---- the manager ----

CPresetManager::CPresetManager(const PresetConfiguration& configuration,
                               std::unique_ptr<CPresetDirectoryManager> directory) {
    // The records are checked before any of the managers is created. Folders made for earlier
    // records stay on disk when a later one throws.
    for (const PresetKindRecord& record : configuration.kinds) {
        if (!configuration.allowKindTwice && m_registered.count(record.kind))
            throw PresetConfigurationError(kPresetKindTwice);
        // Only the key matters, since IsKindRegistered just asks whether it is present.
        m_registered[record.kind] = 0;
        m_imageKinds[record.kind] = record.hasImages;
        if (!SystemIO::Folder::Exists(record.folder) && !SystemIO::Folder::Create(record.folder))
            throw PresetConfigurationError(kPresetFolderNotCreated);
        if (configuration.requirePattern && record.pattern.IsEmpty()) throw PresetConfigurationError(kPresetNoPattern);
    }
    // A directory manager passed in is configured too, so its folders and patterns for these kinds
    // are replaced.
    m_directory = directory ? std::move(directory) : std::make_unique<CPresetDirectoryManager>();
    m_directory->Configure(configuration.kinds);
    // The caches only store the reference to this object while it is being built; they make no
    // call through it yet.
    m_info = std::make_unique<CPresetInfoManager>(*this);
    m_images = std::make_unique<CPresetImageManager>(*this);
    m_categories = std::make_unique<CPresetCategoryManager>();
    for (const PresetKindRecord& record : configuration.kinds)
        m_categories->Add(record.category, record.kind, record.displayName);
}

// The caches hold entries that only the derived class knows how to destroy,
// so a derived destructor clears them first; this is the base's last resort.
CPresetManager::~CPresetManager() = default;

int CPresetManager::BrowseForPresetFile(PresetKind kind, QvoString& title, QvoString& path) {
    title = QvoString();
    QvoString folder, pattern;
    int code = m_directory->GetFolder(kind, folder);
    if (code != kPresetOk) return code;
    code = m_directory->GetPattern(kind, pattern);
    if (code != kPresetOk) return code;
    // The pattern stands in for the file name when the dialog opens: folder C:\P with "*.pst"
    // gives "C:\P\*.pst". After a cancel, path still holds this text and title is empty.
    path = SystemIO::Path::AddBackslash(folder) + pattern;
    const QvoString filter = QvoString::Format(L"Preset Files (%ls)|%ls||", pattern.c_str(), pattern.c_str());
    QvoString chosen = path;
    if (!Framework::FileDialog::AskSaveFile(filter, chosen)) return kPresetCancelled;
    path = chosen;
    title = GetFileNameFromPath(chosen);
    return kPresetOk;
}

// Identifiers are kept, so a preset loaded again gets the same one.
int CPresetManager::ClearPresetCaches() {
    m_images->Clear();
    m_info->Clear();
    return kPresetOk;
}

bool CPresetManager::IsKindRegistered(PresetKind kind) const { return m_registered.count(kind) != 0; }
// The operations from here to IsManagerReady are defaults for a derived class to override. The
// base can neither load nor apply a preset.
void CPresetManager::SendPresetFiles(const std::vector<QvoString>&) {}
int CPresetManager::ApplyPreset(PresetKind, PresetId) { return kPresetNotSupported; }
int CPresetManager::ApplyPresetByName(PresetKind, const QvoString&) { return kPresetNotSupported; }
void CPresetManager::DestroyPresetImage(PresetKind, void*) {}
// With this default, Remove answers 0 for a cached entry, and DeletePreset returns before it asks
// about the file.
bool CPresetManager::DestroyPresetInfo(PresetKind, void*) { return false; }
int CPresetManager::LoadPresetInfo(PresetKind, const QvoString&, PresetId, int, void*) { return kPresetNotSupported; }
void CPresetManager::MarkKindChanged(PresetKind) {}
int CPresetManager::DeleteCurrentPreset(uint32_t) { return kPresetFailed; }
int CPresetManager::RefreshSelectionState() { return 0; }
bool CPresetManager::IsKindTemplateAvailable(PresetKind) const { return false; }
int CPresetManager::CanApplyToTarget(void*, void*, PresetKind) { return kPresetNotSupported; }
int CPresetManager::QueryApplicable(uint32_t, uint32_t, uint32_t& out) {
    out = 0;
    return kPresetFailed;
}
int CPresetManager::IsManagerReady() const { return 1; }

bool CPresetManager::KindHasImages(PresetKind kind) const {
    const auto found = m_imageKinds.find(kind);
    return found != m_imageKinds.end() && found->second != 0;
}

// Name "Iso" with pattern "*.pst" gives "Iso.pst", so the name comes without its extension;
// "Iso.pst" would become "Iso.pst.pst". A known kind whose folder is empty answers 1 with an empty
// path, so callers that need a file must test both.
int CPresetManager::BuildPresetPath(PresetKind kind, const QvoString& name, bool checkExists, QvoString& path) const {
    path = QvoString();
    if (!IsPlainPresetName(name)) return kPresetFailed;
    QvoString folder;
    const int code = m_directory->GetFolder(kind, folder);
    if (code != kPresetOk) return code;
    if (folder.IsEmpty()) return kPresetOk;
    QvoString built = SystemIO::Path::Combine(folder, name);
    QvoString pattern;
    // The code is ignored on purpose of the result: a kind without a pattern leaves it empty and
    // the name gets no extension.
    m_directory->GetPattern(kind, pattern);
    const size_t dot = pattern.view().rfind(L'.');
    if (dot != std::wstring_view::npos) built += QvoString(pattern.view().substr(dot));
    if (checkExists && !SystemIO::File::Exists(built)) return kPresetFileMissing;
    path = built;
    return kPresetOk;
}

// The short way out needs the information cached and, for a kind with images, the image too; if
// either is missing, the preset is loaded again. Nothing here fills the caches, so that is left to
// the LoadPresetInfo override.
int CPresetManager::GetOrLoadPresetId(PresetKind kind, const QvoString& name, void* context, PresetId& id) {
    QvoString path;
    if (BuildPresetPath(kind, name, false, path) == kPresetOk && !path.IsEmpty()) {
        const PresetId known = PresetIds::Find(path);
        if (known && m_info->Has(known) && (!KindHasImages(kind) || m_images->Has(known))) {
            id = known;
            return kPresetOk;
        }
    }
    id = 0;
    if (!m_directory) return kPresetFailed;
    int code = BuildPresetPath(kind, name, false, path);
    if (code != kPresetOk) return code;
    id = PresetIds::Find(path);
    // The identifier is assigned before the file is checked, so a missing file or failed load
    // still leaves it in id, and a later attempt uses it again.
    if (!id) {
        id = PresetIds::Allocate(kind);
        PresetIds::Assign(path, id);
    }
    code = BuildPresetPath(kind, name, true, path);
    if (code != kPresetOk) return code;
    return LoadPresetInfo(kind, path, id, 2, context);
}

// This neither allocates nor loads. A found identifier does not show that the file exists or that
// anything is cached.
int CPresetManager::FindPresetId(PresetKind kind, const QvoString& name, PresetId& id) const {
    QvoString path;
    id = 0;
    if (BuildPresetPath(kind, name, false, path) != kPresetOk || path.IsEmpty()) return kPresetFailed;
    id = PresetIds::Find(path);
    return id ? kPresetOk : kPresetFailed;
}

int CPresetManager::DeletePreset(PresetId id) {
    // The cached entries go before the question is asked, so after a No the file remains but the
    // preset must be loaded again. The path keeps its identifier in either case.
    const int removed = m_info->Remove(id);
    if (removed != kPresetOk) return removed;
    // The result is ignored because the image may never have been cached.
    if (KindHasImages(id >> 16)) m_images->Remove(id);
    const QvoString path = PresetIds::PathOf(id);
    if (path.IsEmpty()) return kPresetFailed;
    const QvoString question = Framework::Resources::GetString(L"4ff3be2b-c21f-458b-849a-01b952845fc3");
    // Only a Yes deletes; a dismissed question keeps the file.
    if (QvoComponent::MessageMgr::FormatAndShowConfirmation(question, path.c_str()) != IDYES) return kPresetFailed;
    return SystemIO::File::Delete(path) ? kPresetOk : kPresetFailed;
}
