/*
 * Creates, renames, deletes and activates layers and switches their states. Changes to the layers
 * themselves go through the layer loggers, whose outcome becomes the return value, while the
 * active layer is set directly on the model. Where a layer is hidden or locked, the state machine
 * is restarted at the pick state.
 */
#include <optional>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"

namespace {

std::optional<LayerStateProperty> PropertyOfKind(int kind) {
    switch (kind) {
        case TransactionKind::kLayerState: return LayerStateProperty::Visibility;
        case 120: return LayerStateProperty::Printability;
        case 121: return LayerStateProperty::Editability;
        case 150: return LayerStateProperty::MasterVisibility;
        default: return std::nullopt;
    }
}

}  // namespace

bool WQZDoc::LogLayerState(int kind, const WNodeHandle& layer, int value) {
    const std::optional<LayerStateProperty> property = PropertyOfKind(kind);
    // A kind that is no layer state counts as success, with nothing logged.
    if (!property) return true;
    const bool logged = LogLayerStateTransaction(this, layer, *property, value);
    // A value of 0 hides or locks the layer, which ends the running tool. Printability and master
    // visibility leave the tool alone.
    const bool outOfReach =
        value == 0 && (*property == LayerStateProperty::Visibility || *property == LayerStateProperty::Editability);
    if (outOfReach) SMStartAtState(StateIds::kPick);
    return logged;
}

bool WQZDoc::CreateLayer(const WNodeHandle& page, const QvoString* name, bool visible, bool printable, bool editable,
                         const std::uint32_t* color) {
    CDrawModel* model = GetDrawModel();
    const NodeData* pageData = model && model->Contains(page) ? model->GetData(page) : nullptr;
    if (!pageData) return false;
    LayerCreateRecord record;
    record.page = page;
    // Only a null name asks for a generated one; an empty string is used as given.
    record.name = name ? *name : UniqueLayerName(this, page, pageData->master);
    record.visible = visible;
    record.printable = printable;
    record.editable = editable;
    if (color) record.color = *color;
    // A layer that was not logged does not exist: the caller must hear it.
    return !LogLayerCreateTransaction(this, record).IsNull();
}

bool WQZDoc::CreateHtmlLayer() {
    CDrawModel* model = GetDrawModel();
    return model && !LogHtmlLayerCreateTransaction(this, model->GetActivePage()).IsNull();
}

bool WQZDoc::RenameLayer(const WNodeHandle& layer, const QvoString& name) {
    return LogLayerRenameTransaction(this, layer, name);
}

bool WQZDoc::SetActiveLayer(const WNodeHandle& layer, bool deselect) {
    CDrawModel* model = GetDrawModel();
    const NodeData* data = model && model->Contains(layer) ? model->GetData(layer) : nullptr;
    if (!data || data->treeType != TREE_LAYER) return false;
    // This comparison has to precede the switch, after which the two would be equal. Activating
    // the layer that is already active keeps the selection.
    if (deselect && layer != model->GetActiveLayer()) DeselectAll();
    if (!model->SetActiveLayer(layer)) return false;
    if (data->flags & (NODE_HIDDEN | NODE_LOCKED)) SMStartAtState(StateIds::kPick);
    return true;
}

bool WQZDoc::DeleteLayers(const std::vector<WNodeHandle>& layers, int* steps) {
    // The layer deletion takes the objects, locked or not, with the layers,
    // so one step gives all of them back.
    const bool deleted = LogLayerDeleteTransaction(this, layers);
    // Three layers deleted together still report 1 step, and a failed deletion reports 0.
    if (steps) *steps = deleted ? 1 : 0;
    return deleted;
}
