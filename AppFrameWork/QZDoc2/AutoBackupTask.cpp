#include "AppFrameWork/QZDoc2/AutoBackupTask.h"

#include <atomic>
#include <chrono>
#include <set>
#include <string>

#include "AppFrameWork/Backup/BackupFolder.h"
#include "AppFrameWork/Backup/DocumentBackupState.h"
#include "AppFrameWork/Backup/FileRecoveryRecords.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Backup/ViewCapture.h"
#include "CommonUtil/TaskProgress.h"
#include "Component/MessageMgr.h"
#include "Config/Settings.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DocFileIO.h"
#include "ResourceLib/Resources.h"
#include "Utilities/AppInstances.h"
#include "Utilities/BackgroundTaskManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Win32/Environment.h"
#include "Win32/Timers.h"

namespace {

constexpr const wchar_t* kRecoveryQuestionText = L"09e5363b-77be-4433-964c-4db287e031c6";
// 100-nanosecond units in a second.
constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;
// The major version the instance name carries.
constexpr const wchar_t* kInstanceVersion = L"22";

std::atomic<int> g_tasksStarted{0};
// Set for the whole run: a second run does not start meanwhile.
bool g_running = false;
// Cleared at the start of every run; nothing sets it yet.
bool g_cancel = false;

QvoString ApplicationName() { return ApplicationInfo::Settings::GetInstance().GetProductName(); }

QvoString ResourceText(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

bool IsOpenDocument(const WQZDoc* document) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return document && app && app->HasDocument(document);
}

bool IsDue(const WQZDoc& document, bool forced, unsigned intervalMinutes) {
    if (document.IsTemporary() || document.GetBackupState().excluded) return false;
    if (QvoUtl::ITaskProgressMgr::GetInst().IsTaskRunning(&document, 3, 3)) return false;
    if (!document.IsModified()) return false;
    if (!forced) {
        const DocumentBackupState& state = document.GetBackupState();
        if (!state.changedSinceBackup) return false;
        std::int64_t elapsed = LocalFileTimeNow100ns() - state.lastBackupTime;
        std::int64_t minutes = elapsed / kFileTimeUnitsPerSecond / 60;
        if (minutes < static_cast<std::int64_t>(intervalMinutes)) return false;
    }
    return document.HasAnyObject();
}

// The document's backup path: the one it has, else a free one in the
// backup folder (kept by the document from now on). Empty: skip it.
QvoString BackupPathFor(WQZDoc& document) {
    DocumentBackupState& state = document.GetBackupState();
    if (!state.backupPath.IsEmpty()) return state.backupPath;
    QvoString path = Backup::FindFreeBackupPath(Backup::ResolveBackupFolder(), document.GetTitle());
    if (!path.IsEmpty()) state.backupPath = path;
    return path;
}

// The backups this run wrote or took over from a recovery; the others
// recorded belong to an earlier run (user-interface thread only).
std::set<std::wstring>& OwnBackups() {
    static std::set<std::wstring>* paths = new std::set<std::wstring>();  // used until the process ends
    return *paths;
}

bool IsOwnBackup(const QvoString& path) { return OwnBackups().count(path.c_str()) != 0; }

// Deletes the backup file (only inside a backup folder) and its record.
void DeleteRecordedBackup(const QvoString& path) {
    if (Backup::IsDeletableBackupFile(path)) SystemIO::File::Delete(path);
    FileRecovery::RemoveRecord(path);
    OwnBackups().erase(path.c_str());
}

// Opens the backup as a new, modified document under its recorded title,
// which keeps writing its backups there: a save never lands in the backup
// folder, and the file stays until the document is saved or its changes
// are refused at its close.
bool AdoptRecoveredBackup(WQZApp& app, const QvoString& path) {
    QvoString title = FileRecovery::RecordedTitle(path);
    if (title.IsEmpty()) title = SystemIO::Path::GetFileName(path);
    WQZDoc* document = app.OpenFileAsNewDocument(path, title, nullptr);
    if (!document) return false;
    DocumentBackupState& state = document->GetBackupState();
    state.backupPath = path;
    state.keepBackup = false;
    OwnBackups().insert(path.c_str());
    return true;
}

}  // namespace

std::int64_t LocalFileTimeNow100ns() {
    using namespace std::chrono;
    std::int64_t wall = duration_cast<duration<std::int64_t, std::ratio<1, kFileTimeUnitsPerSecond>>>(
                            system_clock::now().time_since_epoch())
                            .count();
    // The framework clock's advances count as time passed, so the console's
    // "tick" moves the backup's clock together with its timer.
    return wall + static_cast<std::int64_t>(QvoWin32::FrameworkClock::Now()) * 10'000;
}

QvoString ApplicationInstanceName() { return ApplicationName() + kInstanceVersion; }

AutoBackupTask::AutoBackupTask(WQZDoc* document, QvoUtl::ITaskProgress* progress, const QvoString& backupPath,
                               bool forced)
    : DocTask(document), m_document(document), m_progress(progress), m_path(backupPath), m_forced(forced) {}

AutoBackupTask::~AutoBackupTask() = default;

bool AutoBackupTask::DoTask() {
    if (QvoUtils::FailurePoint("AutoBackupTask.Write")) return false;
    return WIOSaveTuzmarFile(GetTargetDocument(), m_path) == WIO_OK;
}

void AutoBackupTask::OnSuccess() {
    // The document may have closed while a background write ran.
    if (IsOpenDocument(m_document)) {
        m_document->GetBackupState().keepBackup = m_forced;
        if (FileRecovery::WriteRecord(m_path, m_document->GetTitle())) OwnBackups().insert(m_path.c_str());
    }
    DocTask::OnSuccess();
}

