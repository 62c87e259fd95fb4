/*
 * Tests a master layer's page setting against the parity of the page number: page 2 passes the
 * even setting, page 3 the odd one.
 */
#include "DocEngine/MasterLayerPages.h"

#include "DocEngine/DrawModel.h"

bool IsShownOnPage(const CDrawModel& model, const WNodeHandle& node, int pageIndex) {
    const NodeData* data = model.GetData(node);
    if (!data || data->treeType != TREE_LAYER || !data->master) return true;
    switch (data->layer.get().masterPages) {
    case MASTER_EVEN_PAGES: return pageIndex % 2 == 0;
    case MASTER_ODD_PAGES: return pageIndex % 2 == 1;
    default: return true;
    }
}
