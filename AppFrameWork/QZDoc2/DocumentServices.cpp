#include "AppFrameWork/QZDoc2/DocumentServices.h"

#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "AppFrameWork/StyleSheets/StyleSheetFiles.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DocFileIO.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"

WQZDoc* GetActiveDocument() {
    WQZView* view = GetActiveQZView();
    return view ? view->GetQZDocument() : nullptr;
}

bool RecoverBackupFilesAtStartup() { return AutoBackupTask::RecoverBackupFilesAtStartup() > 0; }

void ApplyStartupArgumentToDocument(WQZView* view, const StartupDocumentRequest& request, int kind, int, int, int,
                                    int) {
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    if (!document) return;
    // The fill or watermark itself is placed by the engine's page view; the
    // document keeps the request so that the content can follow it.
    StartupDocumentRequest applied = request;
    applied.kind = kind;
    document->AddStartupRequest(std::move(applied));
}

bool ImportStyleSheetIntoActiveDocument(const QvoString& path) {
    QvoUtils::JournalStep("ImportStyleSheetIntoActiveDocument");
    WQZDoc* document = GetActiveDocument();
    if (!document) return false;
    return ImportStyleSheetFromDocumentFile(document, path, 0, 0, true, true, nullptr) != 0;
}

bool RunOpenTask(WQZDoc* document, const QvoString& path, int readFlags, int noUserControl) {
    QvoUtils::JournalStep("RunOpenTask");
    if (!document || path.IsEmpty() || !SystemIO::File::Exists(path)) return false;
    OpenRecord record;
    record.path = path;
    record.userControl = noUserControl ? 0 : 1;
    record.readFlags = readFlags;
    // A file that exists but does not read is a failed open, not a success:
    // the caller reports it and keeps no empty document.
    if (!document->OpenWithRecord(record)) return false;
    return true;
}
