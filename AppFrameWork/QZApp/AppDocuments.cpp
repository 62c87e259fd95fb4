// Document creation and opening.
#include <memory>
#include <optional>

#include "AppFrameWork/DocServices/DocumentMessages.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/DocServices/WOpenTemplateDS.h"
#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "AppFrameWork/OpenImport/FileErrorReport.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZApp/AppDataContextLookup.h"
#include "AppFrameWork/QZApp/AppDocuments.h"
#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZApp/DocumentPaths.h"
#include "AppFrameWork/QZApp/DocumentRecording.h"
#include "AppFrameWork/QZApp/EventSuppressionScope.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZApp/DeepFreezeScope.h"
#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/NewDocumentDialog.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/Warnings/WarningManager.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectBounds.h"
#include "ToolBase/DrawStateMachine.h"
#include "DocEngine/PageSizeHistory.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Win32/Environment.h"

namespace {

// The tool state documents are created in; a machine anywhere else is sent
// to the pick state first.
constexpr GUID kDefaultToolState{0x6D964003, 0x19ED, 0x11D4, {0xB6, 0xF6, 0x00, 0x90, 0x27, 0x58, 0x6C, 0x74}};
constexpr GUID kPickToolState{0x5F85CCE2, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};
constexpr const wchar_t* kPlaceholderTool = L"f1aee54d-c9aa-4e6f-9193-82f496b0b72b";

// Automation event numbers of the Application object.
constexpr long kDocumentOpenedEvent = 6;
constexpr long kDocumentCreatedEvent = 7;
// Raised on the document itself by FireAutomationDocumentEvent, without arguments; the two numbers
// above go out through the application and carry the document with them.
constexpr long kDocumentOpenedDocEvent = 5;


// OnFileOpen switches these filters off and on again: the first around the dialog and the opening,
// the second only while the chosen files are opened.
constexpr int kFilterEps = 1289;
constexpr int kFilterMultiOpen = 1314;

QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }


// The extension is compared with its leading dot and without regard to case, so "Card.PXAT" counts
// as a template and "Card.pxa" does not.
bool IsTemplateFile(const QvoString& path) {
    QvoString extension = SystemIO::Path::GetExtension(path);
    return extension.EqualsNoCase(L".pxe") || extension.EqualsNoCase(L".pxat");
}

// Stops at the first pattern that fits; an empty list matches nothing.
bool MatchesAny(const QvoString& path, std::initializer_list<const wchar_t*> patterns) {
    for (const wchar_t* pattern : patterns)
        if (DoesFileTypeMatch(path, pattern)) return true;
    return false;
}

}  // namespace

// Looks at the application's active state machine, or at the active view's when there is none;
// with neither, nothing happens. A machine that has no state at index 0 is sent to the pick state
// as well.
void AppDocuments::SwitchToDefaultToolState() {
    IDrawStateMachine* machine = m_app.GetActiveDrawStateMachine();
    if (!machine)
        if (WQZView* view = GetActiveQZView()) machine = &view->GetStateMachine();
    if (!machine) return;
    IDrawState* state = machine->GetState(0);
    GUID current{};
    if (state) state->GetStateId(current);
    if (!state || current != kDefaultToolState) machine->EnterState(kPickToolState);
}

void AppDocuments::CloseActiveInPlaceItem() {
    if (WQZView* view = GetActiveQZView()) view->CloseInPlaceOleItem();
}

// Builds a document that the application does not list yet; CreateDocument adds it. Without an
// application context the document gets no context of its own. Null comes back only when the child
// context cannot be made.
WQZDoc* AppDocuments::CreateDocumentObject() {
    auto* document = new WQZDoc();
    IDataContext* context = m_app.GetDataContext();
    if (!context) {
        document->RunPostConstruct();
        return document;
    }
    // TODO: the category is "sdiDoc" only when the user-interface
    // manager answers its single-document query; the headless frame is one.
    IDataContext* own = context->CreateChildDataContext(L"WQZDoc", L"sdiDoc");
    if (!own) {
        // Nothing else has been given the document yet, so a plain delete is enough here; once
        // CreateDocument has added it to the application, a failure goes through Close instead.
        delete document;
        return nullptr;
    }
    // The order matters: the provider is in place before RunPostConstruct runs, and the document
    // joins its own context as a data source only after that.
    document->SetDataSourceProvider(own->GetDataSourceProvider());
    document->RunPostConstruct();
    own->AddDataSource(document);
    document->SetOwnDataContext(context, own);
    // TODO: read the document preferences (WPrefsDoc::ReadPrefs).
    return document;
}

