/*
 * Counts a page's objects by walking its node tree recursively. CountObjectsOnPage checks the
 * document and page and chooses the starting mode; CountBelow passes the mode down, so a selected
 * object brings its contents into the count.
 */
#include "AppFrameWork/PageObjects/PageObjectCount.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

bool IsObjectNode(int treeType) {
    return treeType == TREE_OBJECT || treeType == TREE_GROUP || treeType == TREE_LINK_GROUP || treeType == TREE_SYMBOL;
}

// The objects below `node`; `counting`: each counts (not selected-only, or
// inside a selected object), else only the selected ones and their insides.
int CountBelow(const CDrawModel& model, const WNodeHandle& node, bool counting) {
    int count = 0;
    for (const WNodeHandle& child : model.GetChildren(node)) {
        const NodeData* data = model.GetData(child);
        if (!data) continue;
        if (!IsObjectNode(data->treeType)) {
            if (data->treeType == TREE_LAYER) count += CountBelow(model, child, counting);
            continue;
        }
        // In selected-only mode a selected group holding three plain objects gives 4, while an
        // unselected group with one selected child gives 1, because the search continues below
        // uncounted objects.
        const bool counted = counting || model.IsSelected(child);
        if (counted) ++count;
        count += CountBelow(model, child, counted);
    }
    return count;
}

}  // namespace

int CountObjectsOnPage(const CDrawlibDoc* document, int page, bool selectedOnly) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || page < 1) return 0;
    const WNodeHandle node = model->GetPage(page);
    if (!node || (selectedOnly && node != model->GetActivePage())) return 0;
    return CountBelow(*model, node, !selectedOnly);
}
