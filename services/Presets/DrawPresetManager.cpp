/*
 * Fits the general preset manager to the drawing application and serves it to the tool libraries
 * through IDrawPresetManager. Folder questions go from kind to folder name to a path below the
 * user's presets root; the directory manager, the file test and the file search share that route.
 * Change marks and current presets are kept in two maps by key, where 0 stands for unmarked or no
 * preset. Initialise creates the manager, Shutdown empties its caches while the object stays
 * alive, and the application deletes it at the end, whatever references the tool libraries gave
 * back.
 */
#include "services/Presets/DrawPresetManager.h"

#include <algorithm>
#include <cwchar>
#include <new>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "Config/Folders.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Raster/RIPImage.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Xml/WXmlStringMap.h"
#include "services/SendTo/SendByMail.h"

namespace {

struct KindFolder {
    PresetKind kind;
    const wchar_t* folder;
};

// The folders of the kinds that have one of their own below the presets root.
constexpr KindFolder kKindFolders[] = {
    {kPresetShadow, L"Shadow"},           {kPresetContour, L"Contour"},         {kPresetVectorExtrude, L"VectorExtrude"},
    {kPresetBitmapExtrude, L"BitmapExtrude"}, {kPresetDistortion, L"Distortion"}, {kPresetEnvelope, L"Envelope"},
    {kPresetBlend, L"Blend"},             {kPresetTextOnPath, L"TextOnPath"},   {kPresetRollOver, L"Rollover"},
    {kPresetFillOutline, L"FillOutline"}, {kPresetText, L"Text"},               {kPresetDrawingProfile, L"DrawingProfile"},
};

// Null for a kind without an entry; GetPresetKindFolder then answers the presets root.
const wchar_t* KindFolderName(PresetKind kind) {
    for (const KindFolder& entry : kKindFolders)
        if (entry.kind == kind) return entry.folder;
    return nullptr;
}

// The categories that name the effects' folders instead of a subfolder
// (exact, case-sensitive names).
struct EffectCategory {
    // Compared with the category name given to FindPresetFiles; a name not listed, such as "Text",
    // is taken as a subfolder of the root.
    const wchar_t* name;
    PresetKind kind;
};
constexpr EffectCategory kEffectCategories[] = {{L"Blend", kPresetBlend},         {L"Contour", kPresetContour},
                                                {L"Distortion", kPresetDistortion}, {L"Shadow", kPresetShadow},
                                                {L"Envelope", kPresetEnvelope},   {L"VectorExtrude", kPresetVectorExtrude}};

// A text that does not fit is cut and still answers true: "Shadow" with a capacity of 4 gives
// "Sha" and the terminator. With capacity 0 nothing is written, not even the terminator; just a
// null buffer answers false.
bool CopyToBuffer(const QvoString& text, wchar_t* buffer, size_t capacity) {
    if (!buffer) return false;
    if (capacity == 0) return true;
    const size_t n = std::min(text.length(), capacity - 1);
    std::wmemcpy(buffer, text.c_str(), n);
    buffer[n] = L'\0';
    return true;
}

// Serves the application's kinds by their folder rules; "*.pst" files.
class CDrawPresetDirectoryManager : public CPresetDirectoryManager {
public:
    int GetFolder(PresetKind kind, QvoString& path) const override {
        // A folder the base class knows for the kind wins; the application's rule is the fallback.
        // The answer is kPresetOk even when the path is empty because the user has no data folder.
        if (CPresetDirectoryManager::GetFolder(kind, path) == kPresetOk) return kPresetOk;
        path = GetPresetKindFolder(kind);
        return kPresetOk;
    }
    int GetPattern(PresetKind kind, QvoString& pattern) const override {
        // The same order as for folders: the base class's pattern first, "*.pst" otherwise.
        if (CPresetDirectoryManager::GetPattern(kind, pattern) == kPresetOk) return kPresetOk;
        pattern = L"*.pst";
        return kPresetOk;
    }
};

PresetConfiguration DrawConfiguration() {
    PresetConfiguration configuration;
    configuration.requirePattern = true;
    configuration.allowKindTwice = false;
    return configuration;
}

}  // namespace