// The common path for new and native documents: an empty path starts a new document, any other
// path is read from disk. Returns null on failure, with the document already closed, so callers
// have nothing to clean up.
WQZDoc* AppDocuments::CreateDocument(const QvoString& path, const QvoString& viewGuid, bool quiet) {
    WQZDoc* document = CreateDocumentObject();
    if (!document) return nullptr;
    document->MarkAsTemporary(false);
    m_app.AddDocument(document);
    // The second argument says whether the path joins the recent files; here it does not.
    document->SetPathName(path, false);

    // An empty view GUID takes over that of the active view; with no active view it stays empty
    // and is passed to OpenFirstView like that.
    QvoString guid = viewGuid;
    if (guid.IsEmpty())
        if (WQZView* view = GetActiveQZView()) guid = view->GetViewGuid();

    // Held from before the content is loaded until the function returns, so the opening of the
    // first view is covered too, as is the closing after a failed load.
    EventSuppressionScope held(true, EventSuppressionScope::DeepFreeze::On);
    bool ready = path.IsEmpty() ? document->InitNewDocument() : document->OpenFile(path, true, quiet);
    if (!ready) {
        document->Close(0);
        return nullptr;
    }
    document->OpenFirstView(guid);
    return document;
}

// The bare form of CreateNewDocument: no dialog, no recording, no change of tool and no closing of
// an in-place item.
WQZDoc* AppDocuments::CreateBlankDocument() {
    EventSuppressionScope events(true);
    return CreateDocument(QvoString(), QvoString(), false);
}

// Adds the steps around CreateDocument that a user's command needs. The tool switch and the
// closing of the in-place item come first, so they have taken effect even when the dialog is then
// cancelled.
WQZDoc* AppDocuments::CreateNewDocument(bool record, bool dialog, const QvoString& viewGuid,
                                  const QvoString& templatePath) {
    EventSuppressionScope events(true);
    SwitchToDefaultToolState();
    CloseActiveInPlaceItem();
    // A cancelled dialog returns before any document exists, so there is nothing to undo.
    if (dialog && !ShowNewDocumentDialog(nullptr)) return nullptr;

    WQZDoc* document = CreateDocument(templatePath, viewGuid, false);
    if (!document) return nullptr;
    // The dialog's settings need an existing document, so they are applied after creation, and
    // before the creation is recorded.
    if (dialog) ApplyNewDocumentSettings(document);
    if (record) RecordNewDocumentCreation(nullptr, document, dialog);
    PAGE_RegisterPageSize(nullptr, 0);
    return document;
}

// Announces the new document only after CreateNewDocument has returned, when the event scope
// inside it has ended. A cancelled or failed creation announces nothing.
void AppDocuments::NewDocumentFromDialog(const QvoString& viewGuid, const QvoString& templatePath) {
    WQZDoc* document = CreateNewDocument(true, true, viewGuid, templatePath);
    if (!document) return;
    // Runs once: the preference is cleared before the notifications go out. A cancelled dialog
    // returns above, so it leaves the preference set for the next attempt.
    if (QZPrefs::CreateNewDocumentFirstTime.GetValue()) {
        QZPrefs::CreateNewDocumentFirstTime.SetValue(false);
        // User folders need no access grant on this platform: access stands
        // granted, and the settings that depend on it are announced.
        // TODO: WClrPaletteMgr::ResetUserCustomPalettesDir.
        Hub().NotifyListeners(L"OptionsFileLocationsChanged");
        Hub().NotifyListeners(L"FillAssetContentChanged");
    }
    Hub().NotifyListeners(L"SignalWelcomeScreenClose");
    Hub().NotifyListeners(L"NewDocument");
    // OnFileOpen raises the same event for a document made from a template, with true, the
    // template's path and the choice about its contents in the last three places.
    m_app.FireAutomationEvent(kDocumentCreatedEvent, {QvoUtils::Any(document), QvoUtils::Any(false),
                                                QvoUtils::Any(QvoString()), QvoUtils::Any(false)});
}

