/*
 * Carries a document through a save, from the query events to taking over the written file. The
 * normal entry points meet in DoSaveAs, which unlocks the current file, settles target, filter and
 * version, and then either exports a foreign format or starts a native save task. The task and the
 * direct write both report to OnFileWritten, which locks the new file and updates path and
 * version. The save version and the selection-only flag live on the document and must be set
 * before the save begins. The modified flag is cleared before the native write and put back when
 * that write fails.
 */
#include <sys/stat.h>

#include <chrono>
#include <memory>

#include "AppFrameWork/DocSave/FileVersions.h"
#include "AppFrameWork/DocSave/SaveDocument.h"
#include "AppFrameWork/DocSave/SaveTargetChecks.h"
#include "AppFrameWork/DocSave/SaveTexts.h"
#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/DocTasks/SaveTask.h"
#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "DocEngine/PageFunctions.h"
#include "Filter/WDrawFilterManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

// Application and document events are numbered separately: the event before a save is 9 for the
// application but 7 for the document, so the two sets can't be swapped.
constexpr long kAppBeforeSaveQuery = 2;
constexpr long kAppBeforeSave = 9;
constexpr long kAppAfterSave = 10;
constexpr long kDocBeforeSaveQuery = 2;
constexpr long kDocBeforeSave = 7;
constexpr long kDocAfterSave = 8;
constexpr int kSaveTaskKind = 3;
constexpr const wchar_t* kSaveAsMultiPageWarning = L"SaveAsMultiPage";

// Whole seconds since the system clock's epoch; no time-zone offset is added.
std::int64_t LocalTimeNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

CDrawlibApp* App() { return CDrawlibApp::GetDrawlibApp(); }

bool WarningEnabled(const wchar_t* name) {
    return Framework::WarningManager::GetWarningEnabled(name);
}

// The path with its extension replaced (or added).
QvoString WithExtension(const QvoString& path, const QvoString& extension) {
    // The extension may come with or without its dot: for "a.old" the stem is "a" or "a.", and the
    // trailing dot is dropped below, so both give "a.new". A path without an extension just gains
    // one.
    const QvoString current = SystemIO::Path::GetExtension(path);
    QvoString stem = path;
    if (!current.IsEmpty()) stem = path.Left(path.GetLength() - current.GetLength());
    if (!stem.IsEmpty() && stem.view().back() == L'.') stem = stem.Left(stem.GetLength() - 1);
    return stem + L"." + extension;
}

int DefaultFilterOf(const CDrawlibDoc* document) {
    (void)document;
    CDrawlibApp* app = App();
    return app ? app->GetDefaultFileFormat() : FILTER_DRAWING;
}

// The result is 0 when the default filter's kind has no row in the version table.
std::uint32_t DefaultSaveVersion() {
    const FileVersionRow* row = DefaultVersionForKind(KindOfFilter(DefaultFilterOf(nullptr)));
    return row ? row->id : 0;
}

