// Automatic backup of modified documents into backup files, the records of
// those files for recovery after a crash, the recovery offer at start-up
// and the clean-up at exit.
#pragma once

#include <vector>

#include "DocEngine/DocTask.h"
#include "Strings/QvoString.h"

class WQZDoc;
namespace QvoUtl {
class ITaskProgress;
}

class AutoBackupTask : public PxaCore::DocTask {
public:
    AutoBackupTask(WQZDoc* document, QvoUtl::ITaskProgress* progress, const QvoString& backupPath, bool forced);
    ~AutoBackupTask() override;

    const char* taskName() const override { return "auto backup"; }
    // The backup writes a copy, so the work may run on a worker.
    bool WantsClone() const override { return true; }
    void OnSuccess() override;
    void OnCleanup() override;

    // False while a run is in progress, without an active view of this
    // program, while that view holds the mouse capture and during the
    // full-screen preview.
    static bool CanRunAutoBackup();
    // The application's one-minute tick: runs an interactive backup when
    // the automatic backup is on and may run now.
    static void Tick();
    // Starts a backup task for each document that is due; the number started.
    static int Run(bool interactive, bool forced);
    // Offers each backup an earlier run left (Yes/No/Cancel): Yes opens it
    // as a modified document that keeps the file as its backup, No deletes
    // it (Shift+No all of them), Cancel or no answer keeps it for the next
    // start. The number reopened.
    static int RecoverBackupFilesAtStartup();
    // The recorded backup files that exist and are not this run's own.
    static std::vector<QvoString> BackupsOfEarlierRuns();
    // At exit with no other instance running: deletes this run's own
    // recorded backup files (only those inside the backup folder) and their
    // records; an earlier run's stay. The number of files deleted.
    static int CleanUpRecoveryFiles();
    // A normal close: deletes the document's backup file (unless it is to
    // be kept) and its record.
    static void RemoveDocumentBackup(WQZDoc* document);

    // The automatic-backup switch of the application preferences.
    static bool IsAutoBackupEnabled();
    // Backup tasks started so far (all runs of the process).
    static int StepsRun() noexcept;

protected:
    bool DoTask() override;

private:
    WQZDoc* m_document;
    QvoUtl::ITaskProgress* m_progress;
    QvoString m_path;
    bool m_forced;
};

// The name instances of the application register under: the product name
// and the major version.
QvoString ApplicationInstanceName();
