// The "AppDS" table: enable states are computed from what exists; commands
// whose subsystems are not in this build do nothing.
#include "AppFrameWork/QZApp/AppDataSourceTable.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "AppFrameWork/QZApp/CloseAllDocuments.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewTools/AppDocumentStates.h"
#include "Framework/IAppFramework.h"
#include "CommonUtil/TaskProgress.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "datasources/DataSourcePropertyTable.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "services/SendTo/SendToMenu.h"
#include "Xml/WXmlDoc.h"
#include "datasources/MenuBar/MenuBarSource.h"
#include "datasources/UndoHistory/UndoHistorySource.h"

namespace {
using Events = AppEventListener;
namespace Table = DataSourcePropertyTable;

constexpr const wchar_t* kDocumentStateNames[] = {L"DocumentAvailable", L"FindEnabled", L"ReplaceEnabled"};
}  // namespace

// ---- event map ----

void AppDataSourceTable::RegisterEvents(AppEventListener& listener) {
    using Self = AppDataSourceTable;
    Events::EventRegister0<Self>::Create(listener, L"GoToOptionsCustomizeCommandPage", this,
                                         &Self::OnGoToOptionsCustomizeCommandPage);
    Events::EventRegister1<Self, QvoString>::Create(listener, L"GoToOptionsCustomizeToolbarPage", this,
                                                    &Self::OnGoToOptionsCustomizeToolbarPage);
    Events::EventRegister0<Self>::Create(listener, L"GoToOptionsCustomizeColorPage", this,
                                         &Self::OnGoToOptionsCustomizeColorPage);
    Events::EventRegister0<Self>::Create(listener, L"ActiveViewChange", this, &Self::OnActiveViewChange);
    Events::EventRegister0<Self>::Create(listener, L"NewDocument", this, &Self::OnNewDocument);
    Events::EventRegister0<Self>::Create(listener, L"CloseDocument", this, &Self::OnCloseDocument);
    Events::EventRegister1<Self, QvoString>::Create(listener, L"OpenRecentFile", this, &Self::OnOpenRecentFileEvent);
    Events::EventRegister0<Self>::Create(listener, L"TransactionPreDo", this, &Self::OnTransactionPreDo);
    Events::EventRegister0<Self>::Create(listener, L"SelectionChange", this, &Self::OnSelectionChange);
    Events::EventRegister2<Self, unsigned, QvoString>::Create(listener, L"OnHelp", this, &Self::OnHelpEvent);
    Events::EventRegister1<Self, QvoString>::Create(listener, L"OnFontChange", this, &Self::OnFontChange);
    Events::EventRegister1<Self, bool>::Create(listener, L"OnEndSession", this, &Self::OnEndSession);
    Events::EventRegister0<Self>::Create(listener, L"PageSorterViewStateChanged", this,
                                         &Self::OnPageSorterViewStateChanged);
    Events::EventRegister0<Self>::Create(listener, L"AppShuttingDown", this, &Self::OnAppShuttingDown);
    Events::EventRegister0<Self>::Create(listener, L"AppStarted", this, &Self::OnAppStarted);
    Events::EventRegister0<Self>::Create(listener, L"GPUAcceleratedUpsamplingChanged", this,
                                         &Self::OnGPUAcceleratedUpsamplingChanged);
    Events::EventRegister0<Self>::Create(listener, L"StartupDynamicCommands", this, &Self::OnStartupDynamicCommands);
    Events::EventRegister0<Self>::Create(listener, L"ShutdownDynamicCommands", this, &Self::OnShutdownDynamicCommands);
    // TODO: "CloseView", "ApplyColorFromPalette", "EditPaletteColor", the three pen-tablet
    // events and "OnWindowsTerminalServerSesssionChange" once their senders define the argument types.
}

void AppDataSourceTable::NotifyDocumentProperties() {
    for (const wchar_t* name : kDocumentStateNames) m_app.NotifyPropertyChanged(name);
}

