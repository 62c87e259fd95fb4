#include "AppFrameWork/DocCommands/Overprint.h"

#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace Overprint {

namespace {

unsigned FlagOf(Part part) { return part == Part::Fill ? NODE_OVERPRINT_FILL : NODE_OVERPRINT_OUTLINE; }

bool HasPartDrawn(const NodeData& data, Part part) {
    if (IsStructuralTreeType(data.treeType) || data.treeType != TREE_OBJECT || data.objectType == OBJ_GUIDELINE)
        return false;
    return part == Part::Fill ? !data.fill.IsNone() : data.outline.width > 0;
}

std::vector<WNodeHandle> Candidates(const CDrawModel& model, Part part) {
    std::vector<WNodeHandle> nodes;
    for (const WNodeHandle& node : model.GetSelection())
        if (const NodeData* data = model.GetData(node); data && HasPartDrawn(*data, part)) nodes.push_back(node);
    return nodes;
}

}  // namespace

unsigned GetState(const CDrawModel& model, Part part) {
    const std::vector<WNodeHandle> nodes = Candidates(model, part);
    if (nodes.empty()) return kNone;
    for (const WNodeHandle& node : nodes)
        if (!(model.GetData(node)->flags & FlagOf(part))) return kSettable;
    return kSettable | kOn;
}

bool Set(CDrawlibDoc& document, Part part, bool on) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const unsigned flag = FlagOf(part);
    std::vector<WNodeHandle> changing;
    for (const WNodeHandle& node : Candidates(*model, part))
        if (((model->GetData(node)->flags & flag) != 0) != on) changing.push_back(node);
    if (changing.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kOverprint);
    if (!transaction) return false;
    for (const WNodeHandle& node : changing)
        if (!model->ModifyData(node, [flag, on](NodeData& data) { data.flags = on ? data.flags | flag : data.flags & ~flag; })) {
            TRACancelTransaction(transaction);
            return false;
        }
    return TRALogTransaction(transaction);
}

}  // namespace Overprint
