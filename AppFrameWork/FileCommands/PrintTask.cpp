/*
 * Carries out one print as a document task: the constructor keeps the settings and the metadata
 * derived from the document information, DoTask writes the output, and its error text reaches the
 * user through OnFailure.
 */
#include "AppFrameWork/FileCommands/PrintTask.h"

#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "Print/PrintOutput.h"

PrintTask::PrintTask(CDrawlibDoc* document, const PrintSettingsRecord& settings, const PrnDocumentInfo& info,
                     bool background)
    : DocTask(document), m_settings(settings), m_metadata(PrnPdfMetadata(info)), m_background(background) {
    // Paired with EndTask in the destructor, so the print counts as running from construction on.
    DocumentTaskProgress::BeginTask(kPrintTaskKind);
}

// The task manager deletes every task it was given, run or not.
PrintTask::~PrintTask() { DocumentTaskProgress::EndTask(kPrintTaskKind); }

bool PrintTask::DoTask() { return WritePrintOutput(GetTargetDocument(), m_settings, &m_error, &m_metadata); }

void PrintTask::OnFailure() { ShowUserError(L"The document could not be printed: " + m_error); }
