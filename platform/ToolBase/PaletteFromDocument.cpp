/*
 * Walks the document's object tree depth first and gathers colours into one vector that is handed
 * down by reference. The walk starts at the root or at each selected node in turn, and the order
 * of first sight becomes the palette's order.
 */
#include "ToolBase/PaletteFromDocument.h"

#include <algorithm>

#include "Colour/WClrConvert.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

void Add(std::vector<CLR_COLORSPEC>& colours, const CLR_COLORSPEC& colour) {
    if (colour.model == CLR_MODEL_NONE) return;
    // Sameness is decided by WClrConvert, not by comparing members; the first of two equal colours
    // keeps its place.
    if (std::none_of(colours.begin(), colours.end(),
                     [&](const CLR_COLORSPEC& known) { return WClrConvert::ColorsAreSame(known, colour); }))
        colours.push_back(colour);
}

void Collect(const CDrawModel& model, const WNodeHandle& node, std::vector<CLR_COLORSPEC>& colours) {
    const NodeData* data = model.GetData(node);
    if (!data) return;
    // Other nodes and guidelines add no colour of their own, but their children are still visited
    // below.
    if (data->treeType == TREE_OBJECT && data->objectType != OBJ_GUIDELINE) {
        if (data->fill.kind == FILL_UNIFORM) Add(colours, data->fill.color);
        if (!data->outline.IsNone()) Add(colours, data->outline.color);
    }
    for (const WNodeHandle& child : model.GetChildren(node)) Collect(model, child, colours);
}

}  // namespace

std::vector<CLR_COLORSPEC> DRWOSPCreateNewPaletteFrom(const CDrawlibDoc* document, bool selectedObjects) {
    std::vector<CLR_COLORSPEC> colours;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return colours;
    // A node reached twice, through its selected group and by itself, adds nothing the second
    // time.
    if (selectedObjects)
        for (const WNodeHandle& node : model->GetSelection()) Collect(*model, node, colours);
    else
        Collect(*model, model->GetRoot(), colours);
    return colours;
}
