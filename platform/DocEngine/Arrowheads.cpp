/*
 * Keeps a document's arrowheads as a list in the root node's data and makes new ones from paths.
 * ARRCreateArrowHead only scales and places a path; the result enters the document through
 * ARRAddArrowhead, which records the change as one transaction.
 */
#include "DocEngine/Arrowheads.h"

#include "Curves/Bounds.h"
#include "Curves/Transform.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {
CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }
}  // namespace

std::vector<Arrowhead> ARRGetArrowheads(CDrawlibDoc* document) {
    const CDrawModel* model = ModelOf(document);
    // The caller gets a copy of the list, so editing it leaves the document alone.
    return model ? model->GetData(model->GetRoot())->extras->arrowheads : std::vector<Arrowhead>();
}

int ARRGetNumberOfArrowheads(CDrawlibDoc* document) { return static_cast<int>(ARRGetArrowheads(document).size()); }

std::optional<Arrowhead> ARRCreateArrowHead(const Curves::Path& path, const QvoString& name) {
    const Math::Rect box = Curves::Bounds(path);
    // A path without height would divide by zero in the scale below, and one without width would
    // have no length.
    if (box.IsEmpty() || box.Width() <= 0 || box.Height() <= 0) return std::nullopt;
    const double scale = kArrowheadHeightInWidths / box.Height();
    const double middle = (box.top + box.bottom) / 2;
    // x' = scale * (x - right), y' = scale * (y - middle).
    const std::array<double, 6> toWidths{scale, 0, 0, scale, -scale * box.right, -scale * middle};
    Arrowhead arrowhead;
    arrowhead.name = name;
    arrowhead.path = NodesFromPath(Curves::Transformed(path, toWidths));
    arrowhead.length = box.Width() * scale;
    if (!arrowhead.IsSet()) return std::nullopt;
    return arrowhead;
}

int ARRAddArrowhead(CDrawlibDoc* document, const Arrowhead& arrowhead) {
    CDrawModel* model = ModelOf(document);
    if (!model || !arrowhead.IsSet()) return -1;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kArrowheadCreate);
    if (!transaction) return -1;
    int number = -1;
    const bool added = model->ModifyData(model->GetRoot(), [&](NodeData& data) {
        std::vector<Arrowhead>& list = data.extras.edit().arrowheads;
        list.push_back(arrowhead);
        // Numbers count from 1, as the size is read after the append: the first arrowhead gets 1.
        // Adding an equal one again gives it a new number.
        number = static_cast<int>(list.size());
    });
    if (!added) {
        TRACancelTransaction(transaction);
        return -1;
    }
    // The number holds only once the transaction is logged; otherwise the caller gets -1.
    return TRALogTransaction(transaction) ? number : -1;
}
