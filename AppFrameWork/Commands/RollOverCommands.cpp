/*
 * Passes the roll-over commands on to DocumentRollOvers and does nothing for a null document.
 */
#include "AppFrameWork/Commands/RollOverCommands.h"

#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

void CDrawRolloverCommands::StartEdit(CDrawlibDoc* document) {
    if (document) DocumentRollOvers::StartEdit(*document);
}

void CDrawRolloverCommands::FinishEdit(CDrawlibDoc* document) {
    if (document) DocumentRollOvers::FinishEdit(*document);
}

bool CDrawRolloverCommands::PlaceInState(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects,
                                         const WNodeHandle& rollover, int state) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || objects.empty()) return false;
    // DocumentRollOvers::PlaceInState is given no objects and works on the selection, so they are
    // selected first. The old selection is kept to put back on failure.
    const std::vector<WNodeHandle> selected = model->GetSelection();
    model->ReplaceSelection(objects);
    if (DocumentRollOvers::PlaceInState(*document, rollover, state)) return true;
    model->ReplaceSelection(selected);
    return false;
}
