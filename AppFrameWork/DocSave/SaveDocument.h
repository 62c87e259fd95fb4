// Starting the save of a document: recorder statements, automation events,
// the modified flag and the save task.
#pragma once

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"

class WQZDoc;

// 0 when the save succeeded, 2 when it was started in the background, 1
// when it failed.
int SaveDocumentWithOptions(WQZDoc* document, StringPairWithList& record, int filter, const SaveExportOptions* options);
