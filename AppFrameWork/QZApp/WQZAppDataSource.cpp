// The application as the data source "AppDS": its event map and its table
// of properties and commands. Enable states are computed from what exists;
// commands whose subsystems are not in this build do nothing.
#include "AppFrameWork/QZApp/WQZApp.h"

#include <cstdio>
#include <string_view>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewTools/AppDocumentStates.h"
#include "Framework/AboutBox.h"
#include "Framework/IAppFramework.h"
#include "Component/MessageMgr.h"
#include "Config/Settings.h"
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

// The states that NotifyDocumentProperties announces together. All three getters depend on whether
// a document is active, so a new state with that dependence belongs here too.
constexpr const wchar_t* kDocumentStateNames[] = {L"DocumentAvailable", L"FindEnabled", L"ReplaceEnabled"};
}  // namespace

// ---- event map ----

void WQZApp::InitEventMap() {
    // Ties event names to member handlers. The digit in EventRegister and the types after WQZApp
    // give the handler's parameters, so changing a handler's signature means changing its
    // registration, and the sender's arguments have to agree with both.
    Events::EventRegister0<WQZApp>::Create(*this, L"GoToOptionsCustomizeCommandPage", this,
                                           &WQZApp::OnGoToOptionsCustomizeCommandPage);
    Events::EventRegister1<WQZApp, QvoString>::Create(*this, L"GoToOptionsCustomizeToolbarPage", this,
                                                      &WQZApp::OnGoToOptionsCustomizeToolbarPage);
    Events::EventRegister0<WQZApp>::Create(*this, L"GoToOptionsCustomizeColorPage", this,
                                           &WQZApp::OnGoToOptionsCustomizeColorPage);
    Events::EventRegister0<WQZApp>::Create(*this, L"ActiveViewChange", this, &WQZApp::OnActiveViewChange);
    Events::EventRegister0<WQZApp>::Create(*this, L"NewDocument", this, &WQZApp::OnNewDocument);
    Events::EventRegister0<WQZApp>::Create(*this, L"CloseDocument", this, &WQZApp::OnCloseDocument);
    Events::EventRegister1<WQZApp, QvoString>::Create(*this, L"OpenRecentFile", this, &WQZApp::OnOpenRecentFileEvent);
    Events::EventRegister0<WQZApp>::Create(*this, L"TransactionPreDo", this, &WQZApp::OnTransactionPreDo);
    Events::EventRegister0<WQZApp>::Create(*this, L"SelectionChange", this, &WQZApp::OnSelectionChange);
    Events::EventRegister0<WQZApp>::Create(*this, L"OpenWelcomeScreen", this, &WQZApp::OnOpenWelcomeScreen);
    Events::EventRegister2<WQZApp, unsigned, QvoString>::Create(*this, L"OnHelp", this, &WQZApp::OnHelpEvent);
    // This event goes by a GUID instead of a readable name. The text is the key, so it has to stay
    // exactly as the sender spells it.
    Events::EventRegister2<WQZApp, WQZDoc*, WNodeHandle>::Create(*this, L"6b34ea1c-5688-b9aa-452b-02656e4f2374", this,
                                                                &WQZApp::OnDocumentNodeChanged);
    Events::EventRegister1<WQZApp, QvoString>::Create(*this, L"OnFontChange", this, &WQZApp::OnFontChange);
    Events::EventRegister1<WQZApp, bool>::Create(*this, L"OnEndSession", this, &WQZApp::OnEndSession);
    Events::EventRegister0<WQZApp>::Create(*this, L"PageSorterViewStateChanged", this,
                                           &WQZApp::OnPageSorterViewStateChanged);
    Events::EventRegister0<WQZApp>::Create(*this, L"AppShuttingDown", this, &WQZApp::OnAppShuttingDown);
    Events::EventRegister0<WQZApp>::Create(*this, L"AppStarted", this, &WQZApp::OnAppStarted);
    Events::EventRegister0<WQZApp>::Create(*this, L"GPUAcceleratedUpsamplingChanged", this,
                                           &WQZApp::OnGPUAcceleratedUpsamplingChanged);
    Events::EventRegister0<WQZApp>::Create(*this, L"StartupDynamicCommands", this, &WQZApp::OnStartupDynamicCommands);
    Events::EventRegister0<WQZApp>::Create(*this, L"ShutdownDynamicCommands", this, &WQZApp::OnShutdownDynamicCommands);
    Events::EventRegister0<WQZApp>::Create(*this, L"OnAppStartupFinished", this, &WQZApp::OnAppStartupFinished);
    // TODO: "CloseView", "ApplyColorFromPalette", "EditPaletteColor", the three pen-tablet
    // events and "OnWindowsTerminalServerSesssionChange" once their senders define the argument types.
}