void AppDocuments::OnFileNew() { NewDocumentFromDialog(QvoString(), QvoString()); }

void AppDocuments::OnNewFromTemplate() {
    InvokeCommandIfPresent(FindDataSourceInContext(m_app, L"NewFromTemplateDS"), L"OnNewFromTemplate");
}

// Finds the file among the open documents or loads it in the way its type asks for, then does the
// shared work: revert name, recording, notifications and automation events. Null means that
// nothing was opened; in that case the hub's NewDocument event and the automation events are left
// out.
WQZDoc* AppDocuments::OpenDocumentFile(const QvoString& path, int fileTypeIndex, const ColorConversionOptions* options,
                                       const QvoString& viewGuid, bool quiet) {
    // Kept in an optional so that it can be ended by hand near the end of the function, before the
    // modified flag is cleared.
    std::optional<EventSuppressionScope> events(std::in_place, false);
    SwitchToDefaultToolState();
    CloseActiveInPlaceItem();

    WQZDoc* document = FindOrActivateOpenDocument(path);
    // Remembered because, further down, document is set in both cases and no longer tells a fresh
    // load from one that was already open.
    const bool alreadyOpen = document != nullptr;
    if (!document) {
        switch (FIOGetDrawFileType(path, fileTypeIndex)) {
        case DRAW_FILE_NATIVE:
            // The options are shared by the whole import code, not passed to CreateDocument, so
            // they are set just before the load and taken back right after it; otherwise the next
            // opening would inherit them.
            WQZOpenImport::SetColorConversionOptions(options);
            FLTTrackFileFormatUse(path);
            document = CreateDocument(path, viewGuid, quiet);
            WQZOpenImport::SetColorConversionOptions(nullptr);
            break;
        case DRAW_FILE_IMPORT: document = OpenFileByImport(path, fileTypeIndex, options, viewGuid); break;
        case DRAW_FILE_CONVERSION: document = OpenFileByConversion(path, options, viewGuid); break;
        case DRAW_FILE_UNSUPPORTED: OpenFailure::Report(path, OpenFailure::NotNativeReason()); break;
        default: {
            // Reached for a type none of the cases names. The fixed text is used only when the
            // check finds no particular reason.
            const QvoString reason = OpenFailure::ReasonBeforeReading(path);
            OpenFailure::Report(path, reason.IsEmpty() ? QvoString(L"the file cannot be read") : reason);
            break;
        }
        }
    }
    if (document) {
        // The path that was asked for, even when OpenFileByImport has given the document a
        // different, unique path.
        document->SetRevertFileName(path);
        RecordOpenDocument(document, path);
        Hub().NotifyListeners(L"NewDocument");
    }
    // TODO: update the menu-bar mode (MenuBarDS::UpdateMenuBarMode).

    const bool obtained = document != nullptr;
    Hub().DisableAllEvents();
    Hub().EnableAllEvents(obtained);
    if (document) {
        document->FireAutomationDocumentEvent(kDocumentOpenedDocEvent);
        m_app.FireAutomationEvent(kDocumentOpenedEvent, {QvoUtils::Any(document), QvoUtils::Any(path)});
    }
    // Must come before the reset below, because the scope acts on this value when it ends: held
    // events are delivered only if a document was obtained.
    events->SetDeliver(obtained);
    // Ends the scope here and not at the return, so whatever the released events change in a
    // freshly loaded document happens before its modified flag is cleared.
    events.reset();
    // A document that was already open keeps its modified state: clearing it
    // would let its unsaved changes go without a question on close.
    if (document && !alreadyOpen) document->SetModifiedFlag(false);
    return document;
}