QvoString GetUserPresetsRoot() {
    const QvoString data = GetUserProfileAppDir();
    if (data.IsEmpty()) return QvoString();
    const QvoString root = SystemIO::Path::Combine(data, L"Presets");
    if (!SystemIO::Folder::Exists(root)) SystemIO::Folder::Create(root);
    // The root ends in a separator, while a kind's own folder from GetPresetKindFolder is not
    // given one; callers therefore use AddBackslash before appending a file name.
    return SystemIO::Path::AddBackslash(root);
}

QvoString GetApplicationPresetsFolder() {
    // Looked up once, at the first call, and kept for the life of the process: a folder that
    // appears later is not noticed until the next start.
    static const QvoString folder = [] {
        const QvoString path = SystemIO::Path::Combine(INIGetAppDir(), L"Presets");
        return SystemIO::Folder::Exists(path) ? path : QvoString();
    }();
    return folder;
}

QvoString GetPresetKindFolder(PresetKind kind) {
    const QvoString root = GetUserPresetsRoot();
    const wchar_t* name = KindFolderName(kind);
    // An empty root must stay empty, else the kind's name alone would become a relative path.
    if (root.IsEmpty() || !name) return root;
    return SystemIO::Path::Combine(root, name);
}

// ---- life ----

CDrawPresetManager::CDrawPresetManager()
    : CPresetManager(DrawConfiguration(), std::make_unique<CDrawPresetDirectoryManager>()) {}

// The caches are emptied here because, once the base destructor runs, virtual calls no longer
// reach this class's overrides such as DestroyPresetImage.
CDrawPresetManager::~CDrawPresetManager() { ClearPresetCaches(); }

CDrawPresetManager* CDrawPresetManager::Initialise() {
    QvoUtils::JournalStep("CDrawPresetManager::Initialise");
    if (QvoUtils::FailurePoint("CDrawPresetManager::Initialise")) return nullptr;
    // No exception leaves this function, so callers need only test for null. The new manager
    // starts with one reference, the application's.
    try {
        return new CDrawPresetManager();
    } catch (...) {
        return nullptr;  // the application goes on without presets
    }
}

// Only the caches are emptied: change marks, current presets and options stay, and interface
// pointers still held remain valid until the application deletes the manager.
void CDrawPresetManager::Shutdown() {
    QvoUtils::JournalStep("CDrawPresetManager::Shutdown");
    ClearPresetCaches();
    m_shutDown = true;
}

HRESULT CDrawPresetManager::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    // Both identifiers get the same pointer, as COM expects of an object's identity, and the
    // caller owns the added reference.
    if (iid == IID_IUnknown || iid == IID_IDrawPresetManager) {
        *object = static_cast<IDrawPresetManager*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CDrawPresetManager::AddRef() { return ++m_references; }

ULONG CDrawPresetManager::Release() {
    // The last reference is the application's: it deletes the manager at
    // shutdown, so an unbalanced Release can never destroy it under it.
    ULONG count = m_references.load();
    // A failed exchange reloads `count`, so the loop needs no body and retries with the present
    // value. From 3 it stores and answers 2; from 1 it stores nothing and answers 1.
    while (count > 1 && !m_references.compare_exchange_weak(count, count - 1)) {
    }
    return count > 1 ? count - 1 : 1;
}

// ---- the framework's operations ----

void CDrawPresetManager::SendPresetFiles(const std::vector<QvoString>& paths) {
    WQZApp* app = WQZApp::Get();
    // Without an application object the subject is just " preset files...".
    const QvoString title = app ? app->GetProductTitleText() : QvoString();
    SendFilesByMail(paths, title + L" preset files...");
}

int CDrawPresetManager::ApplyPreset(PresetKind kind, PresetId) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // Application, document, model and selection are tested in turn; the first one missing answers
    // kPresetFailed.
    CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !document->GetDrawModel()) return kPresetFailed;
    // The target is the first selected object until selection analysis names one.
    WNodeHandle target = document->GetDrawModel()->GetFirstSelected();
    if (!target) return kPresetFailed;
    return CanApplyToTarget(document, &target, kind);
}