void WQZApp::NotifyDocumentProperties() {
    // A notification carries only the name, not the new value; the value comes from the getter
    // registered under that name in BuildAppDSTable. A name spelled differently there would
    // announce a property that the table does not hold.
    for (const wchar_t* name : kDocumentStateNames) NotifyPropertyChanged(name);
}

void WQZApp::OnGoToOptionsCustomizeCommandPage() { OpenOptionsDialog(22); }
void WQZApp::OnGoToOptionsCustomizeToolbarPage(QvoString item) {
    // TODO: hand the item to the customisation page once the settings component takes it.
    (void)item;
    OpenOptionsDialog(21);
}
void WQZApp::OnGoToOptionsCustomizeColorPage() { OpenOptionsDialog(23); }
// One call can announce several properties, their names joined by a comma without spaces. The
// document-from-selection state is computed from the active view as well as the document, so a
// change of view can alter it even when the document stays the same.
void WQZApp::OnActiveViewChange() { NotifyPropertyChanged(L"DuplicateDocEnabled,DocumentFromSelectionEnabled"); }
void WQZApp::OnNewDocument() { NotifyDocumentProperties(); }
void WQZApp::OnCloseDocument() { NotifyDocumentProperties(); }
void WQZApp::OnTransactionPreDo() { NotifyDocumentProperties(); }
// The selection feeds the document-from-selection state, so that name alone is announced, without
// the document states.
void WQZApp::OnSelectionChange() { NotifyPropertyChanged(L"DocumentFromSelectionEnabled"); }
// Switching the page sorter changes what the active view reports, and the document-from-selection
// getter is given that view.
void WQZApp::OnPageSorterViewStateChanged() { NotifyPropertyChanged(L"DocumentFromSelectionEnabled"); }
void WQZApp::OnAppShuttingDown() { QvoUtils::JournalStep("AppShuttingDown handled"); }
void WQZApp::OnAppStarted() {}
void WQZApp::OnGPUAcceleratedUpsamplingChanged() {}
void WQZApp::OnStartupDynamicCommands() {}
void WQZApp::OnShutdownDynamicCommands() {}
void WQZApp::OnAppStartupFinished() {}

void WQZApp::OnOpenRecentFileEvent(QvoString path) {
    // An empty path is dropped silently, before the file check could turn it into an error message
    // that names no file.
    if (path.IsEmpty()) return;
    if (!SystemIO::File::Exists(path)) {
        // The path goes in as text, never as a format: a file name may hold "%".
        QvoString text = Framework::Resources::GetString(L"3991589e-6364-4f0f-a1fe-04ea50efb1ba");
        // Only the first "%s" is replaced, and the 2 added below is its length. With the text "No
        // %s here" and the path "a%s.x", at is 3 and the result is "No a%s.x here": the path's own
        // "%s" stays as it is. A text without the marker gets the path after a space, and an empty
        // text becomes the path alone.
        size_t at = text.view().find(L"%s");
        if (at == std::wstring_view::npos)
            text = text.IsEmpty() ? path : text + L" " + path;
        else
            text = text.Mid(0, at) + path + text.Mid(at + 2);
        // The missing file ends here with the message; OpenDocumentFile is not tried.
        QvoComponent::MessageMgr::ShowError(text);
        return;
    }
    OpenDocumentFile(path);
}

void WQZApp::OnHelpEvent(unsigned helpId, QvoString topic) { HelpUtils::ShowHelp(helpId, topic); }
void WQZApp::OnFontChange(QvoString) {}
void WQZApp::OnEndSession(bool) { QvoUtils::JournalStep("OnEndSession"); }

// ---- property and command table ----

