// The application object: one per process, created by the "AppDS" data
// source's factory when the framework first asks for "AppDS", reached
// everywhere through WQZApp::Get(). It is the document engine's application,
// the "AppDS" data source, the macro host and the owner of the
// per-application services. Most members forward to small parts it owns
// (AppDataSourceTable, AppDocuments, AppComponents, AppManagers,
// AppLazyServices, AppStatusServices, AppClock, RecentValueLists,
// MacroHostLinks).
#pragma once

#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/AppInterfaces.h"
#include "AppFrameWork/QZApp/MacroHostLinks.h"
#include "Framework/Events/AppEventListener.h"
#include "Framework/IFrameworkApp.h"
#include "CommonUtil/WorkspaceManagedApp.h"
#include "Binding/DataListener.h"
#include "Binding/DataSourceImpl.h"
#include "DocEngine/CDrawlibApp.h"
#include "Macro/VbaIntegration.h"
#include "PenTablet/PenTablet.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"
#include "Win32/Types.h"

class AppClock;
class AppCommandObjects;
class AppComponents;
class AppDataSourceTable;
class AppDocuments;
class AppLazyServices;
class AppManagers;
class AppStatusServices;
class CFRWFileList;
class IQZToolbarCommands;
class IQZStyleCommands;
class IQZDockerCommands;
class IQZCradletCommands;
class IQZRollOverCommands;
class IQZTextCommands;
class CComponentManager;
class CCoreComponentManager;
class COleTemplateServer2;
class ConstructStateFactory;
class DrawStateMachine;
class IDragDropHandler;
class IUnknown;
class IDrawStateMachine;
class IQZStatusManager;
class WClipboardManager;
class IDrawPresetManager;
class RecentValueLists;
class IConstraintManager;
class WVBAPluginCategory;
class WNodeHandle;
class IPrintAppInstance;
class WQZDoc;
class WorkspaceManager;
class WTBItemsMgr;
class WTimer;
class WQZView;
class WDrawStatBar;
class WXmlNode;
struct MSG;
struct PrintUiInstanceRecord;
namespace Graphics {
struct BitmapEngine;
}
namespace QvoUtils {
class InterProcessMutex;
class thread_pool;
}  // namespace QvoUtils
namespace QvoComponent {
class IExtensionManager;
}

// Asked first by WQZApp::PumpMessage about each message.
class IAppMessageFilter {
public:
    virtual ~IAppMessageFilter() = default;
    // True when the filter handled the message.
    virtual bool PreTranslateMessage(MSG& message) = 0;
};

