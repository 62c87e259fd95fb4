// The document's selection-box record.
#pragma once

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/PickDisplay/SelectionBoxRecord.h"

struct WQZDoc::SelectionBoxRecordHolder {
    PickDisplay::SelectionBoxRecord record;
};

// Makes the record on first use; changes through the reference are the document's own.
PickDisplay::SelectionBoxRecord& GetSelectionBoxRecord(WQZDoc& document);