void WQZApp::BuildAppDSTable() {
    // Fills the table through which the properties and commands are reached by name. The entries
    // are bound to this object, so they may be used only while it lives. The two lambdas below
    // shorten the usual cases: command registers a handler without arguments or result, state a
    // bool that has a getter but no setter.
    auto& t = DataSourceImpl::GetReflectionTable();
    auto command = [&](const wchar_t* name, void (WQZApp::*handler)()) { Table::RegisterCommand(t, name, this, handler); };
    auto state = [&](const wchar_t* name, bool (WQZApp::*getter)()) { Table::RegisterBoolAccessors(t, name, this, getter); };

    // States and commands are separate entries, and nothing here links an enable state to its
    // command. A command that needs its condition to hold therefore has to test it again itself,
    // as OnWindowNew does.
    state(L"DuplicateDocEnabled", &WQZApp::IsDuplicateDocEnabled);
    command(L"OnDuplicateDoc", &WQZApp::OnDuplicateDoc);
    state(L"DocumentFromSelectionEnabled", &WQZApp::IsDocumentFromSelectionEnabled);
    command(L"OnDocumentFromSelection", &WQZApp::OnDocumentFromSelection);
    command(L"OnMorePalettes", &WQZApp::OnMorePalettes);
    state(L"CanAddAllDocumentColors", &WQZApp::CanAddAllDocumentColors);
    command(L"AddAllDocumentColors", &WQZApp::AddAllDocumentColors);
    state(L"CanAddAllSelectedObjectsColors", &WQZApp::CanAddAllSelectedObjectsColors);
    command(L"AddAllSelectedObjectsColors", &WQZApp::AddAllSelectedObjectsColors);
    command(L"PaletteEditor", &WQZApp::OnPaletteEditor);
    command(L"HelpTechSupp", &WQZApp::OnHelpTechSupp);
    command(L"OpenPalette", &WQZApp::OnOpenPalette);
    command(L"HelpOffice", &WQZApp::OnHelpOffice);
    command(L"SaveSettingsAsDefaults", &WQZApp::OnSaveSettingsAsDefaults);
    command(L"UnifiedColorManagementDialog", &WQZApp::OnUnifiedColorManagementDialog);
    command(L"GravitySettings", &WQZApp::OnGravitySettings);
    command(L"GoToOptionsGeneralPage", &WQZApp::OnGoToOptionsGeneralPage);
    command(L"GoToOptionsDisplayPage", &WQZApp::OnGoToOptionsDisplayPage);
    command(L"GoToOptionsAdvancePage", &WQZApp::OnGoToOptionsAdvancePage);
    command(L"GoToOptionsGuidelinePage", &WQZApp::OnGoToOptionsGuidelinePage);
    command(L"GoToOptionsPresetPage", &WQZApp::OnGoToOptionsPresetPage);
    command(L"FocusToPropertyBar", &WQZApp::OnFocusToPropertyBar);
    command(L"RenameObjectInObjectManager", &WQZApp::OnRenameObjectInObjectManager);
    // The extra setter makes this bool writable, unlike the entries made through state. The two
    // asset docker entries below work the same way.
    Table::RegisterBoolAccessors(t, L"ShowTextFrames", this, &WQZApp::GetShowTextFrames, &WQZApp::SetShowTextFrames);
    state(L"FindEnabled", &WQZApp::IsFindEnabled);
    state(L"FindSimilarObjEnabled", &WQZApp::IsFindSimilarObjEnabled);
    state(L"ReplaceEnabled", &WQZApp::IsReplaceEnabled);
    command(L"CloseAllWindows", &WQZApp::OnCloseAllWindows);
    command(L"SaveAll", &WQZApp::OnSaveAll);
    state(L"SaveAllEnabled", &WQZApp::IsSaveAllEnabled);
    command(L"New", &WQZApp::OnFileNew);
    state(L"NewEnabled", &WQZApp::IsNewEnabled);
    command(L"Open", &WQZApp::OnFileOpen);
    state(L"OpenEnabled", &WQZApp::IsOpenEnabled);
    state(L"IsInFullScreenPreview", &WQZApp::IsInFullScreenPreview);
    state(L"IsInPageSorterView", &WQZApp::IsInPageSorterView);
    state(L"DocumentAvailable", &WQZApp::IsDocumentAvailable);
    state(L"IsInplaceActive", &WQZApp::IsInplaceActive);
    command(L"ToolsPropSheet", &WQZApp::OnToolsPropSheet);
    Table::RegisterBoolAccessors(t, L"AssetMgrDockWnd", this, &WQZApp::GetAssetMgrDockWnd, &WQZApp::SetAssetMgrDockWnd);
    Table::RegisterBoolAccessors(t, L"AssetMgrTrayDockWnd", this, &WQZApp::GetAssetMgrTrayDockWnd,
                                 &WQZApp::SetAssetMgrTrayDockWnd);
    command(L"Exit", &WQZApp::OnExit);
    // Writing this property is what runs a menu item: the setter passes the number on to
    // ExecuteSendToMenuItem. Reading it gives a constant.
    Table::RegisterUIntAccessors(t, L"SendTo", Binding::Getter<unsigned>::FromMember(this, &WQZApp::GetSendTo),
                                 Binding::Setter<unsigned>::FromMember(this, &WQZApp::SetSendTo));
    // Has a getter only; the list is built when it is read.
    Table::RegisterXmlNodeAccessors(t, L"SendToListContent",
                                    Binding::Getter<WXmlNode>::FromMember(this, &WQZApp::GetSendToListContent));
    state(L"SendToEnabled", &WQZApp::IsSendToEnabled);
    state(L"WindowNewEnable", &WQZApp::IsWindowNewEnabled);
    command(L"OnWindowNew", &WQZApp::OnWindowNew);
    state(L"RecentFilesListEnable", &WQZApp::IsRecentFilesListEnabled);
    command(L"About", &WQZApp::OnAbout);
    command(L"PerpendicularGuide", &WQZApp::OnPerpendicularGuide);
    command(L"TangentGuide", &WQZApp::OnTangentGuide);
    command(L"OnTessalineOptions", &WQZApp::OnTessalineOptions);
    command(L"OnCustomizationOptions", &WQZApp::OnCustomizationOptions);
    command(L"OnToolOptions", &WQZApp::OnToolOptions);
    command(L"OnGraphicSuiteOptions", &WQZApp::OnGraphicSuiteOptions);
    command(L"OnWorkspacesOptions", &WQZApp::OnWorkspacesOptions);
    // Read-only text, taken from the product settings on each read.
    Table::RegisterStringAccessors(t, L"AppTitle", Binding::Getter<QvoString>::FromMember(this, &WQZApp::GetAppTitle));
    command(L"OnDocumentViewDeactivate", &WQZApp::OnDocumentViewDeactivate);
    // Second names for the handlers already registered as "Open" and "New", so a change in
    // OnFileOpen or OnFileNew reaches both names.
    command(L"InvokeFileOpen", &WQZApp::OnFileOpen);
    command(L"InvokeFileNew", &WQZApp::OnFileNew);
    command(L"InvokeNewFromTemplate", &WQZApp::OnNewFromTemplate);
}

