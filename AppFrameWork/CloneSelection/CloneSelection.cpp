/*
 * Turns selected clones into their masters, or selected masters into their clones, by asking the
 * link functions and the model. Both directions gather the new nodes first and replace the
 * selection in one call at the end. Pages are compared through DisplayPage, so an object of the
 * master page counts as lying on whichever page is active.
 */
#include "AppFrameWork/CloneSelection/CloneSelection.h"

#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"

namespace {

// The master itself, or the outermost effect control that holds it.
WNodeHandle OutermostControlAround(WQZDoc& document, const CDrawModel& model, WNodeHandle master) {
    // The climb does not stop at the first control: with the master in control A, A in a plain
    // group and that group in control B, chosen goes from the master to A and then to B.
    WNodeHandle chosen = master;
    for (WNodeHandle node = model.GetParent(master); node; node = model.GetParent(node)) {
        const NodeData* data = model.GetData(node);
        if (!data || data->treeType == TREE_LAYER || data->treeType == TREE_PAGE || data->treeType == TREE_DOCUMENT)
            break;
        if (LNKIsLinkControl(&document, node)) chosen = node;
    }
    return chosen;
}

// The page a node shows on: its own, or the current one for the master page's objects.
WNodeHandle DisplayPage(const CDrawModel& model, const WNodeHandle& node) {
    const WNodeHandle page = model.GetPageOf(node);
    return page == model.GetMasterPage() ? model.GetActivePage() : page;
}

std::vector<WNodeHandle> ClonesOnCurrentPage(WQZDoc& document, const CDrawModel& model, const WNodeHandle& master) {
    std::vector<WNodeHandle> shown;
    for (const WNodeHandle& clone : LNKGetCloneDependents(&document, master))
        if (DisplayPage(model, clone) == model.GetActivePage()) shown.push_back(clone);
    return shown;
}

}  // namespace

int SelectCloneMasters(WQZView* view) {
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 1;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    std::vector<WNodeHandle> masters;
    WNodeHandle mastersPage;
    for (const WNodeHandle& node : selection) {
        if (!LNKIsClone(document, node)) continue;
        const WNodeHandle master = model->FindObject(model->GetData(node)->geometry.cloneOf);
        if (!master) continue;
        const WNodeHandle picked = OutermostControlAround(*document, *model, master);
        const WNodeHandle page = DisplayPage(*model, picked);
        if (!mastersPage) {
            // The first master found fixes the page, and later masters on another page are left
            // out. When that first master belongs to the master page, its page is the active one
            // and no move happens.
            mastersPage = page;
            if (page != model->GetActivePage()) document->GotoPageNumber(model->GetPageIndex(page));
        } else if (page != mastersPage) {
            continue;
        }
        masters.push_back(picked);
    }
    model->ReplaceSelection(masters);
    return 1;
}

int SelectCloneDependents(WQZView* view) {
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 1;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // Only an empty selection leaves early. When objects are selected but none has a clone on this
    // page, the list stays empty and replaces the selection all the same.
    if (selection.empty()) return 1;
    std::vector<WNodeHandle> clones;
    for (const WNodeHandle& node : selection)
        for (const WNodeHandle& clone : ClonesOnCurrentPage(*document, *model, node)) clones.push_back(clone);
    model->ReplaceSelection(clones);
    return 1;
}

bool HasCloneDependentsOnCurrentPage(WQZDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    // Uses the same test as SelectCloneDependents, so true means that command would find at least
    // one clone.
    for (const WNodeHandle& node : model->GetSelection())
        if (!ClonesOnCurrentPage(*document, *model, node).empty()) return true;
    return false;
}
