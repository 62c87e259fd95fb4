// The "AppDS" table: enable states are computed from what exists; commands
// whose subsystems are not in this build do nothing.
#include "AppFrameWork/QZApp/AppDataSourceTable.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewTools/AppDocumentStates.h"
#include "Framework/IAppFramework.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "datasources/DataSourcePropertyTable.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "services/SendTo/SendToMenu.h"
#include "Xml/WXmlDoc.h"

namespace {
using Events = AppEventListener;
namespace Table = DataSourcePropertyTable;

constexpr const wchar_t* kDocumentStateNames[] = {L"DocumentAvailable", L"FindEnabled", L"ReplaceEnabled"};
}  // namespace

// ---- event map ----

void AppDataSourceTable::RegisterEvents(AppEventListener& listener) {
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"GoToOptionsCustomizeCommandPage", this,
                                           &AppDataSourceTable::OnGoToOptionsCustomizeCommandPage);
    Events::EventRegister1<AppDataSourceTable, QvoString>::Create(listener, L"GoToOptionsCustomizeToolbarPage", this,
                                                      &AppDataSourceTable::OnGoToOptionsCustomizeToolbarPage);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"GoToOptionsCustomizeColorPage", this,
                                           &AppDataSourceTable::OnGoToOptionsCustomizeColorPage);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"ActiveViewChange", this, &AppDataSourceTable::OnActiveViewChange);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"NewDocument", this, &AppDataSourceTable::OnNewDocument);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"CloseDocument", this, &AppDataSourceTable::OnCloseDocument);
    Events::EventRegister1<AppDataSourceTable, QvoString>::Create(listener, L"OpenRecentFile", this, &AppDataSourceTable::OnOpenRecentFileEvent);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"TransactionPreDo", this, &AppDataSourceTable::OnTransactionPreDo);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"SelectionChange", this, &AppDataSourceTable::OnSelectionChange);
    Events::EventRegister2<AppDataSourceTable, unsigned, QvoString>::Create(listener, L"OnHelp", this, &AppDataSourceTable::OnHelpEvent);
    Events::EventRegister1<AppDataSourceTable, QvoString>::Create(listener, L"OnFontChange", this, &AppDataSourceTable::OnFontChange);
    Events::EventRegister1<AppDataSourceTable, bool>::Create(listener, L"OnEndSession", this, &AppDataSourceTable::OnEndSession);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"PageSorterViewStateChanged", this,
                                           &AppDataSourceTable::OnPageSorterViewStateChanged);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"AppShuttingDown", this, &AppDataSourceTable::OnAppShuttingDown);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"AppStarted", this, &AppDataSourceTable::OnAppStarted);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"GPUAcceleratedUpsamplingChanged", this,
                                           &AppDataSourceTable::OnGPUAcceleratedUpsamplingChanged);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"StartupDynamicCommands", this, &AppDataSourceTable::OnStartupDynamicCommands);
    Events::EventRegister0<AppDataSourceTable>::Create(listener, L"ShutdownDynamicCommands", this, &AppDataSourceTable::OnShutdownDynamicCommands);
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
void AppDataSourceTable::OnActiveViewChange() { m_app.NotifyPropertyChanged(L"DuplicateDocEnabled,DocumentFromSelectionEnabled"); }
void AppDataSourceTable::OnNewDocument() { NotifyDocumentProperties(); }
void AppDataSourceTable::OnCloseDocument() { NotifyDocumentProperties(); }
void AppDataSourceTable::OnTransactionPreDo() { NotifyDocumentProperties(); }
void AppDataSourceTable::OnSelectionChange() { m_app.NotifyPropertyChanged(L"DocumentFromSelectionEnabled"); }
void AppDataSourceTable::OnPageSorterViewStateChanged() { m_app.NotifyPropertyChanged(L"DocumentFromSelectionEnabled"); }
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

