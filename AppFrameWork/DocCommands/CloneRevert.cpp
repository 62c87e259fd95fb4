/*
 * Compares clones with their masters and copies chosen attributes back. Overrides finds the
 * differences for one clone, and Revert builds new data through Reverted for the attributes that
 * are both chosen and overridden. All the new data is built before the first object is written, so
 * a clone whose master is also selected still takes the master's state from before the command.
 * The writes share one transaction, which is cancelled if any of them fails.
 */
#include "AppFrameWork/DocCommands/CloneRevert.h"

#include "Curves/Bounds.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace CloneRevert {

namespace {

// A cloneOf of 0 marks an object that is no clone.
const NodeData* MasterOf(const CDrawModel& model, const NodeData& clone) {
    if (clone.geometry.cloneOf == 0) return nullptr;
    return model.GetData(model.FindObject(clone.geometry.cloneOf));
}

bool SameLinearPart(const MATRIX& a, const MATRIX& b) {
    // The comparison is exact, so even a tiny difference in a coefficient counts as an override.
    return a.d11 == b.d11 && a.d12 == b.d12 && a.d21 == b.d21 && a.d22 == b.d22;
}

// The clone with the master's attributes that are chosen and overridden.
NodeData Reverted(const NodeData& clone, const NodeData& master, const Attributes& chosen, const Attributes& overrides) {
    NodeData data = clone;
    if (chosen[kFill] && overrides[kFill]) data.fill = master.fill;
    if (chosen[kOutline] && overrides[kOutline]) data.outline = master.outline;
    if (chosen[kShape] && overrides[kShape]) {
        // The type goes along with the geometry, so the two still fit each other.
        data.objectType = master.objectType;
        data.geometry = master.geometry;
        // The copied geometry brings the master's own cloneOf with it; without this line the clone
        // would lose its link to the master.
        data.geometry.cloneOf = clone.geometry.cloneOf;
    }
    if (chosen[kTransform] && overrides[kTransform]) {
        // The middle is taken from data, not from clone, so a shape reverted just above is already
        // counted in.
        const Math::Point middle = Curves::Bounds(ObjectLocalPath(data)).Center();
        MATRIX m = master.matrix;
        m.tx = 0, m.ty = 0;
        // With a middle at x 10, a clone that doubles and shifts by 5 draws it at 25. A master's
        // matrix that does not scale puts it at 10, so the new shift is 15.
        m.tx = clone.matrix.ApplyX(middle.x, middle.y) - m.ApplyX(middle.x, middle.y);
        m.ty = clone.matrix.ApplyY(middle.x, middle.y) - m.ApplyY(middle.x, middle.y);
        data.matrix = m;
    }
    return data;
}

}  // namespace

Attributes Overrides(const CDrawModel& model, const WNodeHandle& clone) {
    Attributes overrides{};
    const NodeData* data = model.GetData(clone);
    const NodeData* master = data ? MasterOf(model, *data) : nullptr;
    if (!master) return overrides;
    overrides[kFill] = !(data->fill == master->fill);
    overrides[kOutline] = !(data->outline == master->outline);
    Geometry own = data->geometry;
    // The two cloneOf values normally differ, so they are made equal first; otherwise nearly every
    // clone would seem to have its own shape.
    own.cloneOf = master->geometry.cloneOf;
    overrides[kShape] = data->objectType != master->objectType || !(own == master->geometry);
    overrides[kTransform] = !SameLinearPart(data->matrix, master->matrix);
    return overrides;
}

Attributes SelectionOverrides(const CDrawModel& model) {
    Attributes all{};
    for (const WNodeHandle& node : model.GetSelection()) {
        const Attributes one = Overrides(model, node);
        for (int i = 0; i < kAttributeCount; ++i) all[i] = all[i] || one[i];
    }
    return all;
}

bool Revert(CDrawlibDoc& document, const Attributes& chosen) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    std::vector<std::pair<WNodeHandle, NodeData>> changes;
    for (const WNodeHandle& node : model->GetSelection()) {
        const Attributes overrides = Overrides(*model, node);
        bool any = false;
        for (int i = 0; i < kAttributeCount; ++i) any = any || (chosen[i] && overrides[i]);
        // An override is reported only when both the clone and its master were found, so neither
        // pointer is null here.
        if (any) changes.emplace_back(node, Reverted(*model->GetData(node), *MasterOf(*model, *model->GetData(node)), chosen, overrides));
    }
    if (changes.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kCloneRevertToMaster);
    if (!transaction) return false;
    for (const auto& [node, data] : changes)
        if (!model->SetData(node, data)) {
            TRACancelTransaction(transaction);
            return false;
        }
    return TRALogTransaction(transaction);
}

}  // namespace CloneRevert
