#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "objectmanager/QZObjectManager.h"

#include "DocEngine/TransactionMgr.h"

#include <atomic>
#include <chrono>
#include <memory>

#include "AppFrameWork/DocTasks/OpenTask.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "DocEngine/DrawingProfileSteps.h"
#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/DataContext.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/CDrawlibApp.h"
#include "AppFrameWork/DocPreferences/DocumentPreferences.h"
#include "AppFrameWork/QZApp/EventSuppressionScope.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/PageFunctions.h"
#include "ResourceLib/Resources.h"
#include "Clipboard/ClipboardExtras.h"
#include "Tools/ToolStateIds.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

bool IsInFolder(const QvoString& path, const QvoString& folder) {
    if (folder.IsEmpty()) return false;
    QvoString prefix = SystemIO::Path::AddBackslash(folder);
    return path.StartsWith(prefix.view());
}

// Shown when a document could not be initialised.
constexpr const wchar_t* kCannotCreateDocumentText = L"0d9166d5-430d-4d74-8a0a-2743a1eda071";
constexpr const wchar_t* kDrawingProfileNameText = L"137b84f8-ba02-4353-979d-82ed432e5aab";
constexpr int kInternalInitError = 5000;
constexpr long kDocumentOpenedOrCreatedEvent = 5;
constexpr long kBeforeCloseEvent = 1;
constexpr long kDocumentClosesEvent = 6;

// Document serial numbers: one process-wide counter.
std::atomic<int> g_nextSerialNumber{0};

QvoString ResourceText(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

std::int64_t LocalFileTimeNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// When the document that closed held the active view, the newest other
// document's view becomes active, as a frame activates its next window:
// the console and the commands keep a document to act on.
void ActivateRemainingDocument(CDrawlibApp* app) {
    if (!app || app->GetActiveView()) return;
    const std::vector<CDrawlibDoc*>& documents = app->GetDocumentList();
    for (auto it = documents.rbegin(); it != documents.rend(); ++it)
        if (auto* document = dynamic_cast<WQZDoc*>(*it))
            if (WQZView* view = document->GetFirstQZView()) {
                view->ActivateFrame();
                app->SetActiveView(view);
                return;
            }
}

}  // namespace

WQZDoc::WQZDoc() {
    SetDataSourceName(GetRegisteredName());
    QvoUtils::JournalStep("WQZDoc.Bases");
    m_serialNumber = g_nextSerialNumber.fetch_add(1);
    m_drawingProfile = std::make_unique<DrawingProfile>(ResourceText(kDrawingProfileNameText, L"Default"));
    QvoUtils::JournalStep("WQZDoc.DrawingProfile");
    m_transactionUser = std::make_unique<WTransactionManagerUser>(this);
    QvoUtils::JournalStep("WQZDoc.TransactionManagerUser");
    m_selectionInfo = SelectionInfoPtr(WSelectionInfo::Create(this, this));
    m_drawingInfo = std::make_unique<WDrawingInfo>(this);
    QvoUtils::JournalStep("WQZDoc.SelectionInfo");
    m_creationTime = m_modificationTime = LocalFileTimeNow();
    m_defaultAttributes = std::make_unique<DefaultGraphicAttributes>();
    // TODO: tell the components' document hooks and the symbol manager
    // of the new document once the component host offers them.
    m_stringTable = std::make_unique<std::array<QvoString, 14>>();
    QvoUtils::JournalStep("WQZDoc.SpecialNodes");
    m_objectManager = std::make_unique<QZObjectManager>(this);
}

WQZDoc::~WQZDoc() {
    m_objectManager.reset();
    m_stylesSource.reset();  // an open style group goes while the document is whole
    m_selectionInfo.reset();
    m_drawingInfo.reset();
    QvoUtils::JournalStep("WQZDoc.~SelectionInfo");
    if (CTransactionMgr* manager = GetTransactionMgr()) manager->SetTransactionMgrUser(nullptr);
    m_transactionUser.reset();
    QvoUtils::JournalStep("WQZDoc.~TransactionManagerUser");
    m_stringTable.reset();
    m_defaultAttributes.reset();
    m_drawingProfile.reset();
    QvoUtils::JournalStep("WQZDoc.~DrawingProfile");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ReleaseAllFillsAndOutlines");
}

void WQZDoc::SetDrawingProfile(const DrawingProfileRecord& record) {
    if (m_drawingProfile) {
        m_drawingProfile->SetAxesAndPlanes(record);
        m_drawingProfile->SetName(record.name);
        LogDrawingProfileTransaction(this, DrawingProfileValues{record.name, record.axisAngles, record.axisScales});
    }
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"DrawingProfileChange");
}

