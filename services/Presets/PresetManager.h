// The kind-driven preset framework: folders and file patterns per preset
// kind, process-wide preset identifiers, caches of preset information and
// images, categories of kinds, the save dialog and deletion.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "Strings/QvoString.h"

// Result codes of the preset operations.
enum PresetResult : int {
    kPresetFailed = 0,
    kPresetOk = 1,
    kPresetNoFolder = 2,
    kPresetNoFile = 3,
    kPresetNotSupported = 4,
    kPresetFileMissing = 9,
    kPresetCancelled = 15,
    kPresetNotCached = 18,
    kPresetUnknownKind = 20,
    kPresetKindTwice = 21,
    kPresetFolderNotCreated = 22,
    kPresetNoPattern = 23,
};

using PresetKind = uint32_t;
using PresetId = uint32_t;

struct PresetKindRecord {
    PresetKind kind = 0;
    QvoString folder;
    QvoString pattern;  // such as "*.pst"
    uint32_t hasImages = 0;
    QvoString displayName;
    uint32_t category = 0;
};

struct PresetConfiguration {
    bool requirePattern = false;
    bool allowKindTwice = false;
    std::vector<PresetKindRecord> kinds;
};

// A configuration that cannot be set up.
class PresetConfigurationError : public std::runtime_error {
public:
    explicit PresetConfigurationError(int code) : std::runtime_error("preset configuration"), m_code(code) {}
    int GetCode() const noexcept { return m_code; }

private:
    int m_code;
};

// The process-wide identifiers: (kind << 16) + n, n counting from 1 per kind.
namespace PresetIds {
PresetId Allocate(PresetKind kind);
// 0 when the path has none.
PresetId Find(const QvoString& path);
void Assign(const QvoString& path, PresetId id);
QvoString PathOf(PresetId id);
// Forgets every identifier (tests).
void Reset();
}  // namespace PresetIds

class CPresetDirectoryManager {
public:
    virtual ~CPresetDirectoryManager() = default;
    int Configure(const std::vector<PresetKindRecord>& records);
    // 2 when the folder does not exist, else 1.
    int SetFolder(PresetKind kind, const QvoString& path);
    // 1, or 20 with an empty path for a kind it does not know.
    virtual int GetFolder(PresetKind kind, QvoString& path) const;
    int SetPattern(PresetKind kind, const QvoString& pattern);
    virtual int GetPattern(PresetKind kind, QvoString& pattern) const;
    // Lists the matching files of the kind's folder (no subfolders): 3 when
    // there are none, else 1.
    int BeginEnumeration(PresetKind kind);
    // 20 for another kind than the one being listed; 3 past the last file.
    int NextFile(PresetKind kind);
    // The file the enumeration stands at; empty when none.
    QvoString GetCurrentFile() const;

private:
    std::map<PresetKind, QvoString> m_folders, m_patterns;
    std::vector<QvoString> m_files;
    size_t m_index = 0;
    PresetKind m_enumerating = 0;
    bool m_enumerationBegun = false;
};

class CPresetManager;

// Identifier → owned pointer; entries are destroyed through the preset
// manager's destroy operation of their kind.
class CInformationManager {
public:
    explicit CInformationManager(CPresetManager& owner);
    virtual ~CInformationManager() = default;
    int Set(PresetId id, void* pointer, bool replace);
    // 18 when absent; otherwise whether destroying the entry answered true.
    int Remove(PresetId id);
    int Get(PresetId id, void** pointer) const;
    bool Has(PresetId id) const { return m_entries.count(id) != 0; }
    void Clear();
    size_t GetCount() const noexcept { return m_entries.size(); }

protected:
    virtual bool DestroyEntry(PresetKind kind, void* pointer) = 0;
    CPresetManager& m_owner;

private:
    std::unordered_map<PresetId, void*> m_entries;
};

class CPresetInfoManager : public CInformationManager {
public:
    using CInformationManager::CInformationManager;

protected:
    bool DestroyEntry(PresetKind kind, void* pointer) override;
};

