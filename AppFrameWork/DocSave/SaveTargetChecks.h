// The steps of a save that deal with the target file and with formats the
// native writer does not write: checking that the target may be written,
// the save dialog until an acceptable target is chosen, and the export of a
// foreign format through the filter manager.
#pragma once

#include <optional>
#include <vector>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "Strings/QvoString.h"

class WQZDoc;

// The document's previous path while its file is unlocked for a save;
// every way out that keeps the old file locks it again.
using PreviousPathHolder = std::optional<QvoString>;

// 1 when the target may be written; 0 otherwise, with the target emptied
// when the user gave up. The holder is released in every case.
int CheckSaveTarget(WQZDoc* document, QvoString& target, PreviousPathHolder& previous, bool compareTime);
// 1 when a writable target was chosen (showing the dialog again while the
// target is refused).
int PrepareSaveTarget(WQZDoc* document, StringPairWithList& record, int& filter, SaveExportOptions& options,
                      PreviousPathHolder& previous);
// Shows the save dialog for an empty target.
void RunSaveAsDialog(WQZDoc* document, int& filter, bool& completed, StringPairWithList& record,
                     SaveExportOptions& options, const std::vector<int>& filters);
// Writes a foreign format. True when the file was written.
bool ExportDocumentToFile(WQZDoc* document, const QvoString& path, int filter, bool alpha, bool multiPage,
                          const SaveExportOptions* options = nullptr);
