/*
 * Answers from the selection and the object tree whether document and palette commands apply. The
 * enabled test gathers the same nodes as the command itself, so both follow one rule.
 */
#include "AppFrameWork/ViewTools/AppDocumentStates.h"

#include "AppFrameWork/PageSorter/IPageImageManager.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"

namespace AppDocumentStates {

std::vector<WNodeHandle> NodesForDocumentFromSelection(WQZDoc* document, WQZView* view) {
    std::vector<WNodeHandle> nodes;
    if (!document) return nodes;
    if (view && view->IsPageSorterShown()) {
        // A shown sorter decides alone: without an image manager the list stays empty and the
        // drawing's selection is not used.
        if (IPageImageManager* sorter = view->GetPageImageManager()) sorter->GetSelectedPageNodes(nodes);
        return nodes;
    }
    if (CDrawModel* model = document->GetDrawModel()) nodes = model->GetSelection();
    return nodes;
}

bool IsDocumentFromSelectionEnabled(WQZDoc* document, WQZView* view) {
    return !NodesForDocumentFromSelection(document, view).empty();
}

bool CanAddAllDocumentColors(WQZDoc* document) { return document && document->HasAnyObject(); }

bool CanAddAllSelectedObjectsColors(WQZDoc* document) {
    return document && document->TreeMgr().GetSelectedCount(0) >= 1;
}

}  // namespace AppDocumentStates
