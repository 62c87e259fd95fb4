#include "find/Engine/FindMatcher.h"

#include <algorithm>
#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/PageFunctions.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/FindMatchRules.h"

using namespace FindCriteria;

namespace {

bool Any(const std::uint32_t* values, int count) { return std::any_of(values, values + count, [](auto v) { return v != 0; }); }

bool IsSearchable(const NodeData& data) { return !IsStructuralTreeType(data.treeType) && data.objectType != OBJ_GUIDELINE; }

// One walk of Start: the found list and, beside it, a set for the
// membership tests every walked node makes.
class Walk {
public:
    Walk(CFRWFindPage& engine, const CDrawModel& model, const CFindInfo& record)
        : m_engine(engine), m_model(model), m_record(record) {}

    void Page(const WNodeHandle& page) {
        // Layers from the top down.
        for (WNodeHandle layer = m_model.GetLastChild(page); layer; layer = m_model.GetPrevious(layer)) {
            if (!Searched(layer)) continue;
            const WNodeHandle first = m_model.GetFirstChild(layer);
            if (first && !Found(first)) Siblings(first);
        }
    }

    // Members before their group, contents before their cradlet; a node
    // found before ends its chain (the rest was walked with it).
    void Siblings(WNodeHandle node) {
        for (; node; node = m_model.GetNext(node)) {
            if (Found(node)) return;
            if (const WNodeHandle child = m_model.GetFirstChild(node)) Siblings(child);
            Test(node);
        }
    }

    // A plain group of the selection stands for its members; anything else,
    // a cradlet included, is tested itself.
    void SelectedObject(const WNodeHandle& node) {
        const NodeData* data = m_model.GetData(node);
        if (!data) return;
        if (data->treeType == TREE_GROUP && !IsContainer(*data)) {
            for (WNodeHandle child = m_model.GetFirstChild(node); child; child = m_model.GetNext(child)) SelectedObject(child);
            return;
        }
        Test(node);
    }

private:
    // Found nodes are marked by their storage place (dense across the
    // process), so each test is one read.
    bool Found(const WNodeHandle& node) const {
        const std::uint32_t place = node.GetStorageIndex();
        return place < m_found.size() && m_found[place] == node.GetStorageGeneration() + 1;
    }

    void Test(const WNodeHandle& node) {
        if (FindMatcher::MatchObject(m_engine, node, m_record)) {
            m_engine.results.push_back(node);
            const std::uint32_t place = node.GetStorageIndex();
            if (place >= m_found.size()) m_found.resize(place + 1, 0);
            m_found[place] = node.GetStorageGeneration() + 1;
        }
    }

    bool Searched(const WNodeHandle& layer) const {
        const NodeData* data = m_model.GetData(layer);
        if (!data || data->treeType != TREE_LAYER || !layer.IsLayerSelectable() || data->layer->guides) return false;
        // Without editing across layers only the active layer is searched;
        // layers belong to their page, so on another page the layer of the
        // active layer's name stands for it.
        const auto* shown = dynamic_cast<const WQZDoc*>(m_engine.document);
        if (!shown || shown->IsMultiLayerOn()) return true;
        const WNodeHandle active = m_model.GetActiveLayer();
        if (layer == active) return true;
        const NodeData* activeData = m_model.GetData(active);
        return activeData && m_model.GetParent(layer) != m_model.GetParent(active) && data->name == activeData->name;
    }

    CFRWFindPage& m_engine;
    const CDrawModel& m_model;
    const CFindInfo& m_record;
    std::vector<std::uint32_t> m_found;  // generation + 1 of the node found at each place
};

}  // namespace