void AppDataSourceTable::OnGoToOptionsCustomizeCommandPage() { OpenOptionsDialog(22); }
void AppDataSourceTable::OnGoToOptionsCustomizeToolbarPage(QvoString item) {
    // TODO: hand the item to the customisation page once the settings component takes it.
    (void)item;
    OpenOptionsDialog(21);
}
void AppDataSourceTable::OnGoToOptionsCustomizeColorPage() { OpenOptionsDialog(23); }
void AppDataSourceTable::OnActiveViewChange() {
    m_app.NotifyPropertyChanged(L"DuplicateDocEnabled,DocumentFromSelectionEnabled");
    MenuBarDS::UpdateMenuBarMode();
}
void AppDataSourceTable::OnNewDocument() {
    NotifyDocumentProperties();
    MenuBarDS::UpdateMenuBarMode();
}
void AppDataSourceTable::OnCloseDocument() {
    NotifyDocumentProperties();
    MenuBarDS::UpdateMenuBarMode();
}
void AppDataSourceTable::OnTransactionPreDo() { NotifyDocumentProperties(); }
void AppDataSourceTable::OnSelectionChange() { m_app.NotifyPropertyChanged(L"DocumentFromSelectionEnabled"); }
void AppDataSourceTable::OnPageSorterViewStateChanged() {
    m_app.NotifyPropertyChanged(L"DocumentFromSelectionEnabled");
}
void AppDataSourceTable::OnAppShuttingDown() { QvoUtils::JournalStep("AppShuttingDown handled"); }
void AppDataSourceTable::OnAppStarted() {}
void AppDataSourceTable::OnGPUAcceleratedUpsamplingChanged() {}
void AppDataSourceTable::OnStartupDynamicCommands() {}
void AppDataSourceTable::OnShutdownDynamicCommands() {}

void AppDataSourceTable::OnOpenRecentFileEvent(QvoString path) {
    if (path.IsEmpty()) return;
    if (!SystemIO::File::Exists(path)) {
        // The path goes in as text, never as a format: a file name may hold "%".
        QvoString text = Framework::Resources::GetString(L"3991589e-6364-4f0f-a1fe-04ea50efb1ba");
        size_t at = text.view().find(L"%s");
        if (at == std::wstring_view::npos)
            text = text.IsEmpty() ? path : text + L" " + path;
        else
            text = text.Mid(0, at) + path + text.Mid(at + 2);
        QvoComponent::MessageMgr::ShowError(text);
        return;
    }
    m_app.OpenDocumentFile(path);
}

// The help menu's three commands open the help at its start; other numbers
// belong to other handlers.
void AppDataSourceTable::OnHelpEvent(unsigned command, QvoString) {
    if (command == 57666 || command == 57669 || command == 57670) HelpUtils::ShowHelp(0, QvoString());
}
void AppDataSourceTable::OnFontChange(QvoString) {}
// The session ends: nobody can answer a question any more, so documents
// with a file of their own are saved to it without asking (losing the work
// would be worse), and untitled ones, which would need a file dialog, are
// left to the automatic backup, recovered at the next start.
void AppDataSourceTable::OnEndSession(bool ending) {
    if (!ending) return;
    QvoUtils::JournalStep("OnEndSession");
    if (AutoBackupTask::CanRunAutoBackup()) AutoBackupTask::Run(false, true);
    const std::vector<CDrawlibDoc*> documents = m_app.GetDocumentList();
    for (CDrawlibDoc* document : documents)
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document); qzDocument && m_app.HasDocument(qzDocument) &&
                                                                 qzDocument->IsModified() && qzDocument->HasFile())
            qzDocument->OnSaveDocument();
    // The session ends even while the backup just started runs.
    CloseMainWindow();
}

// ---- data listeners ----

void AppDataSourceTable::RegisterDataListeners() {
    if (m_app.HasDataListeners()) return;
    m_app.AddDataListener(L"WViewCommandsDS", L"TogglePageSorterView",
                          DataListener::Handler::FromMember(this, &AppDataSourceTable::OnTogglePageSorterView));
}

void AppDataSourceTable::OnTogglePageSorterView() {
    m_app.NotifyPropertyChanged(L"IsInPageSorterView,FindEnabled,ReplaceEnabled");
}

// ---- property and command table ----