class CPresetImageManager : public CInformationManager {
public:
    using CInformationManager::CInformationManager;

protected:
    bool DestroyEntry(PresetKind kind, void* pointer) override;
};

class CPresetCategoryManager {
public:
    void Add(uint32_t category, PresetKind kind, const QvoString& displayName);
    std::vector<PresetKind> GetKinds(uint32_t category) const;
    QvoString GetDisplayName(PresetKind kind) const;

private:
    std::map<uint32_t, std::vector<PresetKind>> m_kinds;
    std::map<PresetKind, QvoString> m_names;
};

class CPresetManager {
public:
    // Throws PresetConfigurationError for a configuration that cannot be set up.
    explicit CPresetManager(const PresetConfiguration& configuration,
                            std::unique_ptr<CPresetDirectoryManager> directory = nullptr);
    virtual ~CPresetManager();
    CPresetManager(const CPresetManager&) = delete;
    CPresetManager& operator=(const CPresetManager&) = delete;

    // Asks for a path to save a preset of the kind: 1 with the path and the
    // file title, 15 when cancelled, or the folder lookup's failure.
    virtual int BrowseForPresetFile(PresetKind kind, QvoString& title, QvoString& path);
    virtual int ClearPresetCaches();
    virtual bool IsKindRegistered(PresetKind kind) const;
    virtual void SendPresetFiles(const std::vector<QvoString>& paths);
    virtual int ApplyPreset(PresetKind kind, PresetId id);
    virtual int ApplyPresetByName(PresetKind kind, const QvoString& name);
    virtual void DestroyPresetImage(PresetKind kind, void* image);
    virtual bool DestroyPresetInfo(PresetKind kind, void* info);
    virtual int LoadPresetInfo(PresetKind kind, const QvoString& path, PresetId id, int mode, void* context);
    virtual void MarkKindChanged(PresetKind kind);
    virtual int DeleteCurrentPreset(uint32_t key);
    virtual int RefreshSelectionState();
    virtual bool IsKindTemplateAvailable(PresetKind kind) const;
    virtual int CanApplyToTarget(void* document, void* target, PresetKind kind);
    virtual int QueryApplicable(uint32_t a, uint32_t b, uint32_t& out);
    virtual int IsManagerReady() const;

    // The kind's file for the name: 1, or 9 when checked and missing, or the
    // folder lookup's failure; the path is empty whenever the code is not 1.
    // A name that is not a plain file name (separators, "." or "..") is 0.
    int BuildPresetPath(PresetKind kind, const QvoString& name, bool checkExists, QvoString& path) const;
    int GetOrLoadPresetId(PresetKind kind, const QvoString& name, void* context, PresetId& id);
    int FindPresetId(PresetKind kind, const QvoString& name, PresetId& id) const;
    // Drops the cached entries of the identifier and deletes its file when
    // the user answers Yes: 18 when nothing is cached, 1 when the file was
    // deleted, 0 otherwise.
    int DeletePreset(PresetId id);

    CPresetDirectoryManager* GetDirectoryManager() const noexcept { return m_directory.get(); }
    CPresetInfoManager* GetInfoManager() const noexcept { return m_info.get(); }
    CPresetImageManager* GetImageManager() const noexcept { return m_images.get(); }
    CPresetCategoryManager* GetCategoryManager() const noexcept { return m_categories.get(); }
    bool KindHasImages(PresetKind kind) const;

private:
    std::unique_ptr<CPresetDirectoryManager> m_directory;
    std::unique_ptr<CPresetInfoManager> m_info;
    std::unique_ptr<CPresetImageManager> m_images;
    std::unique_ptr<CPresetCategoryManager> m_categories;
    std::map<PresetKind, uint32_t> m_registered;
    std::map<PresetKind, uint32_t> m_imageKinds;
};

// A name that may be joined to a folder: no separator, not "." or "..".
bool IsPlainPresetName(const QvoString& name);