// ---- enable and check states ----

bool WQZApp::IsDocumentAvailable() { return GetActiveDocument() != nullptr; }

bool WQZApp::IsInPageSorterView() {
    // There may be no active view, for example when no document is open; that counts as not being
    // in the page sorter.
    WQZView* view = GetActiveQZView();
    return view && view->IsPageSorter();
}

// TODO: DocumentContainsEmbeddedFonts once documents carry fonts.
bool WQZApp::IsDuplicateDocEnabled() { return IsDocumentAvailable(); }
bool WQZApp::IsDocumentFromSelectionEnabled() {
    // Document and view are passed on as they are, null included, so the decision rests wholly
    // with AppDocumentStates.
    return AppDocumentStates::IsDocumentFromSelectionEnabled(::GetActiveDocument(), GetActiveQZView());
}
bool WQZApp::CanAddAllDocumentColors() { return AppDocumentStates::CanAddAllDocumentColors(::GetActiveDocument()); }
bool WQZApp::CanAddAllSelectedObjectsColors() {
    return AppDocumentStates::CanAddAllSelectedObjectsColors(::GetActiveDocument());
}
bool WQZApp::GetShowTextFrames() { return m_showTextFrames; }
void WQZApp::SetShowTextFrames(bool on) { m_showTextFrames = on; }
// The base of the search states: replace equals it and find-similar adds to it, so a condition
// added here tightens all three.
bool WQZApp::IsFindEnabled() { return IsDocumentAvailable() && !IsInPageSorterView(); }
// A single selected object that is not a group.
bool WQZApp::IsFindSimilarObjEnabled() {
    // Rules out the page sorter and the case without a document before the selection is looked at.
    if (!IsFindEnabled()) return false;
    WQZDoc* document = ::GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The count must be exactly one: with 0 there is nothing to compare with, and with 2 the
    // sample would be ambiguous. This also makes the first selected node, read next, the only one.
    if (!model || model->GetSelectionCount() != 1) return false;
    const NodeData* data = model->GetData(model->GetFirstSelected());
    // A selected node need not be an object, so its tree type is tested as well. One selected
    // non-group object gives true; one selected group, or a node without data, gives false.
    return data && data->treeType == TREE_OBJECT && data->objectType != OBJ_GROUP;
}
bool WQZApp::IsReplaceEnabled() { return IsFindEnabled(); }
// Looks at the whole document list, not just the active document, because OnSaveAll walks that
// list.
bool WQZApp::IsSaveAllEnabled() { return !GetDocumentList().empty() && !IsInPageSorterView(); }
// Needs no open document, since a new one can be made from nothing. What blocks it is an object
// being edited in place in the active document, or the full-screen preview.
bool WQZApp::IsNewEnabled() { return !IsActiveDocumentInPlaceActive() && !GetFullScreenPreview(); }
// Opening follows the same rule as creating, so the two states cannot drift apart.
bool WQZApp::IsOpenEnabled() { return IsNewEnabled(); }
bool WQZApp::IsInFullScreenPreview() { return GetFullScreenPreview(); }
bool WQZApp::IsInplaceActive() { return IsActiveDocumentInPlaceActive(); }
bool WQZApp::GetAssetMgrDockWnd() { return m_assetDocker; }
// TODO: open or close the "ConnectDocker" docker and remember it in its preference.
void WQZApp::SetAssetMgrDockWnd(bool open) { m_assetDocker = open; }
bool WQZApp::GetAssetMgrTrayDockWnd() { return m_assetTrayDocker; }
// TODO: the "TrayDocker" docker and its preference.
void WQZApp::SetAssetMgrTrayDockWnd(bool open) { m_assetTrayDocker = open; }
// Stays 0 whatever was chosen last: the property serves as a trigger and keeps no selection.
unsigned WQZApp::GetSendTo() { return 0; }
void WQZApp::SetSendTo(const unsigned& index) { ExecuteSendToMenuItem(index); }

