/*
 * Reads the path offset of the selection's fitted texts into a property record, and logs an edited
 * offset back to the document. Applying tests the selection again, so a record filled earlier has
 * no effect once the selection is no longer fitted text.
 */
#include "AppFunctionalCore/ToolbarItems/FittedTextItems.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectAttributeLoggers.h"

bool IsSingleFittedTextSelected(IDrawSelectionInfo& info) { return info.IsFittedTextSelection(); }

void UpdateFittedTextProp(IDrawSelectionInfo& info, WPropFittedText& record) {
    if (!info.IsFittedTextSelection()) return;
    const NodeData* first = nullptr;
    bool mixed = false;
    for (int i = 0; i < info.GetSelectedPathTextCount(); ++i) {
        const NodeData* data = CDrawModel::LiveData(info.GetSelectedPathTextAt(i));
        // A text without live data ends the update before the record is touched, so it is filled
        // completely or not at all.
        if (!data) return;
        // Later texts are compared with the first: offsets 0, 5 and 5 give an offset of 0 marked
        // mixed.
        if (!first) first = data;
        else if (data->geometry.text->pathOffset != first->geometry.text->pathOffset) mixed = true;
    }
    if (!first) return;
    record.changeBits = kFitChangeOffset;
    record.offset = first->geometry.text->pathOffset;
    record.offsetMixed = mixed;
}

bool ApplyFitTextToPath(CDrawlibDoc* document, const WPropFittedText& record) {
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    WSelectionInfo* info = qzDocument ? qzDocument->GetSelectionInfo() : nullptr;
    if (!info || !(record.changeBits & kFitChangeOffset) || !IsSingleFittedTextSelected(*info)) return false;
    return LogTextFitToPath(document, record.offset);
}