int CDrawPresetManager::ApplyPresetByName(PresetKind kind, const QvoString& name) {
    PresetId id = 0;
    const int found = FindPresetId(kind, name, id);
    // A failed lookup passes its own code on, so the caller can tell it from a failure to apply.
    return found == kPresetOk ? ApplyPreset(kind, id) : found;
}

void CDrawPresetManager::DestroyPresetImage(PresetKind, void* image) {
    // The framework keeps images as untyped pointers; those of this manager are RIPImage for each
    // kind, so the kind is not needed to free them.
    if (image) RIPDestroyImage(static_cast<RIPImage*>(image));
}

bool CDrawPresetManager::DestroyPresetInfo(PresetKind kind, void*) { return kind == kPresetRollOver; }

int CDrawPresetManager::LoadPresetInfo(PresetKind kind, const QvoString&, PresetId, int, void*) {
    return kind == kPresetRollOver ? kPresetFailed : kPresetNotSupported;
}

void CDrawPresetManager::MarkKindChanged(PresetKind kind) {
    // Other kinds are ignored here, whereas MarkChanged of the tool libraries' interface marks
    // whatever key it is given.
    if (kind == kPresetRollOver) m_changeMarks[kPresetRollOver] = 1;
}

int CDrawPresetManager::DeleteCurrentPreset(uint32_t key) {
    const PresetId current = GetCurrentPreset(key);
    if (!current) return kPresetFailed;
    const int deleted = DeletePreset(current);
    // The state changes only after a successful deletion, so a failed one leaves the preset
    // current. Afterwards the key holds 0, and a second call answers kPresetFailed without
    // deleting anything.
    if (deleted == kPresetOk) {
        m_changeMarks[key] = 1;
        m_currentPresets[key] = 0;
    }
    return deleted;
}

int CDrawPresetManager::RefreshSelectionState() {
    // TODO: bring the active document's selection analysis up to date once
    // selection analysis exists.
    return 0;
}

bool CDrawPresetManager::IsKindTemplateAvailable(PresetKind kind) const {
    // TODO: consult the active document engine's table (key 1) once the
    // engine interface has it.
    const QvoString path = GetKindTemplatePath(kind);
    // Kinds other than kPresetRollOver get an empty path and so answer false without a look at the
    // disk.
    return !path.IsEmpty() && SystemIO::File::Exists(path);
}

QvoString CDrawPresetManager::GetKindTemplatePath(PresetKind kind) {
    if (kind != kPresetRollOver) return QvoString();
    const QvoString folder = GetApplicationPresetsFolder();
    const QvoString name = Framework::Resources::GetLegacyString(L"QZCore", 0);
    // The name comes from a resource string, so it must pass as a plain file name, extension
    // included, before it is joined to the folder.
    if (folder.IsEmpty() || !IsPlainPresetName(name + L".PXA")) return QvoString();
    return SystemIO::Path::AddBackslash(folder) + name + L".PXA";
}

int CDrawPresetManager::CanApplyToTarget(void* document, void* target, PresetKind kind) {
    // The untyped pointers are only tested for null, not followed.
    if (!document || !target || !GetInfoManager()) return kPresetFailed;
    return kind == kPresetRollOver ? kPresetFailed : kPresetNotSupported;
}

int CDrawPresetManager::QueryApplicable(uint32_t, uint32_t, uint32_t& out) {
    // Set first, so the caller finds a defined value whichever code is answered.
    out = 0;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    const bool target = document && document->GetDrawModel() && document->GetDrawModel()->GetSelectionCount() > 0;
    return target ? kPresetNotSupported : kPresetFailed;
}

// ---- the tool libraries' interface ----

int CDrawPresetManager::GetPresetId(PresetKind kind, const QvoString& name, void* context, PresetId& id) {
    return GetOrLoadPresetId(kind, name, context, id);
}