class WQZApp : public CDrawlibApp,
               public PartialDataSource<CDrawlibApp>,
               public MacroRecorder::IRecorderFactory,
               public QvoFrmWk::IAnyToUnknown,
               public AppEventListener,
               public PxaVba::AppServices,
               public DataSourceListener<WQZApp>,
               public IWorkspaceManagedApp,
               public QvoClr::Palette::IClrPalette,
               public ImageAcquire::ITwainAppHandler,
               public PenTablet::IPenTabletAppHandler,
               public IFrameWnd,
               public Framework::IFrameworkApp {
public:
    // The data-binding registrar knows the application as "AppDS".
    static const wchar_t* GetRegisteredName() { return L"AppDS"; }

    // The process-wide slot holding the application (null when none).
    static WQZApp*& Instance();
    static WQZApp* Get();

    WQZApp();
    ~WQZApp() override;
    WQZApp(const WQZApp&) = delete;
    WQZApp& operator=(const WQZApp&) = delete;

    // ---- start-up ----
    // Brings every engine and library up under the initialisation mutex; on
    // failure undoes what it started and asks the framework to close (false).
    bool OnStartUp() override;
    bool InitUserInterfaceLibraries();
    bool InitDrawingEngines();
    int RegisterSoundEvents();
    void RegisterOleTemplates();

    // ---- run time and shutdown ----
    void OnFrameShow() override;
    void OnFrameHide() override;
    void OnPreShutDown() override;
    // Releases what start-up created; ShutDownResult() is the utilities' answer.
    void OnShutDown() override;
    int ShutDownResult() const noexcept { return m_shutDownResult; }
    // The main window is to close: the application's close query decides.
    bool OnQueryClose() override;
    // The input ended with documents open: a drag is cancelled and modified
    // documents are written to kept backup files, each named in a message;
    // kExitUnsavedChanges then, else 0.
    int OnInputEnded() override;
    static constexpr int kExitUnsavedChanges = 3;
    bool OnIdle(int idleCount);
    bool PumpMessage(MSG* message);
    int ExecuteDdeCommand(const QvoString& command);
    bool CreatePrintInstance();

    // The framework was asked to close (start-up failure or the "Exit" command).
    bool IsCloseRequested() const noexcept { return m_closeRequested; }
    // Asks the framework to close (it runs no loop, or the loop is ending).
    void RequestFrameworkClose();
    bool IsStarted() const noexcept { return m_started; }
    bool HoldsInitialisationMutex() const noexcept { return m_initMutex != nullptr; }

    // ---- macro host, add-ons and automation ----
    bool OnIdleMacroEvents();
    int InitAddOns();
    void StartAddOns();
    // 0x80004001 (not implemented) and nothing stored without an automation object.
    long GetApplicationObject(IUnknown** result);
    long FireAutomationEvent(long eventNumber, const std::vector<QvoUtils::Any>& arguments);
    CCoreComponentManager* GetCoreComponentManager() const noexcept;
    CComponentManager* GetAddonComponentManager() const noexcept;
    IMacroHostComponent* GetMacroHostComponent() const noexcept { return m_vbaHost.Component(); }
    // Set when the macro runtime's host starts, cleared when its links are released.
    void SetMacroHostComponent(IMacroHostComponent* component) noexcept { m_vbaHost.SetComponent(component); }
    // The automation Application object (null when none was created).
    IUnknown* GetAutomationApplication() const noexcept { return m_automationApp; }
    void SetAutomationApplication(IUnknown* application);

    // ---- services (created on first request, kept by the application) ----
    // The application's thread pool, created on first request.
    static std::shared_ptr<QvoUtils::thread_pool> GetThreadPool();
    // The pool as it is (null when never requested), released from the application.
    static std::shared_ptr<QvoUtils::thread_pool> TakeThreadPool();
    WTBItemsMgr* GetTBItemsMgr() const noexcept;
    IDrawPresetManager* GetPresetManager() const;
    // The managers of the start-up steps (tests make them without a start-up).
    AppManagers& GetManagers() const noexcept { return *m_managers; }
    // ---- clipboard manager ----
    // Created on first request (the first lazily created service).
    WClipboardManager* GetClipboardManager();
    // ---- end of clipboard manager ----
    // ---- the tool libraries' command objects ----
    // Made on the first request, the same object on every later one.
    IQZToolbarCommands* GetToolbarCommands();
    IQZStyleCommands* GetStyleCommands();
    IQZDockerCommands* GetDockerCommands();
    IQZCradletCommands* GetCradletCommands();
    IQZRollOverCommands* GetRollOverCommands();
    IQZTextCommands* GetTextCommands();
    // ---- constraint keys ----
    // The constraint manager, made on first use and refilled whenever the
    // preference that selects the constraint key has changed since the last call.
    IConstraintManager* GetConstraintManager();
    // ---- documents made from documents (WQZAppDuplicate.cpp) ----
    // A new document holding a copy of the source's drawing, or only of the
    // given objects (or, with `pages`, the given pages); null when none.
    WQZDoc* MakeDocumentCopy(WQZDoc& source, const std::vector<WNodeHandle>* only, bool pages);
    // The command category of the add-on plug-ins.
    WVBAPluginCategory* GetPluginCategory() const noexcept { return m_pluginCategory.get(); }
    // The extension manager service, once the add-ons were initialised.
    std::shared_ptr<QvoComponent::IExtensionManager> GetExtensionManager() const;
    // Registers the constraint of the key the preference selects.
    void RegisterConstraints();
    bool ShowOptionsPage(int page, int argument);
    void RegisterAppEvents(bool on);
    void DisableSelectionChangeEvent();
    void EnableSelectionChangeEvent(bool notify);
    bool AnyPendingDisableEvents(bool* out) const;
    bool FormatValueFlagList(wchar_t* buffer, size_t capacity) const;
    bool ParseValueFlagList(const wchar_t* text);
    const std::vector<std::pair<double, bool>>& GetValueFlagList() const noexcept { return m_valueFlags; }
    // The value-flag list in its text form ("%.2f" values and TRUE or FALSE, joined by ':').
    QvoString ValueFlagListText() const;
    // The value-flag list is the dynamic-guide angle list: read once from the
    // preference store, and written back whole on every change.
    const std::vector<std::pair<double, bool>>& GetDynamicGuideAngles();
    void SetDynamicGuideAngles(const std::vector<std::pair<double, bool>>& angles);
    bool HasAttribute(const GUID& id) const;
    bool GetAttribute(const GUID& id, QvoUtils::Any& value);
    bool SetAttribute(const GUID& id, const QvoUtils::Any& value);
    bool RemoveAttribute(const GUID& id);
    bool CreateServiceObject(const GUID& iid, QvoUtils::Any& holder);
    bool CanCreateServiceObject(const GUID& iid) const;
    void GetCompatibleObjectClsids(std::vector<GUID>& list) const;
    // The main window of the framework, or null outside the run.
    HWND GetMainWindow() const;
    // The process-wide workspace manager.
    WorkspaceManager& GetWorkspaceManager() const;
    // The resource string the legacy number of "QZCoreIntl" stands for.
    QvoString& GetLegacyString(QvoString& out, int legacyId) const;
    // The document and views a data context serves; the active ones without a context.
    CDrawlibDoc* GetDocumentOfContext(IDataContext* context) const;
    CDrawlibView* GetViewOfContext(IDataContext* context) const;
    CDrawlibView* GetActiveViewOfContext(IDataContext* context) const;
    static void* GetTextEditor();
    static void SetTextEditor(void* editor);
    static void* GetPendingTextUndo();
    static void SetPendingTextUndo(void* record);
    // Registers a state factory in the process-wide registry.
    void RegisterStateFactory(const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory);
    // Writes the application preferences back (before the Options dialog opens).
    void WriteApplicationPreferences();
    // The active document is an embedded item edited in place.
    bool IsActiveDocumentInPlaceActive() const;

    // ---- interface lookup and small operations ----
    // Bases of the interface map first, then the document engine's answer.
    bool FindInterfaceByIID(const GUID& iid, void** result);
    void* FindInterfaceByIID(const GUID& iid) override;
    void SetStoredString(const QvoString& text) { m_storedString = text; }
    QvoString GetStoredString() const { return m_storedString; }
    void SetStoredValue(int index, long long value);
    long long GetStoredValue(int index) const;
    bool HasMessageFilter() const noexcept { return m_messageFilter != nullptr; }
    void SetMessageFilter(IAppMessageFilter* filter) noexcept { m_messageFilter = filter; }
    // The input-enabling operation: false raises the disable counter, true lowers it.
    void EnableInput(bool enable);
    bool IsInputEnabled() const noexcept { return m_disableCounter == 0; }
    long MacroIntegrationFirst();
    long MacroIntegrationSecond();
    long MacroIntegrationThird();
    void InitDataListeners();
    // Releases the macro host's links; a second call finds nothing to release.
    void ReleaseApcHostLinks();

    // The state machine of the active view (views set it as they activate).
    // The active view's machine is kept once, by the tool base.
    void SetActiveDrawStateMachine(IDrawStateMachine* machine) noexcept;
    IDrawStateMachine* GetActiveDrawStateMachine() const noexcept;

    // ---- members other parts read ----
    WTimer& GetApplicationTimer() noexcept;
    Graphics::BitmapEngine* GetBitmapEngineHandle() const noexcept { return m_bitmapEngine; }
    const QvoString& GetStartupFolder() const noexcept { return m_startupFolder; }
    void SetKeepBackupFiles(bool keep) noexcept { m_keepBackup[0] = m_keepBackup[1] = keep; }
    // Set by the end of work: backups run in the foreground and outlive the run.
    bool IsKeepingBackupFiles() const noexcept { return m_keepBackup[1]; }
    unsigned long GetMainThreadId() const noexcept { return m_mainThreadId; }
    COleTemplateServer2& GetDocTemplateServer() noexcept { return *m_docTemplateServer; }
    COleTemplateServer2& GetExchangeTemplateServer() noexcept { return *m_exchangeTemplateServer; }
    CFRWFileList* GetFileList(int index) const;

    // ---- what text layout and drawing ask (WQZAppTextCallbacks.cpp) ----
    // Visible unless the document, not printing, has an active view with a
    // window whose visible area misses the rectangle.
    bool TextIsRectVisible(TextRectVisibleParams* params) override;
    // While printing the rectangle is painted white; otherwise, asked to,
    // it is blitted from the active view's valid image. True when painted
    // or when the view's image is valid.
    bool TextEraseBackground(TextEraseBackgroundParams* params) override;
    // A port of kind 9 with the text's own state, or of kind 1 with the
    // shared default state, drawing in mode 3.
    bool TextCreatePort(TextCreatePortParams* params) override;
    // The URL's index in the document's table; the URL also becomes the
    // most recent of the internet toolbar's links. False for an empty URL.
    bool TextGetUrlIndex(TextUrlIndexParams* params) override;

    // ---- the "AppDS" data source ----
    void InitEventMap() override;
    // After the queued post-construction steps: the document engine's own.
    void PostConstruct() override;

    // IFrameWnd
    void* GetMenuBarModeObject() override;
    QvoString GetPropertyBarGuid() const override;
    void* GetStatusBar() override;
    // The status bar at the foot of the main frame, made on first use; null
    // without a main frame.
    WDrawStatBar* GetDrawStatusBar();
    IQZStatusManager* GetStatusManager() noexcept;
    void SaveUserInterfaceState() override;
    // IClrPalette
    std::vector<bool> GetUnusedColorMask(const void* palette, const std::vector<unsigned>& colours) override;
    // ITwainAppHandler
    void EditAcquiredImage(void* image) override;
    unsigned long long GetFreeVMDiskBytes() override;
    void PassToActiveDocument(long value) override;
    // IPenTabletAppHandler
    PenTablet::IPenTabletHandler** GetPenTabletHandlerSlot() override { return &m_penTabletHandler; }
    bool PenTabletHandlerFirst();
    // IRecorderFactory
    void* CreateTranslator() override { return nullptr; }
    // IAnyToUnknown
    bool CanConvert(const GUID&) const override { return false; }
    void* Convert(const GUID&, void*) override { return nullptr; }

    // ---- documents, start-up arguments, error reports ----
    // Start-up arguments and the initial action (handler of "OpenWelcomeScreen").
    void OnOpenWelcomeScreen();
    // Opens, or turns into new documents, the command line's file arguments.
    void RunStartupFileArguments(const std::vector<QvoString>& fileArguments);
    // Performs an initial action; `welcomeText` goes to the welcome screen.
    void RunInitialAction(int action, const QvoString& welcomeText, const std::vector<QvoString>& recentFiles);
    void NewDocumentFromComponentSource(const QvoString& second, const QvoString& first, const QvoString& profileGuid);
    void NewDocumentWithWatermark(const QvoString& second, const QvoString& first, const QvoString& profileGuid);
    virtual void NewDocumentFromFile(const QvoString& path, bool withContents);

    // Document creation and opening (the documents part, AppDocuments). Each
    // runs with all application events disabled and deep freeze on, both
    // undone on every way out.
    WQZDoc* CreateDocumentObject();
    WQZDoc* CreateDocument(const QvoString& path, const QvoString& viewGuid, bool quiet);
    WQZDoc* CreateBlankDocument();
    WQZDoc* CreateNewDocument(bool record, bool dialog, const QvoString& viewGuid, const QvoString& templatePath);
    void NewDocumentFromDialog(const QvoString& viewGuid, const QvoString& templatePath);
    void OnFileNew();
    void OnNewFromTemplate();
    void OnFileOpen();
    WQZDoc* OpenDocumentFile(const QvoString& path, int fileTypeIndex = 0,
                             const struct ColorConversionOptions* options = nullptr, const QvoString& viewGuid = QvoString(),
                             bool quiet = false);
    WQZDoc* OpenFileAsNewDocument(const QvoString& path, const QvoString& title, const struct ColorConversionOptions* options);
    bool OpenFileDirect(const QvoString& path, int openFlag, bool quiet);
    bool SaveAllModified();
    WQZDoc* FindOrActivateOpenDocument(const QvoString& path);
    void OnDocumentViewDeactivate();
    void NotifyDocumentStateProperties(DrawStateMachine* stateMachine);
    void OnDocumentNodeChanged(WQZDoc* document, class WNodeHandle node);
    const QvoString& GetSavedTool() const noexcept;

    // Close query.
    bool QueryCloseApplication(bool saveOnly);
    bool QueryClose(int reason);

    // Error reports, node events, deep freeze, dockers and workspaces.
    virtual void ReportError(int code, const QvoString& sourcePosition, int positionNumber);
    virtual void ReportErrorWithFlag(int code, const QvoString& sourcePosition, int positionNumber);
    virtual void NodeMoved(std::uint64_t node);
    virtual void NodeChanged(std::uint64_t node, std::uint64_t change, bool flag);
    virtual void SetDeepFreeze(bool on);
    virtual bool RefreshLensDocker();
    // Each document's anchor manager: the links code's own.
    std::unique_ptr<IntAncPropMgr> CreateIntAncPropMgr(CDrawlibDoc* document) override;
    // The framework looks names up in the active view's document first.
    void SetActiveView(CDrawlibView* view) override;
    virtual void RefreshLensDockerWithoutEvent();
    virtual void SetMessageAllowed(bool allowed, bool refresh);
    // Sent or posted to the docker's window while messages are allowed and
    // no optimised macro runs; 0 otherwise.
    virtual long SendMessageToDocker(unsigned message, std::uint64_t wParam, std::int64_t lParam,
                                     const QvoString& dockerGuid);
    virtual long PostMessageToDocker(unsigned message, std::uint64_t wParam, std::int64_t lParam,
                                     const QvoString& dockerGuid);
    virtual void SetNumericBoxRepeatInterval(void* dialog, int item, unsigned interval);
    // The interval a numeric box repeats at for a requested interval.
    static unsigned ResolveRepeatInterval(unsigned interval, unsigned preferenceInterval);
    bool IsMessageAllowed() const noexcept { return m_messageAllowed; }
    virtual void RefreshCommands(bool release, const int* identifiers, int count);
    virtual void GetFixedCommandList(std::vector<int>& identifiers) const;
    void LockUserInterface() noexcept { ++m_uiLockCount; }
    bool IsUserInterfaceUnlocked() const noexcept { return m_uiLockCount == 0; }
    // True when memory is sufficient; warns once per shortage.
    virtual bool CheckLowMemory();
    bool CheckLowMemory(std::uint64_t availableBytes);
    virtual bool GetWorkspacePreferencesFile(QvoString& path);
    bool IsWorkspaceBusy() const noexcept { return m_workspaceBusy; }
    // True while the start uses factory settings (until the preferences are read).
    virtual bool GetFactoryFlag() const;

    // Application identity.
    // The automation application's strong external connections (module-wide);
    // each answers the new count.
    virtual long AddExternalConnection();
    virtual long ReleaseExternalConnection();
    static long GetExternalConnectionCount();
    // The document engine's active window, else the framework's main frame.
    virtual HWND GetActiveWnd() const;
    virtual QvoString GetProductTitleText() { return GetAppTitle(); }
    // The product text the "AppDS" property "AppTitle" shows.
    QvoString GetAppTitle();
    // Fills the about information and shows the framework's About box.
    virtual void ShowAboutBox();
    virtual QvoString GetProductNameText() const;
    // Kind 0 gives resource kind 1, kind 1 resource kind 2, both with the
    // process's main module; other kinds answer false and leave the outputs.
    virtual bool QueryModuleResource(int kind, HMODULE& module, int& resourceKind) const;
    // The product registry path with "\Application Preferences", built on demand.
    virtual QvoString GetPreferencesKey() const;
    // The resource library loaded by StartApp ("QZCoreIntl.dll").
    virtual HMODULE GetResourceLibrary() const;
    virtual HMODULE GetResourceLibraryInstance() const { return GetResourceLibrary(); }
    // The drag-and-drop handler made at start-up.
    virtual IDragDropHandler* GetDragDropHandler() const;
    // The two component interfaces connected at start-up (core, add-on); null before.
    virtual void* GetCoreComponentInterface() const;
    virtual void* GetAddonComponentInterface() const;
    virtual WQZDoc* GetEditableActiveDocument();
    // Workspace-managed part.
    void BeforeSavingWorkspace(bool a, bool saving) override;
    void WorkspaceChanged(bool a, bool b) override;
    bool MayChangeWorkspace() override;
    void InteractionModeChanged() override;
    // Writes the preferences, then saves the workspace in use.
    bool SaveWorkspace();

private:
    bool m_messageAllowed = true;
    int m_uiLockCount = 0;
    bool m_workspaceBusy = false;
public:
    // ---- end of documents, start-up arguments, error reports ----

private:
    // Start-up steps that own their failure handling.
    friend struct WQZAppStartUpSteps;
    void FailStartUp(int reached);
    void ReleaseInitialisationMutex();
    void ShowStatusText(const wchar_t* resourceId);
    void ShutDownThreadPool();

    // Registered by the event map beside the "AppDS" table's handlers.
    void OnAppStartupFinished();

    // The "AppDS" properties, commands and their event handlers; declared
    // first, so it outlives every other member that may still send events.
    std::unique_ptr<AppDataSourceTable> m_dataSourceTable;
    // In declaration order of the application's members.
    IUnknown* m_automationApp = nullptr;
    std::unique_ptr<WVBAPluginCategory> m_pluginCategory;
    MacroHostLinks m_vbaHost;
    // The core and add-on component managers and their interfaces.
    std::unique_ptr<AppComponents> m_components;
    // Document creation and opening.
    std::unique_ptr<AppDocuments> m_documents;
    bool m_started = false;
    std::unique_ptr<RecentValueLists> m_fileLists;
    std::vector<std::vector<unsigned char>>* m_fixedSizeElements = nullptr;
    // The services made on their first request.
    std::unique_ptr<AppLazyServices> m_services;
    // The command objects handed to the tool libraries.
    std::unique_ptr<AppCommandObjects> m_commandObjects;
    // The property-bar items manager, the preset manager and the drag-and-drop handler.
    std::unique_ptr<AppManagers> m_managers;
    std::unique_ptr<PenTablet::IPenTablet> m_penTablet;
    PenTablet::IPenTabletHandler* m_penTabletHandler = nullptr;
    QvoString m_storedString;
    long long m_storedValues[4] = {};
    Graphics::BitmapEngine* m_bitmapEngine = nullptr;
    IAppMessageFilter* m_messageFilter = nullptr;
    int m_disableCounter = 0;
    std::unique_ptr<IConstraintManager> m_constraintManager;
    bool m_constraintKeySeen = true;  // the preference when the manager was last filled
    QvoString m_startupFolder;
    bool m_keepBackup[2] = {};
    unsigned long m_mainThreadId = 0;
    QvoUtils::InterProcessMutex* m_initMutex = nullptr;
    bool m_sessionNotification = false;
    QZStylesApp m_stylesApp;
    // The timer behind the automatic backup.
    std::unique_ptr<AppClock> m_clock;
    std::unique_ptr<COleTemplateServer2> m_docTemplateServer;
    std::unique_ptr<COleTemplateServer2> m_exchangeTemplateServer;

    std::shared_ptr<IPrintAppInstance> m_printInstance;
    PrintUiInstanceRecord* m_printUiInstance = nullptr;
    std::vector<std::pair<double, bool>> m_valueFlags;
    bool m_dynamicGuideAnglesRead = false;
    // The status manager, the state machines' services and the status bar.
    std::unique_ptr<AppStatusServices> m_status;
    bool m_closeRequested = false;
    int m_shutDownResult = 0;
    HMODULE m_resourceLibrary = nullptr;

    // ---- symbol libraries ----
public:
    // The symbol manager's file request: asks for the "*.hvq" file to import
    // or export (see ImportExportSymbolLibrary).
    bool SymbolLibraryFileRequest(HWND owner, bool import, QvoString& path);

    // ---- selection-box extension and selection-display listener
    // (AppFunctionalCore/PickDisplay/SelectionDisplayHooks.h) ----
public:
    // Told of selection-box changes and asked to draw its vectors; made on first use.
    class ISelectionBoxExtension& GetSelectionBoxExtension();
    // Told when a view shows or hides its selection; made on first use.
    class ISelectionDisplayListener& GetSelectionDisplayListener();

    // ---- the application cursor (AppFrameWork/ViewTools: the cross hair) ----
public:
    // The name of the application's cursor; the cross hair empties it while shown.
    const QvoString& GetCursorName() const noexcept { return m_cursorName; }
    void SetCursorName(const QvoString& name) { m_cursorName = name; }

private:
    QvoString m_cursorName;
};
