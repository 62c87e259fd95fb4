// After initialisation: the frame shown, the main loop's hooks, and the
// shutdown that releases what start-up created.
#include "AppFrameWork/QZApp/WQZApp.h"

#include <unistd.h>
#include <string>

#include "AppFrameWork/ImageView/ImageViewWindow.h"
#include "AppFrameWork/OpenImport/DdeCommands.h"
#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Framework/IAppFramework.h"
#include "AutomationBase/ClassFactory.h"
#include "CommonUtil/DelayInitRegistrar.h"
#include "CommonUtil/UILanguage.h"
#include "Config/AppStartup.h"
#include "Config/Folders.h"
#include "Component/AppInterface.h"
#include "MFC/ModuleState.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/Preferences/WPreferences.h"
#include "Graphics/GraphicsEngines.h"
#include "Help/HelpUtils.h"
#include "Messaging/InProductMessaging.h"
#include "Ole/OleSupport.h"
#include "Print/PrintInstance.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolLibs/Managers.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "ToolLibs/ModuleInit.h"
#include "ToolLibs/ToolCallbacks.h"
#include "UiLibs/KeyContext.h"
#include "UiLibs/UiLibs.h"
#include "Utilities/BackgroundTaskManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/ThreadPool.h"
#include "macros/CVBAPluginManager.h"
#include "AppFrameWork/QZApp/AppComponents.h"
#include "AppFrameWork/QZApp/AppLazyServices.h"
#include "AppFrameWork/QZApp/AppManagers.h"
#include "services/SendTo/SendToMenu.h"
#include "Win32/Windows.h"
#include "writingtools/WritingToolsSession.h"

// Kept by the initialisation for the process.
AFX_EXTENSION_MODULE& QZAppExtensionModule();

namespace {

bool PendingLayerCall(const char* name) {
    QvoUtils::JournalStep(name);
    return !QvoUtils::FailurePoint(name);
}

// Reported when printing cannot be brought up (the start-up errors' code).
constexpr int kPrintInstanceError = 5000;
constexpr unsigned kWmActivate = 6;
constexpr unsigned kWmSysKeyDown = 260;
// Messages never offered to the macro host: activation, focus, application
// and mouse activation, menu selection, entering and leaving the menu loop.
constexpr unsigned kNotForMacroHost[] = {6, 7, 8, 28, 33, 287, 529, 530};

const GUID kBezierStateId = GuidFromString(L"{9462A0C7-BD9C-4972-869E-7A13352DC9CD}").value_or(GUID{});

bool IsForMacroHost(unsigned message) {
    for (unsigned excluded : kNotForMacroHost)
        if (excluded == message) return false;
    return true;
}

bool s_helpStarted = false;
int s_ripImageViewClasses = 0;

}  // namespace

bool WQZApp::CreatePrintInstance() {
    std::shared_ptr<IPrintAppInstance> instance = PRNCreateAppInstance(this);
    if (!instance) return false;
    PrintUiInstance ui = PRNCreateUiAppInstance(instance.get());
    if (!ui) return false;
    m_printInstance = instance;
    m_printUiInstance = ui;
    m_printInstance->SetMainWindow(GetMainWindow());
    m_printInstance->SetDrawPageCallback(reinterpret_cast<void*>(&DUDI_PrnDrawPageEx));
    m_printInstance->SetFlag(1);
    HMODULE module = nullptr;
    int resourceKind = 0;
    QueryModuleResource(0, module, resourceKind);
    m_printInstance->SetModuleResource(module, std::to_wstring(resourceKind).c_str());
    m_printInstance->SetEngineCallbacks(GetCGECallbackFunctions());
    PRNSetUiAboutCallback(m_printUiInstance, reinterpret_cast<void*>(&DUDI_HelpAbout));
    return true;
}