void WQZDoc::SyncDrawingProfile() {
    if (!m_drawingProfile) return;
    const DrawingProfile byDefault(ResourceText(kDrawingProfileNameText, L"Default"));
    const DrawingProfileValues target = GetStoredDrawingProfile(this).value_or(
        DrawingProfileValues{byDefault.GetName(), byDefault.GetAxisAngles(), byDefault.GetAxisScales()});
    const DrawingProfileValues held{m_drawingProfile->GetName(), m_drawingProfile->GetAxisAngles(),
                                    m_drawingProfile->GetAxisScales()};
    if (held == target) return;
    m_drawingProfile->SetAxesAndPlanes(m_drawingProfile->RecordFor(target.angles, target.scales, target.name));
    m_drawingProfile->SetName(target.name);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"DrawingProfileChange");
}

bool WQZDoc::InitNewDocument(bool loading) {
    QvoUtils::JournalStep(loading ? "WQZDoc.InitForLoad" : "WQZDoc.InitNew");
    bool ready = !QvoUtils::FailurePoint("WQZDoc.InitNewDocument") && CDrawlibDoc::OnNewDocument();
    if (ready && m_selectionInfo) m_selectionInfo->Invalidate();
    if (!ready) {
        if (auto* app = dynamic_cast<WQZApp*>(CDrawlibApp::GetDrawlibApp()))
            app->ReportError(kInternalInitError, QvoString(L"" __FILE__), __LINE__);
        ShowUserError(ResourceText(kCannotCreateDocumentText, L"The document could not be created."));
    }
    return ready;
}

bool WQZDoc::OnNewDocument() {
    bool created = InitNewDocument(false);
    if (created) {
        SetTitle(GetUniqueDocTitle(L"Graphic"));
        // A new drawing starts with its master page and one page with one layer.
        created = GetDrawModel() && PAGE_GetNumPages(this) >= 1;
        CDrawlibDoc::SetModifiedFlag(false);
    }
    if (!created) return false;
    FireAutomationDocumentEvent(kDocumentOpenedOrCreatedEvent);
    return true;
}

void WQZDoc::RepairStylesAfterOpen(int repairMode) {
    // 1 repairs quietly, 2 with the second repair mode; others leave the styles.
    if (repairMode == 1) RepairBrokenStyles(1);
    else if (repairMode == 2) RepairBrokenStyles(2);
}

void WQZDoc::RepairBrokenStyles(int mode) {
    // TODO: the styles engine repairs the document's broken styles; the
    // document has no style list yet.
    QvoUtils::JournalStep(mode == 2 ? "WQZDoc.RepairBrokenStyles.2" : "WQZDoc.RepairBrokenStyles.1");
}

bool WQZDoc::OnOpenDocument(const QvoString& path) {
    OpenRecord record;
    record.path = path;
    record.userControl = 1;
    record.registerWithOle = 1;
    // A read-only document keeps no lock.
    record.lockFile = 0;
    return OpenWithRecord(record);
}

bool WQZDoc::OpenWithRecord(OpenRecord& record) {
    if (const ColorConversionOptions* options = GetColorConversionOptions()) record.colorOptions = *options;
    // The read runs as an open task; its clean-up finishes the load.
    return RunOpenTaskWithRecord(this, record);
}

void WQZDoc::CompleteOpen(OpenRecord& record, bool success) {
    if (success) FinishLoading(record, true);
}

bool WQZDoc::ReadNativeFile(OpenRecord& record) {
    QvoUtils::JournalStep("WQZDoc.ReadNativeFile");
    // A refused read leaves the document as it was, without content.
    bool read = WIOReadTuzmarFile(this, record.path) == WIO_OK;
    SetFileLoaded(read);
    return read;
}

void WQZDoc::FinishLoading(OpenRecord&, bool) {
    QvoUtils::JournalStep("WQZDoc.FinishLoading");
    SyncDrawingProfile();
    if (m_selectionInfo) m_selectionInfo->Invalidate();
    RepairStylesAfterOpen(QZPrefs::RepairStylesOnOpen.GetValue());
    CDrawlibDoc::SetModifiedFlag(false);
    FireAutomationDocumentEvent(kDocumentOpenedOrCreatedEvent);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"RefreshViewManagerDock");
}

void WQZDoc::OnCloseDocument() {
    FireAutomationDocumentEvent(kDocumentClosesEvent);
    // A normal close: the backup file is no longer needed for recovery.
    AutoBackupTask::RemoveDocumentBackup(this);
    auto* parent = dynamic_cast<Framework::DataContext*>(m_parentContext);
    IDataContext* own = m_ownContext;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!parent || !own) {
        CDrawlibDoc::OnCloseDocument();
        ActivateRemainingDocument(app);
        return;
    }
    if (app) app->RemoveDocument(this);
    // The context owns the document: destroying it deletes this object.
    parent->DestroyChildDataContext(own);
    ActivateRemainingDocument(app);
}