void AutoBackupTask::OnCleanup() {
    if (!GetResult() && IsOpenDocument(m_document))
        m_document->GetBackupState().MarkChangedSinceBackup(LocalFileTimeNow100ns());
    if (m_progress) {
        QvoUtl::ITaskProgressMgr::GetInst().Release(m_progress);
        m_progress = nullptr;
    }
    DocTask::OnCleanup();
}

bool AutoBackupTask::IsAutoBackupEnabled() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app && app->GetAppPrefs().GetAutoBackup();
}

int AutoBackupTask::StepsRun() noexcept { return g_tasksStarted; }

bool AutoBackupTask::CanRunAutoBackup() {
    if (g_running) return false;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibView* view = app ? app->GetActiveView() : nullptr;
    if (!IsQZView(view) || IsQZViewHoldingMouseCapture(view)) return false;
    return !app->GetFullScreenPreview();
}

void AutoBackupTask::Tick() {
    if (IsAutoBackupEnabled() && CanRunAutoBackup()) Run(true, false);
}

int AutoBackupTask::Run(bool interactive, bool forced) {
    g_running = true;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!app) {
        g_running = false;
        return 0;
    }
    g_cancel = false;
    QvoUtils::JournalStep("AutoBackupTask::Run");
    const unsigned interval = app->GetAppPrefs().GetAutoBackupInterval();
    // A document closed by a task's handler leaves the list: walk a copy.
    const std::vector<CDrawlibDoc*> documents = app->GetDocumentList();
    int started = 0;
    for (CDrawlibDoc* entry : documents) {
        auto* document = dynamic_cast<WQZDoc*>(entry);
        if (document && IsOpenDocument(document) && IsDue(*document, forced, interval)) {
            QvoString path = BackupPathFor(*document);
            if (!path.IsEmpty()) {
                auto* wqzApp = dynamic_cast<WQZApp*>(app);
                bool background = app->GetAppPrefs().GetMultiTasking() &&
                                  QvoUtils::BackgroundTaskManager::instance().IsStarted() &&
                                  !(wqzApp && (wqzApp->IsCloseRequested() || wqzApp->IsKeepingBackupFiles()));
                QvoUtl::ITaskProgress* progress =
                    QvoUtl::ITaskProgressMgr::GetInst().Create(document, background ? 3 : 0);
                auto task = std::make_unique<AutoBackupTask>(document, progress, path, forced);
                document->GetBackupState().StampBackup(LocalFileTimeNow100ns());
                PxaCore::DocTaskManager::Instance().StartDocTask(std::move(task), background);
                ++started;
                ++g_tasksStarted;
            }
        }
        if (g_cancel && interactive) break;
    }
    g_running = false;
    return started;
}

std::vector<QvoString> AutoBackupTask::BackupsOfEarlierRuns() {
    std::vector<QvoString> paths;
    for (const QvoString& path : FileRecovery::ListRecords())
        if (!path.IsEmpty() && !IsOwnBackup(path) && SystemIO::File::Exists(path)) paths.push_back(path);
    return paths;
}

int AutoBackupTask::RecoverBackupFilesAtStartup() {
    const std::vector<QvoString> paths = BackupsOfEarlierRuns();
    if (paths.empty()) return 0;
    const QvoString question = QvoString::Format(
        ResourceText(kRecoveryQuestionText, L"%ls did not close normally. Open the recovered backup?").c_str(),
        ApplicationName().c_str());
    WQZApp* app = WQZApp::Get();
    int reopened = 0;
    for (const QvoString& path : paths) {
        // Yes recovers; No refuses (Shift+No refuses them all); Cancel, or
        // no answer, keeps the backup for the next start.
        int answer = QvoComponent::MessageMgr::ShowConfirmation(question + L"\n" + path,
                                                               MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDYES) {
            if (app && AdoptRecoveredBackup(*app, path)) ++reopened;
        } else if (answer == IDNO && GetKeyState(VK_SHIFT) < 0) {
            for (const QvoString& refused : paths) DeleteRecordedBackup(refused);
            break;
        } else if (answer == IDNO) {
            DeleteRecordedBackup(path);
        }
    }
    return reopened;
}

int AutoBackupTask::CleanUpRecoveryFiles() {
    QvoUtils::JournalStep("AutoBackupTask::CleanUpRecoveryFiles");
    const QvoString name = ApplicationName();
    if (name.IsEmpty()) return 0;
    const QvoString instance = ApplicationInstanceName();
    // This process counts itself when it registered: only others keep the files.
    int others = QvoUtils::AppUtils::GetNumberOfInstancesOfThisApp(instance, name) -
                 (QvoUtils::AppUtils::IsThisProcessRegistered(instance) ? 1 : 0);
    if (others >= 1) return 0;
    // Only this run's own backups go: those of an earlier run wait until
    // they are recovered and saved, or refused.
    int deleted = 0;
    for (const QvoString& path : FileRecovery::ListRecords()) {
        if (!IsOwnBackup(path)) continue;
        if (Backup::IsDeletableBackupFile(path) && SystemIO::File::Delete(path)) ++deleted;
        FileRecovery::RemoveRecord(path);
        OwnBackups().erase(path.c_str());
    }
    if (FileRecovery::ListRecords().empty()) FileRecovery::DeleteKey();
    return deleted;
}

void AutoBackupTask::RemoveDocumentBackup(WQZDoc* document) {
    if (!document) return;
    DocumentBackupState& state = document->GetBackupState();
    if (state.backupPath.IsEmpty() || state.keepBackup) return;
    DeleteRecordedBackup(state.backupPath);
    state.backupPath.Empty();
}