void AppDataSourceTable::Register(IReflectableImpl<IDataSource>& t) {
    using Self = AppDataSourceTable;
    auto command = [&](const wchar_t* name, void (Self::*handler)()) {
        Table::RegisterCommand(t, name, this, handler);
    };
    // Commands the application itself answers.
    auto appCommand = [&](const wchar_t* name, void (WQZApp::*handler)()) {
        Table::RegisterCommand(t, name, &m_app, handler);
    };
    auto state = [&](const wchar_t* name, bool (Self::*getter)()) {
        Table::RegisterBoolAccessors(t, name, this, getter);
    };

    state(L"DuplicateDocEnabled", &Self::IsDuplicateDocEnabled);
    command(L"OnDuplicateDoc", &Self::OnDuplicateDoc);
    state(L"DocumentFromSelectionEnabled", &Self::IsDocumentFromSelectionEnabled);
    command(L"OnDocumentFromSelection", &Self::OnDocumentFromSelection);
    command(L"OnMorePalettes", &Self::OnMorePalettes);
    state(L"CanAddAllDocumentColors", &Self::CanAddAllDocumentColors);
    command(L"AddAllDocumentColors", &Self::AddAllDocumentColors);
    state(L"CanAddAllSelectedObjectsColors", &Self::CanAddAllSelectedObjectsColors);
    command(L"AddAllSelectedObjectsColors", &Self::AddAllSelectedObjectsColors);
    command(L"PaletteEditor", &Self::OnPaletteEditor);
    command(L"HelpTechSupp", &Self::OnHelpTechSupp);
    command(L"OpenPalette", &Self::OnOpenPalette);
    command(L"HelpOffice", &Self::OnHelpOffice);
    command(L"SaveSettingsAsDefaults", &Self::OnSaveSettingsAsDefaults);
    command(L"UnifiedColorManagementDialog", &Self::OnUnifiedColorManagementDialog);
    command(L"GravitySettings", &Self::OnGravitySettings);
    command(L"GoToOptionsGeneralPage", &Self::OnGoToOptionsGeneralPage);
    command(L"GoToOptionsDisplayPage", &Self::OnGoToOptionsDisplayPage);
    command(L"GoToOptionsAdvancePage", &Self::OnGoToOptionsAdvancePage);
    command(L"GoToOptionsGuidelinePage", &Self::OnGoToOptionsGuidelinePage);
    command(L"GoToOptionsPresetPage", &Self::OnGoToOptionsPresetPage);
    command(L"FocusToPropertyBar", &Self::OnFocusToPropertyBar);
    command(L"RenameObjectInObjectManager", &Self::OnRenameObjectInObjectManager);
    Table::RegisterBoolAccessors(t, L"ShowTextFrames", this, &Self::GetShowTextFrames, &Self::SetShowTextFrames);
    state(L"FindEnabled", &Self::IsFindEnabled);
    state(L"FindSimilarObjEnabled", &Self::IsFindSimilarObjEnabled);
    state(L"ReplaceEnabled", &Self::IsReplaceEnabled);
    command(L"CloseAllWindows", &Self::OnCloseAllWindows);
    command(L"SaveAll", &Self::OnSaveAll);
    state(L"SaveAllEnabled", &Self::IsSaveAllEnabled);
    appCommand(L"New", &WQZApp::OnFileNew);
    state(L"NewEnabled", &Self::IsNewEnabled);
    appCommand(L"Open", &WQZApp::OnFileOpen);
    state(L"OpenEnabled", &Self::IsOpenEnabled);
    state(L"IsInFullScreenPreview", &Self::IsInFullScreenPreview);
    state(L"IsInPageSorterView", &Self::IsInPageSorterView);
    state(L"DocumentAvailable", &Self::IsDocumentAvailable);
    state(L"IsInplaceActive", &Self::IsInplaceActive);
    command(L"ToolsPropSheet", &Self::OnToolsPropSheet);
    Table::RegisterBoolAccessors(t, L"AssetMgrDockWnd", this, &Self::GetAssetMgrDockWnd, &Self::SetAssetMgrDockWnd);
    Table::RegisterBoolAccessors(t, L"AssetMgrTrayDockWnd", this, &Self::GetAssetMgrTrayDockWnd,
                                 &Self::SetAssetMgrTrayDockWnd);
    command(L"Exit", &Self::OnExit);
    Table::RegisterUIntAccessors(t, L"SendTo", Binding::Getter<unsigned>::FromMember(this, &Self::GetSendTo),
                                 Binding::Setter<unsigned>::FromMember(this, &Self::SetSendTo));
    Table::RegisterXmlNodeAccessors(t, L"SendToListContent",
                                    Binding::Getter<WXmlNode>::FromMember(this, &Self::GetSendToListContent));
    state(L"SendToEnabled", &Self::IsSendToEnabled);
    state(L"WindowNewEnable", &Self::IsWindowNewEnabled);
    command(L"OnWindowNew", &Self::OnWindowNew);
    state(L"RecentFilesListEnable", &Self::IsRecentFilesListEnabled);
    command(L"About", &Self::OnAbout);
    command(L"PerpendicularGuide", &Self::OnPerpendicularGuide);
    command(L"TangentGuide", &Self::OnTangentGuide);
    command(L"OnTessalineOptions", &Self::OnTessalineOptions);
    command(L"OnCustomizationOptions", &Self::OnCustomizationOptions);
    command(L"OnToolOptions", &Self::OnToolOptions);
    command(L"OnGraphicSuiteOptions", &Self::OnGraphicSuiteOptions);
    command(L"OnWorkspacesOptions", &Self::OnWorkspacesOptions);
    Table::RegisterStringAccessors(t, L"AppTitle",
                                   Binding::Getter<QvoString>::FromMember(&m_app, &WQZApp::GetAppTitle));
    appCommand(L"OnDocumentViewDeactivate", &WQZApp::OnDocumentViewDeactivate);
    appCommand(L"InvokeFileOpen", &WQZApp::OnFileOpen);
    appCommand(L"InvokeFileNew", &WQZApp::OnFileNew);
    appCommand(L"InvokeNewFromTemplate", &WQZApp::OnNewFromTemplate);
}

