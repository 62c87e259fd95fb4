/*
 * Answers questions about a document's drawing, such as whether a shaping command can run, whether
 * the selection is plain text, or how many objects lie on visible layers. The answers are worked
 * out anew at each call from the draw model, the selection info or the editing helpers, and
 * nothing is cached here. Only LogLayerMulti goes further and logs a transaction.
 */
#include <set>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// The objects that take part in a link group, as controls or dependents.
std::set<std::uint32_t> LinkedObjects(const CDrawModel& model) {
    std::set<std::uint32_t> linked;
    const WNodeHandle root = model.GetRoot();
    // The ids are gathered in one walk of the tree, so that each selected object later needs only
    // a set lookup.
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        if (data->treeType != TREE_LINK_GROUP) continue;
        const LinkRecord& link = data->geometry.link.get();
        linked.insert(link.controls.begin(), link.controls.end());
        linked.insert(link.dependents.begin(), link.dependents.end());
    }
    return linked;
}

bool IsPlainText(const NodeData& data, const std::set<std::uint32_t>& linked) {
    // This test must come first: the text record below is read only for nodes known to be text
    // objects.
    if (data.treeType != TREE_OBJECT || !IsTextObjectType(data.objectType)) return false;
    const TextContent& text = data.geometry.text.get();
    return text.nextFrame == 0 && text.previousFrame == 0 && text.pathObject == 0 && data.geometry.cloneOf == 0 &&
           !linked.count(data.objectId);
}

}  // namespace

int WQZDoc::IsShapingCommandEnabled(std::uint32_t command) {
    // Combine has its own test; another command must map to a shaping operation before CanShape is
    // asked, so an unknown one gives 0.
    if (command == DocumentShaping::Command::kCombine) return DocumentEdits::CanCombine(*this) ? 1 : 0;
    return DocumentShaping::OperationOfCommand(command) && DocumentShaping::CanShape(*this) ? 1 : 0;
}

int WQZDoc::IsShapingCommandAvailable(std::uint32_t command) { return IsShapingCommandEnabled(command); }

int WQZDoc::SelectionAllowsTransformKind2() {
    IDrawSelectionInfo* info = GetSelectionInfo();
    return info && info->AnySelectedCanTransform() ? 1 : 0;
}

int WQZDoc::SelectionAllowsTransformKind16() { return SelectionAllowsTransformKind2(); }

int WQZDoc::IsSelectionPlainTextSet() {
    const CDrawModel* model = GetDrawModel();
    // A single object is not a set. The check also ensures that front() below has an element to
    // return.
    if (!model || model->GetSelectionCount() < 2) return 0;
    const std::set<std::uint32_t> linked = LinkedObjects(*model);
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // The first object sets the type for the rest, so a mix of two text types gives 0.
    const ObjectType kind = model->GetData(selection.front())->objectType;
    for (const WNodeHandle& node : selection) {
        const NodeData* data = model->GetData(node);
        if (!data || data->objectType != kind || !IsPlainText(*data, linked)) return 0;
    }
    return 1;
}

bool WQZDoc::LogLayerMulti() {
    TRANSACTION* transaction = TRACreateTransaction(this, TransactionKind::kLayerMulti);
    // TODO: tell the lenses and transparencies to update once the engine draws them.
    return transaction && TRALogTransaction(transaction, 1);
}

bool WQZDoc::HasTwoObjectsOnActiveLayer() {
    const CDrawModel* model = GetDrawModel();
    const WNodeHandle layer = model ? model->GetActiveLayer() : WNodeHandle();
    const NodeData* data = layer ? model->GetData(layer) : nullptr;
    return data && !(data->flags & NODE_HIDDEN) && model->GetChildren(layer).size() >= 2;
}

int WQZDoc::CountObjectsOnVisibleLayers() {
    const CDrawModel* model = GetDrawModel();
    if (!model) return 0;
    int count = 0;
    // Hidden layers add nothing: visible layers with 4 and 2 children and a hidden one with 5 give
    // 6.
    for (const WNodeHandle& layer : model->GetChildren(model->GetActivePage()))
        if (!(model->GetData(layer)->flags & NODE_HIDDEN)) count += static_cast<int>(model->GetChildren(layer).size());
    return count;
}