namespace FindMatcher {

void Start(CFRWFindPage& engine, const CFindInfo& record) {
    const NamesAndStyles& names = record.namesAndStyles;
    engine.namesOrStylesTest = record.namesOrStyles || names.byName || names.byStyle;
    // A search by name or style tests names and styles only.
    const bool others = !engine.namesOrStylesTest;
    engine.objectKindTest = others && !record.anyKind && Any(record.kindValues.data(), static_cast<int>(record.kindValues.size()));
    engine.fillTest = others && Any(record.fillKinds.kinds, FillKinds::PaletteCriteria + 1);
    engine.outlineTest = others && Any(record.outlineKinds.kinds, OutlineKinds::PaletteCriteria + 1);
    engine.effectsTest = others && Any(record.effects.effects, SpecialEffects::Count);
    engine.ClearResults();
    CDrawlibDoc* document = engine.document;
    if (!document || !document->GetDrawModel()) return;
    const CDrawModel& model = *document->GetDrawModel();
    Walk walk(engine, model, record);
    if (engine.selectionOnly) {
        // The objects selected when the search began, not the matches the
        // engine has selected since; the walk reads a copy, so testing
        // never disturbs what it walks.
        if (!engine.snapshotTaken || engine.snapshotDocument != document || engine.restart) {
            engine.snapshot = model.GetSelection();
            engine.snapshotDocument = document;
            engine.snapshotTaken = true;
        }
        const std::vector<WNodeHandle> selection = engine.snapshot;
        for (const WNodeHandle& selected : selection)
            if (CDrawModel::IsAlive(selected)) walk.SelectedObject(selected);
        return;
    }
    for (int number : engine.pages) {
        if (number <= 0) continue;
        if (const WNodeHandle page = PAGE_GetNode(document, number)) walk.Page(page);
    }
}

WNodeHandle ResolveTarget(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data ? ResolveTarget(node, data) : WNodeHandle();
}

WNodeHandle ResolveTarget(const WNodeHandle& node, const NodeData*& data) {
    // A lens made of a group acts through its first member.
    if (data->treeType == TREE_GROUP && HasObjectTrait(*data, ObjectTraits::kLens)) {
        const CDrawModel* model = CDrawModel::ModelOf(node);
        const WNodeHandle first = model ? model->GetFirstChild(node) : WNodeHandle();
        if (first) {
            data = CDrawModel::LiveData(first);
            return first;
        }
    }
    return node;
}

bool MatchObject(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& record) {
    if (engine.colourReplacement) {
        std::uint32_t bits = 0;
        return MatchPropertyGroups(engine, bits, node, record) != 0;
    }
    const NodeData* data = CDrawModel::LiveData(node);
    if (!data) return false;
    const WNodeHandle target = ResolveTarget(node, data);
    if (!data || !IsSearchable(*data)) return false;
    if (engine.effectsTest && !MatchEffects(record, target, *data)) return false;
    if (engine.namesOrStylesTest && !MatchNameOrStyle(record, target, *data)) return false;
    if (engine.objectKindTest && !MatchObjectKind(engine, record, target, *data)) return false;
    if (engine.fillTest && (BitmapsLeftOut(engine, *data) || !MatchFill(engine, record, target, *data))) return false;
    if (engine.outlineTest && !MatchOutline(engine, record, target, *data)) return false;
    return true;
}

std::uint32_t MatchPropertyGroups(CFRWFindPage& engine, std::uint32_t& bits, const WNodeHandle& node, const CFindInfo& record) {
    bits = 0;
    const NodeData* data = CDrawModel::LiveData(node);
    if (!data) return 0;
    const WNodeHandle target = ResolveTarget(node, data);
    if (!data || !IsSearchable(*data)) return 0;
    if (engine.effectsTest && MatchEffects(record, target, *data)) bits |= EffectsBit;
    if (engine.namesOrStylesTest && MatchNameOrStyle(record, target, *data)) bits |= NamesBit;
    if (engine.objectKindTest && MatchObjectKind(engine, record, target, *data)) bits |= KindBit;
    const bool colourRule = BitmapColourRule(engine, *data);
    if ((engine.fillTest || colourRule) && !BitmapsLeftOut(engine, *data) && MatchFill(engine, record, target, *data)) bits |= FillBit;
    if ((engine.outlineTest || colourRule) && MatchOutline(engine, record, target, *data)) bits |= OutlineBit;
    return bits;
}

}  // namespace FindMatcher