// Writes the save as macro statements while the recorder records.
void RecordSave(WQZDoc* document, const StringPairWithList& record, int filter) {
    CDrawlibApp* app = App();
    IDrawMacroRecorder* recorder = app ? app->GetMacroRecorder() : nullptr;
    // Without a recorder nothing is written. SaveDocumentWithOptions also keeps a save in the
    // foreground while there is one.
    if (!recorder) return;
    // A method of the document: the recorder targets it first.
    recorder->DocumentTargeted(document);
    if (!record.saveAsRequested) {
        recorder->BeginStatement();
        recorder->MethodName(L"Save");
        recorder->EndStatement();
    } else {
        const FileVersionRow* row = FindFileVersion(document->GetSaveVersion());
        // This number is major times 10 plus minor, so 22.0 becomes 220, unlike the row's version
        // field, which is times 100. An unknown version is recorded as 0.
        const int version = row ? row->major * 10 + row->minor : 0;
        auto flagOf = [&](int key) {
            auto found = record.options.find(key);
            return found != record.options.end() && found->second != 0;
        };
        // Appearance counts as kept unless option 0, 5 or 7 is present and nonzero; a missing
        // option counts as off. With option 5 set to 1 the statement says False.
        const bool keepAppearance = !(flagOf(0) || flagOf(5) || flagOf(7));
        recorder->CreateStructure(L"CreateStructSaveAsOptions", L"SaveOptions", L"StructSaveAsOptions");
        recorder->AssignMember(L"SaveOptions", L"EmbedVBAProject", L"False");
        recorder->AssignMember(L"SaveOptions", L"Filter", QvoString::Format(L"QZCoreAuto::pxaFilter(%d)", filter));
        recorder->AssignMember(L"SaveOptions", L"IncludeYWLData", L"False");
        recorder->AssignMember(L"SaveOptions", L"Range",
                               QvoString::Format(L"pxaExportRange(%d)", document->GetSaveSelectionOnly() ? 2 : 0));
        recorder->AssignMember(L"SaveOptions", L"EmbedICCProfile", L"True");
        recorder->AssignMember(L"SaveOptions", L"Version", QvoString::Format(L"pxaFileVersion(%d)", version));
        recorder->AssignMember(L"SaveOptions", L"KeepAppearance", keepAppearance ? L"True" : L"False");
        recorder->BeginStatement();
        recorder->MethodName(L"SaveAs");
        recorder->BeginArgumentList();
        recorder->StringArgument(record.targetPath);
        recorder->VariableArgument(L"SaveOptions");
        recorder->EndStatement();
    }
    recorder->StatementCompleted(document);
}

// The save task: the native writer (or a step a test installs), then the
// document takes the written file as its own.
class NativeSaveTask : public SaveTask {
public:
    // The record is copied because the task may run after the caller has returned. The progress
    // count begun here is ended in the destructor, so it stays balanced even if the task never
    // runs.
    NativeSaveTask(WQZDoc* document, const StringPairWithList& record, std::unique_ptr<SaveRequest> request,
                   QvoUtl::ITaskProgress* progress, bool* result)
        : SaveTask(document, std::move(request), nullptr, progress, result), m_document(document), m_record(record) {
        DocumentTaskProgress::BeginTask(kSaveTaskKind);
    }
    // The task manager deletes every task it was given, run or not.
    ~NativeSaveTask() override { DocumentTaskProgress::EndTask(kSaveTaskKind); }

protected:
    bool DoTask() override {
        const bool written = SaveTask::DoTask();
        // A clone's write is taken over on the user-interface thread.
        if (!IsCloned()) m_document->OnFileWritten(m_record, written);
        return written;
    }
    // Only a clone hands over its file here; for the document itself DoTask has already done so,
    // and a second call would lock and complete the save twice.
    void OnSuccess() override {
        if (IsCloned()) m_document->OnFileWritten(m_record, true);
        SaveTask::OnSuccess();
    }

private:
    WQZDoc* m_document;
    StringPairWithList m_record;
};

}  // namespace

// Gives 1 when a listener objects, which makes DoSaveAs stop. Without an application object nobody
// can object and the save goes on.
long WQZDoc::FireDocumentQuery(long eventId) {
    CDrawlibApp* app = App();
    return app && app->FireQueryDocEvent(this, eventId, {}) ? 1 : 0;
}

long WQZDoc::FireDocumentEvent(long eventId, const std::vector<QvoUtils::Any>& arguments) {
    CDrawlibApp* app = App();
    return app ? app->FireDocEvent(this, eventId, arguments) : 0;
}

// Selection and version are reset first because DoSaveAs reads them from the document, where an
// earlier Save As may have left other values.
bool WQZDoc::OnSaveDocument() {
    SetSaveSelectionOnly(false);
    SetSaveVersion(DefaultSaveVersion());
    return DoSaveAs(false) != 0;
}

