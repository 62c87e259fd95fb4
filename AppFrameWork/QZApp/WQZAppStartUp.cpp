// The application's initialisation: every engine and library in a fixed
// order, serialised between processes by the initialisation mutex.
#include "AppFrameWork/QZApp/WQZApp.h"

#include <new>

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/Numbox/Numbox.h"
#include "AppFrameWork/QZApp/ModuleHandles.h"
#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "Framework/IAppFramework.h"
#include "CommonUtil/DelayInitRegistrar.h"
#include "CommonUtil/UILanguage.h"
#include "CommonUtil/WorkspaceManager.h"
#include "Component/AppInterface.h"
#include "Component/MessageMgr.h"
#include "Automation/ObjectModel/coQZApplication.h"
#include "AutomationBase/ClassFactory.h"
#include "Config/AppStartup.h"
#include "Config/Settings.h"
#include "MFC/ModuleState.h"
#include "ResourceLib/Resources.h"
#include "Win32/Modules.h"
#include "services/Preferences/WPreferences.h"
#include "Graphics/GraphicsEngines.h"
#include "Help/HelpUtils.h"
#include "Ole/OleSupport.h"
#include "ToolLibs/Managers.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "ToolLibs/ModuleInit.h"
#include "ToolLibs/ToolCallbacks.h"
#include "UiLibs/UiLibs.h"
#include "Utilities/BackgroundTaskManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/InterProcessMutex.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "AppFrameWork/QZApp/AppComponents.h"
#include "AppFrameWork/QZApp/AppManagers.h"

namespace {

// A call into a layer that is not in this build yet: records the step and
// answers what a test armed for it.
// TODO: each caller names the layer call that replaces it.
bool PendingLayerCall(const char* name) {
    QvoUtils::JournalStep(name);
    return !QvoUtils::FailurePoint(name);
}

// The sounds setting belongs to the engine's application preferences, not
// built yet: on, its default.
bool SoundsPreferenceOn() { return true; }

constexpr unsigned kInitMutexTimeoutMs = 45000;
// The step from which a failure also shuts the document engine's engines down.
constexpr int kEnginesStep = 15;

const wchar_t* const kStatusTexts[] = {
    L"2061eb5b-c753-4dc8-8106-e9172cabf1f8",
    L"c51a221d-663e-4903-bc90-b6f3b9ae612b",
    L"aea2b906-b7bc-4363-a00d-180a2ce62475",
};
const wchar_t* const kUiLibrariesStatus[] = {L"880c521d-eb79-46c5-bf36-e4f82d08ecde",
                                              L"7964fe02-7d53-4413-9268-305ca71e233f"};
const wchar_t* const kDrawingEnginesStatus = L"0b1d961a-2bd0-49fa-8a66-9d12a8edc268";

struct SoundEvent {
    const wchar_t* name;
    const wchar_t* resource;
};
constexpr SoundEvent kSoundEvents[] = {
    {L"MouseOverNode", L"53ec11ef-68b9-4201-9a01-81df09bc902d"},
    {L"OnWarning", L"ba9c88e8-f6b7-40b7-856f-bf26abced2b0"},
    {L"SnaptoGuideline", L"6269f7fa-fe34-4d24-9567-472d21c5d511"},
    {L"DeleteObject", L"2bbb00c2-3894-43f8-aa0e-1e873afc2a1a"},
    {L"Redo", L"616de90a-f4eb-49bb-84c0-aaaee8ea765a"},
    {L"Undo", L"9e331baf-c037-47db-9d70-b80b98433edf"},
    {L"Zoom", L"3301cf0f-63ff-4139-a7d5-66b7253a29fe"},
    {L"Print", L"a8f872f2-940a-47a1-a360-3c5f5b607851"},
    {L"ClickPaletteFill", L"7f796822-1124-4b0b-88da-2f238505f933"},
    {L"ClickPaletteOutline", L"9f922286-f7a6-4da7-a927-b2514c45d52e"},
    {L"EyedropperPickup", L"528be2be-4390-4e76-a811-0392b0acf59b"},
    {L"PaintBucketDrop", L"11452018-2de9-4614-bc04-b269014fb96a"},
};

// The text UI library's old command identifiers and the ones that replace them.
std::vector<IDMap::Pair> CommandIdMap() {
    std::vector<IDMap::Pair> table;
    for (unsigned i = 0; i <= 37; ++i) table.push_back({34753 + i, 43002 + i});
    table.insert(table.end(), {{33552, 57634},
                               {33551, 57635},
                               {33553, 57637},
                               {33655, 43042},
                               {33656, 43043},
                               {33657, 43044},
                               {33658, 43045}});
    return table;
}

GUID Iid(const wchar_t* text) { return GuidFromString(text).value_or(GUID{}); }

}  // namespace

