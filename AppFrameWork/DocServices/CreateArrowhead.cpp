/*
 * Turns the outline of the first selected object into a new arrowhead of the document. The checks,
 * the conversion and the optional dialog all come before the single adding call, so a failure in
 * them returns -1 with nothing added.
 */
#include "AppFrameWork/DocServices/CreateArrowhead.h"

#include "DocEngine/Arrowheads.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "Framework/MessageBox.h"

namespace {

// Kinds whose outline is a shape an arrowhead can take.
bool HasOwnShape(const NodeData& data) {
    if (data.treeType != TREE_OBJECT) return false;
    switch (data.objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
    case OBJ_CURVE:
    case OBJ_POLYGON: return true;
    default: return false;
    }
}

}  // namespace

int CreateArrowheadFromSelection(CDrawlibDoc* document, bool addDirectly) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle first = model ? model->GetFirstSelected() : WNodeHandle();
    const NodeData* data = first ? model->GetData(first) : nullptr;
    if (!data || !HasOwnShape(*data)) return -1;
    // Used for the name only: with four arrowheads present the new one is called "Arrowhead 5".
    // The returned number comes from ARRAddArrowhead.
    const int number = ARRGetNumberOfArrowheads(document) + 1;
    const std::optional<Arrowhead> arrowhead =
        ARRCreateArrowHead(ObjectWorldPath(*data, WorldMatrixOf(*model, first)), QvoString::Format(L"Arrowhead %d", number));
    if (!arrowhead) return -1;
    if (!addDirectly && !Framework::ModalDialog::Run(L"CreateArrowhead")) return -1;
    return ARRAddArrowhead(document, *arrowhead);
}