// ---- enable and check states ----

bool AppDataSourceTable::IsDocumentAvailable() { return m_app.GetActiveDocument() != nullptr; }

bool AppDataSourceTable::IsInPageSorterView() {
    WQZView* view = GetActiveQZView();
    return view && view->IsPageSorter();
}

// TODO: DocumentContainsEmbeddedFonts once documents carry fonts.
bool AppDataSourceTable::IsDuplicateDocEnabled() { return IsDocumentAvailable(); }
bool AppDataSourceTable::IsDocumentFromSelectionEnabled() {
    return AppDocumentStates::IsDocumentFromSelectionEnabled(::GetActiveDocument(), GetActiveQZView());
}
bool AppDataSourceTable::CanAddAllDocumentColors() {
    return AppDocumentStates::CanAddAllDocumentColors(::GetActiveDocument());
}
bool AppDataSourceTable::CanAddAllSelectedObjectsColors() {
    return AppDocumentStates::CanAddAllSelectedObjectsColors(::GetActiveDocument());
}
bool AppDataSourceTable::GetShowTextFrames() { return m_showTextFrames; }
void AppDataSourceTable::SetShowTextFrames(bool on) { m_showTextFrames = on; }
// A drawing with something in it to find, outside the preview and the page sorter.
bool AppDataSourceTable::IsFindEnabled() {
    if (m_app.GetFullScreenPreview() || IsInPageSorterView()) return false;
    const CDrawlibDoc* document = m_app.GetActiveDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model && model->GetObjectCount() > 0;
}
// A single selected object that is not a group.
bool AppDataSourceTable::IsFindSimilarObjEnabled() {
    if (!IsFindEnabled()) return false;
    WQZDoc* document = ::GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetSelectionCount() != 1) return false;
    const NodeData* data = model->GetData(model->GetFirstSelected());
    return data && data->treeType == TREE_OBJECT && data->objectType != OBJ_GROUP;
}
bool AppDataSourceTable::IsReplaceEnabled() { return IsFindEnabled(); }
// Only when "SaveAll" has something to save.
bool AppDataSourceTable::IsSaveAllEnabled() {
    if (m_app.GetFullScreenPreview() || IsInPageSorterView()) return false;
    for (CDrawlibDoc* document : m_app.GetDocumentList())
        if (IsSavedBySaveAll(dynamic_cast<WQZDoc*>(document))) return true;
    return false;
}

