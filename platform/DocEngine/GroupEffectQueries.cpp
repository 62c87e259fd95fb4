/*
 * Looks up the live node first and reads its effect records from there, so a dead handle answers
 * false.
 */
#include "DocEngine/GroupEffectQueries.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"

bool TRFHasTransfo(const WNodeHandle& node, int kind) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && TRFHasTransfo(*data, kind);
}

bool LNS_IsFrozenLensGroup(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    KBN_LENS lens;
    // Order matters: `lens` is read only after the copy has filled it.
    return data && data->treeType == TREE_GROUP && LNS_CopyLensFromSpNode(*data, lens) && lens.kind > 0 && lens.frozen;
}
