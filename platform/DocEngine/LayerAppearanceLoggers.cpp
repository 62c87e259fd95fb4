/*
 * Changes three appearance settings of a layer, each as a single undo step. Every logger first
 * resolves its node through LayerOf, then compares the wanted value with the stored one, and only
 * then opens a transaction through OneStep, so refused and needless calls leave the history
 * untouched. Setting master pages is the long case, since an ordinary layer has to be rebuilt on
 * the master page.
 */
#include "DocEngine/LayerAppearanceLoggers.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

struct Layer {
    CDrawModel* model = nullptr;
    const NodeData* data = nullptr;
};

Layer LayerOf(CDrawlibDoc* document, const WNodeHandle& node) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model && model->Contains(node) ? model->GetData(node) : nullptr;
    if (!data || data->treeType != TREE_LAYER) return {};
    return {model, data};
}

// The change is checked beforehand, so it fails only when the engine does.
template <typename Change>
bool OneStep(CDrawlibDoc* document, int kind, Change change) {
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    if (!change()) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

}  // namespace

bool LogLayerDisplayColor(CDrawlibDoc* document, const WNodeHandle& layer, std::uint32_t rgb) {
    const Layer found = LayerOf(document, layer);
    if (!found.data) return false;
    // The top byte is dropped before the comparison, so 0xFF123456 equals a stored 0x123456 and
    // logs no step.
    rgb &= 0xFFFFFFu;
    if (found.data->layer->color == rgb) return true;
    return OneStep(document, TransactionKind::kLayerColor,
                   [&] { return found.model->ModifyData(layer, [&](NodeData& d) { d.layer.edit().color = rgb; }); });
}

bool LogLayerColorOverride(CDrawlibDoc* document, const WNodeHandle& layer, bool on) {
    const Layer found = LayerOf(document, layer);
    if (!found.data) return false;
    if (found.data->layer->colorOverride == on) return true;
    return OneStep(document, TransactionKind::kLayerColorOverride, [&] {
        return found.model->ModifyData(layer, [&](NodeData& d) { d.layer.edit().colorOverride = on; });
    });
}

bool LogMasterLayerVisibilityTransaction(CDrawlibDoc* document, const WNodeHandle& layer, int pages) {
    const Layer found = LayerOf(document, layer);
    if (!found.data || (pages != MASTER_ALL_PAGES && pages != MASTER_EVEN_PAGES && pages != MASTER_ODD_PAGES))
        return false;
    const LayerProperties& kind = *found.data->layer;
    if (kind.guides || kind.grid || kind.desktop || kind.symbols) return false;
    CDrawModel* model = found.model;
    const WNodeHandle masterPage = model->GetMasterPage();
    // Both must hold, the node's master flag and a place directly under the master page; a layer
    // missing either is replaced below.
    const bool isMaster = found.data->master && model->GetParent(layer) == masterPage;
    if (isMaster && kind.masterPages == pages) return true;
    if (isMaster)
        return OneStep(document, TransactionKind::kMasterLayerPages, [&] {
            return model->ModifyData(layer, [&](NodeData& d) { d.layer.edit().masterPages = pages; });
        });
    // A node's master role is fixed for its life: the layer's place is taken
    // by a master layer like it, which receives its objects.
    return OneStep(document, TransactionKind::kMasterLayerPages, [&] {
        // The copy carries the name, flags and colours over; only the master flag and the pages
        // differ.
        NodeData data = *found.data;
        data.master = true;
        data.layer.edit().masterPages = pages;
        const WNodeHandle master = model->CreateNode(masterPage, data);
        if (master.IsNull()) return false;
        const std::vector<WNodeHandle> objects = model->GetChildren(layer);
        // A move that takes only some of the objects fails the step, because deleting the old
        // layer would take those left behind with it.
        if (!objects.empty() && model->MoveMany(objects, master) != static_cast<int>(objects.size())) return false;
        // The active role passes on before the old layer goes: the search runs from the top of the
        // page down and stops at the first other layer that accepts it.
        if (model->GetActiveLayer() == layer) {
            const WNodeHandle page = model->GetParent(layer);
            for (WNodeHandle other = model->GetLastChild(page); other; other = model->GetPrevious(other))
                if (other != layer && model->SetActiveLayer(other)) break;
        }
        return model->DeleteNode(layer);
    });
}
