// The application's services and managers: created on first request and
// kept by the application, the attribute table, value-flag lists and the
// switches of the selection event.
#include "AppFrameWork/QZApp/WQZApp.h"
#include "snapping/DynamicGuides/DynamicGuideAngles.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <map>
#include <mutex>
#include <utility>

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Symbols/SymbolLibraryDialog.h"
#include "AppFrameWork/QZApp/AppLazyServices.h"
#include "AppFrameWork/QZApp/AppManagers.h"
#include "Framework/Events/AppEventRegistrar.h"
#include "Framework/IAppFramework.h"
#include "CommonUtil/WorkspaceManager.h"
#include "DocEngine/CDrawlibDoc.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "dockers/BitmapEffects/WBitmapFXServices.h"
#include "Ole/OleSupport.h"
#include "Utilities/CallJournal.h"
#include "Utilities/ThreadPool.h"
#include "Graphics/GraphicsEngines.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "services/Preferences/WPreferences.h"
#include "services/Presets/DrawPresetManager.h"

namespace {

// Text that doesn't parse becomes GUID{} instead of throwing, so the constants below can be
// initialised while the program loads.
GUID Id(const wchar_t* text) { return GuidFromString(text).value_or(GUID{}); }

// These ids are filled by run-time initialisers, so static initialisers in other source files must
// not rely on them: the order between files is unspecified.
const GUID kCallbackTableAttribute = Id(L"{98715706-CD6C-42BB-4B35-DDC4765C2D8C}");
const GUID kWheelBehaviourAttribute = Id(L"{C027A920-DB73-7AA0-4831-4D9538030B7A}");
const GUID kExtensionManagerAttribute = Id(L"{5F3D1849-A26B-4B18-990A-F58453A1F1A1}");
const GUID kBitmapEffectServices = Id(L"{CDD61BE5-B2DD-B4B5-44EF-3E682E7ACF2A}");

// The reserved ids. GetAttribute computes their values afresh on each call, while SetAttribute and
// RemoveAttribute refuse them, so a stored entry can't shadow one. An id added here also needs its
// own branch in GetAttribute; otherwise HasAttribute would report it and the lookup would find
// nothing.
bool IsOwnAttribute(const GUID& id) {
    return id == kCallbackTableAttribute || id == kWheelBehaviourAttribute || id == kExtensionManagerAttribute;
}

// The document engine's base attribute store of the application.
std::map<GUID, QvoUtils::Any>& BaseAttributes() {
    // Built on first use, so it is ready whichever caller comes first. There is one map for the
    // process, not one per WQZApp object.
    static std::map<GUID, QvoUtils::Any> attributes;
    return attributes;
}

// Both pointers are borrowed: the setters overwrite them without freeing the old value, so whoever
// sets one keeps ownership of the object.
void* s_textEditor = nullptr;
void* s_pendingTextUndo = nullptr;

}  // namespace

namespace {
// Guards s_pool; creating the pool and taking it away both happen under this lock, so two threads
// can't each create one.
std::mutex s_poolLock;
std::shared_ptr<QvoUtils::thread_pool> s_pool;
}  // namespace

// Callers share ownership, so a pool already handed out outlives TakeThreadPool. A call made after
// the take creates a fresh pool.
std::shared_ptr<QvoUtils::thread_pool> WQZApp::GetThreadPool() {
    std::lock_guard<std::mutex> guard(s_poolLock);
    if (!s_pool) s_pool = std::make_shared<QvoUtils::thread_pool>(2);
    return s_pool;
}

// Empties the slot and hands its reference to the caller, or null if no pool exists. If that was
// the last reference, the pool is destroyed after the lock is released, so its destructor never
// runs under s_poolLock.
std::shared_ptr<QvoUtils::thread_pool> WQZApp::TakeThreadPool() {
    std::lock_guard<std::mutex> guard(s_poolLock);
    return std::exchange(s_pool, nullptr);
}

IDrawPresetManager* WQZApp::GetPresetManager() const {
    CDrawPresetManager* presets = m_managers->Presets();
    return presets ? presets->GetPresetInterface() : nullptr;
}

WTBItemsMgr* WQZApp::GetTBItemsMgr() const noexcept { return m_managers->ToolbarItems(); }

IDragDropHandler* WQZApp::GetDragDropHandler() const { return m_managers->DragDropHandler(); }

// The result is true however the dialog ends; it doesn't tell whether options were changed.
bool WQZApp::ShowOptionsPage(int page, int argument) {
    OpenOptionsDialog(page, argument);
    return true;
}