// The library instance handle kept for dialog tracking and shutdown.
static void* s_moduleInstance = nullptr;
// The application's MFC extension module and its library object (kept for the process).
static AFX_EXTENSION_MODULE s_extensionModule;
static CDynLinkLibrary* s_extensionLibrary = nullptr;
AFX_EXTENSION_MODULE& QZAppExtensionModule() { return s_extensionModule; }

void WQZApp::ShowStatusText(const wchar_t* resourceId) {
    ApplicationInfo::AppStartup::GetInstance().GetStatusSink().SetStatusText(Framework::Resources::GetString(resourceId));
}

// Each start-up step in its order, by the number the failure journal gives
// and a name; a step answers false to stop the start-up there.
struct WQZAppStartUpSteps {
    static bool ResourceLibrary(WQZApp& app) {
        app.m_resourceLibrary = IGLB_UILanguage::GetInst().LoadResourceLibrary(L"QZCoreIntl.dll");
        if (app.m_resourceLibrary) {
            // Started without StartApp (embedded, tests): this load is the module's handle.
            if (!GetResourceLibraryHandle()) SetResourceLibraryHandle(app.m_resourceLibrary);
            Framework::Resources::AddLegacyComponent(L"QZCoreIntl", GetResourceLibraryHandle());
            // The core's own legacy texts (mail messages, template names) live in the same library.
            Framework::Resources::AddLegacyComponent(L"QZCore", GetResourceLibraryHandle());
        }
        UTLHelpInit();
        IGLB_UILanguage::GetInst().InitLanguage();
        return true;
    }
    // Step 2, the module state's DLL flag, has no counterpart here.
    static bool Ole(WQZApp&) {
        if (AfxOleInit()) return true;
        QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(L"64b9c538-fe1b-4551-ac05-b299f46b5037"));
        return false;
    }
    static bool UtilityLibrary(WQZApp&) { return QVOUTLInitModule(); }
    static bool AppInterfaceAndDefaults(WQZApp& app) {
        QvoComponent::SetAppInterface(&app);
        PendingLayerCall("COSSettings::InitOSSettings");
        PendingLayerCall("WPrefsDoc::InitPrefs");
        PendingLayerCall("WPrefsView::InitPrefs");
        return true;
    }
    // Steps 6 and 8 (heap tuning, the rich-edit library) have no counterpart here.
    static bool ModuleInstance(WQZApp&) {
        s_moduleInstance = &s_moduleInstance;
        return true;
    }
    static bool BackgroundTasks(WQZApp&) {
        QvoUtils::BackgroundTaskManager::instance().Start();
        return true;
    }
    static bool SiblingLibraries(WQZApp&) {
        using InitModule = bool (*)();
        for (InitModule init : {BASETOOLCOREInitModule, PXACOREInitModule, PXATRAInitModule, QVOCTLInitModule,
                                CMNUIInitFrameworkModule, InitFrameworkObjectModelModule, InitCustomizeUIModule})
            init();
        DelayInitRegistrar::GetInst().Open(false);
        for (InitModule init : {PxaIUIInitModule, FltUIInitModule, PxaPrnUIInitModule, QVOFOMInitModule,
                                QVOFOMUIInitModule, PXATXTInitModule, PXATXTUIInitModule, QvoGenericUIInitModule,
                                UTLInitialize})
            init();
        CPaperTypeMgr::GetInstance();
        PxaPdfInitModule();
        PxaPdfUIInitModule();
        EnableFlatLook(1, -1);
        return true;
    }
    static bool OleUserControl(WQZApp&) {
        AfxOleSetUserCtrl(ApplicationInfo::AppStartup::GetInstance().IsUserControl());
        return true;
    }
    // Without the resource library nothing can be shown: fail quietly.
    static bool GraphicsApi(WQZApp& app) {
        if (!app.m_resourceLibrary || !GetResourceLibraryHandle()) return false;
        if (InitGAPI(0) == 0) return false;
        GAPIInitialize(0);
        return true;
    }
    static bool Workspaces(WQZApp& app) {
        ::GetWorkspaceManager().RegisterApp(&app);
        return true;
    }
    static bool AutomationApplication(WQZApp& app) {
        void* object = nullptr;
        if (SUCCEEDED(coQZApplication::CreateInstance(nullptr, Iid(L"{7A41000B-5C3E-4A7B-8D21-6F0E93B4C2A7}"), &object)) && object) {
            app.SetAutomationApplication(static_cast<IUnknown*>(object));
            static_cast<IUnknown*>(object)->Release();  // the member holds its own reference
        }
        return true;
    }
    // From here a failure shuts the document engine's engines down again.
    static bool DocumentEngine(WQZApp& app) {
        if (!app.CDrawlibApp::OnStartUp()) return false;
        QvoAutomation::ClassFactory::GetInst().RegisterClassObjects();
        return true;
    }
    static bool ToolbarItems(WQZApp& app) {
        app.m_managers->CreateToolbarItems();
        return true;
    }
    static bool Units(WQZApp&) {
        WGridPickerCtrl::RegisterGridPicker();
        UNITInitialize();
        UNITCustomInitialize();
        return true;
    }
    static bool CommonIniFile(WQZApp&) { return INIInitCommonIniFile() != 0; }
    static bool Controls(WQZApp&) {
        TQvoCtlInitData controls;
        controls.hasWorkspaceManager = true;
        QVOCTLInit(controls);
        return true;
    }
    static bool ControlContainer(WQZApp&) {
        AfxEnableControlContainer(nullptr);
        for (const wchar_t* control : {L"WCtrlContainerList", L"WCellComboBox", L"WCmnUISliderCtrl"})
            if (!UIWindowClassExists(control)) UIRegisterWindowClass(control, 0, 0, s_moduleInstance);
        return true;
    }
    static bool StartupFolder(WQZApp& app) {
        app.m_startupFolder = SystemIO::Path::GetCurrentFolder();
        app.ShowStatusText(kStatusTexts[0]);
        return true;
    }
    static bool AppEvents(WQZApp& app) {
        PendingLayerCall("WDocPaletteData::GetInstance");
        app.RegisterAppEvents(true);
        return true;
    }
    // Serialise start-up with the other processes of this version.
    static bool InitMutex(WQZApp& app) {
        app.m_initMutex = new (std::nothrow)
            QvoUtils::InterProcessMutex(QvoString(L"QZInitinstance") + QvoBoxInfo::GetFullVersionString());
        if (!app.m_initMutex) return false;
        // The failure point stands for another instance holding it past the wait.
        if (QvoUtils::FailurePoint("InitMutex") || !app.m_initMutex->wait_for(kInitMutexTimeoutMs)) return false;
        QvoUtils::JournalStep("InitMutex taken");
        // Writes killed part way leave their temporary files in our folders.
        for (const QvoString& folder : {SystemIO::UserFolders::Config(), SystemIO::UserFolders::Data()})
            SystemIO::File::RemoveLeftoverTemporaries(folder, true);
        return true;
    }
    static bool Preferences(WQZApp& app) {
        ReadPreferences(&app);
        // The tool-tips and node-size-preset settings belong to the engine's
        // application preferences, not built yet: tool tips stay on, the preset at its default.
        CMNUIEnableToolTips(true);
        SetFactorySettingsStart(false);
        return true;
    }
    static bool DialogTracking(WQZApp& app) {
        app.ShowStatusText(kStatusTexts[1]);
        UTLInitDialogTrackingWithSize(s_moduleInstance, WPreferences::GetIniPathName().c_str(),
                                      WPreferences::GetIniTrackingSection().c_str());
        return true;
    }
    static bool UserInterfaceLibraries(WQZApp& app) { return app.InitUserInterfaceLibraries(); }
    static bool WritingToolsLanguage(WQZApp&) {
        PendingLayerCall("WritingTools language");  // TODO: MapWritingToolsLanguage and its fallbacks.
        return true;
    }
    static bool DrawingEngines(WQZApp& app) { return app.InitDrawingEngines(); }
    static bool Sounds(WQZApp& app) {
        app.ShowStatusText(kStatusTexts[2]);
        app.RegisterSoundEvents();
        return true;
    }
    static bool Presets(WQZApp& app) {
        app.m_managers->CreatePresets();
        return true;
    }
    // The font engine's failure is reported, not fatal.
    static bool FontEngine(WQZApp& app) {
        if (!PendingLayerCall("CallFontEngine"))  // TODO: CallFontEngine with the main UI object.
            app.ReportError(3005, QvoString::FromUtf8(__FILE__), 952);
        return true;
    }
    static bool CoreComponents(WQZApp& app) {
        return app.m_components->LoadCore();
    }
    static bool AddOns(WQZApp& app) { return app.InitAddOns() != 0; }
    static bool ToolCallbacks(WQZApp& app) {
        InitializeBaseToolCoreCallbacks();
        InitializeBezierFreehandToolCoreCallbacks();
        InitializeEYEDROPPERToolCoreCallbacks();
        InitializeFILLToolCoreCallbacks();
        InitializeNODEEDITToolCoreCallbacks();
        InitializePICKToolCoreCallbacks();
        app.m_managers->CreateDragDropHandler();
        app.m_components->ConnectInterfaces();
        return true;
    }
    static bool CommandIds(WQZApp&) {
        std::vector<IDMap::Pair> idMap = CommandIdMap();
        IDMap::Set(idMap.data(), static_cast<int>(idMap.size()), 42999);
        return true;
    }
    static bool OleGuids(WQZApp&) {
        PXAOLESetOleGuids(GetYwlOleClsid());
        return true;
    }
    static bool ExtensionModule(WQZApp&) {
        if (AfxInitExtensionModule(s_extensionModule, GetModuleHandleW(nullptr)) && !s_extensionLibrary)
            s_extensionLibrary = new CDynLinkLibrary(s_extensionModule);
        return true;
    }
    // The initialisation mutex is kept until the main frame shows.
    static bool InitInstanceEvent(WQZApp&) {
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"InitInstance");
        return true;
    }
    static bool MultiLanguage(WQZApp&) {
        QvoML::GetMLManager();
        return true;
    }
};

