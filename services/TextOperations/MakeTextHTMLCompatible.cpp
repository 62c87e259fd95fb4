/*
 * Makes the selected texts web-compatible and moves their frames to a target layer, all in one
 * transaction group. In strict mode the texts are first converted and the target is the web text
 * layer of each frame's page; otherwise there is no conversion and the target is the active layer.
 * The helpers act on the current selection, so the selection is used as their input throughout and
 * put back at the end.
 */
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/WebTextLayer.h"
#include "TextEngine/TextQueries.h"
#include "DocEngine/LayerMoveLogger.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TreeLookups.h"
#include "services/Clipboard/WaitCursor.h"
#include "services/TextOperations/TextOperations.h"

namespace {

void RestoreSelection(CDrawModel& model, const std::vector<WNodeHandle>& selection) {
    model.DeselectAll();
    for (const WNodeHandle& node : selection) model.Select(node);
}

// Marks the selected texts web-compatible.
bool LogMakeWebText(CDrawlibDoc* document, CDrawModel& model) {
    TRANSACTION* transaction = TRACreateTransaction(document, kTextHtmlCompatibleTransaction, L"Make Text Web Compatible");
    if (!transaction) return false;
    for (const WNodeHandle& node : model.GetSelection())
        if (!TUSRIsHTMLText(node, 0)) TUSRMakeHTMLText(node);
    return TRALogTransaction(transaction);
}

// Moves what is selected; nothing selected is nothing to move.
bool MoveSelectedTo(CDrawlibDoc* document, const CDrawModel& model, const WNodeHandle& layer) {
    // An empty selection counts as success, so texts already on their layer do not turn the result
    // to 0.
    return model.GetSelectionCount() == 0 || LogLayerMoveTo(document, layer);
}

WNodeHandle TargetLayer(CDrawModel& model, const WNodeHandle& page, bool strict) {
    return strict ? GetWebTextLayer(&model, page, true) : model.GetActiveLayer();
}

}  // namespace

int MakeTextHTMLCompatible(CDrawlibDoc* document, bool strict) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 0;
    WaitCursor wait;
    const std::vector<WNodeHandle> firstSaved = model->GetSelection();
    const auto passes = [strict](const WNodeHandle& node) {
        return strict ? TUSRIsValidHTMLTextNode(node) : TUSRIsHTMLText(node, 0);
    };
    // If all texts pass, or nothing is selected, the counts match and 0 is returned before any
    // transaction opens.
    std::vector<WNodeHandle> passing;
    for (const WNodeHandle& node : firstSaved)
        if (passes(node)) passing.push_back(node);
    // Nothing to do: the selection stays as it was.
    if (passing.size() == firstSaved.size()) return 0;
    // LogMakeWebText and the loop below read the selection, so texts that already pass must leave
    // it first.
    for (const WNodeHandle& node : passing) model->Deselect(node);

    CTransactionGrouper group(document->GetTransactionMgr(), L"Make Text Web Compatible");
    group.Start();
    int result = strict ? (LogMakeWebText(document, *model) ? 1 : 0) : 1;

    // Copied because the loop keeps changing the selection it would otherwise walk through.
    const std::vector<WNodeHandle> secondSaved = model->GetSelection();
    for (const WNodeHandle& object : secondSaved) {
        model->DeselectAll();
        WNodeHandle frame = TUSRGetFirstTextFrame(object);
        WNodeHandle page = TRMGetPage(frame);
        WNodeHandle target = TargetLayer(*model, page, strict);
        if (target.IsNull()) continue;
        for (; frame; frame = TUSRGetNextTextFrame(frame)) {
            // Each page's frames go to that page's layer in a move of their own.
            if (strict && TRMGetPage(frame) != page) {
                // Frames gathered so far are moved before the target changes. With frames on pages
                // 1, 1 and 2, the first two go in one move and the third in another.
                if (!MoveSelectedTo(document, *model, target)) result = 0;
                model->DeselectAll();
                page = TRMGetPage(frame);
                target = TargetLayer(*model, page, strict);
                // The null target also keeps the move after the loop from running.
                if (target.IsNull()) break;
            }
            if (TRMGetLayer(frame) != target) model->Select(frame);
        }
        // Moves the frames gathered since the last page change, or all of them when there was
        // none.
        if (target && !MoveSelectedTo(document, *model, target)) result = 0;
    }
    RestoreSelection(*model, secondSaved);
    RestoreSelection(*model, firstSaved);
    // Committed even when the result is 0, so the steps that did succeed are kept.
    if (group.IsRunning()) group.Commit();
    return result;
}