RIPImage* CDrawPresetManager::GetPresetImage(PresetId id) {
    // Starts as null because the result of Get is not looked at: an id for which it stores no
    // image answers null.
    void* image = nullptr;
    GetImageManager()->Get(id, &image);
    return static_cast<RIPImage*>(image);
}

bool CDrawPresetManager::IsChanged(uint32_t key, bool clear) {
    // Uses find rather than the index operator, so asking about an unknown key adds no entry.
    const auto found = m_changeMarks.find(key);
    if (found == m_changeMarks.end() || found->second == 0) return false;
    // Asking with `clear` uses the mark up: after MarkChanged(5), IsChanged(5, true) answers true
    // and the next call for 5 false. Without `clear` the mark stays for other readers.
    if (found->second == 1 && clear) found->second = 0;
    return true;
}

PresetId CDrawPresetManager::GetCurrentPreset(uint32_t key) const {
    const auto found = m_currentPresets.find(key);
    // 0 means no current preset, which is how DeleteCurrentPreset reads it.
    return found == m_currentPresets.end() ? 0 : found->second;
}

RIPImage* CDrawPresetManager::CreateShapeThumbnail(CDrawlibDoc* document, const WNodeHandle* node) {
    if (!document || !node) return nullptr;
    // TODO: render the node through the engine's image utility (fitted into
    // 150 × 150 pixels at 150 dpi) once the engine has one.
    return nullptr;
}

bool CDrawPresetManager::GetAppPresetsFolder(wchar_t* buffer, size_t capacity) const {
    // Without an installation presets folder the buffer gets an empty text and the answer is still
    // true, so callers must look at the text.
    return CopyToBuffer(GetApplicationPresetsFolder(), buffer, capacity);
}

bool CDrawPresetManager::GetUserPresetsFolder(wchar_t* buffer, size_t capacity) const {
    const QvoString root = GetUserPresetsRoot();
    // Here a missing root answers false and leaves the buffer untouched, unlike
    // GetAppPresetsFolder.
    if (root.IsEmpty()) return false;
    return CopyToBuffer(root, buffer, capacity);
}

bool CDrawPresetManager::PresetFileExists(const QvoString& name, PresetKind kind) const {
    // The name is tested before a path is built from it, so one that is no plain file name never
    // reaches the disk. It comes without extension: "Red" of kPresetShadow is looked up as
    // "Red.pst" in "Shadow".
    if (!IsPlainPresetName(name)) return false;
    const QvoString folder = GetPresetKindFolder(kind);
    if (folder.IsEmpty()) return false;
    return SystemIO::File::Exists(SystemIO::Path::AddBackslash(folder) + name + L".pst");
}

bool CDrawPresetManager::FindPresetFiles(IPresetFileFinder& finder, const QvoString& categoryName) const {
    if (!IsPlainPresetName(categoryName)) return false;
    const QvoString root = GetUserPresetsRoot();
    if (root.IsEmpty()) return false;
    QvoString folder = SystemIO::Path::Combine(root, categoryName);
    // A listed effect replaces the subfolder chosen above by the folder of its kind, keeping the
    // rule in GetPresetKindFolder.
    for (const EffectCategory& effect : kEffectCategories)
        if (categoryName == effect.name) folder = GetPresetKindFolder(effect.kind);
    // The finder is not started on a folder that does not exist; false therefore means a bad name,
    // no folder or no file found.
    if (!SystemIO::Folder::Exists(folder)) return false;
    return finder.Search(SystemIO::Path::AddBackslash(folder) + L"*.pst");
}

bool CDrawPresetManager::GetLocalizedPresetName(const QvoString& name, QvoString& text) const {
    // `text` is cleared before `name` is read, so the two must not be the same string.
    text = QvoString();
    // TODO: use the application's string map once it keeps one.
    const QvoString localized = m_stringMap ? m_stringMap->GetLocalizedString(L"Preset", name) : QvoString();
    if (!localized.IsEmpty()) {
        text = localized;
        return true;
    }
    // False is no failure: the caller still gets a name to show, the one it passed in. That is
    // also the outcome while no string map is set.
    text = name;
    return false;
}