// Returns 1 only when a file was written before the call ends. A cancelled query, a dismissed
// dialog, a refused target and a failed write all give 0, and so does a save still running in the
// background.
int WQZDoc::DoSaveAs(bool saveAs, std::vector<int> filters) {
    QvoUtils::JournalStep("WQZDoc::DoSaveAs");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"OnAttachTextTags");
    CDrawlibApp* app = App();
    // Both queries run before the file is unlocked, so a refusal can return at once with nothing
    // to restore.
    if (app && app->FireQueryEvent(kAppBeforeSaveQuery, {QvoUtils::Any(static_cast<CDrawlibDoc*>(this))})) return 0;
    if (FireDocumentQuery(kDocBeforeSaveQuery) == 1) return 0;

    StringPairWithList record;
    FilterManagerHandle manager(this);
    if (!manager) return 0;
    record.saveAsRequested = saveAs;
    record.previousPath = GetPathName();
    record.notClosing = !IsClosing();
    m_savedThroughDialog = false;
    // An empty target is what brings up the dialog below. Save As leaves it empty on purpose, and
    // a plain Save does so when the document has no path yet.
    if (!saveAs) record.targetPath = GetPathName();

    // The file is let go for the save and taken again on every way out.
    PreviousPathHolder previous;
    const bool unlocked = UnlockFile();
    // The previous path is held only if a lock was really released, so the target checks never
    // lock a file that this document had not locked.
    if (unlocked) {
        ReindexIfNecessary();
        previous = record.previousPath;
    }
    int result = 0;
    int filter = 0;
    bool completed = false;
    SaveExportOptions options;
    if (record.targetPath.IsEmpty()) {
        RunSaveAsDialog(this, filter, completed, record, options, filters);
        record.saveAsCompleted = completed;
    } else {
        struct stat info{};
        const bool empty = ::stat(record.targetPath.ToUtf8().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                           info.st_size == 0;
        // A file of zero bytes has no content to recognise a format by, so its extension decides;
        // otherwise the content does.
        filter = empty ? FLTGetFilterIdFromExtension(record.targetPath, true) : FLTAutosenseFile(record.targetPath);
        // A plain Save can't write back an unrecognised format or a version that is not saveable.
        // It switches to the default format, and the path gets that kind's extension so that name
        // and content agree.
        if (!saveAs && (filter == 0 || !IsVersionSaveable(GetSaveVersion()))) {
            filter = DefaultFilterOf(this);
            const int kind = KindOfFilter(filter);
            if (const FileVersionRow* row = DefaultVersionForKind(kind)) SetSaveVersion(row->id);
            record.targetPath = WithExtension(record.targetPath, GetKindExtension(kind));
        }
    }

    // The check may show the dialog again and so change the target, the filter and the completed
    // flag; the code below must read them after this call. On success the old file is unlocked for
    // the write.
    const bool targetAccepted = PrepareSaveTarget(this, record, filter, options, previous) != 0;
    if (targetAccepted) {
        if (record.saveAsCompleted || saveAs) FLTTrackFileFormatUse(record.targetPath);
        // Only a foreign format picked in the dialog is exported; everything else goes to the
        // native writer.
        if (record.saveAsCompleted && !FLTIsNativeFilter(filter)) {
            bool multiPage = false;
            if (PAGE_GetNumPages(this) > 1 && !WDrawFilterManager::IsFilterMultiPage(filter) &&
                WarningEnabled(kSaveAsMultiPageWarning)) {
                // The box carries the warning's name, so the user can switch it off.
                if (filter == 1305) {
                    ShowUserWarning(
                        SaveTexts::Text(SaveTexts::kMultiPageAsPages, L"Each page will be saved as a separate page."),
                        kSaveAsMultiPageWarning);
                    multiPage = true;
                } else {
                    ShowUserWarning(SaveTexts::Text(SaveTexts::kMultiPageCurrentOnly,
                                                    L"This format holds one page: only the current page will be saved."),
                                    kSaveAsMultiPageWarning);
                }
            }
            // An export does not write the drawing itself: only a written
            // file counts as saved, and a failed export keeps the changes due.
            if (ExportDocumentToFile(this, record.targetPath, filter, false, multiPage, &options)) {
                SetModifiedFlag(false);
                result = 1;
            }
        } else if (!record.targetPath.IsEmpty()) {
            bool confirmed = true;
            if (!record.saveAsCompleted && !record.saveCopy) {
                // A filter that is not native is treated as kind 1 here, so there is still a
                // version to compare with and to write.
                if (const FileVersionRow* row = DefaultVersionForKind(KindOfFilter(filter) ? KindOfFilter(filter) : 1)) {
                    // Format versions are times 100: a document at 1500 with a newest row of 2200
                    // brings up the question, one at 2200 does not. A format version of 0 skips
                    // it. Cancel leaves the save version alone and nothing is written.
                    if (GetFormatVersion() != 0 && GetFormatVersion() < row->version) {
                        const QvoString text = QvoString::Format(
                            SaveTexts::Text(SaveTexts::kConvertToVersion,
                                            L"%ls was made with an older version. Saving converts it to version %ls.")
                                .c_str(),
                            record.targetPath.c_str(), VersionDisplayText(*row).c_str());
                        confirmed = AskUser(text, MB_OKCANCEL) == kAnswerOk;
                    }
                    if (confirmed) SetSaveVersion(row->id);
                }
            }
            // A format chosen in the dialog is written in its newest version.
            if (confirmed && record.saveAsCompleted)
                if (const FileVersionRow* row = DefaultVersionForKind(KindOfFilter(filter))) SetSaveVersion(row->id);
            // Last resort when the steps above found no row, for the task should not be given a
            // version the table does not list as saveable.
            if (confirmed && !IsVersionSaveable(GetSaveVersion())) SetSaveVersion(DefaultSaveVersion());
            if (confirmed && SaveDocumentWithOptions(this, record, filter, &options) == 0) {
                SetModifiedFlag(false);
                result = 1;
            }
        }
    }

    // Clean-up: a document that did not take a new file keeps its old one.
    if (unlocked && !IsFileLocked() && !record.previousPath.IsEmpty()) LockFile(record.previousPath);
    manager->EndExport();
    return result;
}

