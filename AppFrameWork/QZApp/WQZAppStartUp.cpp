// The application's initialisation: every engine and library in a fixed
// order, serialised between processes by the initialisation mutex.
#include "AppFrameWork/QZApp/WQZApp.h"

#include <new>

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
#include "ToolLibs/ModuleInit.h"
#include "ToolLibs/ToolCallbacks.h"
#include "UiLibs/UiLibs.h"
#include "Utilities/BackgroundTaskManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/InterProcessMutex.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "services/Components/ComponentManager.h"
#include "services/Presets/DrawPresetManager.h"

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

bool WQZApp::OnStartUp() {
    int reached = 0;
    if (StartUpSteps(reached)) return true;
    FailStartUp(reached);
    return false;
}

bool WQZApp::StartUpSteps(int& reached) {
    // 1. The resource library once more, the help utilities, the language.
    reached = 1;
    m_resourceLibrary = IGLB_UILanguage::GetInst().LoadResourceLibrary(L"QZCoreIntl.dll");
    if (m_resourceLibrary) {
        // Started without StartApp (embedded, tests): this load is the module's handle.
        if (!GetResourceLibraryHandle()) SetResourceLibraryHandle(m_resourceLibrary);
        Framework::Resources::AddLegacyComponent(L"QZCoreIntl", GetResourceLibraryHandle());
        // The core's own legacy texts (mail messages, template names) live in the same library.
        Framework::Resources::AddLegacyComponent(L"QZCore", GetResourceLibraryHandle());
    }
    UTLHelpInit();
    IGLB_UILanguage::GetInst().InitLanguage();

    // 2, 3. The module state's DLL flag; OLE.
    reached = 3;
    if (!AfxOleInit()) {
        QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(L"64b9c538-fe1b-4551-ac05-b299f46b5037"));
        return false;
    }

    reached = 4;
    if (!QVOUTLInitModule()) return false;

    // 5. The process's application interface and the default preferences.
    reached = 5;
    QvoComponent::SetAppInterface(this);
    PendingLayerCall("COSSettings::InitOSSettings");
    PendingLayerCall("WPrefsDoc::InitPrefs");
    PendingLayerCall("WPrefsView::InitPrefs");

    // 6-8. The heap needs no tuning here; the module instance; the rich-edit library
    // has no counterpart on this platform.
    reached = 7;
    s_moduleInstance = &s_moduleInstance;

    reached = 9;
    QvoUtils::BackgroundTaskManager::instance().Start();

    // 10. The sibling libraries, in their order.
    reached = 10;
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

    reached = 11;
    AfxOleSetUserCtrl(ApplicationInfo::AppStartup::GetInstance().IsUserControl());

    // 12. Without the resource library nothing can be shown: fail quietly.
    reached = 12;
    if (!m_resourceLibrary || !GetResourceLibraryHandle()) return false;
    if (InitGAPI(0) == 0) return false;
    GAPIInitialize(0);

    reached = 13;
    ::GetWorkspaceManager().RegisterApp(this);

    reached = 14;
    {
        void* object = nullptr;
        if (SUCCEEDED(coQZApplication::CreateInstance(nullptr, Iid(L"{7A41000B-5C3E-4A7B-8D21-6F0E93B4C2A7}"), &object)) && object) {
            SetAutomationApplication(static_cast<IUnknown*>(object));
            static_cast<IUnknown*>(object)->Release();  // the member holds its own reference
        }
    }

    // 15. The document engine; from here a failure shuts its engines down again.
    reached = kEnginesStep;
    if (!CDrawlibApp::OnStartUp()) return false;
    QvoAutomation::ClassFactory::GetInst().RegisterClassObjects();

    reached = 16;
    m_tbItemsMgr = new WTBItemsMgr(new WTBItemsInfo);

    reached = 17;
    WGridPickerCtrl::RegisterGridPicker();
    UNITInitialize();
    UNITCustomInitialize();

    reached = 18;
    if (INIInitCommonIniFile() == 0) return false;

    reached = 19;
    TQvoCtlInitData controls;
    controls.hasWorkspaceManager = true;
    QVOCTLInit(controls);

    reached = 20;
    AfxEnableControlContainer(nullptr);
    for (const wchar_t* control : {L"WCtrlContainerList", L"WCellComboBox", L"WCmnUISliderCtrl"})
        if (!UIWindowClassExists(control)) UIRegisterWindowClass(control, 0, 0, s_moduleInstance);

    reached = 21;
    m_startupFolder = SystemIO::Path::GetCurrentFolder();
    ShowStatusText(kStatusTexts[0]);

    reached = 22;
    PendingLayerCall("WDocPaletteData::GetInstance");
    RegisterAppEvents(true);

    // 23. Serialise start-up with the other processes of this version.
    reached = 23;
    m_initMutex = new (std::nothrow) QvoUtils::InterProcessMutex(QvoString(L"QZInitinstance") + QvoBoxInfo::GetFullVersionString());
    if (!m_initMutex) return false;
    // The failure point stands for another instance holding it past the wait.
    if (QvoUtils::FailurePoint("InitMutex") || !m_initMutex->wait_for(kInitMutexTimeoutMs)) return false;
    QvoUtils::JournalStep("InitMutex taken");
    // Writes killed part way leave their temporary files in our folders.
    for (const QvoString& folder : {SystemIO::UserFolders::Config(), SystemIO::UserFolders::Data()})
        SystemIO::File::RemoveLeftoverTemporaries(folder, true);

    reached = 24;
    ReadPreferences(this);
    // The tool-tips and node-size-preset settings belong to the engine's
    // application preferences, not built yet: tool tips stay on, the preset at its default.
    CMNUIEnableToolTips(true);
    SetFactorySettingsStart(false);

    reached = 25;
    ShowStatusText(kStatusTexts[1]);
    UTLInitDialogTrackingWithSize(s_moduleInstance, WPreferences::GetIniPathName().c_str(),
                                  WPreferences::GetIniTrackingSection().c_str());

    reached = 26;
    if (!InitUserInterfaceLibraries()) return false;

    reached = 27;
    PendingLayerCall("WritingTools language");  // TODO: MapWritingToolsLanguage and its fallbacks.

    reached = 28;
    if (!InitDrawingEngines()) return false;

    reached = 29;
    ShowStatusText(kStatusTexts[2]);
    RegisterSoundEvents();

    reached = 30;
    m_presetManager = CDrawPresetManager::Initialise();

    // 31. The font engine's failure is reported, not fatal.
    reached = 31;
    if (!PendingLayerCall("CallFontEngine")) {  // TODO: CallFontEngine with the main UI object.
        ReportError(3005, QvoString::FromUtf8(__FILE__), 952);
    }

    reached = 32;
    m_coreComponents = new (std::nothrow) CCoreComponentManager();
    if (!m_coreComponents || !m_coreComponents->LoadComponents()) return false;

    reached = 33;
    if (InitAddOns() == 0) return false;

    reached = 34;
    InitializeBaseToolCoreCallbacks();
    InitializeBezierFreehandToolCoreCallbacks();
    InitializeEYEDROPPERToolCoreCallbacks();
    InitializeFILLToolCoreCallbacks();
    InitializeNODEEDITToolCoreCallbacks();
    InitializePICKToolCoreCallbacks();
    m_dragDropHandler = CreateDragDropHandler();
    if (m_coreComponents && m_addonComponents && !m_componentInterfaces[0] && !m_componentInterfaces[1]) {
        IDrawCoreComponent* core = m_coreComponents->FindComponent(Iid(L"{A34A4035-C516-413E-8947-94F8D820E2A9}"));
        IDrawComponent* addon = m_addonComponents->FindComponent(Iid(L"{649C1B12-9B1E-11D5-B860-009027575A11}"));
        if (core) core->GetInterface(Iid(L"{649C1B12-9B1E-11D5-B860-009027575A11}"), &m_componentInterfaces[0]);
        if (addon) addon->GetInterface(Iid(L"{649C1B14-9B1E-11D5-B860-009027575A11}"), &m_componentInterfaces[1]);
        if (m_componentInterfaces[0] && m_componentInterfaces[1])
            static_cast<IComponentConnection*>(m_componentInterfaces[1])->Connect(m_componentInterfaces[0]);
    }

    reached = 35;
    std::vector<IDMap::Pair> idMap = CommandIdMap();
    IDMap::Set(idMap.data(), static_cast<int>(idMap.size()), 42999);

    reached = 36;
    PXAOLESetOleGuids(GetYwlOleClsid());

    reached = 37;
    if (AfxInitExtensionModule(s_extensionModule, GetModuleHandleW(nullptr)) && !s_extensionLibrary)
        s_extensionLibrary = new CDynLinkLibrary(s_extensionModule);

    // 38. The mutex is kept until the main frame shows.
    reached = 38;
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"InitInstance");

    reached = 39;
    QvoML::GetMLManager();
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
    if (!UIWindowClassExists(L"PXA60_Numbox") && !UIRegisterWindowClass(L"PXA60_Numbox", 16515, 0, s_moduleInstance)) {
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