// Loads through an import filter, then decides which path the new document carries. For example, a
// file in a foreign format gets a unique path of its own, so the document does not stand under the
// imported file's name.
WQZDoc* AppDocuments::OpenFileByImport(const QvoString& path, int fileTypeIndex, const ColorConversionOptions* options,
                                 const QvoString& viewGuid) {
    int status = 0;
    WQZDoc* document = WQZOpenImport::OpenFile(path, true, fileTypeIndex, 0, &status, options, viewGuid);
    if (!document) {
        // A filter that failed with a status reported it; without one nobody
        // told the user yet.
        // TODO: ask the active view's state for its status when the
        // word is 0; until states report one, the read error stands.
        if (status == 0) ReportFileError(2, path);
        return nullptr;
    }
    QvoString documentPath = path;
    bool addToRecent = true;
    // Only exchange files and files with the native extension keep their path and enter the recent
    // files. A path made up here stays out of that list.
    if (!DoesFileTypeMatch(path, kExchangeFilePattern) && !DoesFileTypeMatch(path, L"*" + GetNativeExtension())) {
        MakeUniqueDocumentPath(documentPath);
        addToRecent = false;
    }
    document->SetPathName(documentPath, addToRecent);
    document->SetModifiedFlag(false);
    return document;
}

// Unlike the import path, no status is asked for, so each failure is reported here.
WQZDoc* AppDocuments::OpenFileByConversion(const QvoString& path, const ColorConversionOptions* options,
                                     const QvoString& viewGuid) {
    WQZDoc* document = WQZOpenImport::OpenFile(path, true, 0, 0, nullptr, options, viewGuid);
    if (!document) {
        ReportFileError(2, path);
        return nullptr;
    }
    QvoString documentPath = path;
    // Files with one of these six extensions keep their path: "plan.vtl" stays "plan.vtl", while
    // "plan.abc" is given a unique path.
    if (!MatchesAny(path, {L"*.pxa", L"*.pat", L"*.pxe", L"*.pxat", L"*.ywl", L"*.vtl"}))
        MakeUniqueDocumentPath(documentPath);
    document->SetPathName(documentPath, true);
    document->SetModifiedFlag(false);
    return document;
}

// Returns the open document for this path, or null to tell OpenDocumentFile to load it. It does
// more than search: it may reload the document, bring its view to the front or show a warning. A
// document that is not a WQZDoc counts as not open.
WQZDoc* AppDocuments::FindOrActivateOpenDocument(const QvoString& path) {
    auto* document = dynamic_cast<WQZDoc*>(m_app.GetDocument(path));
    if (document) {
        // The mark works for one call: it is read, cleared, and if it was set the question about
        // reloading is skipped. Otherwise a modified document is reloaded only on a yes; any other
        // answer keeps its changes.
        bool markedDirty = document->GetMarkNewDocumentDirty();
        document->SetMarkNewDocumentDirty(false);
        if (!markedDirty && document->IsModified() &&
            AskUser(DocumentMessages::Format(DocumentMessages::kReloadModifiedDocument, path), 4) == kAnswerYes)
            WQZDoc::ReloadFromOpenImport(document, 1);
        WQZView* view = document->GetFirstQZView();
        if (view && m_app.GetActiveDocument() != document) {
            view->ActivateFrame();
            m_app.SetActiveView(view);
        }
        return document;
    }
    // This only warns, and only while the warning is enabled. Null is still returned, so the
    // opening goes ahead.
    if (SystemIO::File::IsOpenElsewhere(path) &&
        Framework::WarningManager::GetWarningEnabled(DocumentMessages::kReadonlyWarningName))
        ShowUserWarning(DocumentMessages::Format(DocumentMessages::kFileOpenElsewhere, path),
                        DocumentMessages::kReadonlyWarningName);
    return nullptr;
}

// Reads a file into a fresh blank document that carries a title and not the file's path. An empty
// path, a failed creation or a failed read gives null.
WQZDoc* AppDocuments::OpenFileAsNewDocument(const QvoString& path, const QvoString& title,
                                      const ColorConversionOptions* options) {
    if (path.IsEmpty()) return nullptr;
    WQZDoc* document = CreateNewDocument(false, false, QvoString(), QvoString());
    if (!document) return nullptr;
    document->SetColorConversionOptions(options);
    bool opened;
    {
        // The inner block ends the freeze before a failed document is closed or a good one gets
        // its title. The opened-as-new mark is set before OpenFile so that it already holds during
        // the load.
        DeepFreezeScope freeze(m_app);
        document->SetOpenedAsNew(true);
        opened = document->OpenFile(path, true, false);
    }
    // Done before the result is checked, so the options are dropped after a failed read too.
    document->ResetColorConversionOptions();
    // A file that could not be read gives no document, not an empty one
    // that looks like the file's.
    if (!opened) {
        document->Close(0);
        return nullptr;
    }
    document->SetTitle(document->GetUniqueDocTitle(title));
    // The content has not been saved under the new title, so the document starts out modified.
    document->SetModifiedFlag(true);
    return document;
}