int SaveDocumentWithOptions(WQZDoc* document, StringPairWithList& record, int filter, const SaveExportOptions*) {
    CDrawlibApp* app = App();
    // A save runs in the background only if the preference allows it, the document is not closing
    // and no macro recorder exists. Closing needs the outcome before the document goes away.
    const bool background = app && app->GetAppPrefs().GetMultiTasking() && record.notClosing &&
                            !app->GetMacroRecorder();
    QvoUtl::ITaskProgress* progress = QvoUtl::ITaskProgressMgr::GetInst().Create(document, background ? 3 : 0);
    RecordSave(document, record, filter);

    const std::vector<QvoUtils::Any> eventArguments = {QvoUtils::Any(static_cast<CDrawlibDoc*>(document)),
                                                       QvoUtils::Any(record.saveAsRequested),
                                                       QvoUtils::Any(record.targetPath)};
    if (app) app->FireEvent(kAppBeforeSave, eventArguments);
    document->FireDocumentEvent(kDocBeforeSave, {QvoUtils::Any(record.saveAsRequested), QvoUtils::Any(record.targetPath)});

    // The old state is remembered because the flag is cleared before the write; the failure branch
    // below needs it to mark the changes as unsaved again.
    const bool wasModified = document->IsModified();
    if (!document->GetSaveSelectionOnly() && IsVersionSaveable(document->GetSaveVersion())) {
        document->StampLastSavedTime(LocalTimeNow());
        document->SetModifiedFlag(false);
    }

    auto request = std::make_unique<SaveRequest>();
    request->path = record.targetPath;
    request->options = {record.options.begin(), record.options.end()};
    request->outputFormat = filter;
    bool written = false;
    auto task = std::make_unique<NativeSaveTask>(document, record, std::move(request), progress, &written);
    const bool started = PxaCore::DocTaskManager::Instance().StartDocTask(std::move(task), background);
    // A started task that has already finished is treated like a foreground one, so its result is
    // read and reported instead of 2.
    const bool inBackground = started && background && PxaCore::DocTaskManager::Instance().RunningTasks() > 0;
    // A failed write keeps the document's changes due.
    if (!inBackground && !(started && written)) document->SetModifiedFlag(wasModified || document->IsModified());
    if (app) app->FireEvent(kAppAfterSave, {eventArguments[0], eventArguments[1], QvoUtils::Any(written)});
    document->FireDocumentEvent(kDocAfterSave, {QvoUtils::Any(record.saveAsRequested), QvoUtils::Any(record.targetPath)});
    if (inBackground) return 2;
    return started && written && document->GetLastSaveSucceeded() ? 0 : 1;
}