namespace {

// The name says what a step brings up; the number is the one the failure
// journal gives, so a failed start names its step.
struct StartUpStep {
    int number;
    const char* name;
    bool (*run)(WQZApp&);
};

constexpr StartUpStep kStartUpSteps[] = {
    {1, "resource library", WQZAppStartUpSteps::ResourceLibrary},
    {3, "OLE", WQZAppStartUpSteps::Ole},
    {4, "utility library", WQZAppStartUpSteps::UtilityLibrary},
    {5, "application interface", WQZAppStartUpSteps::AppInterfaceAndDefaults},
    {7, "module instance", WQZAppStartUpSteps::ModuleInstance},
    {9, "background tasks", WQZAppStartUpSteps::BackgroundTasks},
    {10, "sibling libraries", WQZAppStartUpSteps::SiblingLibraries},
    {11, "OLE user control", WQZAppStartUpSteps::OleUserControl},
    {12, "graphics interface", WQZAppStartUpSteps::GraphicsApi},
    {13, "workspaces", WQZAppStartUpSteps::Workspaces},
    {14, "automation application", WQZAppStartUpSteps::AutomationApplication},
    {kEnginesStep, "document engine", WQZAppStartUpSteps::DocumentEngine},
    {16, "toolbar items", WQZAppStartUpSteps::ToolbarItems},
    {17, "units", WQZAppStartUpSteps::Units},
    {18, "common settings file", WQZAppStartUpSteps::CommonIniFile},
    {19, "controls", WQZAppStartUpSteps::Controls},
    {20, "control container", WQZAppStartUpSteps::ControlContainer},
    {21, "start-up folder", WQZAppStartUpSteps::StartupFolder},
    {22, "application events", WQZAppStartUpSteps::AppEvents},
    {23, "initialisation mutex", WQZAppStartUpSteps::InitMutex},
    {24, "preferences", WQZAppStartUpSteps::Preferences},
    {25, "dialog tracking", WQZAppStartUpSteps::DialogTracking},
    {26, "user-interface libraries", WQZAppStartUpSteps::UserInterfaceLibraries},
    {27, "writing-tools language", WQZAppStartUpSteps::WritingToolsLanguage},
    {28, "drawing engines", WQZAppStartUpSteps::DrawingEngines},
    {29, "sounds", WQZAppStartUpSteps::Sounds},
    {30, "presets", WQZAppStartUpSteps::Presets},
    {31, "font engine", WQZAppStartUpSteps::FontEngine},
    {32, "core components", WQZAppStartUpSteps::CoreComponents},
    {33, "add-ons", WQZAppStartUpSteps::AddOns},
    {34, "tool callbacks", WQZAppStartUpSteps::ToolCallbacks},
    {35, "command identifiers", WQZAppStartUpSteps::CommandIds},
    {36, "OLE identifiers", WQZAppStartUpSteps::OleGuids},
    {37, "extension module", WQZAppStartUpSteps::ExtensionModule},
    {38, "InitInstance event", WQZAppStartUpSteps::InitInstanceEvent},
    {39, "multi-language manager", WQZAppStartUpSteps::MultiLanguage},
};

}  // namespace

