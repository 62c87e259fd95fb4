/*
 * Builds the application object from its parts, takes it down again, and answers small requests,
 * mostly by forwarding them. The constructor creates the parts and publishes the object in a
 * process-wide slot; PostConstruct then connects events and data listeners, which needs the data
 * source table. The destructor releases parts and engines in a fixed order and withdraws the
 * object from the slot at the end. Interface queries try a fixed map first and then the document
 * engine's base class.
 */
#include "AppFrameWork/QZApp/WQZApp.h"

#include <thread>

#include "Framework/IAppFramework.h"
#include "AppFrameWork/BitmapEdit/EditBitmapInExternalEditor.h"
#include "AppFrameWork/QZApp/AppClock.h"
#include "AppFrameWork/QZApp/AppComponents.h"
#include "AppFrameWork/QZApp/AppDataSourceTable.h"
#include "AppFrameWork/QZApp/AppDocuments.h"
#include "AppFrameWork/QZApp/AppCommandObjects.h"
#include "AppFrameWork/QZApp/AppLazyServices.h"
#include "AppFrameWork/QZApp/AppManagers.h"
#include "AppFrameWork/QZApp/AppStatusServices.h"
#include "AppFrameWork/QZApp/RecentValueLists.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Binding/DataSourceFactory.h"
#include "Component/AppInterface.h"
#include "DocEngine/WNodeHandle.h"
#include "Graphics/GraphicsEngines.h"
#include "MFC/ModuleState.h"
#include "Messaging/InProductMessaging.h"
#include "Ole/OleSupport.h"
#include "Print/PrintInstance.h"
#include "ToolLibs/ToolCallbacks.h"
#include "Utilities/CallJournal.h"
#include "Utilities/InterProcessMutex.h"
#include "datasources/Constraints/ConstraintManager.h"
#include "macros/WVBAPluginCategory.h"

// The "AppDS" factory: the data-binding registrar creates the application
// through it the first time the framework asks for "AppDS".
static DataSourceFactory<WQZApp> s_appDataSourceFactory(L"frame", ExistingLookup::Yes);

