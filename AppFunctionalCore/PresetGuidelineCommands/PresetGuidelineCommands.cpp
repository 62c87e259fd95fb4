#include "AppFunctionalCore/PresetGuidelineCommands/PresetGuidelineCommands.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

constexpr int kUnexpectedNodeError = 5002;

void DeletePresetGuideline(const WNodeHandle& node, CDrawModel& model) {
    const NodeData* data = model.GetData(node);
    if (!data || !IsPresetGuideline(*data)) return;
    model.DeselectAll();
    if (data->flags & NODE_LOCKED) {
        NodeData unlocked = *data;
        unlocked.flags &= ~NODE_LOCKED;
        model.SetData(node, unlocked);
    }
    model.DeleteNode(node);
}

void Walk(const WNodeHandle& node, CDrawModel& model) {
    if (node.GetTreeNodeType() == TREE_OBJECT) DeletePresetGuideline(node, model);
    for (WNodeHandle child = model.GetFirstChild(node); child;) {
        const WNodeHandle next = model.GetNext(child);  // before the child may go
        switch (child.GetTreeNodeType()) {
            case TREE_OBJECT: DeletePresetGuideline(child, model); break;
            case TREE_GROUP:
            case TREE_LINK_GROUP:
            case TREE_DOCUMENT:
            case TREE_PAGE:
            case TREE_LAYER: Walk(child, model); break;
            case TREE_SYMBOL: break;
            default:
                if (WQZApp* app = WQZApp::Get())
                    app->ReportError(kUnexpectedNodeError, L"AppFunctionalCore/PresetGuidelineCommands", __LINE__);
        }
        child = next;
    }
}

}  // namespace

void ForEachGuidelineNode(const WNodeHandle& node, CDrawlibDoc* document) {
    if (CDrawModel* model = document ? document->GetDrawModel() : nullptr) Walk(node, *model);
}

void CDrawPresetGuidelines::Apply(const PGINFO& description, CDrawlibDoc* document, bool logged) {
    if (!document || !document->GetDrawModel()) return;
    TRANSACTION* step = nullptr;
    if (logged) {
        step = TRACreateTransaction(document, TransactionKind::kImportStart);
        if (!step) return;
        TRASetUndoTextCode(step, UndoTextCode::kPresetGuidelines);
    }
    ForEachGuidelineNode(document->GetDrawModel()->GetRoot(), document);
    CDrawPresetGuidelines().ApplyPresetGuidelines(description, document);
    if (step) TRALogTransaction(step);
}