bool WQZApp::OnStartUp() {
    for (const StartUpStep& step : kStartUpSteps) {
        if (step.run(*this)) continue;
        FailStartUp(step.number);
        return false;
    }
    return true;
}

void WQZApp::FailStartUp(int reached) {
    QvoUtils::JournalStep("OnStartUp failed at step " + std::to_string(reached));
    if (m_initMutex) ReleaseInitialisationMutex();
    if (reached >= kEnginesStep) ShutdownDrawlibEngines();
    RequestFrameworkClose();
}

void WQZApp::ReleaseInitialisationMutex() {
    if (!m_initMutex) return;
    if (m_initMutex->IsHeld()) {
        m_initMutex->unlock();
        QvoUtils::JournalStep("InitMutex released");
    }
    delete m_initMutex;
    m_initMutex = nullptr;
}

void WQZApp::RequestFrameworkClose() {
    m_closeRequested = true;
    QvoUtils::JournalStep("RequestClose");
    IAppFramework* framework = IAppFramework::GetInstance();
    if (framework && framework->IsRunning()) framework->CloseApplication(0);
}

bool WQZApp::InitUserInterfaceLibraries() {
    ShowStatusText(kUiLibrariesStatus[0]);
    if (!CgiInitialize()) return false;
    if (!UI_Init()) {
        ReportError(5000, QvoString::FromUtf8(__FILE__), 2240);
        CgiShutdown();
        return false;
    }
    if (!PxaHlp_Hints::Init(L"DrwHintsMap.xml")) {
        UIMSG_FatalError(5000, 2249, GetAppTitle().c_str());
        CgiShutdown();
        return false;
    }
    bool registered = UIRegisterWindowClass(L"PXA60_Ruler", 8, 16, s_moduleInstance);
    if (!registered) {
        ReportError(5000, QvoString::FromUtf8(__FILE__), 2257);
        PxaHlp_Hints::Shutdown();
        CgiShutdown();
        return false;
    }
    if (!RegisterNumboxClass()) {
        ReportError(5000, QvoString::FromUtf8(__FILE__), 2265);
        PxaHlp_Hints::Shutdown();
        CgiShutdown();
        return false;
    }
    ShowStatusText(kUiLibrariesStatus[1]);
    return true;
}

