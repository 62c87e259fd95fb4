#include "AppFrameWork/DocSave/SaveTargetChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppFrameWork/DocSave/SaveTexts.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/IAppFramework.h"
#include "Framework/MessageBox.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/PageFunctions.h"
#include "Filter/WDrawFilterManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace {

constexpr const wchar_t* kReadonlyWarning = L"showReadonlyFileWarningOnOpen";
constexpr std::int64_t kMicrosecondsPerSecond = 1000000;

HWND MainWindow() {
    IAppFramework* framework = IAppFramework::GetInstance();
    return framework ? framework->GetMainFrameWindow() : nullptr;
}

// Can the file be opened with these flags? A file marked read-only (no
// write permission at all) counts as read-only even for a user whom the
// system would let write it.
bool Opens(const QvoString& path, int flags) {
    const int fd = ::open(path.ToUtf8().c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info{};
    const bool marked = ::fstat(fd, &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    ::close(fd);
    return (flags & O_ACCMODE) == O_RDONLY || !marked;
}

void Relock(WQZDoc* document, const PreviousPathHolder& previous) {
    if (previous && !document->IsFileLocked()) document->LockFile(*previous);
}

QvoString WithPath(const wchar_t* id, const wchar_t* fallback, const QvoString& path) {
    return QvoString::Format(SaveTexts::Text(id, fallback).c_str(), path.c_str());
}

}  // namespace

int CheckSaveTarget(WQZDoc* document, QvoString& target, PreviousPathHolder& previous, bool compareTime) {
    int result = 0;
    if (!SystemIO::File::Exists(target)) {
        result = WIOCheckPath(target) ? 1 : 0;
        if (!result) {
            Relock(document, previous);
            ShowUserWarning(WithPath(SaveTexts::kCannotWrite, L"%ls cannot be written.", target), kReadonlyWarning);
            target.Empty();
        }
    } else if (Opens(target, O_RDWR)) {
        // Another program changed the document's file when its write time
        // differs, in whole seconds, from the time stored when it was read.
        bool changed = false;
        const std::int64_t stored = document->GetStoredFileTime();
        if (compareTime && stored != 0 && target == document->GetPathName())
            changed = stored / kMicrosecondsPerSecond !=
                      WIOGetFileWriteTime(document->GetPathName()) / kMicrosecondsPerSecond;
        if (changed) {
            Relock(document, previous);
            ShowUserWarning(WithPath(SaveTexts::kChangedOnDisk,
                                     L"%ls was changed by another program. The document was not saved.", target));
            target.Empty();
        } else if (WIOCheckPath(target)) {
            result = 1;
            // The backup file beside the target must be writable too: a save
            // that could not keep its backup is refused rather than risked.
            if (!WIOCheckBackupPath(target)) {
                result = 0;
                Relock(document, previous);
                ShowUserWarning(WithPath(SaveTexts::kCannotWrite, L"%ls cannot be written.", target), kReadonlyWarning);
                target.Empty();
            }
        } else {
            Relock(document, previous);
            ShowUserWarning(WithPath(SaveTexts::kCannotWrite, L"%ls cannot be written.", target), kReadonlyWarning);
            target.Empty();
        }
    } else if (Opens(target, O_RDONLY)) {
        // Read-only: Yes shows the dialog again for another name, No gives up.
        Relock(document, previous);
        const QvoString text =
            WithPath(SaveTexts::kReadOnlyTarget, L"%ls is read-only. Do you want to save it under another name?", target);
        if (AskUser(text, MB_YESNO, kReadonlyWarning) == kAnswerNo) target.Empty();
    } else {
        Relock(document, previous);
        ShowUserWarning(WithPath(SaveTexts::kCannotWrite, L"%ls cannot be written.", target), kReadonlyWarning);
        target.Empty();
    }
    previous.reset();
    return result;
}

int PrepareSaveTarget(WQZDoc* document, StringPairWithList& record, int& filter, SaveExportOptions& options,
                      PreviousPathHolder& previous) {
    if (record.targetPath.IsEmpty()) return 0;
    const PreviousPathHolder held = previous;
    int accepted = 0;
    for (;;) {
        PreviousPathHolder check = held;
        if (CheckSaveTarget(document, record.targetPath, check, true)) {
            accepted = 1;
            break;
        }
        if (record.targetPath.IsEmpty()) break;
        // The old file is locked again while the dialog shows.
        WQZSaveExport driver;
        const bool chosen = RunExportDialog(document, MainWindow(), record, &options, driver);
        filter = driver.GetFilterId();
        document->SetSavedThroughDialog(record.saveAsCompleted);
        if (!chosen || record.targetPath.IsEmpty()) break;
    }
    // The target may be written: the old file is let go for the write.
    if (accepted && held) document->UnlockFile();
    previous.reset();
    return accepted;
}

void RunSaveAsDialog(WQZDoc* document, int& filter, bool& completed, StringPairWithList& record,
                     SaveExportOptions& options, const std::vector<int>& filters) {
    QvoString start;
    const QvoString title = document->GetTitle();
    if (filters.size() == 1 && filters.front() == FILTER_TEMPLATE) {
        start = SystemIO::Path::Combine(SystemIO::Path::Combine(SystemIO::UserFolders::Data(), L"Templates"), title);
    } else if (!document->GetPathName().IsEmpty() && SystemIO::File::Exists(document->GetPathName())) {
        start = document->GetPathName();
    } else {
        // Without a file of its own the dialog starts in the working folder.
        start = SystemIO::Path::Combine(SystemIO::Path::GetCurrentFolder(), title);
    }
    record.targetPath = start;
    WQZSaveExport driver;
    driver.Filters() = filters;
    RunExportDialog(document, MainWindow(), record, &options, driver);
    filter = driver.GetFilterId();
    completed = driver.GetCompleted();
    // TODO: the template-properties editing of the asset manager's data
    // source after a save as template (filter 1800), when that data source exists.
    document->SetSavedThroughDialog(record.saveAsCompleted);
}

bool ExportDocumentToFile(WQZDoc* document, const QvoString& path, int filter, bool alpha, bool multiPage,
                          const SaveExportOptions* choices) {
    QvoUtils::JournalStep("ExportDocumentToFile");
    if (!FLTAnythingToExport(document, document->GetSaveSelectionOnly())) {
        ShowUserError(SaveTexts::Text(SaveTexts::kNothingToExport, L"There is nothing to export."));
        return false;
    }
    FilterManagerHandle manager(document);
    if (!manager) return false;
    manager->SetClipDataFileName(path);
    manager->SetClipDataFilterID(filter);
    manager->SetClipDataParentHWND(MainWindow());
    manager->SetClipDataSelectionOnly(document->GetSaveSelectionOnly());
    manager->SetClipDataAlpha(alpha);
    WQZSaveExport driver;
    driver.SetFilterId(filter);
    ExportWithFilterValues values;
    values.multiPage = multiPage;
    values.selectionOnly = document->GetSaveSelectionOnly();
    if (choices) values.pages = choices->pages;
    const int status = ExportWithFilter(driver, document, manager.get(), values);
    if (status != WIO_OK) {
        const QvoString why = manager->GetClipData().errorMessage;
        ShowUserError(WithPath(SaveTexts::kExportFailed, L"%ls could not be exported.", path) +
                      (why.IsEmpty() ? QvoString() : L" (" + why + L")"));
    }
    manager->EndExport();
    return status == WIO_OK;
}
