/*
 * Turns layer edits into undo steps: state flags, creation, stacking, renaming, deletion, the
 * web-text layer and a combined edit of colour and name. The direct loggers check their arguments
 * first and then run one change to the model through AsOneStep. The combined edit goes another
 * way: LogLayerEditTransaction only packs a record for the typed logger, and PerformLayerEdit is
 * the performer that checks and applies it. Both routes share the flag mapping and the name limit.
 */
#include "DocEngine/LayerLoggers.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerWireframeColor.h"
#include "DocEngine/TransactionRecords.h"
#include "DocEngine/TypedLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/WebTextLayer.h"

namespace {

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

const NodeData* LayerData(CDrawModel* model, const WNodeHandle& layer) {
    const NodeData* data = model && model->Contains(layer) ? model->GetData(layer) : nullptr;
    return data && data->treeType == TREE_LAYER ? data : nullptr;
}

QvoString CutName(const QvoString& name) {
    return name.GetLength() > kMaxLayerNameLength ? name.Left(kMaxLayerNameLength) : name;
}

// Runs `change` as one step. A failed change inside a caller's group closes
// the step (a cancel would give back the whole group); the checks before
// every change keep such a step empty.
template <typename Change>
bool AsOneStep(CDrawlibDoc* document, int kind, int undoCode, Change change) {
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    transaction->subKind = undoCode;
    if (!change()) {
        // The depth already counts the step just opened, so more than 1 means that a caller's
        // group is open around it. The caller gets false either way.
        if (transaction->manager->GetOpenDepth() > 1) TRALogTransaction(transaction);
        else TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

// The node flag a layer-state property sets, and whether the flag means "on".
struct StateFlag {
    unsigned flag;
    bool setMeansOn;
};

// Both visibility properties end at the hidden flag after the switch; they differ only in their
// undo code and in the master check of LogLayerStateTransaction.
StateFlag FlagOf(LayerStateProperty property) {
    switch (property) {
        case LayerStateProperty::Printability: return {NODE_PRINTABLE, true};
        case LayerStateProperty::Editability: return {NODE_LOCKED, false};
        case LayerStateProperty::Visibility:
        case LayerStateProperty::MasterVisibility: break;
    }
    return {NODE_HIDDEN, false};
}

// Sets the flag when the wanted state and the flag's meaning agree, otherwise clears it.
// Editability off is false == false, so NODE_LOCKED is set; visibility on is true against false,
// so NODE_HIDDEN is cleared.
unsigned WithState(unsigned flags, StateFlag state, bool on) {
    return on == state.setMeansOn ? flags | state.flag : flags & ~state.flag;
}

}  // namespace

QvoString UniqueLayerName(CDrawlibDoc* document, const WNodeHandle& page, bool master) {
    CDrawModel* model = ModelOf(document);
    const std::vector<WNodeHandle> layers = model ? model->GetChildren(page) : std::vector<WNodeHandle>();
    // Gaps are filled: beside "Layer 1" and "Layer 3" the result is "Layer 2". Without a model the
    // list is empty, so the predicate never touches the null pointer and n = 1 is returned.
    for (int n = 1;; ++n) {
        const QvoString name = QvoString::Format(master ? L"Master Layer %d" : L"Layer %d", n);
        if (std::none_of(layers.begin(), layers.end(), [&](const WNodeHandle& l) { return model->GetData(l)->name == name; }))
            return name;
    }
}

int LayerStateUndoCode(LayerStateProperty property) {
    switch (property) {
        case LayerStateProperty::Visibility: return 0;
        case LayerStateProperty::Printability: return 120;
        case LayerStateProperty::Editability: return 121;
        case LayerStateProperty::MasterVisibility: return 150;
    }
    return 0;
}

bool LogLayerStateTransaction(CDrawlibDoc* document, const WNodeHandle& layer, LayerStateProperty property,
                              int value) {
    CDrawModel* model = ModelOf(document);
    const NodeData* data = LayerData(model, layer);
    if (!data || (property == LayerStateProperty::MasterVisibility && !data->master)) return false;
    // The whole new flag word is worked out before any step opens, so that an unchanged one can be
    // answered without touching the history.
    const unsigned flags = WithState(data->flags, FlagOf(property), value != 0);
    if (flags == data->flags) return true;
    return AsOneStep(document, TransactionKind::kLayerState, LayerStateUndoCode(property),
                     [&] { return model->ModifyData(layer, [&](NodeData& d) { d.flags = flags; }); });
}

WNodeHandle LogLayerCreateTransaction(CDrawlibDoc* document, const LayerCreateRecord& record) {
    CDrawModel* model = ModelOf(document);
    const NodeData* page = model && model->Contains(record.page) ? model->GetData(record.page) : nullptr;
    if (!page || page->treeType != TREE_PAGE) return WNodeHandle();
    WNodeHandle layer;
    const bool logged = AsOneStep(document, TransactionKind::kLayerCreate, 0, [&] {
        // Creation and settings belong to one step, so a single undo removes the layer; if the
        // settings fail, the step fails too and the caller gets a null handle.
        layer = model->CreateLayer(record.page, CutName(record.name));
        return !layer.IsNull() && model->ModifyData(layer, [&](NodeData& d) {
            d.flags = WithState(d.flags, FlagOf(LayerStateProperty::Visibility), record.visible);
            d.flags = WithState(d.flags, FlagOf(LayerStateProperty::Printability), record.printable);
            d.flags = WithState(d.flags, FlagOf(LayerStateProperty::Editability), record.editable);
            d.layer.edit().color = record.color;
        });
    });
    return logged ? layer : WNodeHandle();
}

bool LogLayerMoveTransaction(CDrawlibDoc* document, const WNodeHandle& layer, const WNodeHandle& target, bool above) {
    CDrawModel* model = ModelOf(document);
    if (!LayerData(model, layer) || !LayerData(model, target) || layer == target) return false;
    // Children run from the bottom up: above the target is before its next.
    const WNodeHandle before = above ? model->GetNext(target) : target;
    if (before == layer || (before.IsNull() && model->GetLastChild(model->GetParent(target)) == layer)) return true;
    return AsOneStep(document, TransactionKind::kLayerMove, 0,
                     [&] { return model->MoveNode(layer, model->GetParent(target), before); });
}

bool LogLayerRenameTransaction(CDrawlibDoc* document, const WNodeHandle& node, const QvoString& name) {
    CDrawModel* model = ModelOf(document);
    const NodeData* data = model && model->Contains(node) ? model->GetData(node) : nullptr;
    if (!data || (data->treeType != TREE_LAYER && data->treeType != TREE_PAGE)) return false;
    // Cut before the comparison, so a longer name whose first 65 characters match the stored one
    // logs no step.
    const QvoString cut = CutName(name);
    if (data->name == cut) return true;
    return AsOneStep(document, TransactionKind::kLayerRename, 0,
                     [&] { return model->ModifyData(node, [&](NodeData& d) { d.name = cut; }); });
}

bool LogLayerDeleteTransaction(CDrawlibDoc* document, const std::vector<WNodeHandle>& layers) {
    CDrawModel* model = ModelOf(document);
    if (!model || layers.empty()) return false;
    for (const WNodeHandle& layer : layers) {
        if (!LayerData(model, layer)) return false;
        const WNodeHandle page = model->GetPageOf(layer);
        const std::vector<WNodeHandle> siblings = model->GetChildren(page);
        // Looks for a layer of the same page that is not on the list. On a page with A and B,
        // deleting A alone passes, deleting both is refused. The loop finishes for the whole list
        // before anything is deleted.
        const bool othersStay = std::any_of(siblings.begin(), siblings.end(), [&](const WNodeHandle& s) {
            return std::find(layers.begin(), layers.end(), s) == layers.end();
        });
        if (!othersStay) return false;
    }
    return AsOneStep(document, TransactionKind::kLayerDelete, 0, [&] {
        bool all = true;
        // The deletion stands left of && so that it still runs for the remaining layers after one
        // has failed.
        for (const WNodeHandle& layer : layers) all = model->DeleteNode(layer) && all;
        return all;
    });
}

WNodeHandle LogHtmlLayerCreateTransaction(CDrawlibDoc* document, const WNodeHandle& page) {
    CDrawModel* model = ModelOf(document);
    if (!model || !model->Contains(page)) return WNodeHandle();
    // An existing layer is handed back without a step; only the call with true below may make one.
    if (WNodeHandle existing = GetWebTextLayer(model, page, false)) return existing;
    WNodeHandle layer;
    const bool logged = AsOneStep(document, TransactionKind::kLayerCreateHtml, 0, [&] {
        layer = GetWebTextLayer(model, page, true);
        return !layer.IsNull();
    });
    return logged ? layer : WNodeHandle();
}

int LogLayerEditTransaction(CDrawlibDoc* document, const CLR_COLORSPEC& color, const QvoString& name, int overrideColor,
                            int masterLayer, const WNodeHandle& layer) {
    // The visible, printable and editable fields are not filled in here, so they keep the record's
    // initial values; PerformLayerEdit leaves a state alone only where its value is 2.
    LayerEditValues values;
    values.color = color;
    values.name = name;
    values.overrideColor = overrideColor;
    values.masterLayer = masterLayer;
    values.layers = {layer};
    return LogTypedTransaction(document, TransactionKind::kLayerEdit, 0, TransactionIid::kLayerEdit, std::move(values), 1)
               ? 1
               : 0;
}

bool PerformLayerEdit(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<LayerEditValues>(&data);
    CDrawModel* model = transaction.manager->GetModel();
    if (!values || values->layers.empty()) return false;
    // All handles are checked before the first change, so a wrong one late in the list cannot
    // leave earlier layers edited.
    for (const WNodeHandle& layer : values->layers)
        if (!LayerData(model, layer)) return false;
    const std::uint32_t rgb = ColorToRgb(values->color);
    const QvoString name = CutName(values->name);
    bool changed = false;
    for (const WNodeHandle& layer : values->layers) {
        // A full copy, not a pointer: ModifyData changes the node in place of its old data, and
        // the comparison below needs the old values.
        const NodeData before = *model->GetData(layer);
        auto state = [](unsigned flags, LayerStateProperty property, int value) {
            return value == 2 ? flags : WithState(flags, FlagOf(property), value != 0);
        };
        const bool done = model->ModifyData(layer, [&](NodeData& d) {
            if (!name.IsEmpty()) d.name = name;
            d.layer.edit().color = rgb;
            d.flags = state(d.flags, LayerStateProperty::Visibility, values->visible);
            d.flags = state(d.flags, LayerStateProperty::Printability, values->printable);
            d.flags = state(d.flags, LayerStateProperty::Editability, values->editable);
            // Switching the override off removes the wireframe property; switching it on stores
            // the full colour specification after this change, while the layer's own colour takes
            // the RGB value in both cases.
            if (!values->overrideColor) d.properties.edit().erase(kWireframeColorProperty);
        });
        if (!done || (values->overrideColor && !SetWireframeColor(*model, layer, values->color))) return false;
        // One layer that differs is enough for success. If every layer ends up equal to its copy,
        // the result is false, which reports that nothing changed.
        changed = changed || !(*model->GetData(layer) == before);
    }
    return changed;
}