WXmlNode WQZApp::GetSendToListContent() {
    // Each read starts from a fresh document with an empty root, so items from an earlier read
    // cannot pile up. BuildSendToMenuItems then adds its entries below that root.
    WXmlDoc document = WXmlDoc::FromText(L"<?xml version='1.0'?><placeholderData/>");
    WXmlNode root = document.GetRootElement();
    BuildSendToMenuItems(root);
    return root;
}

bool WQZApp::IsSendToEnabled() { return IsSendToMenuItemEnabled(); }
bool WQZApp::IsWindowNewEnabled() { return IsDocumentAvailable(); }
// TODO: the framework manager's modal state.
bool WQZApp::IsRecentFilesListEnabled() { return !GetFullScreenPreview() && !IsActiveDocumentInPlaceActive(); }
// Also supplies the application name shown in the about box.
QvoString WQZApp::GetAppTitle() { return ApplicationInfo::Settings::GetInstance().GetProductText(); }

// ---- commands ----

// TODO (the commands below that only record a step): their subsystems
// (documents, palettes, dockers, object manager, snapping) come later.
void WQZApp::OnMorePalettes() { QvoUtils::JournalStep("OnMorePalettes"); }
void WQZApp::AddAllDocumentColors() { QvoUtils::JournalStep("AddAllDocumentColors"); }
void WQZApp::AddAllSelectedObjectsColors() { QvoUtils::JournalStep("AddAllSelectedObjectsColors"); }
void WQZApp::OnPaletteEditor() { QvoUtils::JournalStep("PaletteEditor"); }
void WQZApp::OnHelpTechSupp() { UTLShowHelp(L"IDH_TECHSUPPORT"); }
void WQZApp::OnOpenPalette() { QvoUtils::JournalStep("OpenPalette"); }
void WQZApp::OnHelpOffice() { UTLShowHelp(L"IDDH_WORKINGFOROFFICE"); }

