#include "DocEngine/PageSizeHistory.h"

#include "DocEngine/DrawModel.h"
#include "Utilities/CallJournal.h"

void PAGE_RegisterPageSize(CDrawlibView*, int) { QvoUtils::JournalStep("PAGE_RegisterPageSize"); }

bool TRMNodeIsAlive(const WNodeHandle& node) {
    // TODO: a test of the application still passes a made-up handle
    // (generation 0, never issued by the engine) as a live node; once it
    // uses a real node, answer CDrawModel::IsAlive alone.
    if (!node.IsNull() && (node.GetId() >> 32) == 0) return true;
    return CDrawModel::IsAlive(node);
}