void WQZDoc::SetPathName(const QvoString& path, bool addToRecent) {
    if (m_openedAsNew) return;
    if (IsInFolder(path, SystemIO::Path::GetTempFolder())) {
        SetTitle(GetUniqueDocTitle(L"Graphic"));
    } else if (path.IsEmpty() || FLTFileIsADrawFile(path) || DoesFileTypeMatch(path, kExchangeFilePattern) ||
               DoesFileTypeMatch(path, L"*" + GetNativeExtension())) {
        CDrawlibDoc::SetPathName(path, addToRecent);
    }
    IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(L"DocumentPathNameChange");
}

void WQZDoc::SetModifiedFlag(bool modified) {
    bool changed = modified != IsModified();
    CDrawlibDoc::SetModifiedFlag(modified);
    // A change makes the document due for its next automatic backup.
    if (modified) m_backupState.MarkChangedSinceBackup(LocalFileTimeNow100ns());
    if (changed) IAppEventBroadcaster::GetInstance().NotifyListeners<bool>(L"DocModifiedFlagChange", modified);
}

bool WQZDoc::OpenFile(const QvoString& path, bool addToRecent, bool quiet) {
    if (!RunOpenTask(this, path, 7, 0)) {
        // A quiet open runs without the user; otherwise the user learns why
        // nothing opened.
        if (!quiet) {
            const QvoString reason = OpenFailure::ReasonBeforeReading(path);
            OpenFailure::Report(path, reason.IsEmpty() ? OpenFailure::DamagedReason(WIOGetLastErrorText()) : reason);
        }
        return false;
    }
    SetPathName(path, addToRecent);
    return true;
}

// The close-time question and the save it may run.
bool WQZDoc::AskToSaveChanges() { return SaveModified(); }

bool WQZDoc::CanCloseDocument() {
    // The before-close automation event may cancel: an answer of 1.
    m_closing = true;
    bool cancelled = false;
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) cancelled = app->FireDocEvent(this, kBeforeCloseEvent, {}) == 1;
    m_closing = false;
    return !cancelled;
}

bool WQZDoc::Close(int mode) {
    if (!CanCloseDocument()) return false;
    if (mode == 1 && !AskToSaveChanges()) return false;
    OnCloseDocument();
    return true;
}

bool WQZDoc::RefusesClose(int) const { return false; }

bool WQZDoc::OpenFirstView(const QvoString& viewGuid) {
    auto* view = static_cast<WQZView*>(AddView(std::make_unique<WQZView>(this, viewGuid)));
    if (view) {
        view->CreateViewWindow();
        view->Activate();
    }
    return view != nullptr;
}

bool WQZDoc::NewWindow() {
    const WQZView* active = GetActiveQZView();
    return OpenFirstView(active && active->GetDrawlibDocument() == this ? active->GetViewGuid() : QvoString());
}

WQZView* WQZDoc::GetFirstQZView() const { return dynamic_cast<WQZView*>(GetFirstView()); }

void WQZDoc::FireAutomationDocumentEvent(long eventId) {
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->FireDocEvent(this, eventId, {});
}

bool WQZDoc::ReloadFromOpenImport(WQZDoc* document, int mode) {
    if (!document) return false;
    const QvoString path = document->GetPathName();
    if (path.IsEmpty() || !SystemIO::File::Exists(path)) {
        ShowUserError(Framework::Resources::GetString(L"24d26bb7-4ddc-4da3-931c-0aecc14920f9"));
        return false;
    }
    // Mode 0 is the user's revert; the other callers asked their own question.
    if (mode == 0 &&
        AskUser(Framework::Resources::GetString(L"6ac9e9c0-795e-442e-9a9a-2e9df29a3b35"), 4) != kAnswerYes)
        return false;
    // No tool keeps working on content that is about to go.
    for (const auto& view : document->GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get()); qzView && qzView->GetStateMachine().GetStackDepth() > 0)
            qzView->GetStateMachine().EnterState(ToolStateIds::kPick, 0, 0);
    bool reloaded = false;
    {
        EventSuppressionScope held(true);
        // What the clipboard took from the drawing is rendered now; the
        // user's clipboard keeps its content.
        QvoClip::RenderDelayedData();
        reloaded = RunOpenTask(document, path, 7, 0);
    }
    if (!reloaded) {
        ShowUserError(Framework::Resources::GetString(L"9abd4f6a-ffab-4dbe-bcdb-ed74ab31b3d6"));
        return false;
    }
    document->SetModifiedFlag(false);
    document->UpdateViewFramesPageState();
    // The read ran with events held, so the selection display still shows
    // what was selected before; announce the selection the reload left.
    if (document->GetSelectionCount() > 0) document->DeselectAll();
    else document->SelectionChanged();
    for (const auto& view : document->GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) qzView->InvalidateView();
    return true;
}