// A modified document whose container contents are not being edited.
bool AppDataSourceTable::IsSavedBySaveAll(WQZDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return document && document->IsModified() && (!model || GetEditContentsLevel(*model) < 0);
}
bool AppDataSourceTable::IsNewEnabled() {
    return !m_app.IsActiveDocumentInPlaceActive() && !m_app.GetFullScreenPreview();
}
bool AppDataSourceTable::IsOpenEnabled() { return IsNewEnabled(); }
bool AppDataSourceTable::IsInFullScreenPreview() { return m_app.GetFullScreenPreview(); }
bool AppDataSourceTable::IsInplaceActive() { return m_app.IsActiveDocumentInPlaceActive(); }
bool AppDataSourceTable::GetAssetMgrDockWnd() { return m_assetDocker; }
// TODO: open or close the "ConnectDocker" docker and remember it in its preference.
void AppDataSourceTable::SetAssetMgrDockWnd(bool open) { m_assetDocker = open; }
bool AppDataSourceTable::GetAssetMgrTrayDockWnd() { return m_assetTrayDocker; }
// TODO: the "TrayDocker" docker and its preference.
void AppDataSourceTable::SetAssetMgrTrayDockWnd(bool open) { m_assetTrayDocker = open; }
unsigned AppDataSourceTable::GetSendTo() { return 0; }
void AppDataSourceTable::SetSendTo(const unsigned& index) { ExecuteSendToMenuItem(index); }

WXmlNode AppDataSourceTable::GetSendToListContent() {
    WXmlDoc document = WXmlDoc::FromText(L"<?xml version='1.0'?><placeholderData/>");
    WXmlNode root = document.GetRootElement();
    BuildSendToMenuItems(root);
    return root;
}

bool AppDataSourceTable::IsSendToEnabled() { return IsSendToMenuItemEnabled(); }
bool AppDataSourceTable::IsWindowNewEnabled() { return IsDocumentAvailable(); }
// TODO: the framework manager's modal state.
bool AppDataSourceTable::IsRecentFilesListEnabled() {
    return !m_app.GetFullScreenPreview() && !m_app.IsActiveDocumentInPlaceActive();
}

// ---- commands ----

// TODO (the commands below that only record a step): their subsystems
// (documents, palettes, dockers, object manager, snapping) come later.
void AppDataSourceTable::OnMorePalettes() { QvoUtils::JournalStep("OnMorePalettes"); }
void AppDataSourceTable::AddAllDocumentColors() { QvoUtils::JournalStep("AddAllDocumentColors"); }
void AppDataSourceTable::AddAllSelectedObjectsColors() { QvoUtils::JournalStep("AddAllSelectedObjectsColors"); }
void AppDataSourceTable::OnPaletteEditor() { QvoUtils::JournalStep("PaletteEditor"); }
void AppDataSourceTable::OnHelpTechSupp() { UTLShowHelp(L"IDH_TECHSUPPORT"); }
void AppDataSourceTable::OnOpenPalette() { QvoUtils::JournalStep("OpenPalette"); }
void AppDataSourceTable::OnHelpOffice() { UTLShowHelp(L"IDDH_WORKINGFOROFFICE"); }

void AppDataSourceTable::OnSaveSettingsAsDefaults() {
    // TODO: set the "settings are defaults" preference and force the save flag
    // of the application preferences for the time the dialog shows.
    OpenOptionsDialog(84);
}