void WQZApp::OnFrameShow() {
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND mainFrame = framework ? framework->GetMainFrameWindow() : nullptr;
    m_penTablet = PenTablet::CreatePenTablet(mainFrame, GetAppTitle());

    if (!CreatePrintInstance()) {
        // Without printing the start-up stops here; the mutex must not keep
        // the other instances waiting, and the failure must be seen.
        ReleaseInitialisationMutex();
        ReportError(kPrintInstanceError, QvoString::FromUtf8(__FILE__), __LINE__);
        return;
    }

    m_started = true;
    // TODO: the raster resolution of the active document's preferences (GetDocPrefs).
    UDISetRasterDPI(kScreenDpi);

    RegisterDrawStateFactories(*this);

    const wchar_t* status = L"7eb68adc-76f3-4994-aa6f-45d86d468028";
    ShowStatusText(status);
    PXAOleInitialize();
    SetStoredString(L"IDC_ARROW");

    if (!s_helpStarted) {
        s_helpStarted = true;
        // TODO: the start-up service's two help settings and the online-help setting.
        HelpUtils::Startup(INIGetHelpFileDir(), INIGetHelpFileAppDir(), 0, 0, false);
    }
    ShowStatusText(status);

    // From here another instance may initialise.
    ReleaseInitialisationMutex();

    const auto& startup = ApplicationInfo::AppStartup::GetInstance();
    bool userControlled = startup.IsUserControl(), automationStart = startup.IsAutomationStart();
    bool commandLineHasFiles = !startup.GetFileList().empty();
    if (userControlled) {
        PendingLayerCall("ValidateMonitorProfileUse");
        if (!automationStart || commandLineHasFiles)
            IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(QvoString(L"OpenWelcomeScreen"));
    }
    if (automationStart) AfxOleSetUserCtrl(FALSE);

    CIUIDlgManagerBase::StartupLib();
    // TODO: the display record's grey and white colours (GetRDISPLAY).

    if (s_ripImageViewClasses++ == 0) RegisterImageViewClass();

    COleObjectFactory::RegisterAll();
    FOMSerialization::SetColorContext(ColorSystem::ColorContext::GetApplicationDefaultColorContext());

    if (userControlled && mainFrame) Messaging::NotifyApplicationState(2, 1, mainFrame);

    IAppEventBroadcaster::GetInstance().NotifyListeners(L"StartupDynamicCommands");

    m_sessionNotification = mainFrame && WTSRegisterSessionNotification(mainFrame, NOTIFY_FOR_THIS_SESSION) != FALSE;

    IAppEventBroadcaster::GetInstance().NotifyListeners(L"AppStarted");
    CDrawlibApp::OnFrameShow();
}

void WQZApp::OnFrameHide() {
    if (m_sessionNotification) {
        WTSUnRegisterSessionNotification(GetMainWindow());
        m_sessionNotification = false;
    }
    CDrawlibApp::OnFrameHide();
    PxaVba::IVbaIntegration& vba = PxaVba::IVbaIntegration::GetInstance();
    if (vba.IsActive()) {
        QvoUtils::JournalStep("MacroHost 19");
        vba.OnFrameHideFirst();
        vba.OnFrameHideSecond();
    }
}

void WQZApp::OnPreShutDown() {
    if (GetExtensionManager()) QvoUtils::JournalStep("ExtensionManager::PreShutdown");
    IPasmSystem::GetPasmSystem().Shutdown();
    CDrawlibApp::OnPreShutDown();
}

void WQZApp::ShutDownThreadPool() {
    std::shared_ptr<QvoUtils::thread_pool> pool = TakeThreadPool();
    if (!pool) return;
    pool->request_stop();
    for (size_t i = 0; i < pool->size(); ++i) {
        QvoUtils::thread_pool::worker& worker = pool->at(i);
        // A worker may need the user-interface thread to finish: serve it between waits.
        while (!worker.wait_finished(100)) {
            IAppFramework* framework = IAppFramework::GetInstance();
            if (framework && framework->IsRunning()) framework->ProcessPendingMessages();
            QvoUtils::BackgroundTaskManager::instance().DeliverCompleted();
        }
        if (worker.joinable()) worker.join();
    }
    pool->clear();
}

