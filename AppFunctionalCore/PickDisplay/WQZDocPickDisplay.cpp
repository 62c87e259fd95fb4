/*
 * Creates a document's selection-box record on the first request and hands out that same record
 * from then on.
 */
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"

WQZDoc::SelectionBoxRecordHolder& WQZDoc::GetSelectionBoxRecordHolder() {
    if (!m_selectionBoxRecord) m_selectionBoxRecord = std::make_shared<SelectionBoxRecordHolder>();
    return *m_selectionBoxRecord;
}

PickDisplay::SelectionBoxRecord& GetSelectionBoxRecord(WQZDoc& document) {
    return document.GetSelectionBoxRecordHolder().record;
}