namespace {
// This is a hash of the standard thread id, not the operating system's thread number, so compare
// it only with values obtained the same way.
unsigned long CurrentThreadId() {
    return static_cast<unsigned long>(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

// The interface map: identifier and the part of the application it answers.
enum class AppPart { Palette, Twain, PenTablet, FrameWnd, Styles, RecorderFactory, AnyToUnknown };
struct InterfaceEntry {
    const wchar_t* iid;
    AppPart part;
};
// Each row needs an enumerator and a case in FindInterfaceByIID; a part without a case would
// report success and leave the result unset.
constexpr InterfaceEntry kInterfaceMap[] = {
    {L"{30058C4F-6A93-4A7F-B093-355B1E1CF66B}", AppPart::Palette},
    {L"{225CE8D4-F2E2-4B25-9951-6C58D0C8528A}", AppPart::Twain},
    {L"{33F7BA40-CA64-4E12-89B2-7968F42BAA62}", AppPart::PenTablet},
    {L"{347EF39B-2B18-4B7C-95A8-73943D726753}", AppPart::FrameWnd},
    {L"{04BE99A7-4F10-37A8-4097-9C8CDCA82AAC}", AppPart::Styles},
    {L"{D383C19E-8753-B0B6-47F5-21EE730E1B09}", AppPart::RecorderFactory},
    {L"{01E3653D-D7AE-3C85-4E91-D1FF5E9E3B2B}", AppPart::AnyToUnknown},
};
}  // namespace

// Returns a reference so that the constructor and destructor can write the slot. Being a local
// static that starts as null, it can be read even during static initialisation.
WQZApp*& WQZApp::Instance() {
    static WQZApp* slot = nullptr;
    return slot;
}

WQZApp* WQZApp::Get() { return Instance(); }

WQZApp::WQZApp() : AppEventListener(true), m_dataSourceTable(std::make_unique<AppDataSourceTable>(*this)) {
    m_status = std::make_unique<AppStatusServices>();
    m_components = std::make_unique<AppComponents>();
    m_documents = std::make_unique<AppDocuments>(*this);
    m_services = std::make_unique<AppLazyServices>();
    m_commandObjects = std::make_unique<AppCommandObjects>();
    m_managers = std::make_unique<AppManagers>();
    m_pluginCategory = std::make_unique<WVBAPluginCategory>();
    PxaVba::IVbaIntegration::GetInstance().RegisterAppServices(this);

    // The command table is built once the whole object exists.
    AddPostConstructCallback([this] { m_dataSourceTable->Register(DataSourceImpl::GetReflectionTable()); });

    m_docTemplateServer = std::make_unique<COleTemplateServer2>();
    m_exchangeTemplateServer = std::make_unique<COleTemplateServer2>();
    // The constructing thread is recorded as the main thread, so the object has to be created
    // there.
    m_mainThreadId = CurrentThreadId();

    // Until this point Get() does not answer this object; the parts created below can already
    // reach it.
    Instance() = this;

    m_fileLists = std::make_unique<RecentValueLists>();
    m_fixedSizeElements = new std::vector<std::vector<unsigned char>>();
    m_clock = std::make_unique<AppClock>();
}

// Parts not reset in this body are destroyed after it, in reverse order of declaration, when Get()
// no longer answers this object. The data source table goes after the other parts because it is
// declared before them.
WQZApp::~WQZApp() {
    m_status->Uninstall();
    m_clock.reset();
    // Service objects go first, while the managers and components still exist; the remaining
    // services follow in Release() below.
    m_services->ReleaseServiceObjects();
    m_fileLists.reset();
    delete m_fixedSizeElements;
    m_fixedSizeElements = nullptr;
    m_services->Release();
    m_status->ReleaseStatusBar();
    m_managers.reset();
    // The extension manager outlives the component managers to the end.
    std::shared_ptr<QvoComponent::IExtensionManager> extensions = m_components->ExtensionManager();
    m_components.reset();
    if (m_printUiInstance) PRNDestroyUiAppInstance(m_printUiInstance);
    m_printUiInstance = nullptr;
    m_printInstance.reset();
    // Only a start-up that never reached its shutdown still holds the engine.
    if (m_bitmapEngine) BMBShutdown(m_bitmapEngine);
    m_bitmapEngine = nullptr;
    FOMShutdown();
    ShutdownDrawlibEngines();
    Messaging::Shutdown();
    ReleaseApcHostLinks();
    // Gives back the application's own reference; clearing the pointer makes
    // GetAutomationApplication() answer null during the remaining steps.
    if (m_automationApp) m_automationApp->Release();
    m_automationApp = nullptr;
    // Undoes the registration made in the constructor, so the integration is not left with a
    // pointer to a destroyed object.
    PxaVba::IVbaIntegration::GetInstance().UnregisterAppServices(this);
    AfxOleTerm(FALSE);
    // A non-null pointer means the mutex is still held; it is let go only after the engines above
    // are shut down.
    if (m_initMutex) ReleaseInitialisationMutex();
    extensions.reset();
    // Nothing may reach the application through the slot or the
    // application interface once it is gone.
    if (Instance() == this) Instance() = nullptr;
    // Like the slot, the interface is cleared only while it still names this object, so another
    // object's registration survives.
    if (QvoComponent::GetAppInterface() == this) QvoComponent::SetAppInterface(nullptr);
}

// Event handlers and data listeners are registered before the base class runs its own step.
void WQZApp::PostConstruct() {
    RegisterAppEventListeners();
    InitDataListeners();
    CDrawlibApp::PostConstruct();
}

bool WQZApp::OnQueryClose() { return QueryCloseApplication(false); }

// The reference is valid only while m_clock exists, and the destructor resets that near its start.
WTimer& WQZApp::GetApplicationTimer() noexcept { return m_clock->Timer(); }

CFRWFileList* WQZApp::GetFileList(int index) const { return m_fileLists->At(index); }

// ---- interface lookup ----

bool WQZApp::FindInterfaceByIID(const GUID& iid, void** result) {
    if (!result) return false;
    for (const InterfaceEntry& entry : kInterfaceMap) {
        if (GuidFromString(entry.iid).value_or(GUID{}) != iid) continue;
        switch (entry.part) {
            // The casts matter: each base sits at its own offset, and a void pointer keeps no
            // type, so storing plain `this` would give callers the wrong address. Styles is the
            // exception, answered by a member and not by a base.
            case AppPart::Palette: *result = static_cast<QvoClr::Palette::IClrPalette*>(this); break;
            case AppPart::Twain: *result = static_cast<ImageAcquire::ITwainAppHandler*>(this); break;
            case AppPart::PenTablet: *result = static_cast<PenTablet::IPenTabletAppHandler*>(this); break;
            case AppPart::FrameWnd: *result = static_cast<IFrameWnd*>(this); break;
            case AppPart::Styles: *result = static_cast<CommonStylesTool::IStylesSourceApp*>(&m_stylesApp); break;
            case AppPart::RecorderFactory: *result = static_cast<MacroRecorder::IRecorderFactory*>(this); break;
            case AppPart::AnyToUnknown: *result = static_cast<QvoFrmWk::IAnyToUnknown*>(this); break;
        }
        return true;
    }
    // The qualified name is required. An unqualified call would reach the one-argument override
    // below, which calls this function again without end.
    void* base = CDrawlibApp::FindInterfaceByIID(iid);
    if (!base) return false;
    *result = base;
    return true;
}

// Starts from null because the two-argument form leaves the result untouched when nothing matches.
void* WQZApp::FindInterfaceByIID(const GUID& iid) {
    void* result = nullptr;
    return FindInterfaceByIID(iid, &result) ? result : nullptr;
}

// ---- small operations ----

void WQZApp::SetStoredValue(int index, long long value) {
    // Indexes outside 0 to 3 are ignored here and read back as 0, so a reader cannot tell a bad
    // index from a stored zero.
    if (index >= 0 && index < 4) m_storedValues[index] = value;
}

long long WQZApp::GetStoredValue(int index) const { return index >= 0 && index < 4 ? m_storedValues[index] : 0; }

void WQZApp::EnableInput(bool enable) {
    if (enable) {
        // Disabling nests: after two disables, one enable leaves the counter at 1 and input still
        // off. The counter stops at zero, since at -1 a later disable would bring it to 0 and
        // count as enabled.
        if (m_disableCounter > 0) --m_disableCounter;
    } else {
        ++m_disableCounter;
    }
}

long WQZApp::MacroIntegrationFirst() { return PxaVba::IVbaIntegration::GetInstance().ForwardFirst(); }
long WQZApp::MacroIntegrationSecond() { return PxaVba::IVbaIntegration::GetInstance().ForwardSecond(); }
long WQZApp::MacroIntegrationThird() { return PxaVba::IVbaIntegration::GetInstance().ForwardThird(); }

void WQZApp::InitDataListeners() { m_dataSourceTable->RegisterDataListeners(); }

void WQZApp::InitEventMap() {
    using Events = AppEventListener;
    Events::EventRegister0<WQZApp>::Create(*this, L"OpenWelcomeScreen", this, &WQZApp::OnOpenWelcomeScreen);
    Events::EventRegister2<WQZApp, WQZDoc*, WNodeHandle>::Create(*this, L"6b34ea1c-5688-b9aa-452b-02656e4f2374", this,
                                                                &WQZApp::OnDocumentNodeChanged);
    Events::EventRegister0<WQZApp>::Create(*this, L"OnAppStartupFinished", this, &WQZApp::OnAppStartupFinished);
    // The table adds its handlers to this same listener, after the application's own.
    m_dataSourceTable->RegisterEvents(*this);
}

void WQZApp::OnAppStartupFinished() {}

void WQZApp::ReleaseApcHostLinks() { m_vbaHost.Release(); }

// ---- IFrameWnd ----

void* WQZApp::GetMenuBarModeObject() {
    // One static value serves all callers, so the address stays valid for the whole process and a
    // write through it is seen by everyone.
    static int menuBarMode = 0;
    return &menuBarMode;
}

QvoString WQZApp::GetPropertyBarGuid() const { return L"74e03d83-404c-49f5-824a-fe0fd02ab29a"; }

void* WQZApp::GetStatusBar() { return GetDrawStatusBar(); }

WDrawStatBar* WQZApp::GetDrawStatusBar() { return m_status->GetStatusBar(); }

IQZStatusManager* WQZApp::GetStatusManager() noexcept { return m_status->GetStatusManager(); }

void WQZApp::SetActiveDrawStateMachine(IDrawStateMachine* machine) noexcept { SMSetActiveStateMachine(machine); }

IDrawStateMachine* WQZApp::GetActiveDrawStateMachine() const noexcept { return SMGetActiveStateMachine(); }

void WQZApp::SaveUserInterfaceState() { QvoUtils::JournalStep("SaveUserInterfaceState"); }

// ---- ITwainAppHandler ----

void WQZApp::EditAcquiredImage(void* image) { EditBitmapInExternalEditor(static_cast<RIPImage*>(image)); }
unsigned long long WQZApp::GetFreeVMDiskBytes() { return 0; }
void WQZApp::PassToActiveDocument(long) {}

// The handler is null until someone fills the slot given out by GetPenTabletHandlerSlot(); until
// then the answer is false.
bool WQZApp::PenTabletHandlerFirst() { return m_penTabletHandler ? m_penTabletHandler->First() : false; }