// GetInstance is called inside the try as well, so a registrar that can't be obtained is swallowed
// like a failed registration. Callers get no sign of either.
void WQZApp::RegisterAppEvents(bool on) {
    try {
        if (on) WAppEventRegistrar::GetInstance().RegisterAppEvents();
        else WAppEventRegistrar::GetInstance().UnregisterAppEvents();
    } catch (...) {
        // The registrar's failures do not stop start-up or shutdown.
    }
}

// The event is identified by its text alone, so the same literal must be used here, in
// EnableSelectionChangeEvent and in AnyPendingDisableEvents.
void WQZApp::DisableSelectionChangeEvent() { IAppEventBroadcaster::GetInstance().DisableEvent(L"SelectionChange"); }

void WQZApp::EnableSelectionChangeEvent(bool notify) {
    IAppEventBroadcaster::GetInstance().EnableEvent(L"SelectionChange", notify);
}

// The answer is returned and also stored through out, which may be null.
bool WQZApp::AnyPendingDisableEvents(bool* out) const {
    bool pending = IAppEventBroadcaster::GetInstance().AnyPendingDisableEvents(L"SelectionChange");
    if (out) *out = pending;
    return pending;
}

// Copies as much as fits and always terminates it. With a text of 10 characters and capacity 8,
// count is min(10, 7) = 7 and the terminator goes to buffer[7]. Truncation isn't signalled, since
// the result is true on each path; ValueFlagListText gives the full text.
bool WQZApp::FormatValueFlagList(wchar_t* buffer, size_t capacity) const {
    if (!buffer) return true;
    // Without this check capacity - 1 would wrap round to the largest size_t, and the whole text
    // would be copied into a buffer with no room.
    if (capacity == 0) return true;
    const QvoString text = ValueFlagListText();
    size_t count = std::min(text.GetLength(), capacity - 1);
    std::wmemcpy(buffer, text.c_str(), count);
    buffer[count] = L'\0';
    return true;
}

QvoString WQZApp::ValueFlagListText() const { return FormatDynamicGuideAngles(m_valueFlags); }

// Null leaves the current flags as they are; other text replaces the whole set instead of adding
// to it.
bool WQZApp::ParseValueFlagList(const wchar_t* text) {
    if (!text) return true;
    m_valueFlags = ParseDynamicGuideAngles(text);
    return true;
}

// True for a reserved id even when its value isn't available yet: the extension manager's id is
// reported here while GetAttribute still answers false for it.
bool WQZApp::HasAttribute(const GUID& id) const { return IsOwnAttribute(id) || BaseAttributes().count(id) != 0; }

// On a false result value is left untouched, so a caller's default survives.
bool WQZApp::GetAttribute(const GUID& id, QvoUtils::Any& value) {
    if (id == kCallbackTableAttribute) {
        value = GetKBNCallbackFunctions();
        return true;
    }
    if (id == kWheelBehaviourAttribute) {
        // The cast fixes the type held in the Any to std::int32_t, whatever type the preference
        // itself uses.
        value = static_cast<std::int32_t>(QZPrefs::MouseWheelBehavior.GetValue());
        return true;
    }
    if (id == kExtensionManagerAttribute) {
        // The manager exists once the add-ons were initialised.
        std::shared_ptr<QvoComponent::IExtensionManager> extensions = GetExtensionManager();
        if (!extensions) return false;
        // Stores the shared_ptr itself, so the attribute's holder shares ownership of the manager.
        value = extensions;
        return true;
    }
    // Uses find because operator[] would insert an empty entry for an unknown id, and HasAttribute
    // would then report it.
    auto it = BaseAttributes().find(id);
    if (it == BaseAttributes().end()) return false;
    value = it->second;
    return true;
}

bool WQZApp::SetAttribute(const GUID& id, const QvoUtils::Any& value) {
    if (IsOwnAttribute(id)) return false;
    BaseAttributes()[id] = value;
    return true;
}

// False means either a reserved id or one that was not stored.
bool WQZApp::RemoveAttribute(const GUID& id) {
    if (IsOwnAttribute(id)) return false;
    return BaseAttributes().erase(id) != 0;
}

bool WQZApp::CanCreateServiceObject(const GUID& iid) const { return iid == kBitmapEffectServices; }

// Accepts the same single id as CanCreateServiceObject, so the two must change together. The
// holder receives a shared_ptr to the interface type, not to WBitmapFXServices, and stays
// untouched for other ids.
bool WQZApp::CreateServiceObject(const GUID& iid, QvoUtils::Any& holder) {
    if (iid != kBitmapEffectServices) return false;
    // The services share the application's thread pool; Release deletes them.
    holder = std::shared_ptr<IFXAppServices>(new WBitmapFXServices(), [](IFXAppServices* services) { services->Release(); });
    return true;
}

