/*
 * Turns a guideline record into a node of the guides layer, or of a given parent, logged as one
 * transaction. The node is stored as a start point and an angle, so the end point serves only to
 * give the direction. AddGuidelineFromInfo checks the coordinates first, then goes through
 * CreateGuideline.
 */
#include "snapping/Guidelines/CreateGuideline.h"
#include "Math/Rounding.h"

#include <cmath>
#include <numbers>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/PresetGuidelines.h"
#include "DocEngine/TransactionMgr.h"

namespace {

NodeData GuidelineData(const GuidelineRecord& record) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_GUIDELINE;
    data.name = L"Guideline";
    data.geometry.x = record.start.x;
    data.geometry.y = record.start.y;
    // An end 100 further in both x and y gives 45 degrees, kept to millionths; equal points have
    // no direction, so the orientation decides.
    const double dx = record.end.x - record.start.x, dy = record.end.y - record.start.y;
    if (dx != 0 || dy != 0)
        data.geometry.angle = Math::RoundToMillionths(std::atan2(dy, dx) * 180.0 / std::numbers::pi) / 1e6;
    else
        data.geometry.angle = record.orientation == 1 ? 90.0 : 0.0;
    return data;
}

}  // namespace

bool CreateGuideline(CDrawlibDoc* document, const WNodeHandle& parent, const GuidelineRecord& record,
                     WNodeHandle* created) {
    if (created) *created = WNodeHandle();
    if (!document || !document->GetDrawModel()) return false;
    CDrawModel& model = *document->GetDrawModel();
    const WNodeHandle layer = parent.IsNull() ? GuidesLayerOf(model) : parent;
    if (!model.GetData(layer)) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, kTransactionObjectCreation, L"Create Guideline");
    if (!transaction) return false;
    const WNodeHandle guideline = model.CreateNode(layer, GuidelineData(record));
    if (guideline.IsNull()) {
        TRACancelTransaction(transaction);
        return false;
    }
    // The selection changes before the transaction is logged, and `created` is filled only once
    // logging has succeeded.
    model.DeselectAll();
    model.Select(guideline);
    if (!TRALogTransaction(transaction)) return false;
    if (created) *created = guideline;
    return true;
}

bool AddGuidelineFromInfo(CDrawlibDoc* document, GuidelineRecord& record) {
    // NaN or infinity would end up in the node's position and angle. A record refused here keeps
    // its old node, whereas CreateGuideline clears it.
    const bool finite = std::isfinite(record.start.x) && std::isfinite(record.start.y) && std::isfinite(record.end.x) &&
                        std::isfinite(record.end.y);
    if (!document || !finite || !CreateGuideline(document, WNodeHandle(), record, &record.node)) return false;
    if (record.unpickAfterAdding) document->GetDrawModel()->DeselectAll();
    return true;
}