void WQZApp::OnShutDown() {
    // 1. The thread pool's workers.
    ShutDownThreadPool();

    // 2. The extension manager.
    m_components->ReleaseExtensionManager();

    // 3.
    CDrawlibApp::DeleteGarbageDataContexts();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ShutdownDynamicCommands");
    ClearStateFactories();

    // 4. The dialog manager and the tools, unless the PASM system went down already.
    IPasmSystem& pasm = IPasmSystem::GetPasmSystem();
    if (!pasm.IsShutDown()) {
        CIUIDlgManagerBase::ShutdownLib();
        ShutdownBaseToolCoreCallbacks();
        ShutdownBezierFreehandToolCoreCallbacks();
        ShutdownEYEDROPPERToolCoreCallbacks();
        ShutdownFILLToolCoreCallbacks();
        ShutdownNODEEDITToolCoreCallbacks();
        ShutdownPICKToolCoreCallbacks();
    }

    // 5.
    CgiShutdown();
    pasm.Shutdown(1);
    QvoUtils::BackgroundTaskManager::instance().Stop();

    // 6. What only a completed start-up brought up.
    if (m_started) {
        PxaOpenCL::OpenCLCleanUpAll();
        m_components->Unload();
        if (m_printUiInstance) PRNDestroyUiAppInstance(m_printUiInstance);
        m_printUiInstance = nullptr;
        m_printInstance.reset();
        PxaHlp_Hints::Shutdown();
        UDIShutdown();
        UFNShutdownPSUserFnMan();
        FOMUIShutdown();
        FreeTaskMemoryList();
        TMPShutdownTmpFileMgr();
        HelpUtils::Shutdown();
        CPaperTypeMgr::Shutdown();
        UTLUninitialize();
        DelayInitRegistrar::GetInst().Close(false);
        if (!m_startupFolder.IsEmpty() && ::chdir(m_startupFolder.ToUtf8().c_str()) != 0) QvoUtils::JournalStep("chdir failed");
        m_penTablet.reset();
        if (!m_keepBackup[0]) AutoBackupTask::CleanUpRecoveryFiles();
        IGLB_UILanguage::GetInst().Shutdown();
        TXTFLTMShutDownFilterManager();
    } else {
        UTLUninitialize();
    }

    // 7. Units and writing tools.
    UNITCustomUnInitialize();
    WritingToolsSession::Instance().Shutdown();

    // 8.
    if (m_bitmapEngine) BMBShutdown(m_bitmapEngine);
    m_bitmapEngine = nullptr;
    UI_Shutdown();
    EnableFlatLook(0, -1);

    // 9.
    m_services->ReleaseServiceObjects();
    m_managers->ShutDown();

    // 10.
    QvoAutomation::ClassFactory::GetInst().RevokeClassObjects();
    CVBAPluginManager::GetInstance().DetachAll();

    // 11.
    CDrawlibApp::OnShutDown();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ExitInstance");
    RegisterAppEvents(false);

    // 12.
    UTLShutdownDialogTracking(nullptr, WPreferences::GetIniPathName().c_str(), WPreferences::GetIniTrackingSection().c_str());
    QvoComponent::SetAppInterface(nullptr);

    // 13.
    if (CDrawPluginHost::GetInstance().ArePluginsLoaded()) CDrawPluginHost::GetInstance().Shutdown(false);

    // 14.
    DWrite_Shutdown();
    AfxTermExtensionModule(QZAppExtensionModule(), FALSE);
    m_shutDownResult = QVOUTLShutdownModule();
}

bool WQZApp::OnIdle(int idleCount) {
    QvoUtils::BackgroundTaskManager::instance().DeliverCompleted();
    if (OnIdleMacroEvents()) return true;

    // TODO: the two blocking states of the active document's interface.
    // TODO: each view's image manager idle work and RedrawSpellAssistMarkup.

    IAppEventBroadcaster::GetInstance().DispatchPendingEvents();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"AppIdle");

    // TODO: the additional view images and the page-extent check of the active document.

    if (idleCount == 1) OLEClientCleanupObjectsList(GetActiveDocument());
    return false;
}

bool WQZApp::PumpMessage(MSG* message) {
    if (!message) return false;
    if (m_messageFilter && m_messageFilter->PreTranslateMessage(*message)) return true;

    IDrawStateMachine* machine = GetActiveDrawStateMachine();
    if (machine && message->message == kWmSysKeyDown) {
        IDrawState* state = machine->GetState(0);
        GUID id{};
        if (state) state->GetStateId(id);
        if (state && id == kBezierStateId && (KeyContext::IsKeyDown(L'C') || KeyContext::IsKeyDown(L'S')))
            return true;
    }

    bool forMacroHost = IsForMacroHost(message->message);
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND mainFrame = framework ? framework->GetMainFrameWindow() : nullptr;
    if (message->message == kWmActivate && message->hwnd == mainFrame && (message->wParam & 0xFFFF) != 0) {
        m_vbaHost.OnFrameActivated();
    }
    if (forMacroHost && m_vbaHost.PreTranslateMessage(*message)) return true;
    if (m_vbaHost.IsActive()) return false;

    TranslateMessage(message);
    if (IsWindowUnicode(message->hwnd))
        DispatchMessageW(message);
    else
        DispatchMessageA(message);
    return true;
}

int WQZApp::ExecuteDdeCommand(const QvoString& command) {
    AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    return ExecuteDdeCommandText(command);
}