// Takes over the outcome of a native write, from the task or from WriteNativeFile. After a
// failure, path, lock and version stay as they were, and a message appears only if the writer left
// an error text.
void WQZDoc::OnFileWritten(const StringPairWithList& record, bool written) {
    m_lastSaveSucceeded = written;
    if (!written) {
        if (!WIOGetLastErrorText().IsEmpty())
            ShowUserError(QvoString::Format(SaveTexts::Text(SaveTexts::kSaveWrittenFailed,
                                                            L"%ls could not be saved.").c_str(),
                                            record.targetPath.c_str()) +
                          L" (" + WIOGetLastErrorText() + L")");
        return;
    }
    const FileVersionRow* row = FindFileVersion(GetSaveVersion());
    // Version 0 stands for a save version without a table row; OnSaveCompleted then leaves the
    // format version unchanged too.
    const int version = row ? row->version : 0;
    if (row) SetFormatVersion(version);
    // A saved selection or copy does not become the document's file, so the lock stays with the
    // old one.
    if (!GetSaveSelectionOnly() && !record.saveCopy) {
        LockFile(record.targetPath);
        m_hasFile = true;
    }
    OnSaveCompleted(record, version);
}

bool WQZDoc::WriteNativeFile(StringPairWithList& record) {
    QvoUtils::JournalStep("WQZDoc::WriteNativeFile");
    const bool written = WIOSaveTuzmarFile(this, record.targetPath) == WIO_OK;
    OnFileWritten(record, written);
    return written;
}

// Writes straight to the path in the default version, without query events, dialogs, target checks
// or a task. The caller must therefore have settled the target beforehand.
bool WQZDoc::SaveToPath(const QvoString& path) {
    SetSaveVersion(DefaultSaveVersion());
    StringPairWithList record;
    record.targetPath = path;
    record.previousPath = GetPathName();
    return WriteNativeFile(record);
}

void WQZDoc::OnSaveCompleted(const StringPairWithList& record, int versionTimes100) {
    if (GetSaveSelectionOnly() || record.saveCopy) {
        QvoUtils::JournalStep("WQZDoc::OnSaveCompleted.Recent");
    } else {
        // The qualified call reaches the base class directly, even where this class overrides the
        // method. A selection or copy skips this branch and keeps both its path and its unsaved
        // changes.
        CDrawlibDoc::SetPathName(record.targetPath, true);
        SetModifiedFlag(false);
    }
    m_lastSavedTime = LocalTimeNow();
    if (versionTimes100) SetFormatVersion(versionTimes100);
    IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(L"WelcomeScreenMRURebuildEvent");
}

bool WQZDoc::SaveModified() {
    if (!IsModified()) return true;
    // Closing is refused while a save of this document is still running.
    if (QvoUtl::ITaskProgressMgr::GetInst().IsTaskRunning(this, kSaveTaskKind, 0)) return false;
    // The flag must be set before OnSaveDocument: it forces a foreground save, whose result is
    // known here. A background save would come back as not saved and stop the close.
    SetClosingFlag(true);
    SetSaveSelectionOnly(false);
    const int answer = AskUser(QvoString::Format(L"Save changes to %ls?", GetTitle().c_str()), MB_YESNOCANCEL);
    // No continues without saving, Yes continues only if the save succeeded, and Cancel leaves
    // this false.
    bool keepGoing = answer == kAnswerNo;
    if (answer == kAnswerYes) keepGoing = OnSaveDocument();
    SetClosingFlag(false);
    return keepGoing;
}