bool WQZApp::InitDrawingEngines() {
    // Each failure is reported with its position and undoes the steps before it.
    auto fail = [this](int position) {
        ReportError(5000, QvoString::FromUtf8(__FILE__), position);
        return false;
    };
    ShowStatusText(kDrawingEnginesStatus);
    if (!UDIInitialize(1)) return fail(2318);
    m_bitmapEngine = BMBInit(DRAWGetBinResourceHandle());
    if (!m_bitmapEngine) {
        UDIShutdown();
        return fail(2327);
    }
    auto undoBitmap = [this] {
        BMBShutdown(m_bitmapEngine);
        m_bitmapEngine = nullptr;
        UDIShutdown();
    };
    if (!TMPStartupTmpFileMgr()) {
        undoBitmap();
        return fail(2335);
    }
    if (!FOMInitialize(1, 1)) {
        TMPShutdownTmpFileMgr();
        undoBitmap();
        return fail(2342);
    }
    if (!UFNStartupPSUserFnMan()) {
        FOMShutdown();
        TMPShutdownTmpFileMgr();
        undoBitmap();
        return fail(2349);
    }
    // TODO: the display record (GetRDISPLAY) once the display layer exists.
    if (!FOMUIInitialize(GetResourceLibraryHandle(), nullptr, nullptr)) {
        UFNShutdownPSUserFnMan();
        FOMShutdown();
        TMPShutdownTmpFileMgr();
        undoBitmap();
        return fail(2355);
    }
    PXADLGSetShowScalePenWithObject(1);
    // The fountain steps and constrain angle belong to the engine's application
    // preferences, not built yet: their defaults.
    PXADLGSetDefaultFountainSteps(256);
    PXADLGSetConstrainAngle(15.0);
    PXADLGSetDrawFlag(1);
    return true;
}

int WQZApp::RegisterSoundEvents() {
    if (!SoundsPreferenceOn()) return 1;
    CMNUIEnableSoundEvents(1);
    for (const SoundEvent& event : kSoundEvents) CMNUIRegisterSoundEvent(event.name, event.resource);
    return 1;
}

void WQZApp::RegisterOleTemplates() {
    m_docTemplateServer->ConnectTemplate(GetDocOleClsid(), new CDocTemplate2(L"native"), true);
    COleObjectFactory::RegisterAll();
    m_exchangeTemplateServer->ConnectTemplate(GetYwlOleClsid(), new CDocTemplate2(L"exchange"), true);
    const auto& startup = ApplicationInfo::AppStartup::GetInstance();
    bool firstServerFlag = startup.IsEmbeddingServer(), secondServerFlag = startup.IsAutomationServer();
    if (firstServerFlag) COleObjectFactory::RegisterAll();
    if (!firstServerFlag && !secondServerFlag) {  // neither flag: no factory stays registered
        m_docTemplateServer->Revoke();
        m_exchangeTemplateServer->Revoke();
    }
}
