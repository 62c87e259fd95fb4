// Printing a document: the print dialog, then the print as a document task,
// with the macro statements of what the user changed.
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/FileCommands/CommandPreparation.h"
#include "AppFrameWork/FileCommands/PrintDialog.h"
#include "AppFrameWork/FileCommands/PrintPreparation.h"
#include "AppFrameWork/FileCommands/PrintRecording.h"
#include "AppFrameWork/FileCommands/PrintTask.h"
#include "AppFrameWork/FileCommands/PrintableContent.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"
#include "Print/PrnDocumentUi.h"
#include "ResourceLib/Resources.h"

namespace {

// The automation query fired before a print; an answer of 1 cancels it.
constexpr long kDocBeforePrintQuery = 3;

}  // namespace

IPrnDocument& WQZDoc::GetPrnDocument() {
    if (!m_printDocument) m_printDocument = std::make_shared<PrnDocument>(this);
    return *m_printDocument;
}

IPrnDocumentUi& WQZDoc::GetPrnDocumentUi() {
    if (!m_printDocumentUi) m_printDocumentUi = std::make_shared<PrnDocumentUi>(GetPrnDocument(), RunPrintDialog);
    return *m_printDocumentUi;
}

int WQZDoc::Print(bool silent, const ProofColorSettings* proof, unsigned flags) {
    CommandPreparation::RestartPickStateWhileTextEdited(*this);
    if (FireDocumentQuery(kDocBeforePrintQuery) == 1) return 0;
    if (!DocumentHasPrintableContent(this)) {
        if (!silent) ShowUserError(Framework::Resources::GetString(kNoPrintableContentText));
        return 0;
    }
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    IDrawMacroRecorder* recorder = app ? app->GetMacroRecorder() : nullptr;
    IPrnDocument& printDocument = GetPrnDocument();
    PrintSettingsRecord before, after;
    const bool haveBefore = recorder && printDocument.CopySettings(before) >= 0;

    if (!silent && !PreparePrintJob(this, PrintJobMode::Print, proof, flags)) {
        // A cancelled dialog's changes are recorded all the same.
        if (haveBefore && printDocument.CopySettings(after) >= 0) RecordPrintSettings(this, recorder, &before, &after);
        return 0;
    }
    // No embedded objects or macro methods exist here to keep a print in the foreground.
    const bool background = app && app->GetAppPrefs().GetMultiTasking();
    PxaCore::DocTaskManager::Instance().StartDocTask(
        std::make_unique<PrintTask>(this, printDocument.Settings(), printDocument.GetDocumentInfo(), background), background);
    if (recorder) {
        if (haveBefore && printDocument.CopySettings(after) >= 0) RecordPrintSettings(this, recorder, &before, &after);
        RecordPrintColorProof(this, recorder, proof);
    }
    return 1;
}