void AppDataSourceTable::OnHelpEvent(unsigned helpId, QvoString topic) { HelpUtils::ShowHelp(helpId, topic); }
void AppDataSourceTable::OnFontChange(QvoString) {}
void AppDataSourceTable::OnEndSession(bool) { QvoUtils::JournalStep("OnEndSession"); }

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
    auto command = [&](const wchar_t* name, void (AppDataSourceTable::*handler)()) { Table::RegisterCommand(t, name, this, handler); };
    // Commands the application itself answers.
    auto appCommand = [&](const wchar_t* name, void (WQZApp::*handler)()) { Table::RegisterCommand(t, name, &m_app, handler); };
    auto state = [&](const wchar_t* name, bool (AppDataSourceTable::*getter)()) { Table::RegisterBoolAccessors(t, name, this, getter); };

    state(L"DuplicateDocEnabled", &AppDataSourceTable::IsDuplicateDocEnabled);
    command(L"OnDuplicateDoc", &AppDataSourceTable::OnDuplicateDoc);
    state(L"DocumentFromSelectionEnabled", &AppDataSourceTable::IsDocumentFromSelectionEnabled);
    command(L"OnDocumentFromSelection", &AppDataSourceTable::OnDocumentFromSelection);
    command(L"OnMorePalettes", &AppDataSourceTable::OnMorePalettes);
    state(L"CanAddAllDocumentColors", &AppDataSourceTable::CanAddAllDocumentColors);
    command(L"AddAllDocumentColors", &AppDataSourceTable::AddAllDocumentColors);
    state(L"CanAddAllSelectedObjectsColors", &AppDataSourceTable::CanAddAllSelectedObjectsColors);
    command(L"AddAllSelectedObjectsColors", &AppDataSourceTable::AddAllSelectedObjectsColors);
    command(L"PaletteEditor", &AppDataSourceTable::OnPaletteEditor);
    command(L"HelpTechSupp", &AppDataSourceTable::OnHelpTechSupp);
    command(L"OpenPalette", &AppDataSourceTable::OnOpenPalette);
    command(L"HelpOffice", &AppDataSourceTable::OnHelpOffice);
    command(L"SaveSettingsAsDefaults", &AppDataSourceTable::OnSaveSettingsAsDefaults);
    command(L"UnifiedColorManagementDialog", &AppDataSourceTable::OnUnifiedColorManagementDialog);
    command(L"GravitySettings", &AppDataSourceTable::OnGravitySettings);
    command(L"GoToOptionsGeneralPage", &AppDataSourceTable::OnGoToOptionsGeneralPage);
    command(L"GoToOptionsDisplayPage", &AppDataSourceTable::OnGoToOptionsDisplayPage);
    command(L"GoToOptionsAdvancePage", &AppDataSourceTable::OnGoToOptionsAdvancePage);
    command(L"GoToOptionsGuidelinePage", &AppDataSourceTable::OnGoToOptionsGuidelinePage);
    command(L"GoToOptionsPresetPage", &AppDataSourceTable::OnGoToOptionsPresetPage);
    command(L"FocusToPropertyBar", &AppDataSourceTable::OnFocusToPropertyBar);
    command(L"RenameObjectInObjectManager", &AppDataSourceTable::OnRenameObjectInObjectManager);
    Table::RegisterBoolAccessors(t, L"ShowTextFrames", this, &AppDataSourceTable::GetShowTextFrames, &AppDataSourceTable::SetShowTextFrames);
    state(L"FindEnabled", &AppDataSourceTable::IsFindEnabled);
    state(L"FindSimilarObjEnabled", &AppDataSourceTable::IsFindSimilarObjEnabled);
    state(L"ReplaceEnabled", &AppDataSourceTable::IsReplaceEnabled);
    command(L"CloseAllWindows", &AppDataSourceTable::OnCloseAllWindows);
    command(L"SaveAll", &AppDataSourceTable::OnSaveAll);
    state(L"SaveAllEnabled", &AppDataSourceTable::IsSaveAllEnabled);
    appCommand(L"New", &WQZApp::OnFileNew);
    state(L"NewEnabled", &AppDataSourceTable::IsNewEnabled);
    appCommand(L"Open", &WQZApp::OnFileOpen);
    state(L"OpenEnabled", &AppDataSourceTable::IsOpenEnabled);
    state(L"IsInFullScreenPreview", &AppDataSourceTable::IsInFullScreenPreview);
    state(L"IsInPageSorterView", &AppDataSourceTable::IsInPageSorterView);
    state(L"DocumentAvailable", &AppDataSourceTable::IsDocumentAvailable);
    state(L"IsInplaceActive", &AppDataSourceTable::IsInplaceActive);
    command(L"ToolsPropSheet", &AppDataSourceTable::OnToolsPropSheet);
    Table::RegisterBoolAccessors(t, L"AssetMgrDockWnd", this, &AppDataSourceTable::GetAssetMgrDockWnd, &AppDataSourceTable::SetAssetMgrDockWnd);
    Table::RegisterBoolAccessors(t, L"AssetMgrTrayDockWnd", this, &AppDataSourceTable::GetAssetMgrTrayDockWnd,
                                 &AppDataSourceTable::SetAssetMgrTrayDockWnd);
    command(L"Exit", &AppDataSourceTable::OnExit);
    Table::RegisterUIntAccessors(t, L"SendTo", Binding::Getter<unsigned>::FromMember(this, &AppDataSourceTable::GetSendTo),
                                 Binding::Setter<unsigned>::FromMember(this, &AppDataSourceTable::SetSendTo));
    Table::RegisterXmlNodeAccessors(t, L"SendToListContent",
                                    Binding::Getter<WXmlNode>::FromMember(this, &AppDataSourceTable::GetSendToListContent));
    state(L"SendToEnabled", &AppDataSourceTable::IsSendToEnabled);
    state(L"WindowNewEnable", &AppDataSourceTable::IsWindowNewEnabled);
    command(L"OnWindowNew", &AppDataSourceTable::OnWindowNew);
    state(L"RecentFilesListEnable", &AppDataSourceTable::IsRecentFilesListEnabled);
    command(L"About", &AppDataSourceTable::OnAbout);
    command(L"PerpendicularGuide", &AppDataSourceTable::OnPerpendicularGuide);
    command(L"TangentGuide", &AppDataSourceTable::OnTangentGuide);
    command(L"OnTessalineOptions", &AppDataSourceTable::OnTessalineOptions);
    command(L"OnCustomizationOptions", &AppDataSourceTable::OnCustomizationOptions);
    command(L"OnToolOptions", &AppDataSourceTable::OnToolOptions);
    command(L"OnGraphicSuiteOptions", &AppDataSourceTable::OnGraphicSuiteOptions);
    command(L"OnWorkspacesOptions", &AppDataSourceTable::OnWorkspacesOptions);
    Table::RegisterStringAccessors(t, L"AppTitle", Binding::Getter<QvoString>::FromMember(&m_app, &WQZApp::GetAppTitle));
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
bool AppDataSourceTable::CanAddAllDocumentColors() { return AppDocumentStates::CanAddAllDocumentColors(::GetActiveDocument()); }
bool AppDataSourceTable::CanAddAllSelectedObjectsColors() {
    return AppDocumentStates::CanAddAllSelectedObjectsColors(::GetActiveDocument());
}
bool AppDataSourceTable::GetShowTextFrames() { return m_showTextFrames; }
void AppDataSourceTable::SetShowTextFrames(bool on) { m_showTextFrames = on; }
bool AppDataSourceTable::IsFindEnabled() { return IsDocumentAvailable() && !IsInPageSorterView(); }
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
bool AppDataSourceTable::IsSaveAllEnabled() { return !m_app.GetDocumentList().empty() && !IsInPageSorterView(); }
bool AppDataSourceTable::IsNewEnabled() { return !m_app.IsActiveDocumentInPlaceActive() && !m_app.GetFullScreenPreview(); }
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
bool AppDataSourceTable::IsRecentFilesListEnabled() { return !m_app.GetFullScreenPreview() && !m_app.IsActiveDocumentInPlaceActive(); }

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
void AppDataSourceTable::OnCloseAllWindows() { QvoUtils::JournalStep("CloseAllWindows"); }
void AppDataSourceTable::OnSaveAll() {
    QvoUtils::JournalStep("SaveAll");
    // A copy: saving may open questions whose answers close documents.
    const std::vector<CDrawlibDoc*> documents = m_app.GetDocumentList();
    for (CDrawlibDoc* document : documents)
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document); qzDocument && m_app.HasDocument(qzDocument) &&
                                                                 qzDocument->IsModified())
            qzDocument->OnSaveDocument();
}
void AppDataSourceTable::OnToolsPropSheet() { OpenOptionsDialog(40); }
void AppDataSourceTable::OnExit() {
    // As the user closing the main window: the close query may keep it open.
    IAppFramework* framework = IAppFramework::GetInstance();
    if (framework && framework->IsRunning())
        framework->CloseMainWindow();
    else
        m_app.RequestFrameworkClose();
}
void AppDataSourceTable::OnWindowNew() {
    if (!IsDocumentAvailable()) return;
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
    // TODO: UpdateUndoRedoHistory of the active document (kinds -1/4 before, 1/5 after).
    OpenOptionsDialog(page);
}
void AppDataSourceTable::OnTessalineOptions() { OpenOptionsWithUndoHistory(85); }
void AppDataSourceTable::OnCustomizationOptions() { OpenOptionsWithUndoHistory(87); }
void AppDataSourceTable::OnToolOptions() { OpenOptionsWithUndoHistory(88); }
void AppDataSourceTable::OnGraphicSuiteOptions() { OpenOptionsWithUndoHistory(89); }
void AppDataSourceTable::OnWorkspacesOptions() { OpenOptionsWithUndoHistory(83); }