void WQZApp::OnSaveSettingsAsDefaults() {
    // TODO: set the "settings are defaults" preference and force the save flag
    // of the application preferences for the time the dialog shows.
    OpenOptionsDialog(84);
}

void WQZApp::OnUnifiedColorManagementDialog() { QvoUtils::JournalStep("ColorManagementDialog"); }
void WQZApp::OnGravitySettings() { OpenOptionsDialog(38); }
void WQZApp::OnGoToOptionsGeneralPage() { OpenOptionsDialog(0); }
void WQZApp::OnGoToOptionsDisplayPage() { OpenOptionsDialog(1); }
void WQZApp::OnGoToOptionsAdvancePage() { OpenOptionsDialog(11); }
void WQZApp::OnGoToOptionsGuidelinePage() { QvoUtils::JournalStep("OnGuidelineSetup"); }
void WQZApp::OnGoToOptionsPresetPage() { OpenOptionsDialog(39); }
void WQZApp::OnFocusToPropertyBar() { QvoUtils::JournalStep("FocusToPropertyBar"); }
void WQZApp::OnRenameObjectInObjectManager() { QvoUtils::JournalStep("OnBeginLabelEdit"); }
void WQZApp::OnCloseAllWindows() { QvoUtils::JournalStep("CloseAllWindows"); }
void WQZApp::OnSaveAll() {
    QvoUtils::JournalStep("SaveAll");
    // A copy: saving may open questions whose answers close documents.
    const std::vector<CDrawlibDoc*> documents = GetDocumentList();
    // The cast passes over documents that are not WQZDoc, and the last test passes over unmodified
    // ones. With three WQZDoc documents open and one of them changed, OnSaveDocument runs once.
    for (CDrawlibDoc* document : documents)
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document); qzDocument && HasDocument(qzDocument) &&
                                                                 qzDocument->IsModified())
            qzDocument->OnSaveDocument();
}
void WQZApp::OnToolsPropSheet() { OpenOptionsDialog(40); }
void WQZApp::OnExit() {
    // As the user closing the main window: the close query may keep it open.
    IAppFramework* framework = IAppFramework::GetInstance();
    // Without a framework, or before it runs, the close is requested directly instead of through
    // the main window.
    if (framework && framework->IsRunning())
        framework->CloseMainWindow();
    else
        RequestFrameworkClose();
}
void WQZApp::OnWindowNew() {
    // Tested again here because the command can be invoked by name whatever "WindowNewEnable"
    // says.
    if (!IsDocumentAvailable()) return;
    // Creates no window itself; it only broadcasts the event, and the listeners do the rest.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"NewWindowCreated");
}
void WQZApp::OnAbout() { ShowAboutBox(); }

void WQZApp::ShowAboutBox() {
    // The three texts come from separate getters, so the title can change without touching the
    // name or product title lines.
    WAboutInfo info;
    info.applicationName = GetAppTitle();
    info.nameText = GetProductNameText();
    info.titleText = GetProductTitleText();
    Framework::ShowAboutBox(GetDataContext(), info);
}
void WQZApp::OnPerpendicularGuide() { QvoUtils::JournalStep("PerpendicularGuide"); }
void WQZApp::OnTangentGuide() { QvoUtils::JournalStep("TangentGuide"); }

// The shared way into the dialog for the five options commands below, so that a step around the
// dialog needs writing only once. The other options commands call OpenOptionsDialog directly and
// would not get such a step.
void WQZApp::OpenOptionsWithUndoHistory(int page) {
    // TODO: UpdateUndoRedoHistory of the active document (kinds -1/4 before, 1/5 after).
    OpenOptionsDialog(page);
}
// The numbers here and in the other options commands select the dialog's page and must agree with
// what OpenOptionsDialog expects; they do not follow the order of the commands.
void WQZApp::OnTessalineOptions() { OpenOptionsWithUndoHistory(85); }
void WQZApp::OnCustomizationOptions() { OpenOptionsWithUndoHistory(87); }
void WQZApp::OnToolOptions() { OpenOptionsWithUndoHistory(88); }
void WQZApp::OnGraphicSuiteOptions() { OpenOptionsWithUndoHistory(89); }
void WQZApp::OnWorkspacesOptions() { OpenOptionsWithUndoHistory(83); }
