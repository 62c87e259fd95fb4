// The document command source's print, import, export and mail commands.
#include <optional>

#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/FileCommands/CommandPreparation.h"
#include "AppFrameWork/FileCommands/DocumentExport.h"
#include "AppFrameWork/FileCommands/PrintPreparation.h"
#include "AppFrameWork/FileCommands/PrintTask.h"
#include "AppFrameWork/FileCommands/PrintableContent.h"
#include "AppFrameWork/ImportPlacement/ImportPlacement.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataMerge/DataMergeSources.h"

namespace {

constexpr const wchar_t* kMergeQueryDialog = L"6d4692c8-0aff-59b7-4af9-0f67ccdefe7b";

// Looks the source up by name in the document's own data context and casts its base to the wanted
// type. A missing context, a missing source and a source of another type all give null, so callers
// need only one check.
template <typename T>
T* FindInContext(WQZDoc& document, const wchar_t* name) {
    IDataContext* context = document.GetOwnDataContext();
    IDataSource* source = context ? context->FindDataSource(name) : nullptr;
    return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
}

// The print-merge answer: 0 without merge fields; nothing (no print) when
// the question's data source cannot be found.
std::optional<uint32_t> MergeAnswer(WQZDoc& document) {
    WDataMergeDS* merge = FindInContext<WDataMergeDS>(document, L"WDataMergeDS");
    if (!merge || !merge->HasMergeFields()) return 0u;
    Framework::ModalDialog::Run(kMergeQueryDialog);
    // The answer comes from the query's data source once the dialog has closed, not from the
    // dialog's return value.
    auto* query = FindInContext<WDataMergeQueryOnPrintDlgDS>(document, L"WDataMergeQueryOnPrintDlgDS");
    if (!query) return std::nullopt;
    return query->GetAnswer();
}

// The print preparations that show the print library's other dialogs.
void RunPrintDialogOfMode(WQZDoc* document, PrintJobMode mode) {
    if (!document) return;
    // Text editing ends before the content check, so the check and the print job both see the
    // document in the pick state.
    CommandPreparation::RestartPickStateWhileTextEdited(*document);
    if (!DocumentHasPrintableContent(document)) {
        ShowUserError(Framework::Resources::GetString(kNoPrintableContentText));
        return;
    }
    // No proof colours go along. The last argument reaches the imposition call as the int -1;
    // preview and service bureau do not use it.
    PreparePrintJob(document, mode, nullptr, 0xFFFFFFFFu);
}

}  // namespace

// Answer 0 prints directly and reports whether Print returned nonzero. Answer 1 hands over to the
// merge source's PreparePrint, and any other answer prints nothing; both cases return true, so
// true does not prove that anything was printed. False also covers a missing document, a print
// task found running and a merge question that could not be read.
bool WDocCommandsDS::RunPrint(bool, unsigned flags) {
    WQZDoc* document = GetDocument();
    if (!document || DocumentTaskProgress::IsAnyTaskRunning({kPrintTaskKind}, 3)) return false;
    const std::optional<uint32_t> answer = MergeAnswer(*document);
    if (!answer) return false;
    if (*answer == 0) return document->Print(false, nullptr, flags) != 0;
    if (*answer == 1) {
        // The merge source is looked up again because MergeAnswer passes back only the number; if
        // it is gone by now, the preparation is skipped.
        if (WDataMergeDS* merge = FindInContext<WDataMergeDS>(*document, L"WDataMergeDS")) merge->PreparePrint();
    }
    return true;
}

void WDocCommandsDS::OnPrintPreview() { RunPrintDialogOfMode(GetDocument(), PrintJobMode::Preview); }
void WDocCommandsDS::OnImpositionTools() { RunPrintDialogOfMode(GetDocument(), PrintJobMode::Imposition); }
void WDocCommandsDS::OnPrepareForServiceBureau() { RunPrintDialogOfMode(GetDocument(), PrintJobMode::ServiceBureau); }

void WDocCommandsDS::OnImport() {
    if (WQZDoc* document = GetDocument()) ImportThroughDialog(*document, false);
}

void WDocCommandsDS::RunExport(bool proof) {
    if (WQZDoc* document = GetDocument()) DocumentExport::Export(*document, proof);
}
void WDocCommandsDS::OnExportOffice() {
    if (WQZDoc* document = GetDocument()) DocumentExport::ExportForOffice(*document);
}
void WDocCommandsDS::OnSaveBitmapAs() {
    if (WQZDoc* document = GetDocument()) DocumentExport::SaveBitmapAs(*document);
}
void WDocCommandsDS::OnFileSendMail() {
    if (WQZDoc* document = GetDocument()) DocumentExport::SendByMail(*document);
}
