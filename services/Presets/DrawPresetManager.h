// The drawing application's preset manager: the folder rules of its preset
// kinds, localized preset names, the shared state the tool libraries keep
// between uses, and the interface they reach it through.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "COM/Unknown.h"
#include "Strings/QvoString.h"
#include "services/Presets/PresetManager.h"

class CDrawlibDoc;
class WNodeHandle;
struct RIPImage;
class WXmlStringMap;

// {91EF6C32-8CD8-11D5-B852-009027575A11}
inline constexpr IID IID_IDrawPresetManager{0x91EF6C32, 0x8CD8, 0x11D5, {0xB8, 0x52, 0x00, 0x90, 0x27, 0x57, 0x5A, 0x11}};

// Searches files for the tool libraries' preset lists.
class IPresetFileFinder {
public:
    virtual ~IPresetFileFinder() = default;
    // Starts a search for "folder/pattern"; true when a file was found.
    virtual bool Search(const QvoString& pathPattern) = 0;
};

// The interface the tool libraries reach the presets through.
class IDrawPresetManager : public IUnknown {
public:
    virtual CPresetDirectoryManager* GetDirectoryManager() = 0;
    virtual int GetPresetId(PresetKind kind, const QvoString& name, void* context, PresetId& id) = 0;
    virtual RIPImage* GetPresetImage(PresetId id) = 0;
    virtual int ApplyPresetById(PresetKind kind, PresetId id) = 0;
    virtual int ApplyPresetNamed(PresetKind kind, const QvoString& name) = 0;
    virtual int RefreshSelection() = 0;
    virtual void MarkChanged(uint32_t key) = 0;
    virtual bool IsChanged(uint32_t key, bool clear) = 0;
    virtual void SetCurrentPreset(uint32_t key, PresetId id) = 0;
    virtual PresetId GetCurrentPreset(uint32_t key) const = 0;
    virtual void SetOptionA(bool on) = 0;
    virtual bool GetOptionA() const = 0;
    virtual RIPImage* CreateShapeThumbnail(CDrawlibDoc* document, const WNodeHandle* node) = 0;
    virtual bool GetAppPresetsFolder(wchar_t* buffer, size_t capacity) const = 0;
    virtual void SetOptionB(bool on) = 0;
    virtual bool GetOptionB() const = 0;
    virtual bool PresetFileExists(const QvoString& name, PresetKind kind) const = 0;
    virtual bool GetUserPresetsFolder(wchar_t* buffer, size_t capacity) const = 0;
    virtual bool FindPresetFiles(IPresetFileFinder& finder, const QvoString& categoryName) const = 0;
    virtual bool GetLocalizedPresetName(const QvoString& name, QvoString& text) const = 0;

protected:
    ~IDrawPresetManager() = default;
};

// The preset kinds of the application.
enum DrawPresetKind : PresetKind {
    kPresetShadow = 1,
    kPresetContour = 2,
    kPresetVectorExtrude = 3,
    kPresetBitmapExtrude = 4,
    kPresetDistortion = 5,
    kPresetEnvelope = 6,
    kPresetBlend = 7,
    kPresetTextOnPath = 8,
    kPresetRollOver = 9,
    kPresetFillOutline = 12,
    kPresetText = 13,
    kPresetDrawingProfile = 4111,
};

// "Presets" in the user's application data folder, created when missing;
// empty when the data folder is not set.
QvoString GetUserPresetsRoot();
// "Presets" in the installation folder; empty when it does not exist.
QvoString GetApplicationPresetsFolder();
// The folder of a kind's presets (the presets root for kinds it has no rule for).
QvoString GetPresetKindFolder(PresetKind kind);

class CDrawPresetManager : public CPresetManager, public IDrawPresetManager {
public:
    // The manager, or null when it cannot be set up.
    static CDrawPresetManager* Initialise();
    CDrawPresetManager();
    ~CDrawPresetManager() override;

    // Releases every entry of its image and information managers.
    void Shutdown();
    bool IsShutDown() const noexcept { return m_shutDown; }
    IDrawPresetManager* GetPresetInterface() { return this; }
    // The string map used for localized names (tests; the application's
    // otherwise).
    void SetStringMap(const WXmlStringMap* map) noexcept { m_stringMap = map; }

    // CPresetManager
    void SendPresetFiles(const std::vector<QvoString>& paths) override;
    int ApplyPreset(PresetKind kind, PresetId id) override;
    int ApplyPresetByName(PresetKind kind, const QvoString& name) override;
    void DestroyPresetImage(PresetKind kind, void* image) override;
    bool DestroyPresetInfo(PresetKind kind, void* info) override;
    int LoadPresetInfo(PresetKind kind, const QvoString& path, PresetId id, int mode, void* context) override;
    void MarkKindChanged(PresetKind kind) override;
    int DeleteCurrentPreset(uint32_t key) override;
    int RefreshSelectionState() override;
    bool IsKindTemplateAvailable(PresetKind kind) const override;
    int CanApplyToTarget(void* document, void* target, PresetKind kind) override;
    int QueryApplicable(uint32_t a, uint32_t b, uint32_t& out) override;
    int IsManagerReady() const override { return 1; }
    static QvoString GetKindTemplatePath(PresetKind kind);

    // IUnknown. The application holds the manager for its whole life: its
    // reference is never given up through Release.
    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IDrawPresetManager
    CPresetDirectoryManager* GetDirectoryManager() override { return CPresetManager::GetDirectoryManager(); }
    int GetPresetId(PresetKind kind, const QvoString& name, void* context, PresetId& id) override;
    RIPImage* GetPresetImage(PresetId id) override;
    int ApplyPresetById(PresetKind kind, PresetId id) override { return ApplyPreset(kind, id); }
    int ApplyPresetNamed(PresetKind kind, const QvoString& name) override { return ApplyPresetByName(kind, name); }
    int RefreshSelection() override { return RefreshSelectionState(); }
    void MarkChanged(uint32_t key) override { m_changeMarks[key] = 1; }
    bool IsChanged(uint32_t key, bool clear) override;
    void SetCurrentPreset(uint32_t key, PresetId id) override { m_currentPresets[key] = id; }
    PresetId GetCurrentPreset(uint32_t key) const override;
    void SetOptionA(bool on) override { m_optionA = on; }
    bool GetOptionA() const override { return m_optionA; }
    RIPImage* CreateShapeThumbnail(CDrawlibDoc* document, const WNodeHandle* node) override;
    bool GetAppPresetsFolder(wchar_t* buffer, size_t capacity) const override;
    void SetOptionB(bool on) override { m_optionB = on; }
    bool GetOptionB() const override { return m_optionB; }
    bool PresetFileExists(const QvoString& name, PresetKind kind) const override;
    bool GetUserPresetsFolder(wchar_t* buffer, size_t capacity) const override;
    bool FindPresetFiles(IPresetFileFinder& finder, const QvoString& categoryName) const override;
    bool GetLocalizedPresetName(const QvoString& name, QvoString& text) const override;

    ULONG GetReferenceCount() const noexcept { return m_references.load(); }

private:
    std::atomic<ULONG> m_references{1};  // the application's
    bool m_shutDown = false;
    bool m_optionA = false;
    bool m_optionB = false;
    std::map<uint32_t, uint32_t> m_changeMarks;
    std::map<uint32_t, PresetId> m_currentPresets;
    const WXmlStringMap* m_stringMap = nullptr;
};