// Goes straight to the import code: no search among open documents, no tool switch, no recording
// and no notifications here. The caller learns only whether a document came out.
bool AppDocuments::OpenFileDirect(const QvoString& path, int openFlag, bool quiet) {
    FLTTrackFileFormatUse(path);
    return WQZOpenImport::OpenFile(path, !quiet, openFlag, 0, nullptr, nullptr, QvoString()) != nullptr;
}

// Shows the open dialog and handles each chosen file on its own, so a file that fails or is
// cancelled does not stop the rest. Selection events and the two filters are switched off on the
// way in and restored at the end, so the loop must be left with continue, not with return.
void AppDocuments::OnFileOpen() {
    WQZOpenImport openImport;
    SwitchToDefaultToolState();
    m_app.DisableSelectionChangeEvent();
    WQZOpenImport::DisableFilter(kFilterEps);

    WQZOpenImport::OpenDialogResult chosen;
    if (openImport.ShowOpenDialog(chosen)) {
        Hub().NotifyListeners(L"SignalWelcomeScreenClose");
        WQZOpenImport::DisableFilter(kFilterMultiOpen);
        for (const QvoString& path : WQZOpenImport::SplitNameList(chosen.names, false)) {
            if (const QvoString reason = OpenFailure::ReasonBeforeReading(path); !reason.IsEmpty()) {
                OpenFailure::Report(path, reason);
                continue;
            }
            // A template first asks what to do with it. Cancelling skips this file only; choosing
            // to edit falls through to the ordinary opening below.
            if (IsTemplateFile(path)) {
                std::unique_ptr<WOpenTemplateDS> dialog(CreateOpenTemplateDS(nullptr));
                if (!dialog) continue;
                dialog->SetDlgTitle(L"Open " + path);
                dialog->SetOpenType(WOpenTemplateDS::kNewFromTemplate);
                dialog->SetOpenWithContents(true);
                if (!ShowOpenTemplateDialog(*dialog)) continue;
                // "edit" opens the template itself, below; "new" makes a document from it.
                if (dialog->GetOpenType() == WOpenTemplateDS::kNewFromTemplate) {
                    const bool withContents = dialog->GetOpenWithContents();
                    // The new document is created empty, and the template is then brought into it:
                    // its whole contents through RunOpenTask, or just its style sheet.
                    WQZDoc* document = CreateNewDocument(false, false, QvoString(), QvoString());
                    if (!document) continue;
                    RecordCreateDocumentFromTemplate(document, path, withContents);
                    if (withContents) {
                        bool loaded;
                        {
                            DeepFreezeScope freeze(m_app);
                            loaded = RunOpenTask(document, path, 7, 0);
                        }
                        if (!loaded) {
                            // A failed load closes the empty document again, before anything is
                            // announced.
                            document->Close(0);
                            continue;
                        }
                        document->SetModifiedFlag(true);
                    } else {
                        // This takes no document argument and works on the active one, so it
                        // relies on the document just created being active.
                        ImportStyleSheetIntoActiveDocument(path);
                    }
                    if (m_app.GetActiveDocument()) {
                        Hub().NotifyListeners(L"NewDocument");
                        m_app.FireAutomationEvent(kDocumentCreatedEvent,
                                            {QvoUtils::Any(document), QvoUtils::Any(true), QvoUtils::Any(path),
                                             QvoUtils::Any(withContents)});
                    }
                    // The template has been dealt with; without this it would also be opened as a
                    // file below.
                    continue;
                }
            }
            WQZDoc* document;
            {
                // The freeze covers only the opening; it ends before the keywords and notes are
                // set.
                DeepFreezeScope freeze(m_app);
                FLTTrackFileFormatUse(path);
                document = OpenDocumentFile(path, chosen.fileTypeIndex, nullptr, QvoString(), false);
            }
            if (!document) continue;
            // Filled only from a draw file whose read returns WIO_OK; in other cases the
            // document's keywords and notes are left alone.
            QvoString keywords, notes;
            // TODO: other formats carry them in their headers, read
            // through a filter-manager handle (ReadHeader, GetClipDataKeyWords).
            if (FLTFileIsADrawFile(path) && WIOGetKeywordsNotes(path, keywords, notes) == WIO_OK) {
                document->SetKeywords(keywords);
                document->SetNotes(notes);
            }
        }
        WQZOpenImport::EnableFilter(kFilterMultiOpen);
    }
    WQZOpenImport::EnableFilter(kFilterEps);
    WQZOpenImport::SetCodePage(GetACP());  // imports fall back to the system code page
    m_app.EnableSelectionChangeEvent(true);
}