void AppDataSourceTable::OnUnifiedColorManagementDialog() { QvoUtils::JournalStep("ColorManagementDialog"); }
void AppDataSourceTable::OnGravitySettings() { OpenOptionsDialog(38); }
void AppDataSourceTable::OnGoToOptionsGeneralPage() { OpenOptionsDialog(0); }
void AppDataSourceTable::OnGoToOptionsDisplayPage() { OpenOptionsDialog(1); }
void AppDataSourceTable::OnGoToOptionsAdvancePage() { OpenOptionsDialog(11); }
void AppDataSourceTable::OnGoToOptionsGuidelinePage() { QvoUtils::JournalStep("OnGuidelineSetup"); }
void AppDataSourceTable::OnGoToOptionsPresetPage() { OpenOptionsDialog(39); }
void AppDataSourceTable::OnFocusToPropertyBar() { QvoUtils::JournalStep("FocusToPropertyBar"); }
void AppDataSourceTable::OnRenameObjectInObjectManager() { QvoUtils::JournalStep("OnBeginLabelEdit"); }
void AppDataSourceTable::OnCloseAllWindows() {
    QvoUtils::JournalStep("CloseAllWindows");
    CloseAllDocuments(m_app);
}
void AppDataSourceTable::OnSaveAll() {
    QvoUtils::JournalStep("SaveAll");
    // A copy: saving may open questions whose answers close documents.
    const std::vector<CDrawlibDoc*> documents = m_app.GetDocumentList();
    for (CDrawlibDoc* document : documents)
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document);
            qzDocument && m_app.HasDocument(qzDocument) && IsSavedBySaveAll(qzDocument))
            qzDocument->OnSaveDocument();
}
void AppDataSourceTable::OnToolsPropSheet() { OpenOptionsDialog(40); }
void AppDataSourceTable::OnExit() {
    // Not while a document's task runs: its work would be lost.
    for (CDrawlibDoc* document : m_app.GetDocumentList())
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document);
            qzDocument && QvoUtl::ITaskProgressMgr::GetInst().IsTaskRunning(qzDocument, 0, 3))
            return;
    CloseMainWindow();
}
void AppDataSourceTable::CloseMainWindow() {
    // As the user closing the main window: the close query may keep it open.
    IAppFramework* framework = IAppFramework::GetInstance();
    if (framework && framework->IsRunning())
        framework->CloseMainWindow();
    else
        m_app.RequestFrameworkClose();
}
void AppDataSourceTable::OnWindowNew() {
    WQZDoc* document = ::GetActiveDocument();
    if (!document) return;
    document->NewWindow();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"NewWindowCreated");
}
void AppDataSourceTable::OnAbout() { m_app.ShowAboutBox(); }

void AppDataSourceTable::OnDuplicateDoc() {
    QvoUtils::JournalStep("OnDuplicateDoc");
    if (WQZDoc* source = ::GetActiveDocument()) m_app.MakeDocumentCopy(*source, nullptr, false);
}

void AppDataSourceTable::OnDocumentFromSelection() {
    QvoUtils::JournalStep("OnDocumentFromSelection");
    WQZDoc* source = ::GetActiveDocument();
    WQZView* view = GetActiveQZView();
    const std::vector<WNodeHandle> nodes = AppDocumentStates::NodesForDocumentFromSelection(source, view);
    if (!source || nodes.empty()) return;
    m_app.MakeDocumentCopy(*source, &nodes, view && view->IsPageSorterShown());
}

void AppDataSourceTable::OnPerpendicularGuide() { QvoUtils::JournalStep("PerpendicularGuide"); }
void AppDataSourceTable::OnTangentGuide() { QvoUtils::JournalStep("TangentGuide"); }

void AppDataSourceTable::OpenOptionsWithUndoHistory(int page) {
    // The options may change the document in several steps: the history
    // follows them once, after the dialog.
    UpdateUndoRedoHistory(::GetActiveDocument(), kHistorySuspend, -1);
    OpenOptionsDialog(page);
    UpdateUndoRedoHistory(::GetActiveDocument(), kHistoryResume, 1);
}
void AppDataSourceTable::OnTessalineOptions() { OpenOptionsWithUndoHistory(85); }
void AppDataSourceTable::OnCustomizationOptions() { OpenOptionsWithUndoHistory(87); }
void AppDataSourceTable::OnToolOptions() { OpenOptionsWithUndoHistory(88); }
void AppDataSourceTable::OnGraphicSuiteOptions() { OpenOptionsWithUndoHistory(89); }
void AppDataSourceTable::OnWorkspacesOptions() { OpenOptionsWithUndoHistory(83); }
