// What the application publishes as the data source "AppDS": its properties
// and commands, the application events that refresh their states, and the
// few states it keeps of its own (text frames shown, the asset dockers open).
// Owned by the application, which is the data source the table belongs to.
#pragma once

#include "Strings/QvoString.h"

class AppEventListener;
class IDataSource;
class WQZApp;
class WQZDoc;
class WXmlNode;
template <typename Interface>
class IReflectableImpl;

class AppDataSourceTable {
public:
    explicit AppDataSourceTable(WQZApp& app) noexcept : m_app(app) {}
    AppDataSourceTable(const AppDataSourceTable&) = delete;
    AppDataSourceTable& operator=(const AppDataSourceTable&) = delete;

    // Fills the application's reflection table (once the whole application exists).
    void Register(IReflectableImpl<IDataSource>& table);
    // Lists the events it handles in the application's event map.
    void RegisterEvents(AppEventListener& listener);
    // Watches the view commands' page-sorter toggle, once.
    void RegisterDataListeners();

private:
    void NotifyDocumentProperties();

    // Event handlers.
    void OnGoToOptionsCustomizeCommandPage();
    void OnGoToOptionsCustomizeToolbarPage(QvoString item);
    void OnGoToOptionsCustomizeColorPage();
    void OnActiveViewChange();
    void OnNewDocument();
    void OnCloseDocument();
    void OnTransactionPreDo();
    void OnSelectionChange();
    void OnPageSorterViewStateChanged();
    void OnAppShuttingDown();
    void OnAppStarted();
    void OnGPUAcceleratedUpsamplingChanged();
    void OnStartupDynamicCommands();
    void OnShutdownDynamicCommands();
    void OnOpenRecentFileEvent(QvoString path);
    void OnHelpEvent(unsigned helpId, QvoString topic);
    void OnFontChange(QvoString fontName);
    void OnEndSession(bool ending);
    void OnTogglePageSorterView();

    // Properties.
    bool IsDuplicateDocEnabled();
    bool IsDocumentFromSelectionEnabled();
    bool CanAddAllDocumentColors();
    bool CanAddAllSelectedObjectsColors();
    bool GetShowTextFrames();
    void SetShowTextFrames(bool on);
    bool IsFindEnabled();
    bool IsFindSimilarObjEnabled();
    bool IsReplaceEnabled();
    bool IsSaveAllEnabled();
    static bool IsSavedBySaveAll(WQZDoc* document);
    bool IsNewEnabled();
    bool IsOpenEnabled();
    bool IsInFullScreenPreview();
    bool IsInPageSorterView();
    bool IsDocumentAvailable();
    bool IsInplaceActive();
    bool GetAssetMgrDockWnd();
    void SetAssetMgrDockWnd(bool open);
    bool GetAssetMgrTrayDockWnd();
    void SetAssetMgrTrayDockWnd(bool open);
    unsigned GetSendTo();
    void SetSendTo(const unsigned& index);
    WXmlNode GetSendToListContent();
    bool IsSendToEnabled();
    bool IsWindowNewEnabled();
    bool IsRecentFilesListEnabled();
    QvoString GetAppTitle();

    // Commands.
    void OnDuplicateDoc();
    void OnDocumentFromSelection();
    void OnMorePalettes();
    void AddAllDocumentColors();
    void AddAllSelectedObjectsColors();
    void OnPaletteEditor();
    void OnHelpTechSupp();
    void OnOpenPalette();
    void OnHelpOffice();
    void OnSaveSettingsAsDefaults();
    void OnUnifiedColorManagementDialog();
    void OnGravitySettings();
    void OnGoToOptionsGeneralPage();
    void OnGoToOptionsDisplayPage();
    void OnGoToOptionsAdvancePage();
    void OnGoToOptionsGuidelinePage();
    void OnGoToOptionsPresetPage();
    void OnFocusToPropertyBar();
    void OnRenameObjectInObjectManager();
    void OnCloseAllWindows();
    void OnSaveAll();
    void OnToolsPropSheet();
    // Closes the main window, unless a document's task is running.
    void OnExit();
    void CloseMainWindow();
    void OnWindowNew();
    void OnAbout();
    void OnPerpendicularGuide();
    void OnTangentGuide();
    void OpenOptionsWithUndoHistory(int page);
    void OnTessalineOptions();
    void OnCustomizationOptions();
    void OnToolOptions();
    void OnGraphicSuiteOptions();
    void OnWorkspacesOptions();

    WQZApp& m_app;
    bool m_showTextFrames = true;
    bool m_assetDocker = false;
    bool m_assetTrayDocker = false;
};
