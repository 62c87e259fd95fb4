/*
 * Tests automatic backup through its whole life: naming, timed and forced runs, recovery at the
 * next start and the clean-up at exit. The tests work in the fixture's home folder, advance a
 * simulated clock instead of waiting, and queue the answers to questions before the call that asks
 * them. Outcomes are read from the files on disk, the document's backup state and the list of
 * recovery records, which have to agree.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppFrameWork/Backup/AutoBackupTimer.h"
#include "AppFrameWork/Backup/BackupFolder.h"
#include "AppFrameWork/Backup/FileRecoveryRecords.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "Framework/Answers.h"
#include "Utilities/AppInstances.h"
#include "Utilities/File.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "DocEngine/DocFileIO.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// Timers, queued answers, the folder setting and the recovery records could outlast a single test,
// so the fixture resets them to keep one test from changing the next.
class AutoBackup : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        QvoWin32::KillAllTimers();
        Framework::AnswerQueue::Clear();
        QZPrefs::AutoBackupFolder.SetValue(home.Wide("backups"));
        SystemIO::Folder::Create(home.Wide("backups"), 0700);
        // Tests that need the interval to pass advance the clock by 60000 ms to match this value
        // of 1.
        app->GetAppPrefs().SetAutoBackupInterval(1);
    }
    void TearDown() override {
        Backup::StopAutoBackupTimer();
        QvoWin32::KillAllTimers();
        // The test of Shift with No leaves the key down, so it is released here.
        QvoWin32::SetKeyDown(VK_SHIFT, false);
        Framework::AnswerQueue::Clear();
        QZPrefs::AutoBackupFolder.SetValue(QvoString());
        FileRecovery::DeleteKey();
        DocsTest::TearDown();
    }
    // A modified document with objects, titled as given.
    WQZDoc* ModifiedDocument(const QvoString& title) {
        WQZDoc* document = app->CreateBlankDocument();
        document->SetTitle(title);
        // Objects and the modified flag are both needed: a document that lacks either gets no
        // backup, as the test of skipped documents shows.
        SampleDrawing::AddRectangles(*document, 2);
        document->SetModifiedFlag(true);
        return document;
    }
    // Lets the framework clock run `ms`, delivering the timers due.
    static void LetTimePass(uint64_t ms) {
        QvoWin32::FrameworkClock::Advance(ms);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    QvoString Backups(const char* name) { return home.Wide(std::string("backups/") + name); }
};

}  // namespace

TEST_F(AutoBackup, BackupNamesCarryThePrefixTheTitleAndTheNativeExtensionInUpperCase) {
    // Number 1 adds no suffix and 2 adds "_2", so the first backup keeps the plain name. An empty
    // file under that name is enough to move the search for a free path on to the second.
    EXPECT_EQ(Backup::BackupFileName(L"Drawing1.pxa", 1), L"AUTOBACKUP_OF_DRAWING1.PXA");
    EXPECT_EQ(Backup::BackupFileName(L"Drawing1.pxa", 2), L"AUTOBACKUP_OF_DRAWING1_2.PXA");
    home.Touch("backups/AUTOBACKUP_OF_DRAWING1.PXA");
    EXPECT_EQ(Backup::FindFreeBackupPath(home.Wide("backups"), L"Drawing1.pxa"),
              Backups("AUTOBACKUP_OF_DRAWING1_2.PXA"));
}

TEST_F(AutoBackup, TheTimerBacksUpAModifiedDocumentOnceItsIntervalHasPassed) {
    WQZDoc* document = ModifiedDocument(L"Drawing1.pxa");
    Backup::StartAutoBackupTimer();
    // Changed just now: not yet due.
    EXPECT_EQ(AutoBackupTask::Run(true, false), 0);
    LetTimePass(60000);
    const QvoString path = Backups("AUTOBACKUP_OF_DRAWING1.PXA");
    ASSERT_TRUE(SystemIO::File::Exists(path));
    EXPECT_EQ(document->GetBackupState().backupPath, path);
    EXPECT_FALSE(document->GetBackupState().changedSinceBackup);
    EXPECT_EQ(FileRecovery::ListRecords(), std::vector<QvoString>{path});

    // Further changes go to the same file; a normal close removes it and its record.
    document->SetModifiedFlag(false);
    // Clearing and setting the flag again makes a change newer than the backup, so the next timed
    // run has something to write.
    document->SetModifiedFlag(true);
    LetTimePass(60000);
    EXPECT_EQ(document->GetBackupState().backupPath, path);
    document->Close(0);
    EXPECT_FALSE(SystemIO::File::Exists(path));
    EXPECT_TRUE(FileRecovery::ListRecords().empty());
}

TEST_F(AutoBackup, DocumentsThatNeedNoBackupAreSkipped) {
    // Each of these three documents fails one condition alone: the first has objects but no
    // change, the second a change but no objects, and the third has both but is excluded.
    WQZDoc* unchanged = app->CreateBlankDocument();
    SampleDrawing::AddRectangles(*unchanged, 1);
    unchanged->SetModifiedFlag(false);
    WQZDoc* empty = app->CreateBlankDocument();
    empty->SetModifiedFlag(true);
    WQZDoc* excluded = ModifiedDocument(L"Excluded");
    excluded->GetBackupState().excluded = true;
    LetTimePass(60000);
    // The full interval has passed, so the 0 comes from the documents and not from the time.
    EXPECT_EQ(AutoBackupTask::Run(true, false), 0);
    // Forced, only the changed document with objects is written.
    WQZDoc* due = ModifiedDocument(L"Due");
    // Forcing passes over the interval but not the other conditions, hence 1 although the test has
    // made four documents.
    EXPECT_EQ(AutoBackupTask::Run(false, true), 1);
    EXPECT_FALSE(due->GetBackupState().backupPath.IsEmpty());
    EXPECT_TRUE(due->GetBackupState().keepBackup);
}

TEST_F(AutoBackup, AMissingBackupFolderFallsBackToAPrivateFolder) {
    // The test does not create this folder, so the run has to find another place and store it in
    // the setting, with a closing slash.
    QZPrefs::AutoBackupFolder.SetValue(home.Wide("gone"));
    ModifiedDocument(L"Lost");
    ASSERT_EQ(AutoBackupTask::Run(false, true), 1);
    const QvoString folder = Backup::PrivateBackupFolder();
    EXPECT_EQ(QZPrefs::AutoBackupFolder.GetValue(), folder + L"/");
    EXPECT_EQ(QZPrefs::AutoBackupFolderSwitch.GetValue(), 0);
    struct stat st{};
    ASSERT_EQ(::stat(folder.ToUtf8().c_str(), &st), 0);
    // The mask leaves the permission bits; 0700 lets only the owner read, write or enter the
    // folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The title "Lost" has no extension, yet its backup carries the native one.
    EXPECT_TRUE(SystemIO::File::Exists(folder + L"/AUTOBACKUP_OF_LOST.PXA"));
}

TEST_F(AutoBackup, YesRecoversTheBackupAsUnsavedWorkThatKeepsTheFileUntilItIsSavedOrRefused) {
    // An earlier run's backup and its record, as a crash leaves them.
    const QvoString path = home.Wide("backups/AUTOBACKUP_OF_WORK.PXA");
    WQZDoc* source = ModifiedDocument(L"Work.pxa");
    // The file is saved directly and not by the backup task, so the source document holds no
    // backup path to it and the file outlives the close below.
    ASSERT_EQ(WIOSaveTuzmarFile(source, path), WIO_OK);
    source->SetModifiedFlag(false);
    source->Close(0);
    FileRecovery::WriteRecord(path, L"Work.pxa");

    Framework::AnswerQueue::Push({Framework::AnswerKind::Yes, QvoString()});
    EXPECT_EQ(AutoBackupTask::RecoverBackupFilesAtStartup(), 1);
    ASSERT_EQ(DocumentCount(), 1);
    auto* recovered = dynamic_cast<WQZDoc*>(app->GetDocumentList()[0]);
    ASSERT_NE(recovered, nullptr);
    EXPECT_TRUE(recovered->GetPathName().IsEmpty()) << "a save never writes into the backup folder";
    EXPECT_EQ(recovered->GetTitle(), L"Work.pxa");
    EXPECT_TRUE(recovered->IsModified());
    EXPECT_EQ(recovered->GetBackupState().backupPath, path);
    // Taken over: not offered again, and not deleted at exit while the document is open.
    EXPECT_TRUE(AutoBackupTask::BackupsOfEarlierRuns().empty());

    // Its changes refused at the close: the backup goes with them.
    recovered->SetModifiedFlag(false);
    recovered->Close(0);
    EXPECT_FALSE(SystemIO::File::Exists(path));
    EXPECT_TRUE(FileRecovery::ListRecords().empty());
}

TEST_F(AutoBackup, CancelKeepsAnEarlierRunsBackupNoDeletesItAndShiftNoDeletesAllButNothingOutsideTheFolder) {
    const QvoString first = home.Touch("backups/AUTOBACKUP_OF_A.PXA");
    const QvoString second = home.Touch("backups/AUTOBACKUP_OF_B.PXA");
    const QvoString outside = home.Touch("documents/precious.pxa");
    FileRecovery::WriteRecord(first, L"A");
    FileRecovery::WriteRecord(second, L"B");
    FileRecovery::WriteRecord(outside, L"Precious");

    // Unanswered and cancelled questions keep everything, past the exit too.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, QvoString()});
    EXPECT_EQ(AutoBackupTask::RecoverBackupFilesAtStartup(), 0);
    EXPECT_EQ(AutoBackupTask::CleanUpRecoveryFiles(), 0);
    EXPECT_EQ(FileRecovery::ListRecords().size(), 3u);

    // No refuses the one asked about.
    Framework::AnswerQueue::Push({Framework::AnswerKind::No, QvoString()});
    // Answers are used up in order: No meets A, the first record, and the Cancels keep what is
    // left.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, QvoString()});
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, QvoString()});
    EXPECT_EQ(AutoBackupTask::RecoverBackupFilesAtStartup(), 0);
    EXPECT_FALSE(SystemIO::File::Exists(first));
    EXPECT_EQ(FileRecovery::ListRecords().size(), 2u);

    QvoWin32::SetKeyDown(VK_SHIFT, true);
    // With Shift held, one No settles all the remaining records. B is deleted, while the file
    // outside the backup folder survives and only its record goes.
    Framework::AnswerQueue::Push({Framework::AnswerKind::No, QvoString()});
    EXPECT_EQ(AutoBackupTask::RecoverBackupFilesAtStartup(), 0);
    EXPECT_FALSE(SystemIO::File::Exists(second));
    EXPECT_TRUE(SystemIO::File::Exists(outside));
    EXPECT_TRUE(FileRecovery::ListRecords().empty());
}

TEST_F(AutoBackup, TheExitCleanUpKeepsFilesWhileAnotherInstanceRunsAndNeverLeavesTheBackupFolder) {
    // This run's own backups, one of them (oddly) outside the backup folder.
    const QvoString inside = home.Touch("backups/AUTOBACKUP_OF_B.PXA");
    const QvoString outside = home.Touch("documents/other.pxa");
    for (const QvoString& path : {inside, outside}) {
        WQZDoc* document = ModifiedDocument(L"B");
        document->GetBackupState().backupPath = path;
    }
    // The paths were set beforehand, so the run writes to these two files and records both.
    ASSERT_EQ(AutoBackupTask::Run(false, true), 2);
    QvoUtils::AppInstanceRegistration self(ApplicationInstanceName());
    ASSERT_TRUE(self.IsRegistered());

    // Another process registers as an instance and waits until told to end.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The child reports through one pipe and then blocks on the other, so the first clean-up runs
    // while a second instance is registered. It leaves by _exit, which keeps the test runner's own
    // exit work from running in the child as well.
    pid_t child = ::fork();
    if (child == 0) {
        QvoUtils::AppInstanceRegistration other(ApplicationInstanceName());
        char byte = other.IsRegistered() ? 1 : 0;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        ::_exit(0);
    }
    // Set to zero first, so that a 1 can only come from a child that did register.
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    EXPECT_EQ(AutoBackupTask::CleanUpRecoveryFiles(), 0);
    EXPECT_TRUE(SystemIO::File::Exists(inside));
    EXPECT_EQ(FileRecovery::ListRecords().size(), 2u);

    (void)!::write(done[1], &byte, 1);
    ::waitpid(child, nullptr, 0);
    // Only this instance is left: its own count no longer stops the clean-up.
    EXPECT_EQ(AutoBackupTask::CleanUpRecoveryFiles(), 1);
    EXPECT_FALSE(SystemIO::File::Exists(inside));
    EXPECT_TRUE(SystemIO::File::Exists(outside));
    // Both records are gone although only one file was deleted: the outside file stays on disk but
    // is no longer listed for recovery.
    EXPECT_TRUE(FileRecovery::ListRecords().empty());
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}