// Appends to the list without clearing it, so entries the caller already has are kept.
void WQZApp::GetCompatibleObjectClsids(std::vector<GUID>& list) const {
    list.push_back(GetDocOleClsid());
    if (GetYwlOleClsid() != GUID{}) list.push_back(GetYwlOleClsid());
    // TODO: the "CompatibleObjects" subkeys of the product's registry path.
}

void* WQZApp::GetTextEditor() { return s_textEditor; }
void WQZApp::SetTextEditor(void* editor) { s_textEditor = editor; }
void* WQZApp::GetPendingTextUndo() { return s_pendingTextUndo; }
void WQZApp::SetPendingTextUndo(void* record) { s_pendingTextUndo = record; }

// The factory is taken by value and moved on, so the caller gives up ownership. The leading ::
// selects the global function; without it the call would resolve to this member.
void WQZApp::RegisterStateFactory(const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory) {
    ::RegisterStateFactory(stateId, std::move(factory));
}

void WQZApp::WriteApplicationPreferences() {
    WritePreferences(1);
}

bool WQZApp::IsActiveDocumentInPlaceActive() const {
    // TODO: the active document's embedded-item state (documents).
    return false;
}

std::vector<bool> WQZApp::GetUnusedColorMask(const void*, const std::vector<unsigned>& colours) {
    // TODO: clear the bits of the colours the chosen documents use (WDocPaletteData).
    return std::vector<bool>(colours.size(), true);
}

HWND WQZApp::GetMainWindow() const {
    IAppFramework* framework = IAppFramework::GetInstance();
    return framework ? framework->GetMainFrameWindow() : nullptr;
}

// The :: is needed here too: the unqualified name would find this member and recurse without end.
WorkspaceManager& WQZApp::GetWorkspaceManager() const { return ::GetWorkspaceManager(); }

// Relies on the start-up step ResourceLibrary having registered the "QZCoreIntl" component. The
// returned reference is out itself, which allows use inside an expression.
QvoString& WQZApp::GetLegacyString(QvoString& out, int legacyId) const {
    out = Framework::Resources::GetLegacyString(L"QZCoreIntl", legacyId);
    return out;
}

// The base class is updated first because the document is then read from GetActiveView, not from
// the argument. With no view, or a document that isn't a WQZDoc, the framework's context is set to
// null, so it doesn't keep the previous document's.
void WQZApp::SetActiveView(CDrawlibView* view) {
    CDrawlibApp::SetActiveView(view);
    auto* document = dynamic_cast<WQZDoc*>(GetActiveView() ? GetActiveView()->GetDocument() : nullptr);
    if (IAppFramework* framework = IAppFramework::GetInstance())
        framework->SetActiveDocumentContext(document ? document->GetOwnDataContext() : nullptr);
}

// The headless frame is a single-document frame: a context's document is the
// "WQZDoc" data source visible from it.
CDrawlibDoc* WQZApp::GetDocumentOfContext(IDataContext* context) const {
    // A null context means the active document, whereas a context about to be disposed gives null.
    // That test comes before the search, so data sources of a context being torn down aren't
    // looked up.
    if (!context) return GetActiveDocument();
    if (PendingDisposeDataContext(context)) return nullptr;
    IDataSource* source = context->FindDataSource(WQZDoc::GetRegisteredName());
    return source ? dynamic_cast<WQZDoc*>(source->GetDataSourceBase()) : nullptr;
}

// TODO: a context's own view comes from its "ViewDS" data source once views
// are data sources; until then every context serves the active view.
CDrawlibView* WQZApp::GetViewOfContext(IDataContext* context) const {
    // Null is tested first, so a missing context falls through to the active view and only a
    // context awaiting disposal gives null.
    if (context && PendingDisposeDataContext(context)) return nullptr;
    return GetActiveView();
}

// Ignores the context altogether, so unlike GetViewOfContext it still answers with the active view
// for one awaiting disposal.
CDrawlibView* WQZApp::GetActiveViewOfContext(IDataContext*) const { return GetActiveView(); }

// The pointer refers to an object held by m_services; callers must not delete it.
WClipboardManager* WQZApp::GetClipboardManager() { return &m_services->ClipboardManager(); }

ISelectionBoxExtension& WQZApp::GetSelectionBoxExtension() { return m_services->SelectionBoxExtension(); }

ISelectionDisplayListener& WQZApp::GetSelectionDisplayListener() { return m_services->SelectionDisplayListener(); }

bool WQZApp::SymbolLibraryFileRequest(HWND owner, bool import, QvoString& path) {
    return ImportExportSymbolLibrary(owner, import, path);
}
