// The end of the console's input with the main window still open: nothing
// the user changed is thrown away.
#include "AppFrameWork/QZApp/WQZApp.h"

#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/ConsoleOutput.h"
#include "ToolBase/IDrawState.h"
#include "Utilities/File.h"
#include "Win32/Windows.h"

namespace {

std::vector<WQZDoc*> OpenDocuments(CDrawlibApp& app) {
    std::vector<WQZDoc*> documents;
    for (CDrawlibDoc* entry : app.GetDocumentList())
        if (auto* document = dynamic_cast<WQZDoc*>(entry)) documents.push_back(document);
    return documents;
}

// A drag the input left half done ends as Escape would end it.
void CancelDrags(const std::vector<WQZDoc*>& documents) {
    for (WQZDoc* document : documents)
        for (const auto& view : document->GetViews())
            if (auto* qzView = dynamic_cast<WQZView*>(view.get()))
                qzView->GetStateMachine().SendStateMessage(SM_CANCEL, 0, 0, nullptr);
    if (GetCapture()) ReleaseCapture();
}

}  // namespace

int WQZApp::OnInputEnded() {
    const std::vector<WQZDoc*> documents = OpenDocuments(*this);
    CancelDrags(documents);
    std::vector<WQZDoc*> modified;
    for (WQZDoc* document : documents)
        if (document->IsModified() && !document->IsTemporary()) modified.push_back(document);
    if (modified.empty()) return 0;

    // The end of work: forced backups, kept past this run for the next start.
    SetKeepBackupFiles(true);
    AutoBackupTask::Run(false, true);
    for (WQZDoc* document : modified) {
        const DocumentBackupState& state = document->GetBackupState();
        const bool kept = state.keepBackup && !state.backupPath.IsEmpty() && SystemIO::File::Exists(state.backupPath);
        Framework::PrintLine(kept ? L"qzcore: the input ended with unsaved changes to \"" + document->GetTitle() +
                                        L"\"; they are kept in the backup file " + state.backupPath +
                                        L" and offered at the next start"
                                  : L"qzcore: the input ended with unsaved changes to \"" + document->GetTitle() +
                                        L"\" that could not be kept (an empty drawing, or the backup failed)",
                             Framework::OutputStream::Error);
    }
    return kExitUnsavedChanges;
}