// Asks document by document and stops at the first one whose AskToSaveChanges returns false; those
// handled before it stay as they are. With no documents the result is true. The loop runs over a
// local copy, so changes to the application's list do not disturb the iteration.
bool AppDocuments::SaveAllModified() {
    std::vector<CDrawlibDoc*> documents = m_app.GetDocumentList();
    for (CDrawlibDoc* document : documents) {
        auto* qzDocument = dynamic_cast<WQZDoc*>(document);
        if (qzDocument && m_app.HasDocument(qzDocument) && !qzDocument->AskToSaveChanges()) return false;
    }
    return true;
}

void AppDocuments::OnDocumentViewDeactivate() {
    WQZView* view = GetActiveQZView();
    if (!view) return;
    DrawStateMachine& machine = view->GetStateMachine();
    view->DeactivateDocumentView(0, 0, &machine);
    Hub().NotifyListeners(L"SelectionChange");
    // TODO: update the menu-bar mode (MenuBarDS::UpdateMenuBarMode).
    NotifyDocumentStateProperties(&machine);
    // TODO: take the tool from the view's AppOrViewDataSource and set
    // its active tool to the placeholder; the machine's state stands in.
    IDrawState* state = machine.CurrentState();
    // Must stay after NotifyDocumentStateProperties, which empties m_savedTool; stored earlier,
    // the new value would be lost at once. A machine without a current state leaves an empty
    // string.
    m_savedTool = state ? state->GetStateIdString() : QvoString();
}

void AppDocuments::NotifyDocumentStateProperties(DrawStateMachine*) {
    if (!m_savedTool.IsEmpty() && !m_savedTool.EqualsNoCase(kPlaceholderTool)) {
        // TODO: make m_savedTool the active tool of the context's
        // AppOrViewDataSource (with notification).
        m_savedTool.Empty();
    }
    // These go out whether or not a tool was saved, because the states can differ once the active
    // view has changed.
    m_app.NotifyPropertyChanged(L"ReplaceEnabled");
    m_app.NotifyPropertyChanged(L"FindEnabled");
    m_app.NotifyPropertyChanged(L"SaveAllEnabled");
    m_app.NotifyPropertyChanged(L"IsInFullScreenPreview");
    m_app.NotifyPropertyChanged(L"DocumentAvailable");
}

// Ignores a null document, one the application no longer lists and a node that is no longer alive,
// so a late call does nothing.
void AppDocuments::OnDocumentNodeChanged(WQZDoc* document, WNodeHandle node) {
    if (!document || !m_app.HasDocument(document) || !TRMNodeIsAlive(node)) return;
    // A change made outside the history: where the node lies now is redrawn.
    document->SetModifiedFlag(true);
    CDrawModel* model = document->GetDrawModel();
    // Without a model or node data nothing can be redrawn, but the document already counts as
    // modified.
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return;
    const bool structural = IsStructuralTreeType(data->treeType);
    // The same rectangle serves below as both the old and the new area, since only the present
    // position is known here. An ordinary object with bounds passes them with the last argument
    // false; a structural node, or one without bounds, passes no area and true.
    const std::optional<Math::Rect> area = structural ? std::nullopt : ObjectDrawnBounds(*model, node, true);
    // A node that draws nowhere may still change how the page looks.
    document->InvalidateAreas({{node, area, area}}, structural || !area);
}
